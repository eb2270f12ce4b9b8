#pragma once
// How the runner's collision code classifies a contact with an obstacle.
#include <optional>
#include <string_view>

namespace rl {

enum class TypeBarrier { normal = 0, alwaysFall = 1, neverFall = 2, slowSpeed = 3 };

// The value's name ("neverFall").
std::string_view TypeBarrierName(TypeBarrier value);
std::optional<TypeBarrier> TypeBarrierFromName(std::string_view name);

}  // namespace rl
