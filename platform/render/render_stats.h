#pragma once
// What the last frame drew (all cameras and the UI).
#include <cstdint>

namespace rl {

struct RenderStats {
    int drawCalls = 0;       // GL draw calls, UI included
    uint64_t triangles = 0;  // triangles submitted, instances and particles included
    int batches = 0;         // instanced scene draws
    int instances = 0;       // mesh objects drawn
    int particles = 0;       // particles drawn
    int cameras = 0;
    int uiDrawCalls = 0;

    void Clear() { *this = RenderStats{}; }
};

}  // namespace rl
