/*
 * Synthesizes sounds sample by sample into mono buffers. Tones sum sine partials, noise runs
 * through a state-variable filter, and struck sounds add up decaying sines; most drum recipes just
 * fill in a Tone or Noise description and pass it to Render. There the envelope sets both the
 * buffer's length and the level of each sample, so changing a release also changes how long the
 * sound is. Echo differs: it works in place on a finished buffer and lengthens it.
 */
#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rl::content::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHighest = 16000.0;  // partials above this are left out (no aliasing, nothing shrill)

// xorshift32: cheap, deterministic white noise in [-1, 1].
struct Rng {
    // Must not start at 0: shifts and xors keep 0 at 0, so Next would return -1 forever.
    // Render(Noise) swaps a seed of 0 for 1 for this reason.
    uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) * (2.0f / 4294967295.0f) - 1.0f;
    }
};
}  // namespace

double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float Envelope::Level(double t, double gate) const {
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        // Falls from 1 toward sustain: with decay 0.25 and sustain 0, the level 0.25 s after the
        // attack is 1/e, about 0.37.
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / std::max(decay, 1e-4));
    };
    // The attack always completes, so a struck sound (gate 0) still reaches full level.
    const double off = std::max(gate, attack);
    if (t < off) return static_cast<float>(held(t));
    // The release starts from the level held at `off`, so letting go in the middle of the decay
    // causes no jump.
    return static_cast<float>(held(off) * std::exp(-(t - off) / std::max(release, 1e-4)));
}

SynthBuffer Render(const Tone& tone) {
    SynthBuffer out = SynthBuffer::Seconds(tone.env.Length(tone.gate));
    const double dt = 1.0 / SynthBuffer::kRate;
    const double glideTime = tone.glide > 0.0 ? tone.glide : std::max(tone.gate, 1e-3);
    const double detune = std::pow(2.0, tone.detuneCents / 1200.0);
    const int voices = tone.detuneCents != 0.0 ? 2 : 1;
    const size_t nh = tone.harmonics.size();
    double phase[2] = {0.0, 0.25};  // cycles; the chorus voice starts elsewhere so they do not cancel
    // Partial n of a pluck fades as dull^(n+1), dull falling by the same factor every sample.
    const double dullStep = tone.brightness > 0.0 ? std::exp(-dt / tone.brightness) : 1.0;
    double dull = 1.0;
    for (size_t i = 0; i < out.frames(); ++i) {
        const double t = i * dt;
        double f = tone.freq;
        // Equal ratios in equal times: a glide from 190 to 160 Hz passes 174.4 Hz at half time,
        // then stays at 160.
        if (tone.freqEnd > 0.0) f *= std::pow(tone.freqEnd / tone.freq, std::min(t / glideTime, 1.0));
        if (tone.vibratoDepth > 0.0 && t > tone.vibratoDelay) {
            const double ramp = std::min((t - tone.vibratoDelay) / 0.15, 1.0);
            f *= std::pow(2.0, ramp * tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t) / 12.0);
        }
        const double index = tone.fmDecay > 0.0 ? tone.fmIndex * std::exp(-t / tone.fmDecay) : tone.fmIndex;
        double sum = 0.0;
        for (int v = 0; v < voices; ++v) {
            const double fv = v == 0 ? f : f * detune;
            const double theta = kTwoPi * phase[v];
            if (index > 0.0) {
                const double mod = index * std::sin(theta * tone.fmRatio);
                double fade = dull;
                // Tested per sample because glide and vibrato move fv. At 440 Hz partial 36 (15840
                // Hz) still sounds and partial 37 (16280 Hz) is left out.
                for (size_t n = 0; n < nh && (n + 1) * fv < kHighest; ++n) {
                    sum += tone.harmonics[n] * fade * std::sin((n + 1) * theta + mod);
                    fade *= dull;
                }
            } else {
                // sin((n+1)θ) by the recurrence: one sin and cos per sample, however many partials.
                const double c2 = 2.0 * std::cos(theta);
                // Seeded with sin 0 and sin θ, so the first step yields 2 cos θ sin θ = sin 2θ.
                double prev = 0.0, cur = std::sin(theta);
                double fade = dull;
                for (size_t n = 0; n < nh && (n + 1) * fv < kHighest; ++n) {
                    sum += tone.harmonics[n] * fade * cur;
                    fade *= dull;
                    const double next = c2 * cur - prev;
                    prev = cur;
                    cur = next;
                }
            }
            // Adding up the current frequency, rather than multiplying it by t, lets the pitch
            // move without a jump in the wave.
            phase[v] += fv * dt;
            phase[v] -= std::floor(phase[v]);
        }
        dull *= dullStep;
        out.at(i) = static_cast<float>(sum / voices * tone.env.Level(t, tone.gate) * tone.gain);
    }
    return out;
}

SynthBuffer Render(const Noise& noise) {
    SynthBuffer out = SynthBuffer::Seconds(noise.env.Length(noise.gate));
    Rng rng{noise.seed ? noise.seed : 1u};
    SvfFilter filter(noise.mode);
    const double length = std::max(out.seconds(), 1e-3);
    for (size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / SynthBuffer::kRate;
        double fc = noise.cutoff;
        if (noise.cutoffEnd > 0.0) fc *= std::pow(noise.cutoffEnd / noise.cutoff, t / length);
        // New coefficients cost a tan, so a sweep advances once per 16 samples, about 0.36 ms.
        // Sample 0 is among them, so the filter is set before its first use.
        if (i % 16 == 0) filter.Set(fc, noise.q);
        out.at(i) = filter.Process(rng.Next()) * noise.env.Level(t, noise.gate) * noise.gain;
    }
    return out;
}

