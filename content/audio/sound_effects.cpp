/*
 * Builds the game's short mono effects in code, from oscillator tones, filtered noise and struck
 * partials, with no sample files. A few small helpers shape the recurring voices, and a recipe
 * function per effect places those layers on a timeline through At and returns the finished
 * buffer. The recipes take no arguments and share no state, and noise and scatter come from fixed
 * seeds, so a recipe can run alone and in any order. Gains inside a recipe only balance its
 * layers; the final loudness is the peak level in the table at the end, which pairs it with a name
 * and a function pointer.
 */
#include "content/audio/sound_effects.h"

#include <cmath>
#include <initializer_list>

#include "content/audio/sound_names.h"
#include "content/audio/synth.h"

namespace rl::content {

namespace {
using synth::Envelope;
using synth::Midi;
using synth::Noise;
using synth::Partial;
using synth::Tone;
using Mode = SvfFilter::Mode;

// Adds `s` at `seconds` into `out`, growing it to fit.
void At(SynthBuffer& out, const SynthBuffer& s, double seconds, float gain = 1.0f) {
    // Rounds to the nearest whole frame, so a layer starts at most half a frame off. The time must
    // not be negative: the cast to size_t below would turn it into a huge length.
    const long at = std::lround(seconds * SynthBuffer::kRate);
    // Extend has to come before Mix so the tail of the new layer has frames to land in. A layer
    // that ends inside the existing sound relies on Extend leaving the longer buffer as it is.
    out.Extend(static_cast<size_t>(at) + s.frames());
    out.Mix(s, at, gain);
}

// Filters in place with a fresh filter per call, whose state runs from one sample to the next.
// That treats the samples as a single channel, which holds for these mono recipes. The length
// stays the same, so ringing past the last sample is cut. The default q of 0.707 gives a flat
// passband without a resonant peak.
void Filter(SynthBuffer& b, Mode mode, double cutoff, double q = 0.707) {
    SvfFilter f(mode);
    f.Set(cutoff, q);
    for (float& v : b.samples()) v = f.Process(v);
}

// A soft bell: pure partials with a little shimmer.
SynthBuffer Chime(double midi, double decay = 0.25, float gain = 1.0f) {
    // Each row is a frequency ratio, a level and a decay. The upper partials die sooner, so the
    // bell mellows as it rings: a decay of 0.25 gives 0.25, 0.15, 0.1 and 0.0625 s. The 4.2 ratio
    // sits off the harmonic series, and that adds the shimmer.
    const Partial p[] = {
        {1.0, 1.0f, decay}, {2.0, 0.3f, decay * 0.6}, {3.0, 0.12f, decay * 0.4}, {4.2, 0.05f, decay * 0.25}};
    // The length follows the decay, so a short chime also makes a short buffer: 0.04 gives 0.24 s,
    // 0.25 gives 1.5 s.
    SynthBuffer b = synth::Struck(Midi(midi), p, decay * 6.0);
    b.Scale(gain);
    return b;
}

// A round square-ish pluck (chiptune flavour, softened).
SynthBuffer Blip(double midi, double gate, double decay = 0.1, float gain = 1.0f) {
    // Only odd harmonics are present, as in a square wave, but weaker than its 1/3, 1/5 and 1/7
    // (0.3, 0.15 and 0.08 here), which takes the edge off.
    return synth::Render(Tone{.freq = Midi(midi),
                              .gate = gate,
                              .env = {.attack = 0.002, .decay = decay, .sustain = 0.3, .release = 0.05},
                              .harmonics = {1.0f, 0.0f, 0.3f, 0.0f, 0.15f, 0.0f, 0.08f},
                              .brightness = 0.3,
                              .gain = gain});
}

// A bright brass-like note for fanfares.
SynthBuffer Brass(double midi, double gate, float gain = 1.0f) {
    // Even and odd harmonics together give the fuller tone. Vibrato waits 0.2 s, so the quick
    // notes of a fanfare (gate 0.07 plus release 0.1) are over before it starts and only held
    // notes waver.
    return synth::Render(Tone{.freq = Midi(midi),
                              .gate = gate,
                              .env = {.attack = 0.02, .decay = 0.25, .sustain = 0.7, .release = 0.1},
                              .harmonics = {1.0f, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f, 0.08f},
                              .brightness = 0.6,
                              .vibratoRate = 5.0,
                              .vibratoDepth = 0.1,
                              .vibratoDelay = 0.2,
                              .detuneCents = 6.0,
                              .gain = gain});
}

// A police whistle: a high tone with the pea's fast rattle, plus breath.
SynthBuffer Whistle(double seconds, double freq, uint32_t seed) {
    // The 32 Hz vibrato is too fast to hear as a pitch bend and comes across as a rattle.
    SynthBuffer b = synth::Render(Tone{.freq = freq,
                                       .gate = seconds,
                                       .env = {.attack = 0.015, .decay = 0.2, .sustain = 0.8, .release = 0.03},
                                       .harmonics = {1.0f, 0.08f},
                                       .vibratoRate = 32.0,
                                       .vibratoDepth = 0.45});
    // The noise band is centred on the whistle's own frequency, so the hiss clings to the tone
    // instead of sounding like a separate layer. Callers pass a different seed for each blast so
    // no two share the same noise.
    SynthBuffer breath = synth::Render(Noise{.gate = seconds,
                                             .env = {.attack = 0.01, .sustain = 1.0, .release = 0.03},
                                             .mode = Mode::Band,
                                             .cutoff = freq,
                                             .q = 6.0,
                                             .gain = 0.6f,
                                             .seed = seed});
    // Mixed without At because both layers have the same gate and the same 0.03 s release, so
    // neither should outlast the other. Change them together, or go through At.
    b.Mix(breath, 0);
    return b;
}

// Two chimes a fourth apart. The first has a decay of 0.04, so it is a 0.24 s clip that has mostly
// faded when the second, at 0.055 s, takes over; the whole sound lasts about half a second.
SynthBuffer EatCoin() {
    // Two bright notes, the second ringing: the classic "bling".
    SynthBuffer out;
    // The first note is slightly softer, so the ear lands on the second.
    At(out, Chime(83, 0.04, 0.8f), 0.0);
    At(out, Chime(88, 0.075), 0.055);
    return out;
}

// A G major arpeggio over an octave, the notes 0.05 s apart. Decay grows with each step (0.12,
// 0.17, 0.22, 0.27), so the top note rings longest and sets the length of the clip.
SynthBuffer EatKey() {
    SynthBuffer out;
    const double notes[] = {91, 95, 98, 103};
    for (int i = 0; i < 4; ++i) At(out, Chime(notes[i], 0.12 + 0.05 * i, 0.8f), i * 0.05);
    // A faint hiss above 9 kHz, higher than the fundamentals of the chimes, adds air without
    // masking the notes.
    At(out,
       synth::Render(Noise{.gate = 0.2,
                           .env = {.attack = 0.05, .release = 0.1},
                           .mode = Mode::High,
                           .cutoff = 9000.0,
                           .gain = 0.12f,
                           .seed = 5}),
       0.0);
    return out;
}

// A C major run in which three clipped notes lead to a held top one, followed by an octave slide.
SynthBuffer EatSneakers() {
    SynthBuffer out;
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) At(out, Blip(notes[i], i == 3 ? 0.18 : 0.04, 0.08), i * 0.055);
    // The slide starts at 0.17 s on the pitch of the last blip, which began at 0.165 s, so it
    // seems to grow out of that note.
    At(out,
       synth::Render(Tone{.freq = Midi(84),
                          .freqEnd = Midi(96),
                          .glide = 0.2,
                          .gate = 0.2,
                          .env = {.attack = 0.01, .decay = 0.2, .sustain = 0.3, .release = 0.06},
                          .gain = 0.25f}),
       0.17);
    return out;
}

// A buzzing tone climbs from 180 to 520 Hz with a strong wobble, and a chime closes it.
SynthBuffer EatMagnet() {
    SynthBuffer out = synth::Render(Tone{.freq = 180.0,
                                         .freqEnd = 520.0,
                                         .glide = 0.35,
                                         .gate = 0.35,
                                         .env = {.attack = 0.03, .decay = 0.4, .sustain = 0.6, .release = 0.08},
                                         .harmonics = {1.0f, 0.5f, 0.3f, 0.2f, 0.1f},
                                         .vibratoRate = 14.0,
                                         .vibratoDepth = 0.6,
                                         .gain = 0.8f});
    // The low-pass must run before the chime is added. Note 91 is about 1568 Hz and its second
    // partial about 3136 Hz, which a 2500 Hz cutoff would dull.
    Filter(out, Mode::Low, 2500.0);
    At(out, Chime(91, 0.15, 0.6f), 0.3);
    return out;
}

// Two pairs of chimes 0.1 s apart, E and G, then C and E above them, so the sound spells a C major
// chord in two steps. The lower note of the second pair is the loudest and longest.
SynthBuffer EatMultiplier() {
    SynthBuffer out;
    At(out, Chime(88, 0.12, 0.7f), 0.0);
    At(out, Chime(91, 0.12, 0.6f), 0.0);
    At(out, Chime(96, 0.25), 0.1);
    At(out, Chime(100, 0.2, 0.5f), 0.1);
    return out;
}

SynthBuffer EatMysteryBox() {
    // A quick whole-tone climb: something unknown is coming.
    SynthBuffer out;
    // Seven steps of two semitones run from 72 to 84, exactly one octave. A whole-tone scale has
    // no clear home note, which keeps the climb unresolved.
    for (int i = 0; i < 7; ++i)
        At(out,
           synth::Render(Tone{.freq = Midi(72 + 2 * i),
                              .gate = 0.03,
                              .env = {.attack = 0.002, .decay = 0.1, .sustain = 0.5, .release = 0.04},
                              .harmonics = {1.0f, 0.0f, 0.1f},
                              .gain = 0.6f}),
           i * 0.035);
    // The last step starts at 0.21 s; this bell follows at 0.25 s, an octave above it, and gives
    // the climb its landing.
    At(out, Chime(96, 0.3), 0.25);
    return out;
}

// Two blips a fifth apart. The chime shares the second one's start and doubles it an octave up (86
// and 98), so the two fuse into one brighter note.
SynthBuffer EatHoverboard() {
    SynthBuffer out;
    At(out, Blip(79, 0.05, 0.08, 0.8f), 0.0);
    At(out, Blip(86, 0.12, 0.12), 0.07);
    At(out, Chime(98, 0.18, 0.4f), 0.07);
    return out;
}

// The same rising fifth as the hoverboard pickup, two semitones higher and without the chime on
// top, so it stays lighter.
SynthBuffer EatLetter() {
    SynthBuffer out;
    At(out, Blip(81, 0.04, 0.08, 0.8f), 0.0);
    At(out, Blip(88, 0.1, 0.12), 0.06);
    return out;
}

// Each note of the rising C major arpeggio is a blip and a chime at the same instant: the blip
// gives the attack, the chime the ring, which lengthens from 0.1 to 0.26 along the run.
SynthBuffer EatBonusBox() {
    SynthBuffer out;
    const double notes[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) {
        At(out, Blip(notes[i], 0.03, 0.08, 0.6f), i * 0.045);
        At(out, Chime(notes[i], 0.1 + 0.04 * i, 0.5f), i * 0.045);
    }
    return out;
}

// Filtered noise alone, its band sweeping up from 600 to 2600 Hz. The attack takes 0.05 of the
// 0.07 s gate, so the sound swells in without a click.
SynthBuffer SwipeMove() {
    return synth::Render(Noise{.gate = 0.07,
                               .env = {.attack = 0.05, .decay = 0.1, .sustain = 0.3, .release = 0.04},
                               .mode = Mode::Band,
                               .cutoff = 600.0,
                               .cutoffEnd = 2600.0,
                               .q = 1.6,
                               .seed = 101});
}

// Noise and tone both sweep upwards, so the ear follows the jump. Roll turns the same idea
// downwards.
SynthBuffer Jump() {
    SynthBuffer out = synth::Render(Noise{.gate = 0.08,
                                          .env = {.attack = 0.03, .decay = 0.1, .release = 0.05},
                                          .mode = Mode::Band,
                                          .cutoff = 700.0,
                                          .cutoffEnd = 3500.0,
                                          .q = 2.0,
                                          .gain = 0.8f,
                                          .seed = 102});
    // The glide of 0.14 s is longer than the 0.1 s gate, so the pitch is still rising when the
    // release begins and the tone never settles on a note.
    At(out,
       synth::Render(Tone{.freq = 300.0,
                          .freqEnd = 760.0,
                          .glide = 0.14,
                          .gate = 0.1,
                          .env = {.attack = 0.004, .decay = 0.15, .sustain = 0.3, .release = 0.05},
                          .harmonics = {1.0f, 0.2f},
                          .gain = 0.45f}),
       0.0);
    return out;
}

// The low-pass closes from 2500 to 350 Hz while the tone below falls from 220 to 90 Hz, so
// brightness and pitch sink together.
SynthBuffer Roll() {
    SynthBuffer out = synth::Render(Noise{.gate = 0.12,
                                          .env = {.attack = 0.02, .decay = 0.15, .release = 0.06},
                                          .mode = Mode::Low,
                                          .cutoff = 2500.0,
                                          .cutoffEnd = 350.0,
                                          .q = 1.3,
                                          .seed = 103});
    At(out,
       synth::Render(Tone{.freq = 220.0,
                          .freqEnd = 90.0,
                          .glide = 0.15,
                          .gate = 0.1,
                          .env = {.attack = 0.004, .decay = 0.12, .sustain = 0.2, .release = 0.05},
                          .gain = 0.5f}),
       0.0);
    return out;
}

SynthBuffer Stumble() {
    // A body thud with a rattle of something loose.
    SynthBuffer out = synth::Render(Tone{.freq = 120.0,
                                         .freqEnd = 55.0,
                                         .glide = 0.08,
                                         .gate = 0.0,
                                         .env = {.attack = 0.001, .release = 0.07},
                                         .harmonics = {1.0f, 0.3f}});
    // A gate of zero means no held part: the noise rises in 1 ms and goes straight into its
    // release, which makes it a knock.
    At(out,
       synth::Render(Noise{.gate = 0.0,
                           .env = {.attack = 0.001, .release = 0.04},
                           .mode = Mode::Low,
                           .cutoff = 1800.0,
                           .q = 0.8,
                           .gain = 0.8f,
                           .seed = 104}),
       0.0);
    // The ratios 2.31 and 3.93 are not whole numbers, so the ear hears loose metal and not a
    // pitched note.
    const Partial clank[] = {{1.0, 0.5f, 0.07}, {2.31, 0.35f, 0.05}, {3.93, 0.2f, 0.03}};
    At(out, synth::Struck(430.0, clank, 0.3), 0.01, 0.5f);
    // The second clank is higher, 0.08 s later and at half the gain of the first, as if the loose
    // part bounced once.
    At(out, synth::Struck(610.0, clank, 0.3), 0.09, 0.25f);
    return out;
}

// Four layers, from broad to fine: a noise burst that darkens, a falling sub tone, a ringing metal
// clang, and small pings of debris after the impact.
SynthBuffer Crash() {
    SynthBuffer out = synth::Render(Noise{.gate = 0.0,
                                          .env = {.attack = 0.001, .release = 0.28},
                                          .mode = Mode::Low,
                                          .cutoff = 5000.0,
                                          .cutoffEnd = 250.0,
                                          .q = 0.9,
                                          .seed = 105});
    // The sub tone drops from 85 to 35 Hz and gives the impact its weight; small speakers will
    // mostly reproduce the noise and the clang instead.
    At(out,
       synth::Render(Tone{.freq = 85.0,
                          .freqEnd = 35.0,
                          .glide = 0.3,
                          .gate = 0.0,
                          .env = {.attack = 0.002, .release = 0.25},
                          .harmonics = {1.0f, 0.25f}}),
       0.0, 0.9f);
    // These ratios are close to the bending modes of a free metal bar, which is what makes the
    // clang read as struck metal.
    const Partial clang[] = {{1.0, 0.6f, 0.5}, {2.76, 0.4f, 0.35}, {5.4, 0.3f, 0.2}, {8.93, 0.15f, 0.12}};
    At(out, synth::Struck(230.0, clang, 1.2), 0.0, 0.35f);
    // Each row is a start time in seconds and a frequency in Hz. The spacing and pitches are
    // uneven on purpose, since a regular pattern would sound like a tune.
    const double debris[][2] = {{0.07, 1300}, {0.12, 2100}, {0.18, 950}, {0.26, 1700}, {0.33, 2500}, {0.41, 1150}};
    const Partial ping[] = {{1.0, 1.0f, 0.04}, {2.4, 0.4f, 0.03}};
    // Gain falls from 0.18 to 0.08 over the six pings. The loop bound is tied to the table by
    // hand, and a tenth row would reach a gain of zero.
    for (int i = 0; i < 6; ++i) At(out, synth::Struck(debris[i][1], ping, 0.2), debris[i][0], 0.18f - 0.02f * i);
    return out;
}

// A short high-passed burst is the break itself; sixteen struck pings then play the falling
// shards.
SynthBuffer BrokenGlass() {
    SynthBuffer out = synth::Render(Noise{.gate = 0.0,
                                          .env = {.attack = 0.001, .release = 0.07},
                                          .mode = Mode::High,
                                          .cutoff = 4000.0,
                                          .q = 0.7,
                                          .gain = 0.6f,
                                          .seed = 106});
    // Shards: short high pings scattered over the first 0.4 s, thinning out.
    uint32_t s = 12345;
    // A small linear congruential generator kept local so the shards come out the same on every
    // build. The multiplication wraps at 32 bits, which is well defined for unsigned values.
    // Dropping the low 8 bits, the weakest ones, and dividing by 2 to the 24th gives a value from
    // 0 up to but not including 1.
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    };
    for (int i = 0; i < 16; ++i) {
        // Squaring i/16 packs the shards at the start and spreads them later: the gap grows from
        // about 1.6 ms between the first two to about 45 ms between the last two, before up to 10
        // ms of jitter. The last shard starts near 0.35 s.
        const double t = 0.4 * (i / 16.0) * (i / 16.0) + 0.01 * next();
        const double f = 2600.0 + 4200.0 * next();
        // Time, pitch and decay are drawn in separate statements, so the order of the draws is
        // fixed. Drawing them inside one call's arguments would leave that order to the compiler
        // and could change the sound.
        const Partial p[] = {{1.0, 1.0f, 0.03 + 0.06 * next()}, {2.41, 0.45f, 0.03}, {3.87, 0.2f, 0.02}};
        // Dividing by 20 and not 16 keeps the last shard audible: the gain goes from 0.5 down to
        // 0.125.
        At(out, synth::Struck(f, p, 0.35), t, 0.5f * (1.0f - i / 20.0f));
    }
    return out;
}

