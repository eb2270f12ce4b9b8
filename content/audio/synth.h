#pragma once
// The instruments the game's sounds are built from: tones with harmonics, glides, vibrato and
// bell-like modulation; filtered noise; struck partials (bells, metal, wood); a small drum kit.
// Everything is deterministic: noise comes from a seeded generator.
#include <cstdint>
#include <span>
#include <vector>

#include "content/audio/svf_filter.h"
#include "content/audio/synth_buffer.h"

namespace rl::content::synth {

// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractions are cents.
double Midi(double note);

struct Envelope {
    double attack = 0.004;  // seconds to full level (never 0: a jump to full level clicks)
    double decay = 0.25;    // time constant of the fall toward the sustain level
    double sustain = 0.0;   // level held while the note is down
    double release = 0.08;  // time constant after the note is let go
    float Level(double t, double gate) const;
    // Until the release has fallen by 60 dB.
    double Length(double gate) const { return (gate > attack ? gate : attack) + release * 7.0; }
};

struct Tone {
    double freq = 440.0;
    double freqEnd = 0.0;  // glide target (0: none), exponential over `glide` seconds (0: the gate)
    double glide = 0.0;
    double gate = 0.2;  // how long the note is held
    Envelope env;
    std::vector<float> harmonics{1.0f};  // amplitudes of partials 1, 2, 3 …
    double brightness = 0.0;             // > 0: partial n fades with time constant brightness / n (a pluck mellows)
    double vibratoRate = 0.0;            // Hz
    double vibratoDepth = 0.0;           // semitones
    double vibratoDelay = 0.0;           // seconds before the vibrato fades in
    double detuneCents = 0.0;            // a second voice this far up, for a fuller chorus
    double fmRatio = 0.0;                // modulator frequency / carrier frequency (bells, electric tones)
    double fmIndex = 0.0;
    double fmDecay = 0.0;  // time constant of the modulation index (0: constant)
    float gain = 1.0f;
};
SynthBuffer Render(const Tone& tone);

struct Noise {
    double gate = 0.2;
    Envelope env;
    SvfFilter::Mode mode = SvfFilter::Mode::Band;
    double cutoff = 1000.0;
    double cutoffEnd = 0.0;  // sweep target (0: none), exponential over the whole sound
    double q = 1.0;
    float gain = 1.0f;
    uint32_t seed = 1;
};
SynthBuffer Render(const Noise& noise);

// A partial of a struck sound: frequency ratio, amplitude, decay time constant.
struct Partial {
    double ratio;
    float amp;
    double decay;
};
SynthBuffer Struck(double freq, std::span<const Partial> partials, double length, double attack = 0.002);

// Drum kit.
SynthBuffer Kick();
SynthBuffer Snare();
SynthBuffer Hat(double decay);
SynthBuffer Clap();
SynthBuffer Cymbal();

// A sound that falls away like in a room: feedback echoes of itself, `delay` apart.
void Echo(SynthBuffer& buffer, double delay, float feedback, double lowpass);

}  // namespace rl::content::synth
