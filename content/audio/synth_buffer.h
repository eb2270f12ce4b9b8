#pragma once
// Float samples (mono or interleaved stereo) at 44100 Hz that the sound recipes draw into,
// mix, shape and finally turn into a 16-bit clip.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace rl::content {

class SynthBuffer {
public:
    static constexpr int kRate = AudioClip::kFrequency;

    SynthBuffer() = default;
    SynthBuffer(int channels, size_t frames);
    static SynthBuffer Seconds(double seconds, int channels = 1);

    int channels() const { return channels_; }
    size_t frames() const { return frames_; }
    double seconds() const { return static_cast<double>(frames_) / kRate; }
    bool empty() const { return frames_ == 0; }
    float& at(size_t frame, int channel = 0) { return data_[frame * channels_ + channel]; }
    float at(size_t frame, int channel = 0) const { return data_[frame * channels_ + channel]; }
    std::vector<float>& samples() { return data_; }
    const std::vector<float>& samples() const { return data_; }

    // Adds src starting at frame `offset`. Mono into stereo is panned (-1 left … 1 right, equal
    // power); stereo into mono is averaged. With wrap, frames past the end continue at the start
    // (the tails of a loop's last notes sound over its first bars); without, they are cut.
    void Mix(const SynthBuffer& src, long offset, float gain = 1.0f, float pan = 0.0f, bool wrap = false);
    // Grows (with silence) to at least `frames`.
    void Extend(size_t frames);
    void Scale(float gain);
    float Peak() const;
    // RMS of the loudest `window`-second stretch (all channels together): how loud it sounds.
    float LoudestRms(double window = 0.1) const;
    // Scales so the highest sample is at `dbfs` (e.g. -3).
    void NormalizePeak(float dbfs);
    // Cuts the tail once it stays more than `belowPeakDb` under the peak (a sound that has died
    // away should not keep a player busy).
    void TrimTail(float belowPeakDb);
    // Short fades so the sound starts and ends at rest (no click).
    void FadeIn(double seconds);
    void FadeOut(double seconds);

    std::shared_ptr<AudioClip> ToClip(std::string name) const;

private:
    int channels_ = 1;
    size_t frames_ = 0;
    std::vector<float> data_;
};

}  // namespace rl::content
