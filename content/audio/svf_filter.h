#pragma once
// A state-variable filter (trapezoidal, stays stable while its cutoff sweeps): low, band and
// high pass from one structure, for sweeping noise into whooshes and taming bright tones.
namespace rl::content {

class SvfFilter {
public:
    enum class Mode { Low, Band, High };

    explicit SvfFilter(Mode mode = Mode::Low) : mode_(mode) {}
    // Cutoff in Hz (kept below Nyquist), resonance q > 0 (0.707 is flat).
    void Set(double cutoff, double q);
    float Process(float x);
    void Reset() { ic1_ = ic2_ = 0.0; }

private:
    Mode mode_;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 1.414;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace rl::content
