/*
 * Resets the hub and supplies the helpers shared by the rest of the game: upgraded durations,
 * number conversion, lookups by name in the object tree, item models on a body, renderer and layer
 * changes, and stock and coin gains. The tree helpers rest on FindChildObject, which accepts a
 * null parent, so a missing object mostly ends in null or no action. Stock and coin gains change
 * the static count first and then save it, because the save functions take no amount.
 */
#include "core/modules.h"

#include "platform/animation/operation_registry.h"

#include <algorithm>
#include <cmath>

#include "core/item_add_hero.h"
#include "core/save_load_data.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"

namespace rl {

void Modules::Reset() {
// The list that declares the fields in the header is expanded here as assignments, so a field
// added to it is reset as well.
#define MODULES_FIELD(type, name, init) name = init;
#define MODULES_PRIVATE_FIELD(type, name, init) name = init;
#include "core/modules_fields.inc"
    SaveLoadData::Reset();
}

glm::vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    // The skis values are the starting point, so a kind without a case below gets the hoverboard's
    // duration.
    glm::vec2 range = timeUseSkis;
    int level = levelUpgradeSkis;
    switch (codeItem) {
        case TypeItems::sneaker:
            range = timeUsePower;
            level = levelUpgradePower;
            break;
        case TypeItems::magnet:
            range = timeUseMagnet;
            level = levelUpgradeMagnet;
            break;
        case TypeItems::jetpack:
            range = timeUseRocket;
            level = levelUpgradeRocket;
            break;
        case TypeItems::xpoint:
            range = timeUseXPoint;
            level = levelUpgradeXPoint;
            break;
        case TypeItems::hoverbike:
            range = timeUseCable;
            level = levelUpgradeCable;
            break;
        default:
            break;
    }
    // Both ends move by the same amount, so the width of the range stays. For example, 10 to 12 s
    // at level 2 with 1.5 s per level becomes 13 to 15 s.
    const float add = static_cast<float>(level) * timeAddPerLevel;
    return {range.x + add, range.y + add};
}

int Modules::SecondsToTimePerFrame(int seconds) {
    // In single precision, like the engine's step setting: 3 s over a 0.02 step is exactly 150 steps,
    // where double arithmetic on the widened float (0.0199999995…) would give 150.0000034 and so 151.
    const float step = static_cast<float>(World::Get().time.fixedDeltaTime);
    // Without a positive step the division below has no usable result.
    if (step <= 0.0f) return 0;
    // A part step counts as a whole one: 1 s over a 0.03 step is 33.3, so 34 steps.
    return static_cast<int>(std::ceil(static_cast<float>(seconds) / step));
}

int Modules::IntParseFast(std::string_view value) {
    // Unsigned arithmetic wraps where signed would overflow into undefined behaviour.
    uint32_t result = 0;
    // "42" goes 4, then 4 * 10 + 2 = 42. In "-5" the minus sign counts as -3, so the result is -3
    // * 10 + 5 = -25.
    for (char c : value) result = result * 10u + static_cast<uint32_t>(static_cast<int>(c) - '0');
    return static_cast<int>(result);
}

bool Modules::OpenPage(const Handle<GameObject>& container) {
    GameObject* page = container.get();
    GameObject* camera = FindChildObject(page, "MainCamera");
    // Checked before anything is activated, so a false result leaves the page as it was. A null
    // page ends here too, since no camera is found under it.
    if (!camera || !OperationRegistry::Has(camera, "CallStart")) return false;
    page->SetActive(true);
    OperationRegistry::Invoke(camera, "CallStart");
    return true;
}

