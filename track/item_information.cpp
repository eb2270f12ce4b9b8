/*
 * Decides whether a track pickup appears, prepares its model, and hides it again once it is
 * behind. CallStart hides the object at the first test that fails; otherwise it sets startNow,
 * without which FixedUpdate does nothing. Coins and air pickups go live with their children
 * switched off and checkShowItems set, and FixedUpdate then calls TryReveal until the distance and
 * the runner's powers allow them to be shown.
 */
#include "track/item_information.h"

#include <glm/gtc/quaternion.hpp>

#include "core/modules.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "track/barrier_controller.h"
#include "track/high_items_controller.h"
#include "track/track_hooks.h"

namespace rl {

namespace {
float RunnerZ() {
    GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->transform().position().z : 0.0f;
}
}  // namespace

void ItemInformation::Hide() {
    startNow = false;
    gameObject()->SetActive(false);
}

void ItemInformation::SetChildrenActive(bool active) {
    GameObject* self = gameObject();
    for (size_t i = 0; i < self->childCount(); ++i) self->child(i)->SetActive(active);
}

// The old copy goes even when model is null, so a token never keeps the model of an earlier roll;
// FixedUpdate copes with an empty meshShow.
void ItemInformation::MakeMesh(GameObject* model) {
    if (GameObject* old = meshShow.get()) {
        old->SetActive(false);
        Destroy(old);
    }
    meshShow = nullptr;
    if (!model) return;
    GameObject* copy = Instantiate(model, gameObject());
    if (!copy) return;
    copy->transform().localPosition = glm::vec3(0.0f);
    copy->SetActive(true);
    meshShow = copy;
}

void ItemInformation::CallStart() {
    startNow = false;
    if (Modules::gameGuide == "YES") {
        Hide();
        return;
    }
    if (BarrierController::HiddenByState(transform().position().z)) {
        Hide();
        return;
    }
    if ((Modules::useRocket || Modules::useCable) && !heightItem) {
        Hide();
        return;
    }
    if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) {
        Hide();
        return;
    }
    if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) {
        Hide();
        return;
    }

    // r runs from 0 to 99, so percentShow 100 always passes, 0 always fails, and 30 passes for r 0
    // to 29.
    const int r = Random::RangeInt(0, 100);
    if (r >= percentShow) {
        Hide();
        BarrierController::RollAlternative(objectOther.get());
        return;
    }
    if (typeItem == TypeItems::coin || heightItem) {
        SetChildrenActive(false);
        checkShowItems = true;
    }
    if (typeItem == TypeItems::challenge) {
        // The number of texts already collected is also the position of the next one required:
        // with 2 collected, indexText is 2, the third text. Past the end valueText stays empty and
        // the token is hidden below.
        indexText = static_cast<int>(Modules::listTextColect.size());
        valueText = indexText < static_cast<int>(Modules::listTextRequire.size())
                        ? Modules::listTextRequire[static_cast<size_t>(indexText)]
                        : std::string();
        GameObject* model = nullptr;
        bool found = false;
        if (!valueText.empty()) {
            for (const ListChallengeClass& entry : Modules::listChallenge) {
                if (entry.value == valueText) {
                    model = entry.model.get();
                    found = true;
                    break;
                }
            }
        }
        // Every letter collected (or an unknown letter): nothing to stand for.
        if (!found) {
            Hide();
            return;
        }
        MakeMesh(model);
    } else if (typeItem == TypeItems::missions) {
        // An index outside listMissions gives a null model; the pickup still goes live, just
        // without a mesh.
        const int index = Modules::indexItemMissions;
        GameObject* model = index >= 0 && index < static_cast<int>(Modules::listMissions.size())
                                ? Modules::listMissions[static_cast<size_t>(index)].model.get()
                                : nullptr;
        MakeMesh(model);
    }
    startNow = true;
}

void ItemInformation::ResetItem() {
    startNow = false;
    if (GameObject* mesh = meshShow.get()) mesh->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

bool ItemInformation::IsRevealed() const {
    const GameObject* self = gameObject();
    return self->childCount() > 0 && self->child(0)->activeSelf();
}

void ItemInformation::TryReveal() {
    if (!checkShowItems) return;
    if (TrackHooks::IsPulledByMagnet(gameObject())) return;
    const bool flying = Modules::useRocket || Modules::useCable;
    if (!heightItem && flying) return;
    if (heightItem && !(flying || Modules::useJumper)) return;
    const float z = transform().position().z;
    // The reveal window lies ahead of the runner: with the runner at 0 and rangeShowCoin 40, a
    // pickup at z 40 is shown and one at z 0 is not. The far limit is a track position, not a
    // distance from the runner.
    if (z > Modules::rangeShowCoin || z <= RunnerZ()) return;
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play)
        if (HighItemsController* high = HighItemsController::Find()) high->PlayEffectCoin(gameObject());
    SetChildrenActive(true);
    checkShowItems = false;
}

void ItemInformation::FixedUpdate() {
    if (!startNow) return;
    if (GameObject* mesh = meshShow.get(); mesh && mesh->activeSelf()) {
        // The step is multiplied on the left, so the model turns about its parent's y axis even if
        // it is tilted. At 50 degrees per second, a 0.02 s step turns it 1 degree.
        const float angle = glm::radians(speedRotate * Time::deltaTime());
        mesh->transform().localRotation =
            glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)) * mesh->transform().localRotation;
    }
    if (Modules::statusGame == StatusGame::play && transform().position().z <= -Modules::rangeHireBack) {
        Hide();
        return;
    }
    if (typeItem == TypeItems::coin || heightItem) TryReveal();
}

}  // namespace rl
