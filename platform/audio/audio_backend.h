#pragma once
// What every sound output offers the players: voices that play one clip each, with pitch, gain,
// loop, a volume group and a state. Backends: OpenAL on a device, OpenAL rendering into memory
// (loopback, for tests), and null (no device; voices finish on the game clock).
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace rl {

// Volume groups the settings switch separately.
enum class AudioGroup : uint8_t { Effects = 0, Music = 1 };
inline constexpr int kAudioGroupCount = 2;

enum class VoiceState : uint8_t { Initial, Playing, Paused, Stopped };

// 0 is never a voice.
using VoiceId = uint32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    // A new stopped voice, or 0 when the output has no voice left.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    // Stops the voice and gives it the clip (null: none). The voice keeps the clip alive.
    virtual void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
    // Playback rate: 2 plays an octave up in half the time. Must be > 0.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // The voice's own gain; the group and listener gains multiply it.
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void SetGroup(VoiceId voice, AudioGroup group) = 0;
    // Plays from the start when stopped, resumes when paused, nothing when playing.
    virtual void Play(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    // Stops and rewinds.
    virtual void Stop(VoiceId voice) = 0;
    // Playing turns to Stopped by itself when a clip that does not loop reaches its end.
    virtual VoiceState State(VoiceId voice) = 0;
    // Seconds into the clip (clip time, not wall time); 0 when stopped.
    virtual double Time(VoiceId voice) = 0;
    virtual void SetTime(VoiceId voice, double seconds) = 0;

    virtual void SetGroupGain(AudioGroup group, float gain) = 0;
    virtual void SetListenerGain(float gain) = 0;
};

}  // namespace rl
