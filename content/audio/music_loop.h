#pragma once
// A piece of music that loops without a seam: its length is an exact number of bars, and every
// note's tail (and every echo) that runs past the end sounds again over the start, so the last
// sample leads straight into the first.
#include "content/audio/synth_buffer.h"

namespace rl::content {

class MusicLoop {
public:
    MusicLoop(double bpm, int bars, int beatsPerBar = 4);

    size_t framesPerBeat() const { return framesPerBeat_; }
    size_t frames() const { return dry_.frames(); }
    int bars() const { return bars_; }
    int beatsPerBar() const { return beatsPerBar_; }
    double beatSeconds() const { return static_cast<double>(framesPerBeat_) / SynthBuffer::kRate; }

    // Places a sound at `beat` (counted from the loop's start; fractions allowed), panned, on the
    // dry mix or through the echo.
    void Add(const SynthBuffer& sound, double beat, float gain, float pan = 0.0f, bool echo = false);

    // The finished stereo loop: echoes (ping-pong, `echoBeats` apart) wrapped around, a gentle
    // saturation to glue the mix, the peak at `dbfs`.
    SynthBuffer Finish(float dbfs, double echoBeats = 0.75, float echoFeedback = 0.35) const;

private:
    size_t framesPerBeat_;
    int bars_;
    int beatsPerBar_;
    SynthBuffer dry_;
    SynthBuffer send_;
};

}  // namespace rl::content
