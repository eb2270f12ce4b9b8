/*
 * A tap enters ClickButton, which checks the game status, the item code and the tutorial state,
 * and then UseOne, which spends one unit, saves the count and starts the effect on the hero.
 * LateUpdate runs beside this path and rewrites the number whenever the stock in Modules differs
 * from the last value it wrote. Ending the tutorial is split in two: the state is saved at the
 * tap, and RemoveGuide hides the panel later through a timer.
 */
#include "progression/button_item_buy.h"

#include <string>

#include "core/modules.h"
#include "frontend/dialog_texts.h"
#include "frontend/page_main_game.h"
#include "platform/animation/animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_push_body.h"
#include "runner/hero_controller.h"

namespace rl {
namespace {

constexpr float kRemoveGuideDelay = 1.0f;
const glm::vec2 kPushDown{1.0f, -7000.0f};

void SetNumber(GameObject* button, int count) {
    if (GameObject* g = Modules::FindChildObject(button, "Number"))
        if (Text* t = g->GetComponent<Text>()) t->SetText(std::to_string(count));
}

}  // namespace

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    if (codeItem == "headStart") {
        if (!Modules::allowUseHoverbike) return;
        if (Modules::gameGuide == "YES") {
            // At another tutorial step the tap is dropped before anything is spent, so the step
            // counter can move from 5 to 6 here and nowhere else in this class.
            if (Modules::stepGuide != 5) return;
            Modules::stepGuide += 1;
            if (GameObject* guide = Modules::panelGameGuide.get()) {
                if (GameObject* g = Modules::FindChildObject(guide, "TextGuide"))
                    if (Text* t = g->GetComponent<Text>())
                        t->SetText(DialogTexts::Get("playBeginMove", Modules::indexLanguage));
                if (GameObject* g = Modules::FindChildObject(guide, "IconItemBuy"))
                    if (Image* img = g->GetComponent<Image>()) img->SetEnabled(false);
            }
            // The tutorial is marked done and saved before the item is used, even if UseOne then
            // finds no head start to spend. The panel stays up with its new text until the timer
            // fires.
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            Invoke("RemoveGuide", kRemoveGuideDelay, [this] { RemoveGuide(); });
        }
        UseOne(Modules::totalHeadStart, &Modules::SaveHeadStart, TypeItems::hoverbike);
    } else if (codeItem == "scoreBooster") {
        if (Modules::gameGuide == "YES") return;
        UseOne(Modules::totalScoreBooster, &Modules::SaveScoreBooster, TypeItems::scoreBooster);
    }
}

// The total is a reference to the counter in Modules, so the decrement must come before save(),
// which takes no argument. With one left, the count goes to 0, is saved and shown, the effect
// runs, and then the button closes.
void ButtonItemBuy::UseOne(int& total, void (*save)(), TypeItems kind) {
    if (total < 1) return;
    total -= 1;
    save();
    SetNumber(gameObject(), total);
    if (GameObject* runner = Modules::mainCharacter.get())
        if (HeroController* hero = runner->GetComponent<HeroController>())
            hero->RunFunctionItem(kind, runner->transform().position().x, true);
    if (total < 1) {
        SetNumber(gameObject(), 0);
        if (Animator* a = gameObject()->GetComponent<Animator>()) a->SetTrigger("TriClose");
    }
}

void ButtonItemBuy::LateUpdate() {
    const int total = codeItem == "headStart"      ? Modules::totalHeadStart
                      : codeItem == "scoreBooster" ? Modules::totalScoreBooster
                                                   : -1;
    // An unknown code gives -1 and leaves the label alone. Since shown_ starts at -1 too, the
    // first pass with a valid code writes the number even when the stock is 0.
    if (total < 0 || total == shown_) return;
    shown_ = total;
    SetNumber(gameObject(), total);
}

void ButtonItemBuy::AddForeDown() {
    GameObject* container = Modules::containButtonBuy.get();
    if (!container) return;
    // The loop does not stop at the first match: every button in the container with this code gets
    // the push.
    for (size_t i = 0; i < container->childCount(); ++i) {
        GameObject* button = container->child(i);
        const ButtonItemBuy* item = button->GetComponent<ButtonItemBuy>();
        if (!item || item->codeItem != codeItem) continue;
        UiPushBody* body = button->GetComponent<UiPushBody>();
        if (!body) {
            // Free flight: no spring back and no drag, so the push carries it off the screen.
            body = button->AddComponent<UiPushBody>();
            body->useTarget = false;
            body->damping = 0.0f;
        }
        body->AddForce(kPushDown);
    }
}

void ButtonItemBuy::RemoveGuide() {
    if (GameObject* guide = Modules::panelGameGuide.get()) guide->SetActive(false);
    if (PageMainGame* page = PageMainGame::Find()) page->ShowMissionsChallenge();
}

void ButtonItemBuy::RegisterOperations() {
    OperationRegistry::Register<ButtonItemBuy>("ClickButton", &ButtonItemBuy::ClickButton);
    OperationRegistry::Register<ButtonItemBuy>("AddForeDown", &ButtonItemBuy::AddForeDown);
    OperationRegistry::Register<ButtonItemBuy>("RemoveGuide", &ButtonItemBuy::RemoveGuide);
}

}  // namespace rl
