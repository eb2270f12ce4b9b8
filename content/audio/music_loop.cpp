#include "content/audio/music_loop.h"

#include <algorithm>
#include <cmath>

#include "content/audio/svf_filter.h"

namespace rl::content {

MusicLoop::MusicLoop(double bpm, int bars, int beatsPerBar)
    : framesPerBeat_(static_cast<size_t>(std::lround(60.0 * SynthBuffer::kRate / bpm))),
      bars_(bars),
      beatsPerBar_(beatsPerBar),
      dry_(2, framesPerBeat_ * bars * beatsPerBar),
      send_(2, framesPerBeat_ * bars * beatsPerBar) {}

void MusicLoop::Add(const SynthBuffer& sound, double beat, float gain, float pan, bool echo) {
    const long at = std::lround(beat * static_cast<double>(framesPerBeat_));
    (echo ? send_ : dry_).Mix(sound, at, gain, pan, true);
}

SynthBuffer MusicLoop::Finish(float dbfs, double echoBeats, float echoFeedback) const {
    const size_t n = dry_.frames();
    const size_t d = std::clamp<size_t>(static_cast<size_t>(echoBeats * framesPerBeat_), 1, n - 1);
    // Ping-pong echo computed around the loop: the second pass reads the echoes the loop's end
    // left, so the wet signal is the same at the seam as anywhere else (the first pass's missing
    // echoes at the start have died away long before the end).
    SynthBuffer wet = send_;
    SvfFilter tone[2] = {SvfFilter(SvfFilter::Mode::Low), SvfFilter(SvfFilter::Mode::Low)};
    tone[0].Set(3500.0, 0.707);
    tone[1].Set(3500.0, 0.707);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const size_t j = i >= d ? i - d : i + n - d;
            const float fromRight = wet.at(j, 1), fromLeft = wet.at(j, 0);
            wet.at(i, 0) = send_.at(i, 0) + echoFeedback * tone[0].Process(fromRight);
            wet.at(i, 1) = send_.at(i, 1) + echoFeedback * tone[1].Process(fromLeft);
        }
    }
    SynthBuffer out = dry_;
    out.Mix(wet, 0);
    // Soft saturation (memoryless, so the seam stays untouched) rounds off the drum peaks:
    // a rational tanh, exact enough below 3.
    const float peak = out.Peak();
    if (peak > 0.0f) {
        const float drive = 1.4f / peak;
        for (float& v : out.samples()) {
            const float x = v * drive, x2 = x * x;
            v = x * (27.0f + x2) / (27.0f + 9.0f * x2);
        }
    }
    out.NormalizePeak(dbfs);
    return out;
}

}  // namespace rl::content
