/*
 * Maps layer names to bit positions through one shared table. Looking up an unknown name claims a
 * slot, and Mask does the same through NameToLayer, while Name only reads.
 */
#include "platform/core/layers.h"

#include <array>

namespace rl {
namespace {
struct LayerTable {
    std::array<std::string, Layers::kMaxLayers> names;
    LayerTable() {
        // Fixed order so masks are the same in every run and every build.
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        names[8] = "ZQR-Terrain";
        names[9] = "ZQR-Barrier";
        names[10] = "ZQR-Hero";
        names[11] = "ZQR-Night";
    }
};
// Built on the first call, so it also works during static initialisation of other files.
LayerTable& Table() {
    static LayerTable t;
    return t;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    LayerTable& t = Table();
    for (int i = 0; i < kMaxLayers; ++i)
        if (t.names[i] == name) return i;
    // New names start at 12, leaving the unnamed slots 3, 6 and 7 alone; their indices follow the
    // order of first use.
    for (int i = 12; i < kMaxLayers; ++i)
        if (t.names[i].empty()) {
            t.names[i] = std::string(name);
            return i;
        }
    return -1;
}

std::string_view Layers::Name(int layer) {
    if (layer < 0 || layer >= kMaxLayers) return {};
    return Table().names[layer];
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned m = 0;
    for (auto n : names) {
        const int l = NameToLayer(n);
        // "Default" and "Water" give bits 0 and 4, a mask of 17.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

}  // namespace rl
