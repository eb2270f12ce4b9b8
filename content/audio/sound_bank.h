#pragma once
// Every clip of the game, synthesized at start-up: the two music loops and all sound effects,
// levelled so nothing clips and no effect is louder than the music. Names: sound_names.h.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace rl::content {

class SoundBank {
public:
    static constexpr float kMusicPeakDb = -1.5f;

    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        bool music = false;  // a stereo loop of whole bars
        double bpm = 0.0;
        int bars = 0;
    };

    // Synthesizes everything (a fraction of a second).
    static SoundBank Build();
    // One bank per process, built on first use.
    static const SoundBank& Shared();

    // Null for a name the bank does not have.
    std::shared_ptr<const AudioClip> Get(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace rl::content
