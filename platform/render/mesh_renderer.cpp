/*
 * Finds the mesh through the MeshFilter on each call instead of caching it, and builds objects
 * that carry both components.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/render/mesh_filter.h"

namespace rl {

Mesh* MeshRenderer::mesh() const {
    // Null without an object, without a filter, or with an empty filter.
    const MeshFilter* f = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
    return f ? f->mesh.get() : nullptr;
}

GameObject* MeshRenderer::CreateObject(std::string name, GameObject* parent, MeshPtr mesh, MaterialPtr material) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<MeshFilter>(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

}  // namespace rl
