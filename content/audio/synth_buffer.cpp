/*
 * Holds interleaved float samples and edits them in place: mixing, lengthening, scaling, trimming
 * and fading, before the result goes to an AudioClip. data_ has frames_ × channels_ values, so
 * code that changes the length must change both. Sums are not clipped here and may pass 1 until
 * they are scaled. Fades act on the current ends, so trim before fading out.
 */
#include "content/audio/synth_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rl::content {

SynthBuffer::SynthBuffer(int channels, size_t frames)
    : channels_(channels == 2 ? 2 : 1), frames_(frames), data_(frames * channels_, 0.0f) {}

SynthBuffer SynthBuffer::Seconds(double seconds, int channels) {
    // Rounds to the nearest frame, so 0.45 s gives 19845 even if the product lands a hair below
    // it.
    return SynthBuffer(channels, static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5));
}

void SynthBuffer::Mix(const SynthBuffer& src, long offset, float gain, float pan, bool wrap) {
    if (frames_ == 0 || src.frames_ == 0) return;
    // Equal-power pan keeps a centred mono sound as loud as the same sound on one side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    // In the centre both gains are cos 45° × √2 = 1; hard left gives 1.414 and 0.
    const float gl = gain * std::cos(angle) * std::numbers::sqrt2_v<float>;
    const float gr = gain * std::sin(angle) * std::numbers::sqrt2_v<float>;
    const long n = static_cast<long>(frames_);
    // Source frames [from, to) land at destination frame `at` onwards.
    auto span = [&](size_t from, size_t to, size_t at) {
        float* d = data_.data() + at * channels_;
        const float* s = src.data_.data() + from * src.channels_;
        const size_t count = to - from;
        if (channels_ == 2 && src.channels_ == 1) {
            for (size_t i = 0; i < count; ++i) {
                d[2 * i] += s[i] * gl;
                d[2 * i + 1] += s[i] * gr;
            }
        } else if (channels_ == 2) {
            for (size_t i = 0; i < 2 * count; ++i) d[i] += s[i] * gain;
        } else if (src.channels_ == 2) {
            for (size_t i = 0; i < count; ++i) d[i] += 0.5f * (s[2 * i] + s[2 * i + 1]) * gain;
        } else {
            for (size_t i = 0; i < count; ++i) d[i] += s[i] * gain;
        }
    };
    if (!wrap) {
        // A negative offset skips the source's start: with -100, source frame 100 lands on
        // destination frame 0.
        const long from = std::max(0L, -offset);
        const long to = std::min(static_cast<long>(src.frames_), n - offset);
        if (from < to) span(static_cast<size_t>(from), static_cast<size_t>(to), static_cast<size_t>(offset + from));
        return;
    }
    // Wrapped: walk the source in pieces that each fit before the destination's end.
    long at = offset % n;
    // The remainder keeps the sign of offset: -100 in a buffer of 1000 frames stays -100 and
    // becomes 900 here.
    if (at < 0) at += n;
    size_t from = 0;
    while (from < src.frames_) {
        const size_t count = std::min(src.frames_ - from, static_cast<size_t>(n - at));
        span(from, from + count, static_cast<size_t>(at));
        from += count;
        at = 0;
    }
}

void SynthBuffer::Extend(size_t frames) {
    if (frames <= frames_) return;
    frames_ = frames;
    data_.resize(frames_ * channels_, 0.0f);
}

void SynthBuffer::Scale(float gain) {
    for (float& v : data_) v *= gain;
}

float SynthBuffer::Peak() const {
    float p = 0.0f;
    for (float v : data_) p = std::max(p, std::fabs(v));
    return p;
}

float SynthBuffer::LoudestRms(double window) const {
    // Counted in samples, not frames: 0.1 s of stereo is 4410 × 2 = 8820.
    const size_t w = std::max<size_t>(1, static_cast<size_t>(window * kRate)) * channels_;
    if (data_.empty()) return 0.0f;
    if (data_.size() <= w) {
        double s = 0.0;
        for (float v : data_) s += double(v) * v;
        return static_cast<float>(std::sqrt(s / data_.size()));
    }
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < data_.size(); ++i) {
        sum += double(data_[i]) * data_[i];
        // Dropping the square that leaves the window keeps the cost per sample the same for any
        // window length.
        if (i >= w) sum -= double(data_[i - w]) * data_[i - w];
        if (i + 1 >= w) best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, best) / w));
}

void SynthBuffer::NormalizePeak(float dbfs) {
    const float p = Peak();
    // For -3 the target is 0.708. A silent buffer is left alone, as there is no peak to divide by.
    if (p > 0.0f) Scale(std::pow(10.0f, dbfs / 20.0f) / p);
}

void SynthBuffer::TrimTail(float belowPeakDb) {
    // The sign is ignored, so 60 and -60 both mean 60 dB under the peak.
    const float floor = Peak() * std::pow(10.0f, -std::fabs(belowPeakDb) / 20.0f);
    size_t last = 0;
    for (size_t i = data_.size(); i-- > 0;)
        if (std::fabs(data_[i]) > floor) {
            last = i / channels_;
            break;
        }
    // Keeps 220 more frames (5 ms) after the last loud one. A silent buffer is cut to at most 221
    // frames, not to nothing.
    const size_t keep = std::min(frames_, last + 1 + static_cast<size_t>(0.005 * kRate));
    frames_ = keep;
    data_.resize(frames_ * channels_);
}

void SynthBuffer::FadeIn(double seconds) {
    const size_t n = std::min(frames_, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        // Squared sine: 0 at the first frame, one half midway, and level at both ends, so the fade
        // has no corner.
        const float g = std::sin(0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / n);
        for (int c = 0; c < channels_; ++c) data_[i * channels_ + c] *= g * g;
    }
}

void SynthBuffer::FadeOut(double seconds) {
    const size_t n = std::min(frames_, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        const float g = std::sin(0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / n);
        const size_t f = frames_ - 1 - i;
        for (int c = 0; c < channels_; ++c) data_[f * channels_ + c] *= g * g;
    }
}

std::shared_ptr<AudioClip> SynthBuffer::ToClip(std::string name) const {
    return AudioClip::FromFloat(std::move(name), channels_, data_);
}

}  // namespace rl::content
