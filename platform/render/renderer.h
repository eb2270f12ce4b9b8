#pragma once
// Base of every component that draws (mesh renderers, particle systems, blob shadows). Its enabled
// flag is its visibility; the material is shared until material() makes the object its own copy.
#include <cstddef>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace rl {

class Renderer : public Component {
public:
    enum class Kind { Mesh, Particles };

    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    virtual Kind kind() const = 0;

    // The material as assigned (possibly shared with other objects).
    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material);
    // This object's own material: cloned from the shared one on first access, so changing it
    // changes this object only. Null when no material is assigned.
    Material* material();
    // Assigns a material as this object's own (later material() calls return it unchanged).
    void SetMaterial(MaterialPtr material);

    // Every live renderer, in no particular order (for the draw pass).
    static const std::vector<Renderer*>& All();

private:
    MaterialPtr material_;
    bool ownsMaterial_ = false;  // copies start sharing, like a fresh object referencing the same asset
    size_t registryIndex_ = 0;
};

}  // namespace rl
