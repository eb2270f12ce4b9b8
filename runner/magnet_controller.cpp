/*
 * Searches a sphere around the model for coins and starts a MoveToMagnet on those that qualify.
 * FixedUpdate only spaces the searches; Attract filters the colliders, picks the target and fills
 * in the puller's fields before calling Begin. The magnet type pulls coins to its own object,
 * while the other types pull them to the runner under tighter position limits.
 */
#include "runner/magnet_controller.h"

#include "core/modules.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "runner/move_to_magnet.h"
#include "track/item_information.h"

namespace rl {

namespace {
constexpr float kSearchPeriod = 0.1f;
constexpr float kSameLane = 0.5f;
}  // namespace

void MagnetController::FixedUpdate() {
    if (Time::time() - oldTime < kSearchPeriod) return;
    oldTime = Time::time();
    Attract();
}

void MagnetController::Attract() {
    // A weaker source gives way to a stronger one: the hoverboard stops for a magnet or the power
    // state, the sneaker only for a magnet.
    if (typeMagnet == TypeMagnet::hoverboard && (Modules::useMagnet || Modules::usePower)) return;
    if (typeMagnet == TypeMagnet::sneaker && Modules::useMagnet) return;
    GameObject* runner = Modules::mainCharacter.get();
    if (typeMagnet != TypeMagnet::magnet && !runner) return;
    const glm::vec3 centre = transform().position();
    Physics::OverlapSphere(centre, radiusMagnet, Physics::kAllLayers, found_, QueryTriggerInteraction::Collide);
    for (Collider* c : found_) {
        GameObject* coin = c ? c->gameObject() : nullptr;
        if (!coin) continue;
        const ItemInformation* info = coin->GetComponent<ItemInformation>();
        // A coin in flight must be skipped: a second Begin would record its detached state as
        // oldParent, and the coin could not return to its piece.
        if (!info || info->typeItem != TypeItems::coin || MoveToMagnet::IsPulled(coin)) continue;
        if (coin->childCount() == 0 || !coin->child(0)->activeSelf()) continue;
        GameObject* target = gameObject();
        if (typeMagnet != TypeMagnet::magnet) {
            const glm::vec3 r = runner->transform().position(), p = coin->transform().position();
            // With the runner at x 0, y 0, z 50, a coin at x 0.4, y 2, z 49 is taken; one at x
            // 0.6, at y 2.4 or at z 50 is left.
            if (std::fabs(p.x - r.x) > kSameLane || p.y >= r.y + 2.4f || p.z >= r.z) continue;
            target = runner;
        }
        // A coin keeps its puller between pulls, so a magnet run allocates nothing.
        auto* move = coin->GetComponent<MoveToMagnet>();
        if (!move) move = coin->AddComponent<MoveToMagnet>();
        move->myMagnet = target;
        move->speedMove = speedMove;
        move->radiusEnd = radiusEnd;
        move->Begin();
    }
}

}  // namespace rl
