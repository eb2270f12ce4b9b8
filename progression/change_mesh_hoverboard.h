#pragma once
// On a child of the hoverboard carried on a hero's back: each time it is enabled, the carried
// board takes the mesh and material of the hoverboard in use (Modules::codeSkisUse) from the first
// matching record; with no match the board keeps its look.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace rl {

struct SetupMeshHoverboard {
    SetupMeshHoverboard(std::string id, MeshPtr mesh, MaterialPtr material)
        : id(std::move(id)), mesh(std::move(mesh)), material(std::move(material)) {}
    std::string id;  // hoverboard code
    MeshPtr mesh;
    MaterialPtr material;
};

class ChangeMeshHoverboard : public Behaviour<ChangeMeshHoverboard> {
public:
    std::vector<SetupMeshHoverboard> listHoverboard;

    void OnEnable() override;
};

}  // namespace rl
