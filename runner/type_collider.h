#pragma once
// How a contact of the runner's collider is classified (HeroController::typeCollider).
#include <string_view>

namespace rl {

enum class TypeCollider {
    top = 0,     // declared, never produced
    bottom = 1,  // ground under the runner: a landing or running on top
    right = 2,   // touched on the runner's right side
    left = 3,    // touched on the runner's left side
    front = 4,   // head-on
    slower = 5,  // an obstacle that only slows the runner
};

std::string_view TypeColliderName(TypeCollider value);

}  // namespace rl
