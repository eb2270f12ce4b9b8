/*
 * Holds the process's one backend and the volumes that outlive it. Start and Install close the old
 * backend and pass the new one to Adopt, which raises the generation and sends it the stored
 * volumes. The volume setters store first and forward only when a backend exists, so they also
 * work before start-up.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/app/application.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/openal_backend.h"
#include "platform/debug/log.h"

namespace rl {

namespace {
struct State {
    std::unique_ptr<AudioBackend> backend;
    uint64_t generation = 0;
    std::array<float, kAudioGroupCount> groupVolume{1.0f, 1.0f};
    float listenerVolume = 1.0f;
};
// A plain pointer, not a static object: players destroyed during exit (after this file's
// statics are gone) must still find "no backend" instead of a destroyed one.
State* gState = nullptr;

State& state() {
    if (!gState) gState = new State;
    return *gState;
}

// Closes the device at exit, whatever order the statics go in.
struct ShutdownAtExit {
    ~ShutdownAtExit() {
        AudioSystem::Shutdown();
        delete gState;
        gState = nullptr;
    }
} gShutdownAtExit;

// Raising the generation makes players drop voices of earlier backends. Start, Shutdown and Start
// again give 1, 2 and 3, so a voice from the first start never matches the third.
void Adopt(std::unique_ptr<AudioBackend> backend) {
    State& s = state();
    s.backend = std::move(backend);
    ++s.generation;
    // A new backend knows nothing of earlier volume changes, so the stored ones are sent before
    // any voice exists.
    for (int g = 0; g < kAudioGroupCount; ++g) s.backend->SetGroupGain(static_cast<AudioGroup>(g), s.groupVolume[g]);
    s.backend->SetListenerGain(s.listenerVolume);
}
}  // namespace

std::optional<AudioBackendKind> AudioSystem::ParseKind(std::string_view text) {
    if (text == "auto") return AudioBackendKind::Auto;
    if (text == "null") return AudioBackendKind::Null;
    if (text == "openal" || text == "device") return AudioBackendKind::Device;
    return std::nullopt;
}

void AudioSystem::Start(const AudioConfig& config) {
    // An explicit kind wins over the environment, and the environment wins over the headless flag:
    // Auto with RUSHLINE_AUDIO=openal opens a device even in a headless run. An unknown value
    // leaves Auto, which the flag then settles.
    AudioBackendKind kind = config.kind;
    if (kind == AudioBackendKind::Auto) {
        if (const char* env = std::getenv("RUSHLINE_AUDIO")) {
            if (auto asked = ParseKind(env))
                kind = *asked;
            else
                Log::Warning(std::string("audio: RUSHLINE_AUDIO=") + env + " is not auto, null or openal; ignored");
        }
    }
    if (kind == AudioBackendKind::Auto) kind = config.headless ? AudioBackendKind::Null : AudioBackendKind::Device;

    // Close the old device before opening a new one: some drivers allow only one at a time.
    state().backend.reset();
    if (kind == AudioBackendKind::Device) {
        if (auto device = OpenAlBackend::OpenDevice(config.deviceName)) {
            Adopt(std::move(device));
            return;
        }
        Log::Warning("audio: no sound device (" +
                     (config.deviceName.empty() ? std::string("default") : config.deviceName) + "); playing silently");
    }
    Adopt(std::make_unique<NullAudioBackend>());
}

void AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
    // A null argument becomes the silent backend, so Adopt can use its pointer unchecked.
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    state().backend.reset();
    Adopt(std::move(backend));
}

// Keeps the State object, so volumes survive into the next backend. A second call finds no backend
// and leaves the generation alone.
void AudioSystem::Shutdown() {
    if (!gState || !gState->backend) return;
    gState->backend.reset();
    ++gState->generation;
}

bool AudioSystem::started() {
    return gState && gState->backend;
}

AudioBackend& AudioSystem::backend() {
    // May open a device as a side effect, so code that only wants to know whether one exists asks
    // started() instead. The reference holds until the next Start, Install or Shutdown.
    if (!started()) Start(AudioConfig{AudioBackendKind::Auto, Application::isHeadless(), {}});
    return *gState->backend;
}

uint64_t AudioSystem::generation() {
    return gState ? gState->generation : 0;
}

void AudioSystem::SetVolume(AudioGroup group, float volume) {
    State& s = state();
    s.groupVolume[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
    if (s.backend) s.backend->SetGroupGain(group, s.groupVolume[static_cast<size_t>(group)]);
}

float AudioSystem::volume(AudioGroup group) {
    return state().groupVolume[static_cast<size_t>(group)];
}

void AudioSystem::SetListenerVolume(float volume) {
    State& s = state();
    s.listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (s.backend) s.backend->SetListenerGain(s.listenerVolume);
}

float AudioSystem::listenerVolume() {
    return state().listenerVolume;
}

}  // namespace rl
