#pragma once
// The recipes of every sound effect (mono), each with the peak level it is mixed to.
#include <string_view>
#include <vector>

#include "content/audio/synth_buffer.h"

namespace rl::content {

struct SoundEffect {
    std::string_view name;
    float peakDb;  // dBFS the clip's highest sample is set to
    SynthBuffer (*build)();
};

// Every effect the game plays, in no particular order.
const std::vector<SoundEffect>& SoundEffects();

}  // namespace rl::content
