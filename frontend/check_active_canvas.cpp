/*
 * Mirrors this component's enable and disable onto the target's active flag; a missing target is
 * skipped.
 */
#include "frontend/check_active_canvas.h"

namespace rl {

void CheckActiveCanvas::OnEnable() {
    if (GameObject* g = target.get()) g->SetActive(true);
}

void CheckActiveCanvas::OnDisable() {
    if (GameObject* g = target.get()) g->SetActive(false);
}

}  // namespace rl