GameObject* Modules::FindChildObject(GameObject* parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

Text* Modules::FindChildText(GameObject* parent, std::string_view name) {
    GameObject* g = FindChildObject(parent, name);
    return g ? g->GetComponent<Text>() : nullptr;
}

void Modules::SetChildText(GameObject* parent, std::string_view name, std::string_view text) {
    if (Text* t = FindChildText(parent, name)) t->SetText(std::string(text));
}

GameObject* Modules::SetModelUseItem(GameObject* parent, std::string_view codeBody, GameObject* itemTemplate,
                                     std::string_view nameItem, bool autoScale) {
    // Every lookup that can fail comes before Instantiate, so a missing fitting or bone leaves no
    // stray copy behind.
    if (!parent || !itemTemplate) return nullptr;
    const ItemAddHero* fittings = itemTemplate->GetComponent<ItemAddHero>();
    const SetupItemBody* fit = fittings ? fittings->Find(codeBody) : nullptr;
    if (!fit) return nullptr;
    GameObject* bone = FindChildObject(parent, fit->nameBoneAdd);
    if (!bone) return nullptr;
    GameObject* copy = Instantiate(itemTemplate, bone);
    if (!copy) return nullptr;
    // RemoveModelUseItem and HideModelUseItem find the copy again by this name.
    copy->name = std::string(nameItem);
    Transform& t = copy->transform();
    // The copy is a child of the bone, so the fitting's position and angles are relative to that
    // bone.
    t.localPosition = fit->localPoint;
    t.SetLocalEulerAngles(fit->localAngle);
    // Multiplies the template's own scale instead of replacing it.
    if (autoScale) t.localScale *= fit->localScale;
    return copy;
}

void Modules::RemoveModelUseItem(GameObject* parent, std::string_view nameItem) {
    // Only the first match goes; another descendant with the same name stays.
    if (GameObject* item = FindChildObject(parent, nameItem)) Destroy(item);
}

GameObject* Modules::HideModelUseItem(GameObject* parent, std::string_view nameItem) {
    GameObject* item = FindChildObject(parent, nameItem);
    if (item) item->SetActive(false);
    return item;
}

void Modules::SetAllRenderer(GameObject* parent, const std::vector<std::string>& nameStop, bool status) {
    if (!parent) return;
    for (size_t i = 0; i < parent->componentCount(); ++i)
        if (auto* r = dynamic_cast<Renderer*>(parent->component(i))) r->SetEnabled(status);
    for (size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* c = parent->child(i);
        // The names are tested on children only, so parent's own renderers change even if its name
        // is listed. A listed child keeps its whole subtree untouched.
        if (std::find(nameStop.begin(), nameStop.end(), c->name) != nameStop.end()) continue;
        SetAllRenderer(c, nameStop, status);
    }
}

void Modules::SetLayer(GameObject* obj, std::string_view layerName, bool includeChildren) {
    if (!obj) return;
    const int layer = Layers::NameToLayer(layerName);
    // A negative index means the name is no known layer; the object then keeps its present one.
    if (layer < 0) return;
    obj->SetLayer(layer);
    if (!includeChildren) return;
    for (size_t i = 0; i < obj->childCount(); ++i) SetLayer(obj->child(i), layerName, true);
}

bool Modules::AddStockItem(TypeItems item, int amount) {
    switch (item) {
        case TypeItems::key:
            // Keys have no ceiling, unlike the three kinds below.
            totalKey += amount;
            SaveKey();
            return true;
        case TypeItems::hoverboard:
            // Anything above the ceiling is lost: 98 + 5 with a ceiling of 100 stores 100. The
            // result is still true, as it tells that the kind is a stock item, not that the full
            // amount fitted.
            totalSkis = std::min(totalSkis + amount, maxHoverboard);
            SaveSkis();
            return true;
        case TypeItems::scoreBooster:
            totalScoreBooster = std::min(totalScoreBooster + amount, maxScorebooster);
            SaveScoreBooster();
            return true;
        case TypeItems::headStart:
            totalHeadStart = std::min(totalHeadStart + amount, maxHeadstart);
            SaveHeadStart();
            return true;
        default:
            return false;
    }
}

void Modules::AddCoin(int amount) {
    // Added as given, with no ceiling.
    totalCoin += amount;
    SaveCoin();
}

}  // namespace rl
