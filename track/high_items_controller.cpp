/*
 * Feeds a line of coins, and now and then power-ups, into the air while the runner flies, and
 * plays pickup effects from fixed pools. FixedUpdate places the next coin once the last one has
 * come close enough, and counts coins to decide when to add power-ups and when to change lane.
 * Placed objects are parented to the newest track piece so that they travel with it. Hidden
 * objects count as free for reuse, and when a flight ends all of them are hidden once.
 */
#include "track/high_items_controller.h"

#include "core/modules.h"
#include "platform/core/random.h"
#include "track/item_information.h"
#include "track/play_particle.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

namespace rl {

namespace {
Handle<HighItemsController> gCurrent;

// Tests the whole hierarchy, so an object under a piece that has been switched off also counts as
// free.
bool Hidden(const GameObject* obj) { return !obj->activeInHierarchy(); }

GameObject* NewestPiece() {
    TerrainController* tc = TerrainController::Find();
    if (!tc || tc->listShowTerrain.empty()) return nullptr;
    TerrainInformation* info = tc->listShowTerrain.back().get();
    return info ? info->gameObject() : nullptr;
}
}  // namespace

HighItemsController* HighItemsController::Find() { return gCurrent.get(); }

void HighItemsController::Awake() {
    gCurrent = this;
    candidates_.reserve(listItems.size());
}

void HighItemsController::OnDestroy() {
    // Clears the pointer only if it still names this instance, so a controller that woke later
    // stays findable.
    if (gCurrent.get() == this) gCurrent.reset();
}

void HighItemsController::ResetAllItems() {
    for (const Handle<GameObject>& h : listCoins)
        if (GameObject* obj = h.get()) obj->SetActive(false);
    for (const Handle<GameObject>& h : listItems)
        if (GameObject* obj = h.get()) obj->SetActive(false);
}

PlayParticle* HighItemsController::FirstIdle(const std::vector<Handle<PlayParticle>>& list) {
    for (const Handle<PlayParticle>& h : list)
        if (PlayParticle* p = h.get(); p && !p->IsPlay()) return p;
    return nullptr;
}

void HighItemsController::PlayEffectCoin(GameObject* parent) {
    if (!parent) return;
    PlayParticle* p = FirstIdle(listParCoins);
    if (!p) return;
    GameObject* obj = p->gameObject();
    obj->SetParent(parent, false);
    // The sparkle may have been attached to another coin before, so its offset is cleared after it
    // gets the new parent.
    obj->transform().localPosition = glm::vec3(0.0f);
    obj->SetActive(true);
    p->Play(false);
}

void HighItemsController::PlayEffectEatCoins(const glm::vec3& position) {
    PlayParticle* p = FirstIdle(listParEatCoins);
    if (!p) return;
    p->gameObject()->SetActive(true);
    p->transform().SetPosition(position);
    p->Play(true);
}

void HighItemsController::PlayEffectEatItems(const glm::vec3& position) {
    PlayParticle* p = FirstIdle(listParEatItems);
    if (!p) return;
    p->gameObject()->SetActive(true);
    p->transform().SetPosition(position);
    p->Play(false);
}

void HighItemsController::PlaceAir(GameObject* obj, float x) {
    obj->SetActive(true);
    obj->transform().SetPosition(glm::vec3(x, heighItems, farMaxItems));
    if (ItemInformation* item = obj->GetComponent<ItemInformation>()) item->CallStart();
    // Travels with the track from now on.
    if (GameObject* piece = NewestPiece()) obj->SetParent(piece, true);
}

void HighItemsController::NewLaneRun() {
    // The upper bound is exclusive, so the default range gives runs of 15 to 29.
    totalCoinLane = Random::RangeInt(RoundToInt(rangeChange.x), RoundToInt(rangeChange.y));
    runCoinLane = 1;
}

void HighItemsController::PlaceAirItems() {
    const bool jumper = Modules::useJumper;
    // A jumper flight skips the chance and goes on to place power-ups in two lanes.
    if (!jumper && Random::RangeInt(0, 100) >= percentItems) return;
    candidates_.clear();
    for (size_t i = 0; i < listItems.size(); ++i) {
        GameObject* obj = listItems[i].get();
        if (!obj || !Hidden(obj)) continue;
        if (!jumper) {
            const ItemInformation* item = obj->GetComponent<ItemInformation>();
            // Outside a jumper flight, pickups of these two types are kept out of the stream.
            if (item && (item->typeItem == TypeItems::jetpack || item->typeItem == TypeItems::hoverbike)) continue;
        }
        candidates_.push_back(static_cast<int>(i));
    }
    const int both = jumper ? 1 : Random::RangeInt(0, 2);
    int lanes[2];
    int laneCount = 0;
    // The lanes chosen avoid the coins: with coins in the middle the items go left and right, and
    // with coins on the right (1) they go to the middle and left (0 and -1).
    if (both == 1) {
        // A pair is placed whole or not at all.
        if (candidates_.size() < 2) return;
        if (indexLane == 0) {
            lanes[0] = -1;
            lanes[1] = 1;
        } else {
            lanes[0] = 0;
            lanes[1] = -indexLane;
        }
        laneCount = 2;
    } else {
        if (candidates_.empty()) return;
        lanes[0] = indexLane == 0 ? (Random::RangeInt(0, 2) == 0 ? -1 : 1) : 0;
        laneCount = 1;
    }
    for (int l = 0; l < laneCount; ++l) {
        const int k = Random::RangeInt(0, static_cast<int>(candidates_.size()));
        GameObject* obj = listItems[static_cast<size_t>(candidates_[static_cast<size_t>(k)])].get();
        // Removed so that the second lane cannot draw the same object.
        candidates_.erase(candidates_.begin() + k);
        PlaceAir(obj, 5.0f * static_cast<float>(lanes[l]));
    }
}

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!(Modules::useJumper || Modules::useRocket || Modules::useCable)) {
        // The flag makes the clearing happen once, instead of on each step spent on the ground.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    // The index is kept between flights, so it is brought back into range in case the list is now
    // shorter.
    if (oldIndexCoins < 0 || oldIndexCoins >= static_cast<int>(listCoins.size())) oldIndexCoins = 0;
    GameObject* last = listCoins[static_cast<size_t>(oldIndexCoins)].get();
    if (!last) return;
    // A hidden last coin gives no position to space from, as at the start of a flight, so it is
    // itself placed again at the far end and a new run begins.
    if (Hidden(last)) {
        PlaceAir(last, 5.0f * static_cast<float>(indexLane));
        NewLaneRun();
        return;
    }
    // With the defaults, the next coin waits until the last has come from z 50 to 45, which keeps
    // them about 5 units apart.
    if (last->transform().position().z > farMaxItems - distance) return;

    int index = -1;
    for (size_t i = 0; i < listCoins.size(); ++i) {
        GameObject* obj = listCoins[i].get();
        if (obj && Hidden(obj)) {
            index = static_cast<int>(i);
            break;
        }
    }
    // With every coin still in use, the stream waits for one to be hidden.
    if (index < 0) return;
    float x = 5.0f * static_cast<float>(indexLane);
    if (oldLane != indexLane) {
        // The first coin after a lane change sits between the two lanes.
        x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    PlaceAir(listCoins[static_cast<size_t>(index)].get(), x);
    oldIndexCoins = index;
    ++runCoinLane;

    // By default 15 / 2 = 7.5 rounds to 8, a count passed once in each run because no run is
    // shorter than 15.
    if (runCoinLane == RoundToInt(rangeChange.x / 2.0f)) PlaceAirItems();
    if (runCoinLane < totalCoinLane) return;
    // Remembered before the new lane is drawn, so the next coin notices the change. A side lane
    // leads back to the middle, so the stream does not jump from one side to the other.
    oldLane = indexLane;
    if (indexLane == 0)
        indexLane = Random::RangeInt(0, 2) == 0 ? -1 : 1;
    else
        indexLane = 0;
    NewLaneRun();
}

void HighItemsController::RemapRefs(const RefRemapper& r) {
    r(listCoins);
    r(listItems);
    r(listParCoins);
    r(listParEatCoins);
    r(listParEatItems);
}

}  // namespace rl
