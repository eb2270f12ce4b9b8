/*
 * Simulates playback by arithmetic. Each voice stores a position and the clock reading it was
 * taken at; Advance turns the time since then into clip seconds, and calls that read or change
 * playback run it first, while Stop simply resets. Nothing runs between calls, so the end of a
 * clip is noticed at the next such call. Gains and groups have no effect here.
 */
#include "platform/audio/null_audio_backend.h"

#include <cmath>

#include "platform/core/world.h"

namespace rl {

NullAudioBackend::NullAudioBackend(Clock clock) : clock_(std::move(clock)) {}

// With neither a clock nor a world the time reads 0, so positions stand still.
double NullAudioBackend::Now() const {
    if (clock_) return clock_();
    const World* w = World::TryGet();
    return w ? w->time.unscaledTime : 0.0;
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::Advance(Voice& v) {
    const double now = Now();
    if (v.state == VoiceState::Playing) {
        // A world reset starts the clock again from 0; never run backwards.
        const double elapsed = now > v.since ? now - v.since : 0.0;
        // At pitch 2, 1.5 seconds on the clock add 3 clip seconds. From the start of a 2-second
        // clip, looping wraps that to 1; without looping the voice stops and goes back to 0.
        v.position += elapsed * v.pitch;
        const double length = v.clip ? v.clip->length() : 0.0;
        if (v.loop && length > 0.0) {
            v.position = std::fmod(v.position, length);
        } else if (v.position >= length) {
            v.state = VoiceState::Stopped;
            v.position = 0.0;
        }
    }
    // Updated in every state, so time spent paused or stopped is not added when the voice plays
    // again.
    v.since = now;
}

VoiceId NullAudioBackend::CreateVoice() {
    VoiceId id = nextVoice_++;
    // Players read id 0 as having no voice, so the counter skips it when it wraps.
    if (nextVoice_ == 0) nextVoice_ = 1;
    voices_[id] = Voice{};
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
    voices_.erase(voice);
}

void NullAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    if (Voice* v = Find(voice)) {
        // Also clears a pending seek, which belonged to the old clip.
        Stop(voice);
        v->clip = std::move(clip);
    }
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) {
        Advance(*v);  // the time so far counts at the old rate
        v->pitch = pitch > 0.0f ? pitch : v->pitch;
    }
}

void NullAudioBackend::SetGain(VoiceId, float) {}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) {
        Advance(*v);
        v->loop = loop;
    }
}

void NullAudioBackend::SetGroup(VoiceId, AudioGroup) {}

void NullAudioBackend::Play(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // Must come before the state test: a clip that has run out still says Playing until Advance
    // ends it, and Play would return without restarting it.
    Advance(*v);
    if (v->state == VoiceState::Playing) return;
    if (v->state != VoiceState::Paused) {
        // A seek made while stopped counts for one play: after a seek to 3 this play begins at 3
        // and the next at 0. A paused voice skips this and resumes where it was.
        v->position = v->startAt;
        v->startAt = 0.0;
    }
    // Like OpenAL, a voice without a clip goes straight to stopped.
    v->state = v->clip && v->clip->frames() > 0 ? VoiceState::Playing : VoiceState::Stopped;
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        Advance(*v);
        if (v->state == VoiceState::Playing) v->state = VoiceState::Paused;
    }
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->since = Now();
        v->position = 0.0;
        v->startAt = 0.0;
        v->state = VoiceState::Stopped;
    }
}

VoiceState NullAudioBackend::State(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return VoiceState::Stopped;
    Advance(*v);
    return v->state;
}

double NullAudioBackend::Time(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return 0.0;
    Advance(*v);
    return v->state == VoiceState::Playing || v->state == VoiceState::Paused ? v->position : 0.0;
}

void NullAudioBackend::SetTime(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || !v->clip) return;
    Advance(*v);
    if (seconds < 0.0 || seconds >= v->clip->length()) return;  // OpenAL refuses these too
    if (v->state == VoiceState::Playing || v->state == VoiceState::Paused)
        v->position = seconds;
    else
        v->startAt = seconds;
}

void NullAudioBackend::SetGroupGain(AudioGroup, float) {}
void NullAudioBackend::SetListenerGain(float) {}

}  // namespace rl
