/*
 * Runs the new-best page: the score counts up while a copy of the chosen hero moves from a start
 * point to a show point. CallStart must run at each opening; it replaces the hero left by the last
 * one and notes the frame, which Update uses to refuse keys pressed in that same frame. A tap or
 * key then leads to the box page, the achievement page or the menu, whichever can be opened first.
 */
#include "frontend/page_high_score.h"

#include "core/effect_up_score.h"
#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/page_main_game.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/blob_shadow.h"
#include "platform/ui/text.h"
#include "runner/hero_controller.h"
#include "runner/type_ani_run.h"

namespace rl {
namespace {

// Returns the target itself once it is within one step, so the hero stops exactly there: with 5
// units to go and a step of 2, the third call lands on it.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float step) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= step || len == 0.0f) return to;
    return from + d / len * step;
}


}  // namespace

void PageHighScore::ChangeAllLanguage() {
    DialogHelpers::SetText(textTitleHighScore.get(), "otherNewHighScore");
    DialogHelpers::SetText(textTapToContinue.get(), "otherTapContinue");
}

void PageHighScore::CallStart() {
    startedFrame_ = Time::frameCount();
    ChangeAllLanguage();
    if (Text* score = textHighScore.get()) {
        EffectUpScore* count = score->gameObject()->GetComponent<EffectUpScore>();
        if (!count) count = score->gameObject()->AddComponent<EffectUpScore>();
        count->StartEffect(Modules::totalScore);
    }
    // The blob shadow is an object of its own, so it is destroyed separately, and first, while the
    // hero that refers to it can still be asked.
    if (GameObject* old = myHero.get()) {
        if (HeroController* hero = old->GetComponent<HeroController>())
            if (BlobShadow* shadow = hero->myShadow.get()) Destroy(shadow->gameObject());
        Destroy(old);
        myHero = nullptr;
    }
    HeroController* templ = Modules::FindHeroTemplate(Modules::codeHeroUse);
    // Without a template the page works with no hero, since Update skips an empty myHero.
    if (!templ) return;
    GameObject* copy = Instantiate(templ->gameObject(), Modules::containHighScore.get());
    copy->transform().SetPosition(pointBeginHero);
    copy->transform().SetLocalEulerAngles(angleBeginHero);
    copy->SetActive(true);
    myHero = copy;
    if (HeroController* hero = copy->GetComponent<HeroController>()) {
        hero->SetupShowMenu(1);
        hero->CallAniMenu(hero->GetClipOfKind(TypeAniRun::runNormal), 1.0f, true);
    }
}

void PageHighScore::Update() {
    if (GameObject* hero = myHero.get())
        hero->transform().SetPosition(
            MoveTowards(hero->transform().position(), pointShowHero, speedMove * Time::deltaTime()));
    // The back key, Enter or space (a pad's B or A) are the tap.
    const bool key = Input::GetKeyDown(KeyCode::Escape) || Input::GetConfirmKeyDown();
    if (Time::frameCount() != startedFrame_ && key) TapToContinue();
}

void PageHighScore::TapToContinue() {
    DialogHelpers::PlayButtonSound();
    LeavePage();
}

void PageHighScore::LeavePage() {
    GameObject* page = Modules::containHighScore.get();
    bool opened = false;
    // A waiting mystery box comes first; the name stored here tells the box page where to go
    // afterwards.
    if (Modules::totalMysteryBox >= 1) {
        Modules::nextPageOpenBox = "ShowAchievement";
        opened = Modules::OpenPage(Modules::containOpenBox);
    }
    if (!opened) opened = Modules::OpenPage(Modules::containAchievement);
    // Hidden after the next page has been tried, and also when none opened, because the menu is
    // shown next.
    if (page) page->SetActive(false);
    if (opened) return;
    // Neither later result page is in the scene: straight back to the menu.
    if (GameObject* main = Modules::containMainGame.get()) main->SetActive(true);
    if (PageMainGame* mainPage = PageMainGame::Find()) mainPage->ResetGame();
}

void PageHighScore::RemapRefs(const RefRemapper& r) {
    r(textHighScore), r(textTitleHighScore), r(textTapToContinue), r(myHero);
}

void PageHighScore::RegisterOperations() {
    OperationRegistry::Register<PageHighScore>("CallStart", &PageHighScore::CallStart);
    OperationRegistry::Register<PageHighScore>("ChangeAllLanguage", &PageHighScore::ChangeAllLanguage);
}

}  // namespace rl
