#pragma once
// On every obstacle collider: what the runner's collision code needs to know about a contact.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "track/type_barrier.h"
#include "track/type_falling.h"

namespace rl {

class BarrierInformation : public Behaviour<BarrierInformation> {
public:
    bool supportSkis = false;  // a hoverboard rider touching it from the side jumps along it
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;   // a contact counts as a left side bump
    bool isWallRight = false;  // a contact counts as a right side bump
    // Never removed by a revival or a breaking hoverboard; counts as ground for the ground probe.
    bool neverDestroy = false;
    // The object hidden when the obstacle is removed; the component's own object when left empty.
    Handle<GameObject> parentBarrier;

    // parentBarrier, or the own object while it is empty.
    GameObject* GetParentBarrier() const;

    void Awake() override;
    void Start() override;
    void RemapRefs(const RefRemapper& r) override { r(parentBarrier); }
};

}  // namespace rl
