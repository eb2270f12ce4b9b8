#include "online/run_effect_view_enemy.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/modules.h"
#include "core/run_feedback.h"
#include "frontend/page_main_game.h"
#include "localization/text_case.h"
#include "online/color_bg_win_lose.h"
#include "platform/animation/animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/hero_controller.h"

namespace rl {
namespace {

void Triggers(GameObject* g, std::string_view set, std::string_view clearA, std::string_view clearB) {
    Animator* a = g ? g->GetComponent<Animator>() : nullptr;
    if (!a) return;
    a->ResetTrigger(clearA);
    a->ResetTrigger(clearB);
    a->SetTrigger(set);
}

void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}

// A text of the language tables, English until they have it.
std::string Say(const std::string& key, std::string_view english) {
    std::string text = RunFeedback::LanguageText(key);
    return text == key ? std::string(english) : text;
}

}  // namespace

void RunEffectViewEnemy::RegisterOperations() {
    OperationRegistry::Register<RunEffectViewEnemy>("ResetView", &RunEffectViewEnemy::ResetView);
    OperationRegistry::Register<RunEffectViewEnemy>("HideEffect", &RunEffectViewEnemy::HideEffect);
    OperationRegistry::Register<RunEffectViewEnemy>("LoseRace", &RunEffectViewEnemy::LoseRace);
}

void RunEffectViewEnemy::Awake() { RegisterOperations(); }

// Each tier pays once; a tier reached late pays what the earlier tiers would have paid too, so 30
// wins always add up to 16000 coins.
//   totalWin 3–9:    bonusWin < 1            → 1000,                       bonusWin 1
//   totalWin 10–29:  bonusWin <= 0 / = 1     → 6000 / 5000,                bonusWin 2
//   totalWin 30–100: bonusWin <= 0 / 1 / 2   → 16000 / 15000 / 10000,      bonusWin 3
bool RunEffectViewEnemy::WinStreakStep(int& totalWin, int& bonusWin, int& bonusCoins, std::string& tier) {
    bonusCoins = 0;
    tier.clear();
    if (totalWin > 99) return false;
    totalWin += 1;
    if (totalWin >= 3 && totalWin <= 9) {
        if (bonusWin < 1) bonusCoins = 1000, bonusWin = 1, tier = "3";
    } else if (totalWin >= 10 && totalWin <= 29) {
        if (bonusWin <= 0) bonusCoins = 6000, bonusWin = 2, tier = "10";
        else if (bonusWin == 1) bonusCoins = 5000, bonusWin = 2, tier = "10";
    } else if (totalWin >= 30) {
        if (bonusWin <= 0) bonusCoins = 16000, bonusWin = 3, tier = "30";
        else if (bonusWin == 1) bonusCoins = 15000, bonusWin = 3, tier = "30";
        else if (bonusWin == 2) bonusCoins = 10000, bonusWin = 3, tier = "30";
    }
    return true;
}

void RunEffectViewEnemy::ResetView() {
    CancelInvoke("HideEffect");
    if (Image* avatar = avatarEnemy.get()) {
        const TexturePtr& picture = Modules::fbEnemyAvatar ? Modules::fbEnemyAvatar : Modules::iconAvatarNull;
        if (picture) avatar->SetSprite(Sprite::FromTexture(picture));
    }
    Triggers(gameObject(), "TriClose", "TriWin", "TriLose");
    if (Image* check = imageCheck.get()) {
        check->SetSprite(Sprite{});
        check->SetEnabled(false);  // an image without a picture would show a plain square
    }
    Show(imageLoading, true);
    if (Text* t = textMessage.get()) t->SetText("");
    if (Text* t = textName.get()) t->SetText(TextCase::Upper(Modules::nameEnemyOnline));
    ShowPoints();
    statusRun_ = false;
    opponentsAtReset_ = Modules::fbHighScore.size();
}

