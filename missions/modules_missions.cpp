// Modules: what missions and challenges do during a run: their counters from the records in use,
// the HUD's progress and word panels, counting the pickups and paying the rewards.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules.h"
#include "core/text_fields.h"
#include "frontend/page_main_game.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rl {
namespace {

constexpr glm::vec4 kLetterCollected{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr glm::vec4 kLetterMissing{0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f};
constexpr int kCoinRewardStep = 100;

// Each UTF-8 character of `word` as its own entry (the letters a challenge asks for).
Modules::StringList Characters(std::string_view word) {
    Modules::StringList letters;
    for (size_t i = 0; i < word.size();) {
        const unsigned char lead = static_cast<unsigned char>(word[i]);
        // A byte that cannot start a character counts as one entry of its own, so the loop moves
        // on by at least one byte whatever the word holds.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + length > word.size()) length = word.size() - i;
        letters.emplace_back(word.substr(i, length));
        i += length;
    }
    return letters;
}

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

Text* TextOf(GameObject* object) {
    return object ? object->GetComponent<Text>() : nullptr;
}
Image* ImageOf(GameObject* object) {
    return object ? object->GetComponent<Image>() : nullptr;
}

// Null for a null parent or an index past the last child, so calls can be chained without checks
// between.
GameObject* ChildAt(GameObject* parent, size_t index) {
    return parent && index < parent->childCount() ? parent->child(index) : nullptr;
}

GameObject* DirectChild(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->name == name) return parent->child(i);
    return nullptr;
}

// At least one step, then the nearest multiple of it; a value halfway goes to the even multiple.
int RoundCoinReward(int value) {
    // 40 becomes 100, so a small coin reward still pays one whole step.
    value = std::max(value, kCoinRewardStep);
    int steps = value / kCoinRewardStep;
    const int rest = value % kCoinRewardStep;
    // Doubling the rest compares it with half a step in whole numbers: 260 goes up to 300, 250
    // stays at 200 because two steps is even, and 350 goes up to 400.
    if (rest * 2 > kCoinRewardStep || (rest * 2 == kCoinRewardStep && steps % 2 == 1)) ++steps;
    return steps * kCoinRewardStep;
}

// The run-start buttons show the stock, so a head start or score booster reward rebuilds them.
void RebuildItemButtons() {
    if (PageMainGame* page = PageMainGame::Find())
        OperationRegistry::Invoke(page->gameObject(), "ReCreateButtonItemBuys");
}

}  // namespace

// Splits the record in use at semicolons: field 2 is the item kind, 3 the number to collect, 4 the
// reward kind and 5 its amount. With no record the counters stay as they were, the run's count
// included.
void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    const auto parts = SplitFields(dataMissionsUse, ';');
    indexItemMissions = IntParseFast(FieldAt(parts, 2));
    totalItemMissions = IntParseFast(FieldAt(parts, 3));
    indexBonusMissions = IntParseFast(FieldAt(parts, 4));
    totalBonusMissions = IntParseFast(FieldAt(parts, 5));
    runItemMissions = 0;
}

void Modules::UpdateValueMissions() {
    GameObject* panel = panelMissions.get();
    if (!panel) return;
    if (Image* icon = ImageOf(FindChildObject(panel, "IconMissions"))) {
        // An item kind the game does not know shows no picture rather than another kind's.
        const bool known = indexItemMissions >= 0 && indexItemMissions < static_cast<int>(listMissions.size());
        const TexturePtr& texture = known ? listMissions[static_cast<size_t>(indexItemMissions)].icon : nullptr;
        icon->SetSprite(texture ? Sprite::FromTexture(texture) : Sprite{});
    }
    if (Text* label = TextOf(FindChildObject(FindChildObject(panel, "TextMissions"), "TextMissions")))
        label->SetText(std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions));
    // The panel's progress bar, where it has one.
    if (Image* fill = ImageOf(FindChildObject(panel, "Fill")))
        fill->fillAmount =
            totalItemMissions > 0
                ? std::clamp(static_cast<float>(runItemMissions) / static_cast<float>(totalItemMissions), 0.0f, 1.0f)
                : 0.0f;
}

// Counts one pickup. Short of the total it refreshes and shows the panel; on reaching it, the
// record is moved to the old one, the panel hidden and the reward paid. With a total of 20 the
// 20th call finishes the mission.
void Modules::CountItemMissions() {
    runItemMissions += 1;
    if (runItemMissions != totalItemMissions) {
        // After the mission is finished the record is empty, so further pickups raise the count
        // without bringing the panel back.
        if (!dataMissionsUse.empty()) {
            UpdateValueMissions();
            SetActive(panelMissions, true);
        }
        return;
    }
    newMissions = false;
    // The copy must come before the clearing two steps below, or the old record would be empty
    // too.
    dataMissionsOld = dataMissionsUse;
    SaveDataMissionsOld();
    dataMissionsUse = "";
    SaveDataMissions();
    SetActive(panelMissions, false);
    // Reward kind and amount were read from the record by ResetMissions, so they outlive its
    // clearing.
    BonusMissionsChallenge(indexBonusMissions, "", totalBonusMissions, glm::vec3(0.0f));
}

