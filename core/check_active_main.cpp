/*
 * Passes this component's enable and disable events on to the shared pool object.
 */
#include "core/check_active_main.h"

#include "core/modules.h"

namespace rl {

void CheckActiveMain::OnEnable() {
    if (GameObject* pool = Modules::poolTerrains.get()) pool->SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (GameObject* pool = Modules::poolTerrains.get()) pool->SetActive(false);
}

}  // namespace rl
