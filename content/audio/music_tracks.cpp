/*
 * Composes the two loops by placing synthesized notes and drum hits at beat positions on a
 * MusicLoop. Each theme walks its bars, taking one chord per bar for bass, pad and arpeggio, then
 * lays the tune over them with PlayTune and has the loop finish the mix. Pitched notes come
 * through a NoteCache, which renders a note on first use and hands back the same buffer
 * afterwards. Positions are counted in beats but note lengths in seconds, hence the factor from
 * beatSeconds().
 */
#include "content/audio/music_tracks.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "content/audio/music_loop.h"
#include "content/audio/synth.h"

namespace rl::content {

namespace {
using synth::Midi;

// The pad notes run from low to high within one octave. The arpeggio counts on that: it lifts all
// three by 12 and adds the lowest again at +24 as its top step.
struct Chord {
    int bass;                // MIDI note of the bass root
    std::array<int, 3> pad;  // close voicing around middle C
};

struct Note {
    double beat;  // within the bar
    int midi;
    double beats;
};

// The voices share one signature so that NoteCache and PlayTune can take any of them as a plain
// function pointer.
SynthBuffer Bass(int midi, double seconds) {
    synth::Tone t{.freq = Midi(midi),
                  .gate = seconds,
                  .env = {.attack = 0.004, .decay = 0.18, .sustain = 0.55, .release = 0.04},
                  .harmonics = {1.0f, 0.55f, 0.33f, 0.22f, 0.14f, 0.1f, 0.07f},
                  .brightness = 0.5};
    return synth::Render(t);
}

// The length goes unused: the gate is zero and the envelope alone shapes the note. Callers pass
// 0.0, which gives the cache one entry per pitch.
SynthBuffer Pluck(int midi, double) {
    synth::Tone t{.freq = Midi(midi),
                  .gate = 0.0,
                  .env = {.attack = 0.002, .decay = 0.15, .release = 0.09},
                  .harmonics = {1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.12f},
                  .brightness = 0.25};
    return synth::Render(t);
}

// The release carries a chord just past its bar: at 126 bpm a gate of 3.8 beats ends at 1.81 s and
// the release at 1.99 s, while the next bar starts at 1.90 s.
SynthBuffer Pad(int midi, double seconds) {
    synth::Tone t{.freq = Midi(midi),
                  .gate = seconds,
                  .env = {.attack = 0.3, .decay = 1.0, .sustain = 0.7, .release = 0.18},
                  .harmonics = {1.0f, 0.35f, 0.18f, 0.08f, 0.04f},
                  .detuneCents = 9.0};
    return synth::Render(t);
}

SynthBuffer Lead(int midi, double seconds) {
    synth::Tone t{.freq = Midi(midi),
                  .gate = seconds,
                  .env = {.attack = 0.015, .decay = 0.35, .sustain = 0.65, .release = 0.07},
                  .harmonics = {1.0f, 0.3f, 0.15f, 0.06f},
                  .vibratoRate = 5.5,
                  .vibratoDepth = 0.18,
                  .vibratoDelay = 0.18};
    return synth::Render(t);
}

SynthBuffer Bell(int midi, double seconds) {
    synth::Tone t{.freq = Midi(midi),
                  .gate = seconds,
                  .env = {.attack = 0.002, .decay = 0.35, .sustain = 0.25, .release = 0.15},
                  .harmonics = {1.0f, 0.0f, 0.12f},
                  .fmRatio = 2.0,
                  .fmIndex = 1.8,
                  .fmDecay = 0.25};
    return synth::Render(t);
}

// The same note comes back many times in a loop: render each one once.
class NoteCache {
public:
    // The key below doesn't include the voice, so each voice needs a cache of its own.
    explicit NoteCache(SynthBuffer (*voice)(int, double)) : voice_(voice) {}
    const SynthBuffer& operator()(int midi, double seconds) {
        // Lengths are keyed in whole milliseconds, so tiny floating-point differences don't cause
        // a second render. Half a beat of tune at 126 bpm lasts 0.2143 s and becomes 214.
        auto key = std::make_pair(midi, std::lround(seconds * 1000.0));
        auto it = notes_.find(key);
        if (it == notes_.end()) it = notes_.emplace(key, voice_(midi, seconds)).first;
        // std::map doesn't move its entries, so this reference stays good while later notes are
        // added, for as long as the cache lives.
        return it->second;
    }

private:
    SynthBuffer (*voice_)(int, double);
    std::map<std::pair<int, long>, SynthBuffer> notes_;
};

// Turns a list of bars of tune into notes on the loop.
void PlayTune(MusicLoop& loop, const std::vector<std::vector<Note>>& bars, int firstBar,
              SynthBuffer (*voice)(int, double), float gain, bool echo) {
    NoteCache notes(voice);
    for (size_t b = 0; b < bars.size(); ++b)
        for (const Note& n : bars[b]) {
            // With firstBar 8, a note at 1.5 in the second bar of tune lands on beat (8 + 1) * 4 +
            // 1.5 = 37.5.
            const double beat = (firstBar + static_cast<int>(b)) * loop.beatsPerBar() + n.beat;
            loop.Add(notes(n.midi, n.beats * loop.beatSeconds() * 0.9), beat, gain, 0.1f, echo);
        }
}
}  // namespace

MusicTrack MainTheme(float dbfs) {
    constexpr double kBpm = 126.0;
    constexpr int kBars = 16;
    MusicLoop loop(kBpm, kBars);
    const double beat = loop.beatSeconds();
    // Am F C G | Am F Dm E, twice; the E leads back into the Am at the top of the loop.
    const Chord am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, c{48, {55, 60, 64}}, g{43, {55, 59, 62}},
        dm{38, {57, 62, 65}}, e{40, {56, 59, 64}};
    const std::array<Chord, 8> progression{am, f, c, g, am, f, dm, e};

    const SynthBuffer kick = synth::Kick(), snare = synth::Snare(), hat = synth::Hat(0.03), openHat = synth::Hat(0.16),
                      cymbal = synth::Cymbal();
    NoteCache bass(Bass), pluck(Pluck), pad(Pad);
    // Over the A root (45) this plays 45, rest, 45, 57, rest, 45, 57, 52. Negative entries are
    // rests, so the pattern can't reach below the root.
    const int bassPattern[8] = {0, -1, 0, 12, -1, 0, 12, 7};  // eighths: interval above the root, -1 rest
    // Indexes into tones: a six-step climb and fall, restarted at steps 6 and 12 and cut off at
    // its top note by the bar's end. Over Am it runs 69, 72, 76, 81, 76, 72.
    const int arpPattern[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3};

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& ch = progression[bar % 8];
        // The 4.0 must match the loop's beatsPerBar, left here at its default of 4.
        const double b0 = bar * 4.0;
        const bool second = bar >= 8;

        // Drums: a driving back beat; the second half goes four on the floor.
        for (int k = 0; k < 4; ++k) {
            if (second || k % 2 == 0) loop.Add(kick, b0 + k, 0.95f);
            if (k % 2 == 1) loop.Add(snare, b0 + k, 0.55f, 0.05f);
        }
        if (!second) loop.Add(kick, b0 + 2.5, 0.7f);
        for (int s = 0; s < 8; ++s) {
            const bool lastOpen = s == 7 && bar % 2 == 1;
            loop.Add(lastOpen ? openHat : hat, b0 + s * 0.5, s % 2 ? 0.32f : 0.2f, -0.3f);
        }
        if (bar == 0 || bar == 8) loop.Add(cymbal, b0, 0.35f, 0.25f);
        // Bar 15's fill leads across the seam into bar 0. The first hit falls on beat 3, on top of
        // the back-beat snare already there.
        if (bar == kBars - 1 || bar == 7)  // fill into the next section
            for (int s = 0; s < 4; ++s) loop.Add(snare, b0 + 3.0 + s * 0.25, 0.25f + 0.1f * s, -0.1f + 0.07f * s);

        // Bass in eighths.
        for (int s = 0; s < 8; ++s)
            if (bassPattern[s] >= 0) loop.Add(bass(ch.bass + bassPattern[s], beat * 0.42), b0 + s * 0.5, 0.6f);

        // Pad holds the chord for the bar.
        for (int note : ch.pad) loop.Add(pad(note, beat * 3.8), b0, 0.13f, (note % 3 - 1) * 0.35f);

        // Arpeggio in sixteenths, an octave up, bouncing left and right through the echo.
        const int tones[4] = {ch.pad[0] + 12, ch.pad[1] + 12, ch.pad[2] + 12, ch.pad[0] + 24};
        for (int s = 0; s < 16; ++s)
            loop.Add(pluck(tones[arpPattern[s]], 0.0), b0 + s * 0.25, second ? 0.13f : 0.18f, s % 2 ? 0.45f : -0.45f,
                     true);
    }