// The glide of 0.4 s outlasts the 0.38 s gate slightly, so the whistle is still falling as it is
// released.
SynthBuffer Surprise() {
    // A cartoon slide whistle falling: "whoa".
    return synth::Render(Tone{.freq = 1250.0,
                              .freqEnd = 560.0,
                              .glide = 0.4,
                              .gate = 0.38,
                              .env = {.attack = 0.02, .decay = 0.4, .sustain = 0.7, .release = 0.05},
                              .harmonics = {1.0f, 0.1f},
                              .vibratoRate = 7.0,
                              .vibratoDepth = 0.3});
}

// All four chord notes glide up an octave by the same ratio, so the chord stays major all the way
// through the slide. Each has a gain of 0.3 because four of them add up.
SynthBuffer Revive() {
    SynthBuffer out;
    // A rising shimmer of a major chord, then sparkles on a pentatonic scale.
    for (double n : {60.0, 64.0, 67.0, 72.0})
        At(out,
           synth::Render(Tone{.freq = Midi(n),
                              .freqEnd = Midi(n + 12),
                              .glide = 0.6,
                              .gate = 0.6,
                              .env = {.attack = 0.15, .decay = 0.5, .sustain = 0.6, .release = 0.15},
                              .harmonics = {1.0f, 0.2f},
                              .vibratoRate = 6.0,
                              .vibratoDepth = 0.1,
                              .gain = 0.3f}),
           0.0);
    const double sparkle[] = {84, 88, 91, 96, 93, 100, 98, 103};
    // The sparkles start at 0.25 s, while the chord is still sliding, and the last one at 0.775 s,
    // after its gate has closed, so they carry the end of the sound.
    for (int i = 0; i < 8; ++i) At(out, Chime(sparkle[i], 0.12, 0.35f), 0.25 + i * 0.075);
    return out;
}

