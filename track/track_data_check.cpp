/*
 * Walks the track setup and turns each broken rule into a readable line, gathering them instead of
 * stopping at the first. Validate goes over the templates, where CheckPiece and CheckAlternative
 * look into a piece's own objects, then over the scenes' code lists, and last over the scene
 * numbers the controller refers to. The pool and controller are only read; the result is the
 * returned list.
 */
#include "track/track_data_check.h"

#include <algorithm>
#include <set>

#include "core/save_load_data.h"
#include "platform/physics/collider.h"
#include "track/barrier_controller.h"
#include "track/barrier_information.h"
#include "track/create_pool_terrains.h"
#include "track/item_information.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

namespace rl {

namespace {

// The walk starts at the parent, so an object is not its own descendant. A null ancestor gives
// false, so an unset container matches nothing.
bool IsDescendantOf(const GameObject* obj, const GameObject* ancestor) {
    if (!ancestor) return false;
    for (const GameObject* o = obj ? obj->parent() : nullptr; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// A null alternative is accepted, as an object need not have one. Any depth below either container
// passes; these are the same two containers from which TerrainInformation::GetStart fills its list
// of objects to hide.
void CheckAlternative(const TerrainInformation& piece, const GameObject* owner, const GameObject* other,
                      std::vector<std::string>& errors) {
    if (!other) return;
    const std::string where = "piece " + piece.codeTerrain + ", " + owner->name;
    if (!IsDescendantOf(other, piece.containInsteads.get()) && !IsDescendantOf(other, piece.coinInsteads.get()))
        errors.push_back(where + ": its alternative " + other->name +
                         " is not under containInsteads or coinInsteads, so laying the piece again never hides it");
    // With a barrier or item component the alternative is a single object; without one it is a
    // group, whose direct children must all be items. An empty group passes.
    if (other->GetComponent<BarrierController>() || other->GetComponent<ItemInformation>()) return;
    for (size_t i = 0; i < other->childCount(); ++i)
        if (!other->child(i)->GetComponent<ItemInformation>())
            errors.push_back(where + ": child " + other->child(i)->name + " of its alternative group " + other->name +
                             " is not a pickup");
}

void CheckPiece(const TerrainInformation& piece, std::vector<std::string>& errors) {
    const GameObject* root = piece.gameObject();
    std::vector<BarrierInformation*> infos;
    root->GetComponentsInChildren(infos, true);
    for (const BarrierInformation* info : infos) {
        const GameObject* obj = info->gameObject();
        if (!obj->GetComponent<Collider>())
            errors.push_back("piece " + piece.codeTerrain + ", " + obj->name + ": BarrierInformation without a collider");
        // neverDestroy waives only the parent rule; the collider is required either way.
        if (info->neverDestroy) continue;
        const GameObject* parent = info->GetParentBarrier();
        if (!parent->GetComponent<BarrierController>())
            errors.push_back("piece " + piece.codeTerrain + ", " + obj->name + ": a revival may remove it, but its " +
                             "parentBarrier " + parent->name + " has no BarrierController");
    }
    std::vector<BarrierController*> barriers;
    root->GetComponentsInChildren(barriers, true);
    for (const BarrierController* b : barriers) CheckAlternative(piece, b->gameObject(), b->objectOther.get(), errors);
    std::vector<ItemInformation*> items;
    root->GetComponentsInChildren(items, true);
    for (const ItemInformation* item : items)
        CheckAlternative(piece, item->gameObject(), item->objectOther.get(), errors);
}

}  // namespace

std::vector<std::string> TrackDataCheck::Validate(const CreatePoolTerrains& pool, const TerrainController& controller) {
    std::vector<std::string> errors;
    std::set<std::string> codes;
    for (size_t i = 0; i < pool.listTypeTerrain.size(); ++i) {
        const GameObject* obj = pool.listTypeTerrain[i].get();
        if (!obj) {
            errors.push_back("template " + std::to_string(i) + " is missing");
            continue;
        }
        const TerrainInformation* info = obj->GetComponent<TerrainInformation>();
        if (!info) {
            errors.push_back("template " + obj->name + " has no TerrainInformation");
            continue;
        }
        // Codes are saved with the track position; the saved-value cipher drops other characters.
        const std::string& code = info->codeTerrain;
        // Pending codes are joined with semicolons, so a code such as A;B would read as two. A
        // negative ViTri marks a character that cannot be kept.
        if (code.empty() || code.find(';') != std::string::npos ||
            std::any_of(code.begin(), code.end(), [](char c) { return SaveLoadData::ViTri(c) < 0; }))
            errors.push_back("piece code \"" + code + "\" is empty or has characters the saved track position cannot keep");
        // insert reports false for a code already in the set, so three templates sharing one code
        // give two errors.
        if (!codes.insert(info->codeTerrain).second)
            errors.push_back("two templates have the code " + info->codeTerrain);
        if (info->lengthTerrain <= 0.0f) errors.push_back("piece " + info->codeTerrain + " has no length");
        CheckPiece(*info, errors);
    }

    // Takes the larger of the current and the set-up limit, so that a scene has enough codes for
    // both.
    const int front = std::max(controller.maxShowTerrainFront, controller.originMaxShowFront);
    const int back = std::max(controller.maxShowTerrainBack, controller.originMaxShowBack);
    const int sceneCount = static_cast<int>(pool.listSceneTerrain.size());
    auto isIn = [](const std::vector<int>& list, int s) { return std::find(list.begin(), list.end(), s) != list.end(); };
    for (int s = 0; s < sceneCount; ++s) {
        const std::vector<std::string>& list = pool.listSceneTerrain[static_cast<size_t>(s)].listTerrain;
        const std::string scene = "scene " + std::to_string(s);
        for (const std::string& code : list) {
            const TerrainInformation* info = pool.FindTemplate(code);
            if (!info) {
                errors.push_back(scene + ": code " + code + " has no template");
                continue;
            }
            // A template alone is not enough for a substitute: its code must also stand in this
            // scene's own list.
            for (const std::string& sub : info->listTerrainRan)
                if (std::find(list.begin(), list.end(), sub) == list.end())
                    errors.push_back(scene + ": substitute " + sub + " of piece " + code + " has no instance in the scene");
        }
        // A count equal to the limit already fails: with front at 4, a normal scene of 4 codes is
        // reported and one of 5 passes.
        const int n = static_cast<int>(list.size());
        if (isIn(controller.listIndexScenesNormal, s) && n <= front)
            errors.push_back(scene + " has " + std::to_string(n) + " codes; a normal scene needs more than " +
                             std::to_string(front));
        // With front and back at 4 this is 5, so a bonus scene needs at least 6 codes.
        const int bonusShown = std::max(front, back) + 1;
        if (isIn(controller.listIndexScenesBonus, s) && n <= bonusShown)
            errors.push_back(scene + " has " + std::to_string(n) + " codes; a bonus scene needs more than " +
                             std::to_string(bonusShown));
    }
    // A set, so that repeats count once: a list of 0, 0 leaves one scene and fails the test below,
    // because a random change of scene needs a normal scene other than the current one. Numbers
    // out of range are reported and not counted.
    std::set<int> normals;
    for (int s : controller.listIndexScenesNormal) {
        if (s < 0 || s >= sceneCount)
            errors.push_back("normal scene " + std::to_string(s) + " does not exist");
        else
            normals.insert(s);
    }
    for (int s : controller.listIndexScenesBonus)
        if (s < 0 || s >= sceneCount) errors.push_back("bonus scene " + std::to_string(s) + " does not exist");
    if (normals.size() < 2) errors.push_back("at least two different normal scenes are needed");
    if (controller.listIndexScenesBonus.empty()) errors.push_back("no bonus scene");
    return errors;
}

}  // namespace rl
