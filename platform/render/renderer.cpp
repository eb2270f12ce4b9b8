/*
 * Keeps the list of live renderers, which constructors join and the destructor leaves, and tracks
 * whether a renderer's material is shared or its own.
 */
#include "platform/render/renderer.h"

namespace rl {
namespace {
// Never freed: renderers may be destroyed during static teardown, after any ordinary static.
std::vector<Renderer*>& Registry() {
    static auto* all = new std::vector<Renderer*>();
    return *all;
}
}  // namespace

Renderer::Renderer() {
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

// ownsMaterial_ keeps its false default, so the copy clones on its first material() call even if
// the source owned its material.
Renderer::Renderer(const Renderer& other) : Component(other), material_(other.material_) {
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

// Constant-time removal: the last entry moves into the freed slot and takes over its index. Of
// three entries, destroying index 0 moves entry 2 there.
Renderer::~Renderer() {
    auto& all = Registry();
    Renderer* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::SetSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material* Renderer::material() {
    if (!material_) return nullptr;
    if (!ownsMaterial_) {
        material_ = material_->Clone();
        ownsMaterial_ = true;
    }
    return material_.get();
}

void Renderer::SetMaterial(MaterialPtr material) {
    material_ = std::move(material);
    ownsMaterial_ = material_ != nullptr;
}

}  // namespace rl
