#pragma once
// The two pieces of music: the main theme (menu and run) and the faster bonus-road theme.
// Both are stereo loops of whole bars.
#include "content/audio/synth_buffer.h"

namespace rl::content {

struct MusicTrack {
    SynthBuffer samples;
    double bpm;
    int bars;
};

// 126 bpm, 16 bars in A minor: drums, bass, pad and arpeggio, with a lead tune in the second half.
MusicTrack MainTheme(float dbfs);
// 140 bpm, 8 bars in D major: four on the floor, offbeat bass, bell tune.
MusicTrack BonusRoadTheme(float dbfs);

}  // namespace rl::content
