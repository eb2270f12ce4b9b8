/*
 * Produces the sounds, floating point labels, power-up bars and banners of a run.
 * InstallFeedbackHooks puts the sound and road banner functions into the track and hero hooks,
 * through which that code reaches them. Scene objects come from handles in Modules, and a call
 * whose container, template or banner is missing returns without effect. Coin sounds share their
 * timing and pitch between calls, and the road banner remembers its last type to decide whether it
 * may be replaced.
 */
#include "core/run_feedback.h"

#include <algorithm>
#include <string_view>

#include "core/auto_disable_me.h"
#include "core/disable_me.h"
#include "core/modules.h"
#include "core/panel_show_use_item.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_push_body.h"
#include "runner/hero_hooks.h"
#include "track/track_hooks.h"

namespace rl {
namespace {

constexpr float kCoinGap = 0.1f;     // coin sounds closer than this play once
constexpr float kCoinRunGap = 0.5f;  // a pause this long starts the rising pitch again

constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kOrange{1.0f, 0.59f, 0.0f, 1.0f};

// English until the language tables come in.
constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
    {"playBonus", "BONUS"},       {"playRoad", "ROAD"},        {"playWinTop", "WELL"},
    {"playWinDown", "DONE!"},     {"playLoseTop", "TOO"},      {"playLoseDown", "BAD!"},
    {"playYouWin", "YOU WIN"},    {"playYouLose", "YOU LOSE"}, {"playCoins", "COINS"},
};

// Accepts null, so the result of a child search can be passed in directly.
Text* LabelOf(GameObject* o) { return o ? o->GetComponent<Text>() : nullptr; }

// The banner's label: its colour goes to the gradient when it has one, else to the text.
void PaintLabel(GameObject* label, glm::vec4 color, const std::string& text) {
    Text* t = LabelOf(label);
    if (!t) return;
    t->SetText(text);
    t->font = FontRole::A;
    if (Gradient* g = label->GetComponent<Gradient>()) {
        // The first colour is the base moved 45% towards white: green (0, 1, 0) becomes (0.45, 1,
        // 0.45).
        g->SetColors(glm::mix(color, glm::vec4(1.0f), 0.45f), color);
    } else {
        t->color = color;
    }
}

// Gives null for a missing parent or an index out of range, so lookups can be chained without
// checks between them.
GameObject* Child(GameObject* o, size_t i) { return o && i < o->childCount() ? o->child(i) : nullptr; }

}  // namespace

std::string RunFeedback::LanguageText(const std::string& key) {
    // Once languageText is set it answers for every key, and the English table is no longer
    // consulted.
    if (languageText) return languageText(key);
    for (const auto& [k, v] : kEnglish)
        if (k == key) return std::string(v);
    // An unknown key is shown as it is, which makes a missing text visible on screen.
    return key;
}

void RunFeedback::ResetState() {
    oldTimePlayCoin = 0.0f;
    // Any value other than 0 and 1 would do: it lets the next road banner appear even if the
    // banner is still active.
    oldTypeMessage = 2;
}

// Plays a clip once on the first idle player of the pool. Coin sounds are also thinned out, and
// their pitch rises while they follow each other closely.
void RunFeedback::PlayAudioClipFree(const ClipPtr& clip, bool typeCoin) {
    if (!clip || Modules::volumeAction < 1) return;
    const float now = Time::time();
    if (typeCoin) {
        // A clock behind the last coin sound belongs to a new world: nothing to compare with.
        if (now < oldTimePlayCoin) oldTimePlayCoin = 0.0f;
        if (now < Modules::oldTime) Modules::oldTime = 0.0f;
        // Returns before the pitch and Modules::oldTime change, so a skipped coin does not count
        // towards the run. With coins at 10.00, 10.05 and 10.20 after a long pause, the first
        // plays at the lowest pitch, the second is skipped and the third plays one step higher. A
        // coin at 10.80 comes 0.6 later and starts from the lowest pitch again.
        if (oldTimePlayCoin > 0.0f && now - oldTimePlayCoin < kCoinGap) return;
        if (Modules::oldTime == 0.0f || now - Modules::oldTime >= kCoinRunGap)
            Modules::pitchCoin = Modules::minPitchCoin;
        else
            Modules::pitchCoin = std::min(Modules::pitchCoin + Modules::numChangePith, Modules::maxPitchCoin);
        // Set even if no player is free below, so the pitch run goes on; oldTimePlayCoin moves
        // only when a coin sound really starts.
        Modules::oldTime = now;
    }
    // Players that are busy are never interrupted. If all are, the clip is dropped.
    for (const Handle<AudioSource>& h : Modules::audioSource) {
        AudioSource* player = h.get();
        if (!player || player->isPlaying()) continue;
        player->clip = clip;
        player->loop = false;
        if (typeCoin) {
            player->pitch = Modules::pitchCoin;
            oldTimePlayCoin = now;
        } else {
            // The player may have last played a raised coin sound, and its pitch would otherwise
            // carry over.
            player->pitch = 1.0f;
        }
        player->Play();
        return;
    }
}

