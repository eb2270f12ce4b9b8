/*
 * Forwards the global volume to AudioSystem, which stores, clamps and applies it.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace rl {

float AudioListener::volume() {
    return AudioSystem::listenerVolume();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::SetListenerVolume(volume);
}

}  // namespace rl
