/*
 * Keeps a shadow object on the ground below the runner by casting a ray down in LateUpdate. The
 * shadow is made at the first hit and kept in shadowShow; later frames move, show or hide that
 * same object. RemoveShadow empties the handle, so the next hit makes a new one.
 */
#include "track/shadow_fixed.h"

#include "core/modules.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/blob_shadow.h"

namespace rl {

ShadowFixed::ShadowFixed() { RegisterOperations(); }

void ShadowFixed::RegisterOperations() {
    static bool done = false;
    if (done) return;
    done = true;
    OperationRegistry::Register<ShadowFixed>("RemoveShadow", &ShadowFixed::RemoveShadow);
}

void ShadowFixed::RemoveShadow() {
    if (GameObject* s = shadowShow.get()) Destroy(s);
    shadowShow = nullptr;
}

void ShadowFixed::SetActiveShadow(bool show) {
    if (GameObject* s = shadowShow.get(); s && s->activeSelf() != show) s->SetActive(show);
}

void ShadowFixed::LateUpdate() {
    GameObject* main = Modules::containMainGame.get();
    GameObject* best = Modules::containHighScore.get();
    const bool bestShown = best && best->activeInHierarchy();
    // Past this test at least one container is shown, so the parent passed to Instantiate below is
    // not null.
    if (!bestShown && !(main && main->activeInHierarchy())) return;
    if (Modules::statusGame == StatusGame::bonusEffect) {
        SetActiveShadow(false);
        return;
    }
    const GameObject* from = pointRaycast.get();
    const glm::vec3 origin = (from ? from->transform() : transform()).position();
    RaycastHit hit;
    if (!Physics::Raycast(origin, glm::vec3(0.0f, -1.0f, 0.0f), kMaxDistance, colliderAllow, hit,
                          QueryTriggerInteraction::Ignore)) {
        SetActiveShadow(false);
        return;
    }
    GameObject* shadow = shadowShow.get();
    if (!shadow) {
        GameObject* templ = fakeShadow.get();
        if (!templ) return;
        shadow = Instantiate(templ, bestShown ? best : main);
        shadowShow = shadow;
        // The ray here already finds the ground, so the component's own probe is switched off and
        // groundY is set each frame instead.
        if (auto* blob = shadow->GetComponent<BlobShadow>()) {
            blob->target = gameObject();
            blob->probeGround = false;
            blob->lift = kLift;
        }
    }
    SetActiveShadow(true);
    shadow->transform().SetPosition(hit.point + glm::vec3(0.0f, kLift, 0.0f));
    // This is the bare ground height, while the object itself sits kLift higher: ground at 2.0
    // puts the shadow at 2.1.
    if (auto* blob = shadow->GetComponent<BlobShadow>()) blob->groundY = hit.point.y;
}

void ShadowFixed::OnDestroy() {
    // The shadow lives under a page container, not under the runner: it goes with its owner.
    if (World::TryGet()) RemoveShadow();
}

}  // namespace rl
