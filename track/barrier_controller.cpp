/*
 * Settles at each roll whether an obstacle stands, gives way to its alternative or stays hidden,
 * then drives the standing ones. CallStart applies the guide, game state and flight checks before
 * it draws the chance, and sets startNow only when the obstacle stays. FixedUpdate ignores
 * everything without startNow, so a hidden or replaced obstacle neither moves nor sounds.
 */
#include "track/barrier_controller.h"

#include <cmath>

#include "core/modules.h"
#include "platform/core/random.h"
#include "track/item_information.h"
#include "track/track_hooks.h"

namespace rl {

bool BarrierController::HiddenByState(float nearZ) {
    switch (Modules::statusGame) {
        case StatusGame::play:
            return false;
        case StatusGame::bonusEffect:
            if (Modules::useBonus) return false;
            return nearZ <= Modules::rangeTakeOff;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            return nearZ <= Modules::rangeTakeOff;
        case StatusGame::pause:
        case StatusGame::over:
        case StatusGame::stop:
            return true;
    }
    return true;
}

void BarrierController::RollAlternative(GameObject* other) {
    if (!other) return;
    other->SetActive(true);
    if (BarrierController* barrier = other->GetComponent<BarrierController>()) {
        barrier->CallStart();
        return;
    }
    if (ItemInformation* item = other->GetComponent<ItemInformation>()) {
        item->CallStart();
        return;
    }
    for (size_t i = 0; i < other->childCount(); ++i) {
        GameObject* child = other->child(i);
        child->SetActive(true);
        if (ItemInformation* item = child->GetComponent<ItemInformation>()) item->CallStart();
    }
}

void BarrierController::CallStart() {
    GameObject* self = gameObject();
    startNow = false;
    if (Modules::gameGuide == "YES") {
        self->SetActive(false);
        return;
    }
    const float nearZ = transform().position().z - lengthBarrier * 0.5f;
    if (HiddenByState(nearZ)) {
        self->SetActive(false);
        return;
    }
    // During a rocket or cable flight, obstacles up to 3 units long are dropped without rolling
    // their alternative.
    if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= 3.0f) {
        self->SetActive(false);
        return;
    }
    const int r = Random::RangeInt(0, 100);
    if (r < percentShow) {
        if (GameObject* lights = listLights.get()) lights->SetActive(false);
        statusPlay = false;
        startNow = true;
        return;
    }
    self->SetActive(false);
    // The alternative may be a barrier too, in which case its CallStart makes its own roll and can
    // pass on to its own alternative.
    RollAlternative(objectOther.get());
}

void BarrierController::FixedUpdate() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    Transform& t = transform();
    glm::vec3 pos = t.position();
    const float nearZ = pos.z - lengthBarrier * 0.5f;
    if (nearZ <= Modules::rangeRunObj && speedMove != 0.0f) {
        pos.z += speedMove * Modules::speedGame;
        t.SetPosition(pos);
    }
    // The far end lies at nearZ + lengthBarrier, so this waits until the whole obstacle is past:
    // with length 10, rangeHireBack 5 and farMoreHide 0 it hides at nearZ -15, when the far end is
    // at -5.
    if (nearZ <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        gameObject()->SetActive(false);
        return;
    }
    if (!statusPlay && pos.z <= distancePlay) {
        // Set before the tests below, so a missing hero, a distant one or a failed chance also
        // uses up the single try.
        statusPlay = true;
        GameObject* hero = Modules::mainCharacter.get();
        if (!hero) return;
        const glm::vec3 h = hero->transform().position();
        if (std::fabs(h.y - pos.y) < 7.0f && std::fabs(h.x - pos.x) < 5.0f && Random::RangeInt(0, 100) < percentPlay) {
            TrackHooks::PlayAudioClipFree(audioHorn, false);
            if (GameObject* lights = listLights.get()) lights->SetActive(true);
        }
    }
}

}  // namespace rl
