/*
 * Flies a coin to its target, one step per FixedUpdate, and counts it on arrival. Begin detaches
 * the coin and enables the component; each step then moves it, or ends the pull through PutBack.
 * PutBack undoes what Begin did and hides the coin, whether it was collected or the pull was cut
 * short.
 */
#include "runner/move_to_magnet.h"

#include <glm/gtc/quaternion.hpp>

#include "core/modules.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "track/high_items_controller.h"
#include "track/item_information.h"

namespace rl {

bool MoveToMagnet::IsPulled(const GameObject* coin) {
    const MoveToMagnet* m = coin ? coin->GetComponent<MoveToMagnet>() : nullptr;
    return m && m->enabled();
}

void MoveToMagnet::Begin() {
    done_ = false;
    SetEnabled(true);
    GameObject* coin = gameObject();
    // Read before SetParent clears it; PutBack needs it to reattach the coin.
    oldParent = coin->parent();
    coin->SetParent(nullptr, true);
    if (auto* c = coin->GetComponent<Collider>()) c->SetEnabled(false);
}

void MoveToMagnet::FixedUpdate() {
    if (done_) return;
    GameObject* target = myMagnet.get();
    // The pull ends here without adding to coinPlayer.
    if (!target || Modules::statusGame == StatusGame::over) {
        PutBack();
        return;
    }
    Transform& t = gameObject()->transform();
    const glm::vec3 to = target->transform().position();
    const glm::vec3 d = to - t.position();
    // Testing the distance first also keeps a zero vector from normalize below, as long as
    // radiusEnd is not negative.
    if (glm::length(d) <= radiusEnd) {
        if (HighItemsController* high = HighItemsController::Find()) high->PlayEffectEatCoins(t.position());
        Modules::coinPlayer += 1;
        if (GameObject* label = Modules::textCoinPlay.get())
            if (auto* text = label->GetComponent<Text>()) text->SetText(std::to_string(Modules::coinPlayer));
        PutBack();
        return;
    }
    // With both fields at 0.1 and a still target, a coin 0.25 away moves to 0.15, then 0.05, and
    // is counted on the third step.
    const glm::vec3 dir = glm::normalize(d);
    t.SetRotation(glm::quatLookAtLH(dir, glm::vec3(0, 1, 0)));
    // Never past the target: a fast magnet would otherwise orbit it.
    t.SetPosition(t.position() + dir * std::min(speedMove, glm::length(d)));
}

void MoveToMagnet::PutBack() {
    done_ = true;
    GameObject* coin = gameObject();
    coin->SetParent(oldParent.get(), true);
    if (auto* c = coin->GetComponent<Collider>()) c->SetEnabled(true);
    if (auto* info = coin->GetComponent<ItemInformation>()) info->ResetItem();
    // Comes after ResetItem, so the coin ends up hidden whatever the reset does to it.
    coin->SetActive(false);
    SetEnabled(false);
}

}  // namespace rl