void RunFeedback::PlayAudioClipLoop(const ClipPtr& clip, GameObject* object) {
    if (!object) return;
    AudioSource* player = object->GetComponent<AudioSource>();
    if (!player) player = object->AddComponent<AudioSource>();
    player->group = AudioGroup::Music;
    // Set before the early return below, so a changed volume setting also reaches music that is
    // already playing.
    player->volume = static_cast<float>(Modules::volumeBackground);
    player->loop = true;
    // The same music already playing goes on: restarting it would break the seamless loop.
    if (player->clip == clip && player->isPlaying()) return;
    player->clip = clip;
    player->Play();
}

void RunFeedback::ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, GameObject* parent, float timeDestroy) {
    GameObject* templ = Modules::panelEffectAddPoint.get();
    if (!templ || !parent) return;
    GameObject* copy = Instantiate(templ, parent);
    if (!copy) return;
    if (RectTransform* rt = copy->GetComponent<RectTransform>())
        rt->anchoredPosition = glm::vec2(location);
    // The anchored position takes only x and y; this assignment passes on the depth as well.
    copy->transform().localPosition = location;
    if (Text* t = LabelOf(Modules::FindChildObject(copy, "TextXPoint"))) t->SetText("+" + std::to_string(pointAdd));
    // Switched on only after place and text are set, so the copy does not appear with the
    // template's content.
    copy->SetActive(true);
    Destroy(copy, timeDestroy);
}

// Finds the lowest free slot, limited to odd ones (the right column) when ownsRunStartItems is
// true. With slots 0, 1 and 3 used, the result is 2 without the limit and 5 with it.
int RunFeedback::ChooseSlot(const std::vector<int>& usedSlots, bool ownsRunStartItems) {
    if (usedSlots.empty()) return ownsRunStartItems ? 1 : 0;
    // Sorted in a copy because the binary search below needs order and the caller's list is const.
    std::vector<int> sorted = usedSlots;
    std::sort(sorted.begin(), sorted.end());
    const int highest = sorted.back();
    for (int candidate = 0; candidate <= highest + 2; ++candidate) {
        if (std::binary_search(sorted.begin(), sorted.end(), candidate)) continue;
        if (ownsRunStartItems && candidate % 2 == 0) continue;
        return candidate;
    }
    // Unreachable: highest + 1 or highest + 2 is always free and one of them is odd.
    return ownsRunStartItems ? 1 : 0;
}

// Restarts the bar of this power-up if there is one, so a type does not get a second bar;
// otherwise it builds a new bar in a free slot.
void RunFeedback::SetPanelShowItem(TypeItems codeItem, const TexturePtr& icon) {
    GameObject* container = Modules::containMesItems.get();
    if (!container) return;
    std::vector<int> used;
    for (size_t i = 0; i < container->childCount(); ++i) {
        GameObject* bar = container->child(i);
        PanelShowUseItem* item = bar->GetComponent<PanelShowUseItem>();
        if (!item || bar->isDestroying()) continue;
        // A closing bar is taken back too (ResetTime cancels its removal), so a power-up picked
        // again in the bar's last moments is not ended by the old bar.
        if (item->codeItemNow == codeItem) {
            if (Animator* a = bar->GetComponent<Animator>()) {
                // Both triggers are cleared first, so that a close request still pending cannot
                // shut the bar after it has reopened.
                a->ResetTrigger("TriOpen");
                a->ResetTrigger("TriClose");
                a->SetTrigger("TriOpen");
            }
            item->ResetTime(Modules::GetTimeItemUse(codeItem));
            return;
        }
        // A closing bar of another type still holds its slot until it is destroyed, so the new bar
        // does not land on top of it.
        used.push_back(item->numberSlot);
    }
    // While the player owns a head start or a score booster, new bars keep out of the left column.
    const bool owns = Modules::totalHeadStart > 0 || Modules::totalScoreBooster > 0;
    const int slot = ChooseSlot(used, owns);
    GameObject* templ = (slot % 2 == 0 ? Modules::panelShowEatItemsLeft : Modules::panelShowEatItemsRight).get();
    if (!templ) return;
    GameObject* bar = Instantiate(templ, container);
    if (RectTransform* rt = bar->GetComponent<RectTransform>()) rt->anchoredPosition = PanelShowUseItem::SlotPosition(slot);
    auto* item = bar->AddComponent<PanelShowUseItem>();
    // Slot, type and time range are needed by the bar's Start, which computes its target and draws
    // its duration from them.
    item->numberSlot = slot;
    item->codeItemNow = codeItem;
    item->timeUseItem = Modules::GetTimeItemUse(codeItem);
    if (GameObject* iconObject = Modules::FindChildObject(bar, "Icon"))
        if (Image* img = iconObject->GetComponent<Image>(); img && icon) img->SetSprite(Sprite::FromTexture(icon));
    if (GameObject* fill = Modules::FindChildObject(bar, "RunTime"))
        if (Image* img = fill->GetComponent<Image>()) img->SetFillAmount(1.0f);
    // Only the hoverboard shows a number, one less than totalSkis: with 5 owned it reads "4".
    // Other bars get an empty text in place of the template's.
    if (Text* number = LabelOf(Modules::FindChildObject(bar, "Number")))
        number->SetText(codeItem == TypeItems::hoverboard ? std::to_string(Modules::totalSkis - 1) : "");
    bar->SetActive(true);
    if (Animator* a = bar->GetComponent<Animator>()) a->SetTrigger("TriOpen");
}

