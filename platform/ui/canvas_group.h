#pragma once
// Fades and gates a whole UI subtree: its alpha multiplies every graphic below, `interactable`
// false makes the widgets below ignore presses, `blocksRaycasts` false lets presses fall through
// to whatever lies under the subtree (or to the play area).
#include "platform/core/component.h"

namespace rl {

class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // the groups above this one stop counting

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Combines `inherited` with this group.
    State Apply(const State& inherited) const;
    // What every group from `object` up to its root makes of it (disabled groups are skipped).
    static State Effective(const GameObject* object);
};

}  // namespace rl
