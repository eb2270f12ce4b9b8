#pragma once
// The pose clips of the chunky hero build (body code "N01"): every clip field of HeroController,
// keyed over the bones of hero_bones.h below the "Model" object. Built once and shared by every
// hero of this build.
namespace rl {
class HeroController;
}

namespace rl::content::heroes {

// Fills every clip field of `hero` (and its list fields with one clip each).
void AssignHeroClips(HeroController& hero);

}  // namespace rl::content::heroes
