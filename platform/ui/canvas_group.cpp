/*
 * Folds the groups on an object and its ancestors into one alpha and two gates.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace rl {

CanvasGroup::State CanvasGroup::Apply(const State& inherited) const {
    // Ignoring parents restarts from full alpha and open gates. Otherwise alphas multiply (0.5
    // above 0.8 gives 0.4), and a gate closed above stays closed.
    const State base = ignoreParentGroups ? State{} : inherited;
    return {base.alpha * std::clamp(alpha, 0.0f, 1.0f), base.interactable && interactable,
            base.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Effective(const GameObject* object) {
    // Collect from the top down so ignoreParentGroups cuts the right part of the chain.
    const GameObject* chain[64];
    int n = 0;
    for (const GameObject* o = object; o && n < 64; o = o->parent()) chain[n++] = o;
    State s;
    // Runs root first, since each result feeds the next group; with no groups the defaults remain.
    for (int i = n - 1; i >= 0; --i)
        for (size_t k = 0; k < chain[i]->componentCount(); ++k)
            if (auto* g = dynamic_cast<const CanvasGroup*>(chain[i]->component(k)); g && g->enabled()) s = g->Apply(s);
    return s;
}

}  // namespace rl