// Thrust is low-passed noise whose cutoff opens from 400 to 2600 Hz, so it seems to gain power
// without its gain being raised.
SynthBuffer Jetpack() {
    SynthBuffer out = synth::Render(Noise{.gate = 0.9,
                                          .env = {.attack = 0.08, .decay = 0.6, .sustain = 0.75, .release = 0.22},
                                          .mode = Mode::Low,
                                          .cutoff = 400.0,
                                          .cutoffEnd = 2600.0,
                                          .q = 0.9,
                                          .seed = 107});
    // The rumble climbs with the noise. Its 18 Hz vibrato is fast enough to be felt as engine
    // roughness.
    At(out,
       synth::Render(Tone{.freq = 55.0,
                          .freqEnd = 95.0,
                          .glide = 0.8,
                          .gate = 0.9,
                          .env = {.attack = 0.05, .decay = 0.5, .sustain = 0.6, .release = 0.2},
                          .harmonics = {1.0f, 0.5f, 0.3f, 0.2f},
                          .vibratoRate = 18.0,
                          .vibratoDepth = 0.4,
                          .gain = 0.5f}),
       0.0);
    return out;
}

// The 0.3 s glide equals gate plus release (0.2 + 0.1), so the pitch rises until the tone has
// gone.
SynthBuffer Trampoline() {
    // Boing: a springy rising tone with a wide, fast wobble.
    SynthBuffer out = synth::Render(Tone{.freq = 170.0,
                                         .freqEnd = 470.0,
                                         .glide = 0.3,
                                         .gate = 0.2,
                                         .env = {.attack = 0.003, .decay = 0.35, .sustain = 0.2, .release = 0.1},
                                         .harmonics = {1.0f, 0.35f, 0.12f},
                                         .vibratoRate = 11.0,
                                         .vibratoDepth = 1.2});
    // A 20 ms dull knock marks the moment of contact before the spring is heard.
    At(out,
       synth::Render(Noise{.gate = 0.0,
                           .env = {.attack = 0.001, .release = 0.02},
                           .mode = Mode::Low,
                           .cutoff = 900.0,
                           .gain = 0.6f,
                           .seed = 108}),
       0.0);
    return out;
}