    // The tune of the second half.
    const std::vector<std::vector<Note>> tune = {
        {{0, 76, 1.5}, {1.5, 74, 0.5}, {2, 72, 1}, {3, 69, 1}}, {{0, 72, 1.5}, {1.5, 74, 0.5}, {2, 76, 2}},
        {{0, 79, 1}, {1, 76, 1}, {2, 72, 1.5}, {3.5, 74, 0.5}}, {{0, 74, 3}, {3, 71, 1}},
        {{0, 76, 1.5}, {1.5, 74, 0.5}, {2, 72, 1}, {3, 76, 1}}, {{0, 77, 1.5}, {1.5, 76, 0.5}, {2, 72, 2}},
        {{0, 74, 1}, {1, 77, 1}, {2, 81, 1.5}, {3.5, 79, 0.5}}, {{0, 80, 2}, {2, 76, 1}, {3, 71, 1}},
    };
    PlayTune(loop, tune, 8, Lead, 0.3f, true);

    return {loop.Finish(dbfs, 0.75, 0.32), kBpm, kBars};
}

MusicTrack BonusRoadTheme(float dbfs) {
    constexpr double kBpm = 140.0;
    constexpr int kBars = 8;
    MusicLoop loop(kBpm, kBars);
    const double beat = loop.beatSeconds();
    // D A Bm G | D A G A
    const Chord d{38, {62, 66, 69}}, a{45, {61, 64, 69}}, bm{47, {62, 66, 71}}, g{43, {62, 67, 71}};
    const std::array<Chord, 8> progression{d, a, bm, g, d, a, g, a};

    const SynthBuffer kick = synth::Kick(), clap = synth::Clap(), hat = synth::Hat(0.025), openHat = synth::Hat(0.12),
                      cymbal = synth::Cymbal();
    const int arpPattern[16] = {0, 1, 2, 1, 3, 2, 1, 2, 0, 1, 2, 1, 3, 2, 3, 2};
    NoteCache bass(Bass), pluck(Pluck), pad(Pad);

    for (int bar = 0; bar < kBars; ++bar) {
        // Indexed without wrapping, so kBars can't exceed the eight chords.
        const Chord& ch = progression[bar];
        const double b0 = bar * 4.0;
        for (int k = 0; k < 4; ++k) {
            loop.Add(kick, b0 + k, 1.0f);
            if (k % 2 == 1) loop.Add(clap, b0 + k, 0.5f, 0.1f);
            loop.Add(openHat, b0 + k + 0.5, 0.22f, 0.3f);
        }
        // Leaves out the steps where the open hat sounds: s = 2, 6, 10 and 14 are the half beats.
        for (int s = 0; s < 16; ++s)
            if (s % 4 != 2) loop.Add(hat, b0 + s * 0.25, s % 2 ? 0.14f : 0.2f, -0.3f);
        if (bar == 0) loop.Add(cymbal, b0, 0.35f, -0.2f);
        if (bar == kBars - 1)
            for (int s = 0; s < 4; ++s) loop.Add(clap, b0 + 3.0 + s * 0.25, 0.2f + 0.08f * s);

        // Offbeat octave bass: the pump of a dance beat.
        for (int k = 0; k < 4; ++k) {
            // The root overlaps the octave slightly, ending at 0.8 where the octave enters at
            // 0.75. The octave's gate closes at 0.9, and its 0.04 s release just fits before the
            // next kick, 0.043 s later.
            loop.Add(bass(ch.bass, beat * 0.3), b0 + k + 0.5, 0.6f);
            loop.Add(bass(ch.bass + 12, beat * 0.15), b0 + k + 0.75, 0.3f);
        }
        // Pan follows from the pitch, so a note shared by two chords stays in place: 62 % 3 is 2
        // and goes to +0.4, 66 % 3 is 0 and goes to -0.4.
        for (int note : ch.pad) loop.Add(pad(note, beat * 3.8), b0, 0.1f, (note % 3 - 1) * 0.4f);
        const int tones[4] = {ch.pad[0] + 12, ch.pad[1] + 12, ch.pad[2] + 12, ch.pad[0] + 24};
        for (int s = 0; s < 16; ++s)
            loop.Add(pluck(tones[arpPattern[s]], 0.0), b0 + s * 0.25, 0.12f, s % 2 ? 0.5f : -0.5f, true);
    }

    const std::vector<std::vector<Note>> tune = {
        {{0, 74, 0.5}, {0.5, 78, 0.5}, {1, 81, 1}, {2, 78, 0.5}, {2.5, 81, 0.5}, {3, 86, 1}},
        {{0, 85, 1.5}, {1.5, 81, 0.5}, {2, 76, 2}},
        {{0, 78, 0.5}, {0.5, 81, 0.5}, {1, 83, 1}, {2, 86, 1}, {3, 83, 1}},
        {{0, 79, 1.5}, {1.5, 78, 0.5}, {2, 74, 1}, {3, 71, 1}},
        {{0, 74, 0.5}, {0.5, 78, 0.5}, {1, 81, 1}, {2, 78, 0.5}, {2.5, 81, 0.5}, {3, 86, 1}},
        {{0, 85, 1}, {1, 88, 1}, {2, 85, 0.5}, {2.5, 81, 1.5}},
        {{0, 83, 1}, {1, 79, 1}, {2, 83, 0.5}, {2.5, 86, 1.5}},
        {{0, 81, 1}, {1, 85, 1}, {2, 88, 1}, {3, 85, 1}},
    };
    PlayTune(loop, tune, 0, Bell, 0.22f, true);

    return {loop.Finish(dbfs, 0.75, 0.3), kBpm, kBars};
}

}  // namespace rl::content
