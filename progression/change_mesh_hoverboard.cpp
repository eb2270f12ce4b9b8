/*
 * Copies the mesh and material of the matching record to the parent object. It does so in OnEnable
 * alone, so a change of hoverboard code while this object stays enabled shows at the next enable.
 */
#include "progression/change_mesh_hoverboard.h"

#include "core/modules.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace rl {

void ChangeMeshHoverboard::OnEnable() {
    GameObject* board = gameObject()->parent();
    if (!board) return;
    for (const SetupMeshHoverboard& s : listHoverboard) {
        if (s.id != Modules::codeSkisUse) continue;
        if (MeshFilter* f = board->GetComponent<MeshFilter>()) f->mesh = s.mesh;
        if (MeshRenderer* r = board->GetComponent<MeshRenderer>()) r->SetSharedMaterial(s.material);
        return;
    }
}

}  // namespace rl
