/*
 * Turns a cutoff and a resonance into coefficients, then filters one sample per call by updating
 * two integrator states together. Call Set before Process: with the initial zero coefficients the
 * low and band outputs stay at 0.
 */
#include "content/audio/svf_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/audio/synth_buffer.h"

namespace rl::content {

void SvfFilter::Set(double cutoff, double q) {
    // The upper limit, 19845 Hz at a rate of 44100, holds the tangent's angle at 0.45π, short of
    // π/2 where it runs to infinity.
    const double fc = std::clamp(cutoff, 10.0, SynthBuffer::kRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / SynthBuffer::kRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float SvfFilter::Process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    // Flush tails that have died away: denormal numbers make every later step very slow.
    if (std::fabs(ic1_) < 1e-15) ic1_ = 0.0;
    if (std::fabs(ic2_) < 1e-15) ic2_ = 0.0;
    switch (mode_) {
        case Mode::Low:
            return static_cast<float>(v2);
        case Mode::Band:
            return static_cast<float>(v1);
        case Mode::High:
            return static_cast<float>(x - k_ * v1 - v2);
    }
    return static_cast<float>(v2);
}

}  // namespace rl::content
