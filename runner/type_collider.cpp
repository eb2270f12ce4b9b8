/*
 * Gives a contact class its name by using the enum's value as a table index, with an empty name
 * outside the table.
 */
#include "runner/type_collider.h"

#include <array>

namespace rl {

std::string_view TypeColliderName(TypeCollider value) {
    static constexpr std::array<std::string_view, 6> kNames = {"top", "bottom", "right", "left", "front", "slower"};
    const auto i = static_cast<size_t>(value);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace rl
