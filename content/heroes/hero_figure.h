#pragma once
// The chunky low-poly figure of the hero build "N01": a "Model" object with the bones of
// hero_bones.h as child objects, each carrying its own flat-shaded, vertex-coloured part. The feet
// stand on the model's origin and the figure faces +z (the running direction).
namespace rl {
class GameObject;
}

namespace rl::content::heroes {

// Builds the figure under parent and returns its "Model" object.
GameObject* BuildHeroFigure(GameObject* parent);

}  // namespace rl::content::heroes
