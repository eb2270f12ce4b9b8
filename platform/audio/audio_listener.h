#pragma once
// The ears of the game: one global volume over every sound and music. Sounds are not placed in
// space, so there is no listener position to keep.
namespace rl {

class AudioListener {
public:
    // In [0, 1]; 0 silences everything without stopping any player.
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace rl
