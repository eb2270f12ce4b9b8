#pragma once
// The process's sound output and its volumes. The backend is chosen once at start-up (or on
// first use): headless runs get the null backend unless asked otherwise; windowed runs get the
// default OpenAL device and fall back to null, with a log line, when there is none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_backend.h"

namespace rl {

enum class AudioBackendKind { Auto, Null, Device };

struct AudioConfig {
    AudioBackendKind kind = AudioBackendKind::Auto;
    bool headless = false;   // what Auto decides on
    std::string deviceName;  // Device: empty means the default device
};

class AudioSystem {
public:
    // Opens the backend the config asks for. RUSHLINE_AUDIO=null|openal|auto in the environment
    // overrides an Auto config. A device that fails to open leaves the null backend.
    static void Start(const AudioConfig& config);
    // Replaces the backend (tests: a loopback one). Voices of the old one are forgotten.
    static void Install(std::unique_ptr<AudioBackend> backend);
    // Closes the backend; the next use starts a new one.
    static void Shutdown();
    static bool started();

    // The backend, started with Auto from Application::isHeadless() when nothing started one.
    static AudioBackend& backend();
    // Changes whenever the backend is replaced, so players can tell their voice is gone.
    static uint64_t generation();

    // Group volume in [0, 1] (the settings' music and sound switches), kept across backends.
    static void SetVolume(AudioGroup group, float volume);
    static float volume(AudioGroup group);
    // Volume of everything, in [0, 1].
    static void SetListenerVolume(float volume);
    static float listenerVolume();

    // "auto", "null", "openal" (also "device"); nullopt for anything else.
    static std::optional<AudioBackendKind> ParseKind(std::string_view text);
};

}  // namespace rl
