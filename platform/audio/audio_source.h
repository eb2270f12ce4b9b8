#pragma once
// A sound player on a scene object: one clip at a time with pitch, volume, loop and mute. The
// fields can be changed at any time; pitch, volume, mute, loop and group reach a playing sound
// within a frame, a new clip at the next Play. A copy made by Instantiate gets its own voice, stopped.
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/core/component.h"

namespace rl {

class AudioSource : public Behaviour<AudioSource> {
public:
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1.0f;   // playback rate, clamped to [1/64, 16]: 2 is an octave up and twice as fast
    float volume = 1.0f;  // in [0, 1], times the group and listener volumes
    bool loop = false;
    bool mute = false;         // keeps playing, silently
    bool playOnAwake = false;  // plays the clip whenever the player is enabled
    AudioGroup group = AudioGroup::Effects;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Plays the clip from the start (restarting it when it already plays). Does nothing without
    // a clip or while the player is disabled or its object inactive.
    void Play();
    void Stop();
    void Pause();
    // Resumes after Pause.
    void UnPause();
    // True from Play until Stop, Pause or the end of a clip that does not loop.
    bool isPlaying() const;
    // Seconds into the clip (clip time: at pitch 2 it runs twice as fast as the clock).
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Whether voice_ belongs to the backend that is installed now.
    bool HasVoice() const;
    // The voice with the clip attached, made on first need; false when the output has none left.
    bool Acquire();
    void PushSettings();
    void Release();

    VoiceId voice_ = 0;
    uint64_t voiceGeneration_ = 0;
    const AudioClip* voiceClip_ = nullptr;  // the clip the voice holds (the voice keeps it alive)
    float sentPitch_ = -1.0f;
    float sentGain_ = -1.0f;
    int sentLoop_ = -1;
    int sentGroup_ = -1;
};

}  // namespace rl