SynthBuffer Hoverbike() {
    std::vector<float> saw;
    // Levels of 1/n are the harmonic series of a sawtooth, cut off after twelve terms.
    for (int n = 1; n <= 12; ++n) saw.push_back(1.0f / n);
    SynthBuffer out = synth::Render(Tone{.freq = 70.0,
                                         .freqEnd = 150.0,
                                         .glide = 0.6,
                                         .gate = 0.8,
                                         .env = {.attack = 0.05, .decay = 0.6, .sustain = 0.6, .release = 0.2},
                                         .harmonics = saw,
                                         .vibratoRate = 26.0,
                                         .vibratoDepth = 0.3,
                                         .gain = 0.7f});
    // The twelfth harmonic moves from 840 Hz at the start to 1800 Hz at the end of the glide, so
    // this mainly softens the top late in the sound. It runs before the whoosh is added, whose
    // band sweeps up to 2200 Hz and would lose its top.
    Filter(out, Mode::Low, 1800.0);
    At(out,
       synth::Render(Noise{.gate = 0.3,
                           .env = {.attack = 0.1, .decay = 0.3, .release = 0.15},
                           .mode = Mode::Band,
                           .cutoff = 800.0,
                           .cutoffEnd = 2200.0,
                           .q = 1.2,
                           .gain = 0.5f,
                           .seed = 109}),
       0.0);
    return out;
}

