#pragma once
// OpenAL Soft output: either the system's sound device, or a loopback device that mixes into
// memory only when asked (deterministic: tests render a number of frames and look at them).
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace rl {

class OpenAlBackend final : public AudioBackend {
public:
    // The named device (empty: the default one); null when it cannot be opened.
    static std::unique_ptr<OpenAlBackend> OpenDevice(const std::string& deviceName = {});
    // A loopback device mixing stereo float at `frequency`; null without ALC_SOFT_loopback.
    static std::unique_ptr<OpenAlBackend> OpenLoopback(int frequency = AudioClip::kFrequency);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    // Loopback only: mixes out.size() / 2 stereo frames (L R interleaved) and advances every voice.
    void Render(std::span<float> out);
    std::vector<float> Render(int frames);
    bool isLoopback() const { return loopback_; }
    int frequency() const { return frequency_; }

    std::string_view name() const override { return loopback_ ? "loopback" : "openal"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetGroup(VoiceId voice, AudioGroup group) override;
    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    VoiceState State(VoiceId voice) override;
    double Time(VoiceId voice) override;
    void SetTime(VoiceId voice, double seconds) override;
    void SetGroupGain(AudioGroup group, float gain) override;
    void SetListenerGain(float gain) override;

    size_t bufferCount() const { return buffers_.size(); }

private:
    using RenderFn = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
    OpenAlBackend(ALCdevice* device, ALCcontext* context, bool loopback, int frequency, RenderFn render);

    struct Voice {
        ALuint source = 0;
        float gain = 1.0f;
        AudioGroup group = AudioGroup::Effects;
        std::shared_ptr<const AudioClip> clip;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };
    void MakeCurrent();
    Voice* Find(VoiceId voice);
    void ApplyGain(const Voice& v);
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void DropUnusedBuffers();

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    int frequency_;
    RenderFn render_;
    bool directChannels_ = false;
    bool warnedOutOfVoices_ = false;
    std::array<float, kAudioGroupCount> groupGain_{1.0f, 1.0f};
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<uint64_t, Buffer> buffers_;  // by clip id
    VoiceId nextVoice_ = 1;
};

}  // namespace rl
