/*
 * Plays a clip through a voice of the current backend, made only when Play or SetTime first needs
 * it. Acquire makes the voice, attaches the clip and pushes the settings; Update repeats that
 * push, and only changed values reach the backend. A voice id counts only together with the
 * generation it was made in, which HasVoice checks before the id is used.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"

namespace rl {

namespace {
float ClampPitch(float p) {
    return std::isfinite(p) ? std::clamp(p, 1.0f / 64.0f, 16.0f) : 1.0f;
}
}  // namespace

// The copy shares the settings, never the voice: it starts silent and makes its own.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour<AudioSource>(other),
      clip(other.clip),
      pitch(other.pitch),
      volume(other.volume),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      group(other.group) {}

AudioSource::~AudioSource() {
    Release();
}

// The generation must match because each backend numbers its voices from 1: a stale id could name
// another player's voice in the new backend.
void AudioSource::Release() {
    // At exit the audio system may already be gone; then there is nothing to give back.
    if (voice_ && AudioSystem::started() && AudioSystem::generation() == voiceGeneration_)
        AudioSystem::backend().DestroyVoice(voice_);
    voice_ = 0;
    voiceClip_ = nullptr;
}

bool AudioSource::HasVoice() const {
    return voice_ && AudioSystem::started() && voiceGeneration_ == AudioSystem::generation();
}

bool AudioSource::Acquire() {
    if (!clip || clip->frames() == 0) return false;
    AudioBackend& b = AudioSystem::backend();
    if (!HasVoice()) {
        // The backend was replaced (or this is the first use): the old voice died with it.
        voice_ = b.CreateVoice();
        voiceGeneration_ = AudioSystem::generation();
        voiceClip_ = nullptr;
        // These values lie outside anything PushSettings sends, so a new voice receives every
        // setting once.
        sentPitch_ = sentGain_ = -1.0f;
        sentLoop_ = sentGroup_ = -1;
        if (!voice_) return false;
    }
    // A clip put in the field is attached only here, so Update leaves the old one sounding until
    // Play or SetTime.
    if (voiceClip_ != clip.get()) {
        b.SetClip(voice_, clip);
        voiceClip_ = clip.get();
    }
    PushSettings();
    return true;
}

void AudioSource::PushSettings() {
    if (!voice_) return;
    AudioBackend& b = AudioSystem::backend();
    const float p = ClampPitch(pitch);
    // Muting sends gain 0 and leaves the voice running, so its position moves on. A volume that is
    // not finite counts as silence.
    const float g = mute ? 0.0f : std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (p != sentPitch_) b.SetPitch(voice_, sentPitch_ = p);
    if (g != sentGain_) b.SetGain(voice_, sentGain_ = g);
    if (int l = loop ? 1 : 0; l != sentLoop_) b.SetLoop(voice_, (sentLoop_ = l) != 0);
    if (int gr = static_cast<int>(group); gr != sentGroup_)
        b.SetGroup(voice_, static_cast<AudioGroup>(sentGroup_ = gr));
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // Read before Acquire, which overwrites voiceClip_; afterwards a new clip would look like the
    // old one. The Stop below is needed because a backend ignores Play on a playing voice and
    // resumes a paused one.
    const AudioClip* before = HasVoice() ? voiceClip_ : nullptr;
    if (!Acquire()) return;
    AudioBackend& b = AudioSystem::backend();
    // Same clip: restart it; a new clip was attached stopped (keeping a seek made before Play).
    if (before == clip.get())
        if (VoiceState st = b.State(voice_); st == VoiceState::Playing || st == VoiceState::Paused) b.Stop(voice_);
    b.Play(voice_);
}

void AudioSource::Stop() {
    if (HasVoice()) AudioSystem::backend().Stop(voice_);
}

void AudioSource::Pause() {
    if (HasVoice()) AudioSystem::backend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!HasVoice() || !isActiveAndEnabled()) return;
    AudioBackend& b = AudioSystem::backend();
    if (b.State(voice_) == VoiceState::Paused) {
        PushSettings();
        b.Play(voice_);
    }
}

bool AudioSource::isPlaying() const {
    return HasVoice() && AudioSystem::backend().State(voice_) == VoiceState::Playing;
}

float AudioSource::time() const {
    return HasVoice() ? static_cast<float>(AudioSystem::backend().Time(voice_)) : 0.0f;
}

// Works before the first Play, since Acquire makes the voice. If the clip field has changed,
// attaching the new clip stops the old sound.
void AudioSource::SetTime(float seconds) {
    if (Acquire()) AudioSystem::backend().SetTime(voice_, seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (HasVoice()) PushSettings();
}

}  // namespace rl