// A slow swell of narrow-band noise suggests air, and above it six chimes climb a C major
// pentatonic scale, 0.08 s apart.
SynthBuffer Balloon() {
    SynthBuffer out = synth::Render(Noise{.gate = 0.6,
                                          .env = {.attack = 0.2, .decay = 0.5, .sustain = 0.5, .release = 0.15},
                                          .mode = Mode::Band,
                                          .cutoff = 900.0,
                                          .cutoffEnd = 1800.0,
                                          .q = 3.0,
                                          .gain = 0.35f,
                                          .seed = 110});
    const double notes[] = {72, 74, 76, 79, 81, 84};
    for (int i = 0; i < 6; ++i) At(out, Chime(notes[i], 0.15, 0.5f), i * 0.08);
    return out;
}

// Frequency modulation makes the rising tone sound electric. A ratio of 1.5 puts sidebands between
// the whole harmonics, and fmDecay lets that colour thin out as the pitch climbs.
SynthBuffer HoverboardOn() {
    SynthBuffer out = synth::Render(Tone{.freq = 150.0,
                                         .freqEnd = 900.0,
                                         .glide = 0.35,
                                         .gate = 0.3,
                                         .env = {.attack = 0.01, .decay = 0.3, .sustain = 0.4, .release = 0.08},
                                         .fmRatio = 1.5,
                                         .fmIndex = 2.0,
                                         .fmDecay = 0.3,
                                         .gain = 0.8f});
    // A quiet octave sweep from 1200 to 2400 Hz enters 0.05 s later and stays above the main tone,
    // which ends at 900 Hz.
    At(out,
       synth::Render(Tone{.freq = 1200.0,
                          .freqEnd = 2400.0,
                          .glide = 0.3,
                          .gate = 0.25,
                          .env = {.attack = 0.05, .decay = 0.2, .sustain = 0.3, .release = 0.08},
                          .vibratoRate = 20.0,
                          .vibratoDepth = 0.2,
                          .gain = 0.2f}),
       0.05);
    return out;
}

