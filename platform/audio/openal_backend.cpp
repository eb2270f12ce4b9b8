/*
 * Plays each voice as an OpenAL source, on a sound device or into memory through a loopback
 * device. SetClip gets a buffer from BufferFor, which uploads a clip once and shares it between
 * voices by clip id. Voices own their clip while the buffer table only watches it, so a buffer can
 * be dropped once its clip is gone. Loudness is voice gain times group gain, set on the source by
 * ApplyGain, times the listener gain that OpenAL applies itself.
 */
#include "platform/audio/openal_backend.h"

#include <AL/alext.h>

#include <string>

#include "platform/debug/log.h"

namespace rl {

namespace {
// Reading the error also clears it, and OpenAL keeps the first one until it is read. A leftover
// from an earlier call would be reported under this name, so callers that act on the result clear
// it beforehand.
bool AlOk(const char* what) {
    const ALenum err = alGetError();
    if (err == AL_NO_ERROR) return true;
    Log::Warning(std::string("audio: ") + what + " failed (OpenAL error " + std::to_string(err) + ")");
    return false;
}
}  // namespace

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, bool loopback, int frequency, RenderFn render)
    : device_(device), context_(context), loopback_(loopback), frequency_(frequency), render_(render) {
    // The distance model and the extension query below act on the current context, so this has to
    // come first.
    MakeCurrent();
    // Every sound is a flat 2D sound at the listener: no distance attenuation, no panning.
    alDistanceModel(AL_NONE);
    directChannels_ = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    alGetError();
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice(const std::string& deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) return nullptr;
    // Key and value pairs ended by 0. It asks for the clips' own rate, which the device may not
    // grant.
    const ALCint attrs[] = {ALC_FREQUENCY, AudioClip::kFrequency, 0};
    ALCcontext* context = alcCreateContext(device, attrs);
    if (!context) {
        // No object owns the device yet, so each failure path has to close it by hand.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, false, AudioClip::kFrequency, nullptr));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int frequency) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    // Extension functions are looked up at run time, since the OpenAL library in use may not
    // provide them.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    // Render counts two floats to a frame, so a device that cannot mix stereo float is refused.
    if (supported(device, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        alcCloseDevice(device);
        return nullptr;
    }
    // No HRTF and no limiter: tests measure what the clips themselves put out.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            frequency,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            ALC_OUTPUT_LIMITER_SOFT,
                            ALC_FALSE,
                            0};
    ALCcontext* context = alcCreateContext(device, attrs);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, true, frequency, render));
}

// The order matters: OpenAL will not delete a buffer still attached to a source, nor close a
// device that still has a context. The context is released as current before it is destroyed, but
// only if it is this backend's own.
OpenAlBackend::~OpenAlBackend() {
    MakeCurrent();
    for (auto& [id, v] : voices_) alDeleteSources(1, &v.source);
    for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alGetError();
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlBackend::MakeCurrent() {
    // More than one backend may be alive (a test's loopback next to the game's); the current
    // context is process-wide, so each call makes sure it talks to its own.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void OpenAlBackend::Render(std::span<float> out) {
    if (!loopback_ || !render_ || out.size() < 2) return;
    // The mixer takes frames, not floats: 1024 floats are 512 frames. With an odd size the last
    // float is left untouched.
    render_(device_, out.data(), static_cast<ALCsizei>(out.size() / 2));
}

std::vector<float> OpenAlBackend::Render(int frames) {
    // Zero or negative frames give an empty vector, which the other Render then ignores. On a
    // device backend the result stays all zeros.
    std::vector<float> out(frames > 0 ? static_cast<size_t>(frames) * 2 : 0);
    Render(std::span<float>(out));
    return out;
}

OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

VoiceId OpenAlBackend::CreateVoice() {
    MakeCurrent();
    // Clears older errors so that the check below judges alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        if (!warnedOutOfVoices_) Log::Warning("audio: the device has no more voices; extra sounds are dropped");
        warnedOutOfVoices_ = true;
        // With id 0 the player has no voice, so its Play does nothing and the next one tries
        // again. The warning is logged once per backend.
        return 0;
    }
    // Position zero relative to the listener, with no rolloff, keeps the source at the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    // Stereo music keeps its left and right instead of being re-panned around the listener.
    if (directChannels_) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    AlOk("voice set-up");
    VoiceId id = nextVoice_++;
    if (nextVoice_ == 0) nextVoice_ = 1;
    voices_[id] = Voice{source};
    // Gives the new source the volume of its default group right away; with that group at 0.5 it
    // starts at gain 0.5.
    ApplyGain(voices_[id]);
    return id;
}

void OpenAlBackend::DestroyVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    MakeCurrent();
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    // Erasing the voice lets go of its clip, so the buffer can be dropped at a later upload if
    // nobody else holds the clip.
    voices_.erase(it);
    AlOk("voice release");
}

