#pragma once
// Hero templates: the runner models with their HeroController set up, ready to be copied by the
// main page and the hero pages.
#include <string>
#include <vector>

namespace rl {
class GameObject;
}

namespace rl::content::heroes {

// Builds the template of hero `code` under `holder` (keep the holder inactive so templates never
// run) and returns its root: the figure with named bones and every clip, a HeroController with
// this hero's tuning, a Rigidbody with depth and rotation locked, the collider object "Collider"
// on "ZQR-Hero", the ray and show points and a blob shadow. An unknown code builds hero "001"
// under that code. Without a holder the template is a root of the active scene: move it under an
// inactive holder before the surrounding build scope ends.
GameObject* BuildHeroTemplate(const std::string& code, GameObject* holder = nullptr);

// The hero codes the content can build, in catalogue order.
std::vector<std::string> HeroCodes();

}  // namespace rl::content::heroes
