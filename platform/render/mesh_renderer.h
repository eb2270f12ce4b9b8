#pragma once
// Draws the MeshFilter's mesh of its object with its material at the object's world transform.
// Objects with the same mesh and material are drawn together in one instanced call.
#include <string>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace rl {

class GameObject;
class MeshFilter;

class MeshRenderer : public Behaviour<MeshRenderer, Renderer> {
public:
    Kind kind() const override { return Kind::Mesh; }
    // The mesh to draw (from the MeshFilter on the same object), or null.
    Mesh* mesh() const;

    // A new object under `parent` with a MeshFilter and a MeshRenderer sharing `material`.
    static GameObject* CreateObject(std::string name, GameObject* parent, MeshPtr mesh, MaterialPtr material);
};

}  // namespace rl
