/*
 * Maps crash kinds to names and back through one table indexed by enum value.
 */
#include "track/type_falling.h"

#include <array>

namespace rl {

namespace {
constexpr std::array<std::string_view, 4> kNames = {"front", "back", "backScene", "policeCatch"};
}

std::string_view TypeFallingName(TypeFalling value) {
    const auto i = static_cast<size_t>(value);
    // A negative value wraps to a huge size_t, so it also gets the empty view.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

// Matching is exact: "backScene" gives index 2, "backscene" gives nullopt.
std::optional<TypeFalling> TypeFallingFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TypeFalling>(i);
    return std::nullopt;
}

}  // namespace rl
