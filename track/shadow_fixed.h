#pragma once
// The runner's blob shadow: each frame a ray goes straight down from pointRaycast and the shadow
// (made once from fakeShadow, under the page container that is shown) sits just above what it
// hits. Hidden during the bonus effect, when nothing is below, and never updated while neither the
// main game nor the new-best-score page is shown. A fakeShadow carrying a BlobShadow keeps that
// component's look (shrinking and fading with height) but takes its ground from this ray.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class ShadowFixed : public Behaviour<ShadowFixed> {
public:
    static constexpr float kMaxDistance = 50.0f;  // longest downward test
    static constexpr float kLift = 0.1f;          // above the hit, so it never fights with the ground

    Handle<GameObject> fakeShadow;    // the shadow template (kept inactive)
    Handle<GameObject> pointRaycast;  // where the downward test starts (on the runner)
    unsigned colliderAllow = 0;       // layers that receive the shadow

    ShadowFixed();
    // A copy (a new runner) makes its own shadow instance.
    ShadowFixed(const ShadowFixed& other)
        : Behaviour<ShadowFixed>(other),
          fakeShadow(other.fakeShadow),
          pointRaycast(other.pointRaycast),
          colliderAllow(other.colliderAllow) {}
    // Destroys the shadow instance (a later frame makes a new one).
    void RemoveShadow();
    // Shows or hides the shadow instance, if there is one.
    void SetActiveShadow(bool show);
    // The instance, or null before the first hit.
    GameObject* shadowInstance() const { return shadowShow.get(); }

    void LateUpdate() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override { r(fakeShadow), r(pointRaycast); }

    static void RegisterOperations();

private:
    Handle<GameObject> shadowShow;
};

}  // namespace rl
