#pragma once
// The chunky low-poly figure of the hero build "N01": a "Model" object with the bones of
// hero_bones.h as child objects, each carrying its own flat-shaded, vertex-coloured part. The feet
// stand on the model's origin and the figure faces +z (the running direction). Every hero of the
// roster shares the bones and the one material; each hero's painted parts are built once.
#include <string>

namespace rl {
class GameObject;
}

namespace rl::content::heroes {

// Builds the figure of hero `code` (hero_roster.h; "001"'s look for an unknown code) under parent
// and returns its "Model" object.
GameObject* BuildHeroFigure(GameObject* parent, const std::string& code = "001");

}  // namespace rl::content::heroes
