/*
 * Releases a dying mesh's GPU slot through an optional hook and computes its axis-aligned bounds.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace rl {

void (*Mesh::releaseHook)(uint32_t) = nullptr;

Mesh::~Mesh() {
    if (gpuHandle && releaseHook) releaseHook(gpuHandle);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    // Starting from a real vertex keeps the origin out of the box.
    boundsMin_ = boundsMax_ = vertices.front().position;
    for (const MeshVertex& v : vertices) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
}

}  // namespace rl
