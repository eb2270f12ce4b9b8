/*
 * Turns sample data into clips. FromFloat converts to 16 bits and then goes through Create, so
 * both routes share its channel and whole-frame checks.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace rl {
namespace {
std::atomic<uint64_t> gNextClipId{1};
}

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)), id_(gNextClipId++) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, std::vector<int16_t> samples) {
    if (channels != 1 && channels != 2) return nullptr;
    if (samples.size() % static_cast<size_t>(channels) != 0) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int channels, std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps both ends in the 16-bit range: 1.0 gives 32767, -1.0 gives
        // -32767, and 0.5 gives 16383.5, which lround takes to 16384.
        pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return Create(std::move(name), channels, std::move(pcm));
}

}  // namespace rl
