#pragma once
// Holds the mesh a MeshRenderer on the same object draws (shared, not copied, by Instantiate).
#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace rl {

class MeshFilter : public Behaviour<MeshFilter> {
public:
    MeshFilter() = default;
    explicit MeshFilter(MeshPtr m) : mesh(std::move(m)) {}
    MeshPtr mesh;
};

}  // namespace rl
