#pragma once
// Output without a device: nothing sounds, but every voice keeps its position on a clock so
// that a clip that does not loop stops after length / pitch seconds, as it would on a device.
#include <array>
#include <functional>
#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace rl {

class NullAudioBackend final : public AudioBackend {
public:
    using Clock = std::function<double()>;
    // Without a clock, the current world's unscaled time (real audio does not stop with the
    // game clock either; headless runs advance it by the fixed frame time).
    explicit NullAudioBackend(Clock clock = {});

    std::string_view name() const override { return "null"; }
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

    size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float pitch = 1.0f;
        bool loop = false;
        VoiceState state = VoiceState::Initial;
        double position = 0.0;  // clip seconds at `since`
        double since = 0.0;     // clock reading when position was taken
        double startAt = 0.0;   // where the next play from stopped begins
    };
    double Now() const;
    Voice* Find(VoiceId voice);
    // Brings position up to now and ends a finished clip.
    void Advance(Voice& v);

    Clock clock_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace rl
