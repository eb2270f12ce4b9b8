#pragma once
// Rendering and physics layers by name. Layer 0 is "Default"; names are given indices on first use.
#include <string>
#include <string_view>

namespace rl {

class Layers {
public:
    static constexpr int kMaxLayers = 32;
    // Index of a layer name, registering it when new; -1 when all 32 are taken.
    static int NameToLayer(std::string_view name);
    static std::string_view Name(int layer);
    // Bit mask of the named layers.
    static unsigned Mask(std::initializer_list<std::string_view> names);
};

}  // namespace rl