// The counterpart of HoverboardOn: the modulated tone falls from 900 to 110 Hz, with a higher
// index for a harsher start, and a high-passed burst supplies the snap.
SynthBuffer HoverboardBreak() {
    SynthBuffer out = synth::Render(Tone{.freq = 900.0,
                                         .freqEnd = 110.0,
                                         .glide = 0.35,
                                         .gate = 0.3,
                                         .env = {.attack = 0.002, .decay = 0.3, .sustain = 0.4, .release = 0.08},
                                         .fmRatio = 2.5,
                                         .fmIndex = 3.0,
                                         .fmDecay = 0.2,
                                         .gain = 0.7f});
    At(out,
       synth::Render(Noise{.gate = 0.0,
                           .env = {.attack = 0.001, .release = 0.06},
                           .mode = Mode::High,
                           .cutoff = 3000.0,
                           .gain = 0.7f,
                           .seed = 111}),
       0.0);
    return out;
}

SynthBuffer Horn() {
    // A train's chord horn, detuned reeds, falling a touch as it passes.
    std::vector<float> reed;
    // Ten terms of 1/n make a sawtooth-like reed, rich enough for the detuning to be heard as
    // beating.
    for (int n = 1; n <= 10; ++n) reed.push_back(1.0f / n);
    SynthBuffer out;
    // The frequencies form a major triad. Scaling each by 0.96 lowers all three by about 0.7 of a
    // semitone, so the chord sags without going out of tune with itself.
    for (double f : {277.2, 349.2, 415.3})
        At(out,
           synth::Render(Tone{.freq = f,
                              .freqEnd = f * 0.96,
                              .glide = 0.9,
                              .gate = 0.8,
                              .env = {.attack = 0.04, .decay = 0.5, .sustain = 0.85, .release = 0.1},
                              .harmonics = reed,
                              .detuneCents = 7.0,
                              .gain = 0.4f}),
           0.0);
    // One pass over the sum has the same effect as filtering each reed, since the filter is
    // linear, and costs a third of the work.
    Filter(out, Mode::Low, 2600.0);
    return out;
}

// A short blast, then a long one. The first ends at about 0.13 s with its release, which leaves a
// gap of some 0.04 s before the second.
SynthBuffer PursuerStart() {
    SynthBuffer out;
    At(out, Whistle(0.1, 2900.0, 112), 0.0);
    At(out, Whistle(0.42, 2900.0, 113), 0.17);
    return out;
}

SynthBuffer PursuerNear() {
    // "Hey!": a breathy h, then a voiced vowel through two formants, then a sharp whistle.
    std::vector<float> voice;
    // Thirty harmonics reach 5550 Hz even at the lowest pitch of 185 Hz, so both formant filters
    // have energy to pick out.
    for (int n = 1; n <= 30; ++n) voice.push_back(1.0f / n);
    SynthBuffer vowel = synth::Render(Tone{.freq = 235.0,
                                           .freqEnd = 185.0,
                                           .glide = 0.22,
                                           .gate = 0.2,
                                           .env = {.attack = 0.02, .decay = 0.2, .sustain = 0.7, .release = 0.04},
                                           .harmonics = voice});
    // Filter works in place, so each formant needs its own copy of the raw voice. Running the two
    // bands one after the other on one buffer would remove nearly everything.
    SynthBuffer f1 = vowel, f2 = vowel;
    Filter(f1, Mode::Band, 620.0, 5.0);
    Filter(f2, Mode::Band, 1900.0, 6.0);
    SynthBuffer out = synth::Render(Noise{.gate = 0.03,
                                          .env = {.attack = 0.01, .release = 0.015},
                                          .mode = Mode::Band,
                                          .cutoff = 1600.0,
                                          .q = 1.0,
                                          .gain = 0.5f,
                                          .seed = 114});
    // Both formants start at 0.03 s, when the gate of the breath closes, and must share that start
    // to be heard as one vowel. The upper one is quieter, at 0.6.
    At(out, f1, 0.03, 1.0f);
    At(out, f2, 0.03, 0.6f);
    // The voice is over by about 0.27 s (0.03 + 0.2 + 0.04), so the whistle at 0.34 s stands apart
    // from it.
    At(out, Whistle(0.15, 3000.0, 115), 0.34, 0.35f);
    return out;
}

SynthBuffer PursuerFar() {
    // The same whistle far behind: duller, quieter, with a little street echo.
    SynthBuffer out;
    At(out, Whistle(0.08, 2700.0, 116), 0.0);
    At(out, Whistle(0.2, 2700.0, 117), 0.14);
    // The cutoff lies below the whistle's 2700 Hz, so it weakens the tone itself and not just the
    // breath. Echo runs afterwards, so its repeats are made from the dulled sound.
    Filter(out, Mode::Low, 2200.0);
    synth::Echo(out, 0.11, 0.3f, 2000.0);
    return out;
}