// Returns 0 when the buffer cannot be made or filled, which SetClip treats as no clip.
ALuint OpenAlBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip->id());
    if (it != buffers_.end()) return it->second.buffer;
    // Runs only when a new clip is about to be uploaded, so buffers of dead clips stay until then.
    DropUnusedBuffers();
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (!AlOk("clip buffer")) return 0;
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& pcm = clip->samples();
    // The size is in bytes: one second of stereo is 44100 * 2 samples * 2 bytes = 176400. OpenAL
    // copies the data, so the buffer does not depend on the clip's memory.
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency());
    if (!AlOk("clip upload")) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip->id()] = Buffer{clip, buffer};
    return buffer;
}

void OpenAlBackend::DropUnusedBuffers() {
    // A clip nobody holds any more cannot be on a voice (voices hold their clip).
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    alGetError();
}

void OpenAlBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    Voice* v = Find(voice);
    if (!v) return;
    MakeCurrent();
    // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
    alSourceStop(v->source);
    // Let go of the old clip first so its buffer can be dropped right away if it was the last use.
    alSourcei(v->source, AL_BUFFER, 0);
    v->clip.reset();
    ALuint buffer = 0;
    if (clip && clip->frames() > 0) buffer = BufferFor(clip);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    // An empty clip or a failed upload leaves the voice with no clip, and then Time gives 0 and
    // SetTime does nothing.
    v->clip = buffer ? std::move(clip) : nullptr;
    AlOk("clip attach");
}

void OpenAlBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice); v && pitch > 0.0f) {
        MakeCurrent();
        alSourcef(v->source, AL_PITCH, pitch);
    }
}

void OpenAlBackend::ApplyGain(const Voice& v) {
    MakeCurrent();
    // A voice at 0.5 in a group at 0.4 gets 0.2.
    alSourcef(v.source, AL_GAIN, v.gain * groupGain_[static_cast<size_t>(v.group)]);
}

void OpenAlBackend::SetGain(VoiceId voice, float gain) {
    if (Voice* v = Find(voice)) {
        // OpenAL rejects a negative gain and would keep the old one, so it becomes silence here.
        v->gain = gain < 0.0f ? 0.0f : gain;
        ApplyGain(*v);
    }
}

void OpenAlBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) {
        MakeCurrent();
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlBackend::SetGroup(VoiceId voice, AudioGroup group) {
    if (Voice* v = Find(voice)) {
        v->group = group;
        ApplyGain(*v);
    }
}

void OpenAlBackend::Play(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    MakeCurrent();
    ALint state = AL_INITIAL;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // alSourcePlay on a playing source would start it over. Skipping it leaves the sound running,
    // while a paused source resumes.
    if (state != AL_PLAYING) alSourcePlay(v->source);
    AlOk("play");
}

void OpenAlBackend::Pause(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        MakeCurrent();
        alSourcePause(v->source);
    }
}

void OpenAlBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        MakeCurrent();
        alSourceStop(v->source);
    }
}

VoiceState OpenAlBackend::State(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return VoiceState::Stopped;
    MakeCurrent();
    // This value stands if the query fails, so the voice then reads as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    switch (state) {
        case AL_INITIAL:
            return VoiceState::Initial;
        case AL_PLAYING:
            return VoiceState::Playing;
        case AL_PAUSED:
            return VoiceState::Paused;
        default:
            return VoiceState::Stopped;
    }
}

double OpenAlBackend::Time(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || !v->clip) return 0.0;
    MakeCurrent();
    ALint frame = 0;
    // The offset counts frames, not single samples, so stereo needs no halving: 22050 / 44100 is
    // 0.5 seconds.
    alGetSourcei(v->source, AL_SAMPLE_OFFSET, &frame);
    return static_cast<double>(frame) / v->clip->frequency();
}

void OpenAlBackend::SetTime(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || !v->clip || seconds < 0.0 || seconds >= v->clip->length()) return;
    MakeCurrent();
    // Converts to whole frames, rounding down: 0.5 seconds is frame 22050. On a source that is not
    // playing, OpenAL keeps the offset for the next play.
    alSourcei(v->source, AL_SAMPLE_OFFSET, static_cast<ALint>(seconds * v->clip->frequency()));
    AlOk("seek");
}

void OpenAlBackend::SetGroupGain(AudioGroup group, float gain) {
    // Stored before the loop because ApplyGain reads it, and kept for voices that are made or join
    // the group later.
    groupGain_[static_cast<size_t>(group)] = gain < 0.0f ? 0.0f : gain;
    for (auto& [id, v] : voices_)
        if (v.group == group) ApplyGain(v);
}

void OpenAlBackend::SetListenerGain(float gain) {
    // Listener gain belongs to the current context and covers all its sources, so no voice has to
    // be updated.
    MakeCurrent();
    alListenerf(AL_GAIN, gain < 0.0f ? 0.0f : gain);
}

}  // namespace rl
