/*
 * Converts barrier values to names and back, using the enumerator's number as table index.
 */
#include "track/type_barrier.h"

#include <array>

namespace rl {

namespace {
// Keep the enum's order: neverFall is 2, so its name sits at index 2.
constexpr std::array<std::string_view, 4> kNames = {"normal", "alwaysFall", "neverFall", "slowSpeed"};
}

std::string_view TypeBarrierName(TypeBarrier value) {
    const auto i = static_cast<size_t>(value);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<TypeBarrier> TypeBarrierFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TypeBarrier>(i);
    return std::nullopt;
}

}  // namespace rl
