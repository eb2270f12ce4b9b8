#pragma once
// A sound as 16-bit PCM at 44100 Hz, mono or stereo, shared by every player that uses it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rl {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    // Interleaved samples (L R L R … for stereo); null when channels is not 1 or 2 or the
    // sample count is not a whole number of frames.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, std::vector<int16_t> samples);
    // Float samples in [-1, 1] (clamped), rounded to 16 bits.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int channels, std::span<const float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return kFrequency; }
    // Samples per channel.
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(static_cast<double>(frames()) / kFrequency); }
    const std::vector<int16_t>& samples() const { return samples_; }
    // Unique for the life of the process (backends key their buffers on it, never on the address).
    uint64_t id() const { return id_; }

private:
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);
    std::string name_;
    int channels_;
    std::vector<int16_t> samples_;
    uint64_t id_;
};

}  // namespace rl
