/*
 * Fills the runner's two hook slots with lambdas that forward to Modules.
 */
#include "core/lifecycle_hooks.h"

#include "core/modules.h"
#include "runner/hero_hooks.h"

namespace rl {

void LifecycleHooks::Install() {
    HeroHooks::handleGameOver = [] { Modules::HandleGameOver(); };
    HeroHooks::setAllowHoverbike = [](bool allow) { Modules::SetAllowHoverbike(allow); };
}

}  // namespace rl
