#pragma once
// Which crash the runner plays when an obstacle ends the run.
#include <optional>
#include <string_view>

namespace rl {

enum class TypeFalling { front = 0, back = 1, backScene = 2, policeCatch = 3 };

// The value's name ("policeCatch").
std::string_view TypeFallingName(TypeFalling value);
std::optional<TypeFalling> TypeFallingFromName(std::string_view name);

}  // namespace rl
