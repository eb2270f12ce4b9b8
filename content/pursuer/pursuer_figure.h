#pragma once
// The chunky low-poly police officer: a "Model" object with the bones of pursuer_bones.h as child
// objects, each carrying its own flat-shaded, vertex-coloured part (dark uniform, peaked cap with
// a badge, belt, boots). The feet stand on the model's origin and he faces +z, the running direction.
namespace rl {
class GameObject;
}

namespace rl::content::pursuer {

// Builds the figure under parent and returns its "Model" object.
GameObject* BuildPursuerFigure(GameObject* parent);

}  // namespace rl::content::pursuer
