/*
 * Instantiates the referenced object beneath its own at start, if it still exists.
 */
#include "progression/add_change_mesh.h"

#include "platform/core/game_object.h"

namespace rl {

void AddChangeMesh::Start() {
    if (const GameObject* source = objectCheck.get()) Instantiate(source, gameObject());
}

}  // namespace rl