// A click with no held part: the tone drops from 900 to 620 Hz in 0.03 s, and a 3 ms noise tick
// sharpens its front.
SynthBuffer Button() {
    SynthBuffer out = synth::Render(Tone{.freq = 900.0,
                                         .freqEnd = 620.0,
                                         .glide = 0.03,
                                         .gate = 0.0,
                                         .env = {.attack = 0.001, .release = 0.025},
                                         .harmonics = {1.0f, 0.2f}});
    At(out,
       synth::Render(Noise{.gate = 0.0,
                           .env = {.attack = 0.0005, .release = 0.003},
                           .mode = Mode::High,
                           .cutoff = 3000.0,
                           .gain = 0.4f,
                           .seed = 118}),
       0.0);
    return out;
}

// Two blips a fifth apart with a rising noise sweep that enters at 0.05 s and bridges the step to
// the second note at 0.08 s.
SynthBuffer TapPlay() {
    SynthBuffer out;
    At(out, Blip(79, 0.05, 0.08, 0.7f), 0.0);
    At(out, Blip(86, 0.14, 0.15), 0.08);
    At(out,
       synth::Render(Noise{.gate = 0.1,
                           .env = {.attack = 0.04, .decay = 0.1, .release = 0.06},
                           .mode = Mode::Band,
                           .cutoff = 800.0,
                           .cutoffEnd = 4000.0,
                           .q = 1.5,
                           .gain = 0.4f,
                           .seed = 119}),
       0.05);
    return out;
}

// Tone and noise both sweep upwards, the tone by a little over an octave in 0.08 s, so the clip
// reads as something opening.
SynthBuffer DialogOpen() {
    SynthBuffer out = synth::Render(Tone{.freq = 420.0,
                                         .freqEnd = 880.0,
                                         .glide = 0.08,
                                         .gate = 0.05,
                                         .env = {.attack = 0.004, .decay = 0.1, .sustain = 0.2, .release = 0.04},
                                         .harmonics = {1.0f, 0.15f}});
    At(out,
       synth::Render(Noise{.gate = 0.05,
                           .env = {.attack = 0.03, .decay = 0.06, .release = 0.04},
                           .mode = Mode::Band,
                           .cutoff = 1200.0,
                           .cutoffEnd = 3000.0,
                           .q = 1.2,
                           .gain = 0.35f,
                           .seed = 120}),
       0.0);
    return out;
}

SynthBuffer CountdownTick() {
    // Uneven ratios and decays of 45 ms or less give a dry woodblock: from 1050 Hz the partials
    // fall at about 2835 and 5355 Hz. The 0.25 s length is over five times the longest decay.
    const Partial wood[] = {{1.0, 1.0f, 0.045}, {2.7, 0.4f, 0.025}, {5.1, 0.15f, 0.015}};
    return synth::Struck(1050.0, wood, 0.25);
}

SynthBuffer CountdownGo() {
    SynthBuffer out;
    // The three chord notes start together, so each is held to half gain. The chime then adds the
    // octave above the root.
    for (double n : {84.0, 88.0, 91.0}) At(out, Blip(n, 0.22, 0.25, 0.5f), 0.0);
    At(out, Chime(96, 0.3, 0.6f), 0.0);
    return out;
}

SynthBuffer OpenBox() {
    SynthBuffer out;
    // A drum roll that swells, then the reveal: a chord of bells over a cymbal.
    for (int i = 0; i < 16; ++i) {
        // Each hit gets its own seed, 200 to 215. With one seed all sixteen would be the same
        // burst, and the roll would sound like a machine.
        SynthBuffer hit = synth::Render(Noise{.gate = 0.0,
                                              .env = {.attack = 0.001, .release = 0.025},
                                              .mode = Mode::Band,
                                              .cutoff = 1800.0,
                                              .q = 0.8,
                                              .seed = static_cast<uint32_t>(200 + i)});
        // Hits land every 0.03 s up to 0.45 s while the gain climbs from 0.25 to 0.85, which
        // leaves a short breath before the reveal at 0.5 s.
        At(out, hit, i * 0.03, 0.25f + 0.04f * i);
    }
    for (double n : {84.0, 88.0, 91.0, 96.0}) At(out, Chime(n, 0.3, 0.45f), 0.5);
    At(out, synth::Cymbal(), 0.5, 0.5f);
    return out;
}

SynthBuffer Reward() {
    SynthBuffer out;
    const double arp[] = {72, 76, 79};
    // Three notes 0.09 s apart; the full chord at 0.27 s falls exactly where a fourth would, so
    // the rhythm stays even.
    for (int i = 0; i < 3; ++i) At(out, Brass(arp[i], 0.07, 0.6f), i * 0.09);
    for (double n : {72.0, 76.0, 79.0, 84.0}) At(out, Brass(n, 0.5, 0.35f), 0.27);
    // The formula gives the notes 96, 101, 98 and 103: odd steps jump four semitones higher, so
    // the sparkle zigzags upwards.
    for (int i = 0; i < 4; ++i) At(out, Chime(96 + (i % 2) * 4 + i, 0.1, 0.3f), 0.3 + i * 0.08);
    return out;
}