void RunEffectViewEnemy::StartView(bool gameWin) {
    if (statusRun_) return;
    statusRun_ = true;
    Show(imageLoading, false);
    // The result is paid out when the panel closes (a win's streak bonus is already counted and
    // saved here): leaving the run from the pause dialog meanwhile would lose it.
    if (PageMainGame* page = PageMainGame::Find())
        if (Button* pause = page->buttonPause.get()) pause->SetInteractable(false);
    Text* message = textMessage.get();
    if (!gameWin) {
        Triggers(gameObject(), "TriLose", "TriWin", "TriClose");
        if (message) {
            message->SetText("YOU\nLOSE");
            message->color = colorLose;
        }
        Modules::loseNow += 1;
        mesWin_ = false;
    } else {
        Triggers(gameObject(), "TriWin", "TriLose", "TriClose");
        if (message) {
            message->SetText("YOU\nWIN");
            message->color = colorWin;
        }
        Modules::winNow += 1;
        mesWin_ = true;
        if (Image* check = imageCheck.get()) {
            check->SetSprite(spriteCheck);
            check->SetEnabled(true);
        }
        stringTitle_.clear();
        bonusCoins_ = 0;
        std::string tier;
        if (WinStreakStep(Modules::totalWin, Modules::bonusWin, bonusCoins_, tier)) {
            if (!tier.empty()) {
                stringTitle_ = Say("playWinXTimes", "WIN ? TIMES");
                if (const size_t at = stringTitle_.find('?'); at != std::string::npos) stringTitle_.replace(at, 1, tier);
            }
            Modules::SaveBonusWinFirst();
        }
    }
    RunFeedback::PlayAudioClipFree(audioEffect);
}

void RunEffectViewEnemy::HideEffect() {
    CancelInvoke("HideEffect");
    gameObject()->SetActive(false);
    Show(Modules::panelHighScoreNow, true);
    // Something ended the race while its result was showing (the runner fell out of the world, or
    // the run was left): the run's own end takes over, and no result box may cover it.
    if (!Modules::startViewOnline) return;
    Modules::startViewOnline = false;
    PageMainGame* page = PageMainGame::Find();
    HeroController* hero = nullptr;
    if (GameObject* runner = Modules::mainCharacter.get()) hero = runner->GetComponent<HeroController>();
    // A lost race's runner has crashed already; a winner stops where it is.
    if (hero && mesWin_) hero->SetStopGame();
    if (page) Show(page->containUIPlay, false);
    if (mesWin_)
        RunFeedback::ShowMessageWinLose(0, stringTitle_, bonusCoins_);
    else
        RunFeedback::ShowMessageWinLose(1, "", 0);

    GameObject* parent = Modules::parentResultOnline.get();
    if (GameObject* old = modelResultOnline.get()) Destroy(old);
    modelResultOnline = nullptr;
    if (hero && parent) {
        GameObject* model = (mesWin_ ? hero->modelIdelWin : hero->modelIdelLose).get();
        // A hero without its own result model shows a display copy of itself, cheering or sorry.
        HeroController* figure = model ? nullptr : Modules::FindHeroTemplate(hero->idHero);
        if (figure) model = figure->gameObject();
        if (model) {
            GameObject* made = Instantiate(model, parent);
            made->SetActive(true);
            made->transform().localPosition = glm::vec3(0.0f);
            made->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            made->transform().localScale = glm::vec3(1.0f);
            modelResultOnline = made;
            if (HeroController* copy = figure ? made->GetComponent<HeroController>() : nullptr) {
                copy->SetupShowMenu(2);
                copy->CallAniMenu(mesWin_ ? copy->aniActionMenu : copy->aniOhNoMenu, 1.0f, mesWin_);
            }
        }
    }
    if (parent) {
        if (ColorBGWinLose* colors = parent->GetComponent<ColorBGWinLose>()) colors->SetColor(mesWin_);
        parent->SetActive(true);
    }
    if (GameObject* box = Modules::resultOnlineBox.get()) {
        box->SetActive(true);
        OperationRegistry::Invoke(box, "UpdateLanguages");
    }
}

void RunEffectViewEnemy::ShowPoints() {
    Text* t = textPoints.get();
    if (!t) return;
    const long long missing = std::llround(Modules::totalScoreNow - Modules::scorePlayer);
    const long long shown = std::max(0LL, missing);
    if (shown == shownPoints_ && !t->text().empty()) return;
    shownPoints_ = shown;
    t->SetText(std::to_string(shown));
}

void RunEffectViewEnemy::LoseRace() {
    // Passed just before the end: the win showing stands, and its HideEffect is on its way.
    if (statusRun_ && mesWin_) return;
    gameObject()->SetActive(true);
    StartView(false);
    Invoke("HideEffect", timeShowResult, [this] { HideEffect(); });
}

void RunEffectViewEnemy::Update() {
    if (statusRun_ || !Modules::startViewOnline) return;
    ShowPoints();
    if (Modules::statusGame != StatusGame::play || Modules::fbHighScore.size() >= opponentsAtReset_) return;
    StartView(true);
    Invoke("HideEffect", timeShowResult, [this] { HideEffect(); });
}

}  // namespace rl