SynthBuffer Struck(double freq, std::span<const Partial> partials, double length, double attack) {
    SynthBuffer out = SynthBuffer::Seconds(length);
    for (const Partial& p : partials) {
        const double f = freq * p.ratio;
        if (f >= kHighest) continue;
        const double w = kTwoPi * f / SynthBuffer::kRate;
        // One multiplication per sample replaces an exp: after p.decay seconds the level has
        // fallen to amp / e.
        const double fall = std::exp(-1.0 / (p.decay * SynthBuffer::kRate));
        double level = p.amp;
        for (size_t i = 0; i < out.frames(); ++i) {
            const double t = static_cast<double>(i) / SynthBuffer::kRate;
            out.at(i) += static_cast<float>(std::min(t / attack, 1.0) * level * std::sin(w * i));
            level *= fall;
        }
    }
    return out;
}

SynthBuffer Kick() {
    SynthBuffer out = SynthBuffer::Seconds(0.45);
    Rng rng{7};
    SvfFilter click(SvfFilter::Mode::Low);
    click.Set(3000.0, 0.7);
    double phase = 0.0;
    for (size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / SynthBuffer::kRate;
        const double f = 48.0 + 120.0 * std::exp(-t / 0.03);
        phase += f / SynthBuffer::kRate;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.16) * std::min(t / 0.001, 1.0);
        const double snap = click.Process(rng.Next()) * std::exp(-t / 0.004) * std::min(t / 0.0005, 1.0) * 0.5;
        // Soft clipping: a sum of 1 comes out as 1, and louder sums flatten toward 1 / tanh(1.6),
        // about 1.085.
        out.at(i) = static_cast<float>(std::tanh(1.6 * (body + snap)) / std::tanh(1.6));
    }
    return out;
}

SynthBuffer Snare() {
    Tone body{.freq = 190.0,
              .freqEnd = 160.0,
              .glide = 0.05,
              .gate = 0.0,
              .env = {.attack = 0.001, .decay = 0.05, .release = 0.05},
              .harmonics = {1.0f, 0.0f, 0.3f},
              .gain = 0.6f};
    Noise rattle{.gate = 0.0,
                 .env = {.attack = 0.001, .release = 0.055},
                 .mode = SvfFilter::Mode::High,
                 .cutoff = 1500.0,
                 .q = 0.7,
                 .gain = 1.1f,
                 .seed = 11};
    // The rattle is the base because it is longer, 0.386 s against 0.351 s for the body; Mix would
    // cut whatever ran past the end.
    SynthBuffer out = Render(rattle);
    out.Mix(Render(body), 0);
    return out;
}

SynthBuffer Hat(double decay) {
    Noise n{.gate = 0.0,
            .env = {.attack = 0.0005, .release = decay},
            .mode = SvfFilter::Mode::High,
            .cutoff = 7500.0,
            .q = 0.9,
            .gain = 0.9f,
            .seed = 23};
    return Render(n);
}

SynthBuffer Clap() {
    SynthBuffer out = SynthBuffer::Seconds(0.35);
    const double starts[] = {0.0, 0.011, 0.022};
    for (int k = 0; k < 3; ++k) {
        Noise burst{.gate = 0.0,
                    .env = {.attack = 0.0005, .release = k == 2 ? 0.06 : 0.006},
                    .mode = SvfFilter::Mode::Band,
                    .cutoff = 1300.0,
                    .q = 1.4,
                    .gain = 2.2f,
                    .seed = static_cast<uint32_t>(31 + k)};
        // The last burst is 0.4205 s long but starts 0.022 s into a 0.35 s buffer, so Mix cuts it
        // when its level is down to about 0.004.
        out.Mix(Render(burst), static_cast<long>(starts[k] * SynthBuffer::kRate));
    }
    return out;
}

SynthBuffer Cymbal() {
    Noise n{.gate = 0.0,
            .env = {.attack = 0.001, .release = 0.5},
            .mode = SvfFilter::Mode::High,
            .cutoff = 5000.0,
            .cutoffEnd = 8000.0,
            .q = 0.6,
            .gain = 0.7f,
            .seed = 41};
    return Render(n);
}

void Echo(SynthBuffer& buffer, double delay, float feedback, double lowpass) {
    const size_t d = static_cast<size_t>(delay * SynthBuffer::kRate);
    if (d == 0) return;
    const int ch = buffer.channels();
    // Room for the echoes to die away (to -60 dB).
    const int repeats = static_cast<int>(std::ceil(std::log(0.001) / std::log(std::max(feedback, 0.01f))));
    buffer.Extend(buffer.frames() + d * repeats);
    for (int c = 0; c < ch; ++c) {
        SvfFilter lp(SvfFilter::Mode::Low);
        lp.Set(lowpass, 0.707);
        // Runs forward over samples it has already changed: the echo at i - d feeds the one at i,
        // so each repeat is quieter and passes the low-pass once more.
        for (size_t i = d; i < buffer.frames(); ++i) buffer.at(i, c) += feedback * lp.Process(buffer.at(i - d, c));
    }
}

}  // namespace rl::content::synth