SynthBuffer NewBest() {
    SynthBuffer out;
    const double lead[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) At(out, Brass(lead[i], 0.08, 0.6f), i * 0.11);
    // The fourth note keeps the 0.11 s pulse of the run but is held. Its release ends near 0.73 s,
    // just after the chord enters at 0.72 s, so there is no hole between them.
    At(out, Brass(79, 0.3, 0.7f), 0.33);
    for (double n : {72.0, 76.0, 79.0, 84.0}) At(out, Brass(n, 0.7, 0.35f), 0.72);
    const double sparkle[] = {96, 100, 103, 108, 103, 100};
    // The sparkles go up to 108 and back down, starting 0.03 s after the chord and cymbal so that
    // the big hit is heard first.
    for (int i = 0; i < 6; ++i) At(out, Chime(sparkle[i], 0.12, 0.3f), 0.75 + i * 0.07);
    At(out, synth::Cymbal(), 0.72, 0.3f);
    return out;
}

// Three rising chimes with growing decays (0.12, 0.16, 0.2), plus a very quiet hiss above 8 kHz
// for glitter.
SynthBuffer BonusText() {
    SynthBuffer out;
    const double notes[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) At(out, Chime(notes[i], 0.12 + 0.04 * i, 0.7f), i * 0.06);
    At(out,
       synth::Render(Noise{.gate = 0.15,
                           .env = {.attack = 0.03, .release = 0.08},
                           .mode = Mode::High,
                           .cutoff = 8000.0,
                           .gain = 0.1f,
                           .seed = 121}),
       0.05);
    return out;
}
// A short snare roll into one bold hit and a cymbal: the race is decided, whichever way it went.
SynthBuffer RaceResult() {
    SynthBuffer out;
    // Seven hits swell from 0.2 to 0.56 and end at 0.3 s. The kick, chord and cymbal share 0.36 s
    // so they land as one blow; move them together.
    for (int i = 0; i < 7; ++i) At(out, synth::Snare(), i * 0.05, 0.2f + 0.06f * i);
    At(out, synth::Kick(), 0.36, 0.9f);
    // Root, fifth and octave with no third: the chord is neither major nor minor, so it suits a
    // win and a loss alike.
    for (double n : {55.0, 62.0, 67.0}) At(out, Brass(n, 0.45, 0.45f), 0.36);
    At(out, synth::Cymbal(), 0.36, 0.35f);
    return out;
}
}  // namespace

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. It stores only function pointers, so no sound is synthesized until a caller
// runs build. A new effect needs a recipe above, a name in sound_names.h and a row here.
const std::vector<SoundEffect>& SoundEffects() {
    // Levels: interface clicks and whooshes sit low, pickups in the middle, crashes and fanfares
    // highest, and all of them under the music's peak (-1.5 dBFS).
    static const std::vector<SoundEffect> effects = {
        {sounds::kEatCoin, -7.0f, EatCoin},
        {sounds::kEatKey, -7.0f, EatKey},
        {sounds::kEatSneakers, -7.0f, EatSneakers},
        {sounds::kEatMagnet, -7.0f, EatMagnet},
        {sounds::kEatMultiplier, -7.0f, EatMultiplier},
        {sounds::kEatMysteryBox, -7.0f, EatMysteryBox},
        {sounds::kEatHoverboard, -7.0f, EatHoverboard},
        {sounds::kEatLetter, -8.0f, EatLetter},
        {sounds::kEatBonusBox, -6.0f, EatBonusBox},
        {sounds::kSwipeMove, -10.0f, SwipeMove},
        {sounds::kJump, -9.0f, Jump},
        {sounds::kRoll, -9.0f, Roll},
        {sounds::kStumble, -5.0f, Stumble},
        {sounds::kCrash, -3.0f, Crash},
        {sounds::kBrokenGlass, -6.0f, BrokenGlass},
        {sounds::kSurprise, -9.0f, Surprise},
        {sounds::kRevive, -6.0f, Revive},
        {sounds::kJetpack, -6.0f, Jetpack},
        {sounds::kTrampoline, -6.0f, Trampoline},
        {sounds::kHoverbike, -6.0f, Hoverbike},
        {sounds::kBalloon, -8.0f, Balloon},
        {sounds::kHoverboardOn, -6.0f, HoverboardOn},
        {sounds::kHoverboardBreak, -5.0f, HoverboardBreak},
        {sounds::kHorn, -5.0f, Horn},
        {sounds::kPursuerStart, -10.0f, PursuerStart},
        {sounds::kPursuerNear, -7.0f, PursuerNear},
        {sounds::kPursuerFar, -14.0f, PursuerFar},
        {sounds::kButton, -11.0f, Button},
        {sounds::kTapPlay, -8.0f, TapPlay},
        {sounds::kDialogOpen, -11.0f, DialogOpen},
        {sounds::kCountdownTick, -9.0f, CountdownTick},
        {sounds::kCountdownGo, -6.0f, CountdownGo},
        {sounds::kOpenBox, -5.0f, OpenBox},
        {sounds::kReward, -5.0f, Reward},
        {sounds::kNewBest, -4.0f, NewBest},
        {sounds::kBonusText, -8.0f, BonusText},
        {sounds::kRaceResult, -5.0f, RaceResult},
    };
    return effects;
}

}  // namespace rl::content