// Reads the word from field 2, the reward kind from field 3 and a range for the amount from field
// 4, after dropping the letters collected before.
void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    listTextColect = StringList{};
    const auto parts = SplitFields(dataChallengeUse, ';');
    listTextRequire = Characters(FieldAt(parts, 2));
    indexBonusChallenge = IntParseFast(FieldAt(parts, 3));
    const auto range = SplitFields(FieldAt(parts, 4), ',');
    const int low = IntParseFast(FieldAt(range, 0));
    const int high = IntParseFast(FieldAt(range, 1));
    // A range whose second number is not larger pays the first: "300,300" gives 300 without a
    // random draw.
    totalBonusChallenge = high > low ? Random::RangeInt(low, high) : low;
}

void Modules::UpdateValueChallenge() {
    GameObject* content = FindChildObject(panelChallenge.get(), "Content");
    if (!content) return;
    // Last time's letter copies go; they are hidden now since destruction waits for the frame's end.
    for (size_t i = 0; i < content->childCount(); ++i) {
        GameObject* child = content->child(i);
        // The template keeps the name "Text" and must survive, as every letter copy is made from
        // it.
        if (child->name == "Text") continue;
        child->SetActive(false);
        Destroy(child);
    }
    GameObject* letterTemplate = DirectChild(content, "Text");
    if (!letterTemplate) return;

    // The letters stand side by side, centred in Content, each as wide as the template unless the
    // word would not fit.
    const size_t count = listTextRequire.size();
    RectTransform* templateRect = letterTemplate->GetComponent<RectTransform>();
    const RectTransform* contentRect = content->GetComponent<RectTransform>();
    float step = templateRect ? templateRect->sizeDelta.x : 0.0f;
    // A template 60 wide in a Content 300 wide gives six letters a step of 50, while four keep 60.
    if (contentRect && count > 0) step = std::min(step, contentRect->size().x / static_cast<float>(count));

    for (size_t i = 0; i < count; ++i) {
        GameObject* letter = i == 0 ? letterTemplate : Instantiate(letterTemplate, content);
        if (!letter) continue;
        // The new name is what lets the next refresh tell copies from the template and remove
        // them.
        if (i > 0) letter->name = "Letter" + std::to_string(i);
        letter->SetActive(true);
        if (Text* text = TextOf(letter)) {
            text->SetText(listTextRequire[i]);
            // Letters are accepted in order, so the number collected is enough to tell which
            // positions to light.
            text->color = i < listTextColect.size() ? kLetterCollected : kLetterMissing;
        }
        // Five letters at a step of 40 land at -80, -40, 0, 40 and 80.
        if (RectTransform* rt = letter->GetComponent<RectTransform>())
            rt->anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step;
    }
    // An empty word leaves the template blank instead of showing an old letter.
    if (count == 0)
        if (Text* text = TextOf(letterTemplate)) text->SetText("");
}

// Accepts the letter at position index and returns true only while the challenge goes on; a
// refused letter, the last one and a pickup without a record all return false.
bool Modules::CountTextChallenge(std::string_view letter, int index) {
    // With two letters collected only index 2 is taken, so a repeated or skipped letter changes
    // nothing.
    if (index < 0 || static_cast<size_t>(index) != listTextColect.size()) return false;
    listTextColect.emplace_back(letter);
    if (listTextColect.size() != listTextRequire.size()) {
        if (dataChallengeUse.empty()) return false;
        UpdateValueChallenge();
        SetActive(panelChallenge, true);
        return true;
    }
    newChallenge = false;
    dataChallengeOld = dataChallengeUse;
    SaveDataChallengeOld();
    dataChallengeUse = "";
    SaveDataChallenge();
    SetActive(panelChallenge, false);
    BonusMissionsChallenge(indexBonusChallenge, "", totalBonusChallenge, glm::vec3(0.0f));
    return false;
}

// Pays first and shows afterwards, so the reward is kept even where there is no bonus panel. The
// panel is read by child position: its child 1 holds the icon, the amount and the title as
// children 0, 1 and 2.
void Modules::BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus, glm::vec3 /*pointShow*/) {
    int shown = valueBonus;
    switch (indexBonus) {
        case 0:
            shown = RoundCoinReward(valueBonus);
            totalCoin += shown;
            SaveCoin();
            break;
        case 1:
            AddStockItem(TypeItems::key, valueBonus);
            break;
        case 2:
            AddStockItem(TypeItems::hoverboard, valueBonus);
            break;
        case 3:
            AddStockItem(TypeItems::headStart, valueBonus);
            RebuildItemButtons();
            break;
        case 4:
            AddStockItem(TypeItems::scoreBooster, valueBonus);
            RebuildItemButtons();
            break;
        default:
            return;  // a reward kind the game does not know pays nothing
    }

    GameObject* panel = panelBonus.get();
    if (!panel) return;
    panel->SetActive(true);
    GameObject* content = ChildAt(panel, 1);
    if (GameObject* titleObject = ChildAt(content, 2)) {
        titleObject->SetActive(!title.empty());
        if (Text* text = TextOf(titleObject); text && !title.empty()) {
            text->SetText(std::string(title));
            text->font = FontRole::A;
            text->language = indexLanguage;
        }
    }
    if (Image* icon = ImageOf(ChildAt(content, 0))) {
        // The switch has let only 0 to 4 through, so the cast cannot turn a negative number into a
        // huge index; a short icon list gives an empty sprite.
        const TexturePtr texture = static_cast<size_t>(indexBonus) < listIconBonus.size()
                                       ? listIconBonus[static_cast<size_t>(indexBonus)]
                                       : nullptr;
        icon->SetSprite(texture ? Sprite::FromTexture(texture) : Sprite{});
    }
    if (Text* amount = TextOf(ChildAt(content, 1))) amount->SetText("x" + std::to_string(shown));
}

}  // namespace rl