void RunFeedback::ShowMessageBonusRoad(int typeMessage) {
    GameObject* banner = Modules::panelTextEffectBonus.get();
    if (!banner) return;
    // A win or lose message still on screen is not replaced, while the plain bonus message can be.
    // Once the banner is inactive, any type may show.
    if (banner->activeSelf() && (oldTypeMessage == 0 || oldTypeMessage == 1)) return;
    banner->SetActive(true);
    // Labels are found by position: the banner's second child holds the top and bottom lines as
    // its first two children. Reordering them in the scene breaks the lookup.
    GameObject* labels = Child(banner, 1);
    glm::vec4 color = kOrange;
    std::string top = "playBonus", down = "playRoad";
    if (typeMessage == 0) {
        color = kGreen;
        top = "playWinTop";
        down = "playWinDown";
    } else if (typeMessage == 1) {
        color = kRed;
        top = "playLoseTop";
        down = "playLoseDown";
    }
    PaintLabel(Child(labels, 0), color, LanguageText(top));
    PaintLabel(Child(labels, 1), color, LanguageText(down));
    if (Animator* a = banner->GetComponent<Animator>()) a->Play("TextEffectBonusRoadRun");
    oldTypeMessage = typeMessage;
}

// Shows the result banner and, when there is a reward, also pays it. A type other than 0 or 1
// leaves the headline as it was.
void RunFeedback::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus) {
    GameObject* banner = Modules::panelTextEffectWinLose.get();
    if (!banner) return;
    banner->SetActive(true);
    GameObject* labels = Child(banner, 1);
    if (typeMessage == 0) PaintLabel(Child(labels, 0), kGreen, LanguageText("playYouWin"));
    if (typeMessage == 1) PaintLabel(Child(labels, 0), kRed, LanguageText("playYouLose"));
    GameObject* title = Child(labels, 1);
    GameObject* reward = Child(labels, 2);
    // Title and amount appear together or not at all: a title with a value of 0 hides both lines
    // and pays nothing.
    const bool withReward = !textTitle.empty() && valueBonus >= 1;
    // Set in both cases, because the banner is reused and could still show the reward of an
    // earlier result.
    if (title) title->SetActive(withReward);
    if (reward) reward->SetActive(withReward);
    if (withReward) {
        if (auto* t = LabelOf(title)) t->SetText(textTitle);
        if (auto* t = LabelOf(reward)) t->SetText("+" + std::to_string(valueBonus) + " " + LanguageText("playCoins"));
        // The coins are credited and saved here, so a caller must not add them as well, and each
        // call with a reward pays again.
        Modules::totalCoin += valueBonus;
        Modules::SaveCoin();
    }
    if (Animator* a = banner->GetComponent<Animator>()) a->Play("TextEffectWinLoseRun");
}

// Must run before track or hero code relies on these hooks. The lambdas capture nothing, so they
// depend on no object's lifetime.
void RunFeedback::InstallFeedbackHooks() {
    TrackHooks::playAudioClipFree = [](const ClipPtr& clip, bool typeCoin) { PlayAudioClipFree(clip, typeCoin); };
    TrackHooks::showMessageBonusRoad = [](int type) { ShowMessageBonusRoad(type); };
    HeroHooks::playAudioClipFree = [](const ClipPtr& clip, bool typeCoin) { PlayAudioClipFree(clip, typeCoin); };
    HeroHooks::playAudioClipLoop = [](const ClipPtr& clip, GameObject* object) { PlayAudioClipLoop(clip, object); };
    DisableMe::RegisterOperations();
}

}  // namespace rl
