/*
 * Gathers a track piece's loose objects into two sets, displays and alternatives, and puts them
 * back to their recorded state when the piece is reset. GetStart has to run first, since it
 * records the home positions and rollers that a reset reads. Restart either does all the work at
 * once or arms a small state machine that Update advances frame by frame; both paths go through
 * HideInstead and ShowDisplay.
 */
#include "track/terrain_information.h"

#include "core/modules.h"
#include "track/barrier_controller.h"
#include "track/item_information.h"

namespace rl {

namespace {

void AddChildren(GameObject* parent, std::vector<Handle<GameObject>>& out) {
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) out.emplace_back(parent->child(i));
}

void AddGrandchildren(GameObject* parent, std::vector<Handle<GameObject>>& out) {
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) AddChildren(parent->child(i), out);
}

}  // namespace

void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    listOriginPointDisplays.clear();
    listOriginPointInsteads.clear();

    AddChildren(containDisplays.get(), listDisplays);
    AddChildren(containInsteads.get(), listInsteads);
    AddGrandchildren(coinDisplays.get(), listDisplays);
    AddGrandchildren(coinInsteads.get(), listInsteads);
    // An entry carrying a barrier or item component is a display itself; any other entry counts as
    // a parent whose direct children become displays.
    for (const Handle<GameObject>& h : listObjectChilds) {
        GameObject* obj = h.get();
        if (!obj) continue;
        if (obj->GetComponent<BarrierController>() || obj->GetComponent<ItemInformation>())
            listDisplays.push_back(h);
        else
            AddChildren(obj, listDisplays);
    }

    displayBarriers_.clear();
    displayItems_.clear();
    for (const Handle<GameObject>& h : listDisplays) {
        GameObject* obj = h.get();
        // A null object still gets a zero position here and empty rollers below, so one index fits
        // all four display lists.
        listOriginPointDisplays.push_back(obj ? obj->transform().localPosition : glm::vec3(0.0f));
        BarrierController* barrier = obj ? obj->GetComponent<BarrierController>() : nullptr;
        displayBarriers_.emplace_back(barrier);
        displayItems_.emplace_back(barrier || !obj ? nullptr : obj->GetComponent<ItemInformation>());
    }
    for (const Handle<GameObject>& h : listInsteads) {
        GameObject* obj = h.get();
        listOriginPointInsteads.push_back(obj ? obj->transform().localPosition : glm::vec3(0.0f));
    }
    runReset = 0;
    typeReset = 0;
    startReset = false;
}

void TerrainInformation::HideInstead(size_t i) {
    GameObject* obj = listInsteads[i].get();
    if (!obj) return;
    obj->SetActive(false);
    obj->transform().localPosition = listOriginPointInsteads[i];
}

void TerrainInformation::ShowDisplay(size_t i) {
    GameObject* obj = listDisplays[i].get();
    if (!obj) return;
    obj->transform().localPosition = listOriginPointDisplays[i];
    obj->SetActive(true);
    // The roll comes last, so that restoring the position and SetActive cannot overwrite what
    // CallStart changes.
    if (BarrierController* barrier = displayBarriers_[i].get())
        barrier->CallStart();
    else if (ItemInformation* item = displayItems_[i].get())
        item->CallStart();
}

void TerrainInformation::Restart(bool handleSafe) {
    if (GameObject* side = objectTwoSide.get()) side->SetActive(Modules::reducedEffect != 2);
    if (handleSafe) {
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    // Drops a spread reset still in progress, which Update would otherwise carry on after this
    // one.
    startReset = false;
    runReset = 0;
    typeReset = 0;
    // Hiding comes first; an alternative switched on by a display's CallStart would otherwise be
    // hidden again.
    for (size_t i = 0; i < listInsteads.size(); ++i) HideInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i) ShowDisplay(i);
}

void TerrainInformation::Update() {
    // A step handles one object or the change of phase. With 12 alternatives and 10 displays that
    // is 12 + 1 + 10 = 23 steps, so at 10 per frame the reset ends in the third frame.
    for (int step = 0; startReset && step < handelPerTime; ++step) {
        if (typeReset == 0) {
            if (runReset < static_cast<int>(listInsteads.size())) {
                HideInstead(static_cast<size_t>(runReset));
                ++runReset;
            } else {
                typeReset = 1;
                runReset = 0;
            }
        } else if (runReset < static_cast<int>(listDisplays.size())) {
            ShowDisplay(static_cast<size_t>(runReset));
            ++runReset;
            if (runReset >= static_cast<int>(listDisplays.size())) {
                runReset = 0;
                typeReset = 0;
                startReset = false;
            }
        } else {
            // Reached when there are no displays to restore; without it startReset would stay set.
            runReset = 0;
            typeReset = 0;
            startReset = false;
        }
    }
}

void TerrainInformation::RemapRefs(const RefRemapper& r) {
    r(objectTwoSide);
    r(containDisplays);
    r(containInsteads);
    r(coinDisplays);
    r(coinInsteads);
    r(listObjectChilds);
    r(listDisplays);
    r(listInsteads);
    r(displayBarriers_);
    r(displayItems_);
}

}  // namespace rl
