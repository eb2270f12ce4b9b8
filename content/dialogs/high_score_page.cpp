/*
 * Builds the new-best page as a small 3D stage with a canvas over it, both under one root that
 * starts inactive. The root stands at look::kStage, and the camera, rays and podium are placed
 * relative to it. PageHighScore sits on the camera object and receives the hero's start, stop and
 * facing along with the three texts. A transparent button over the whole canvas passes presses to
 * its TapToContinue.
 */
#include "content/dialogs/high_score_page.h"

#include "content/dialogs/dialog_look.h"
#include "content/dialogs/stage_parts.h"
#include "core/effect_up_score.h"
#include "frontend/dialog_texts.h"
#include "frontend/in_run_dialog_operations.h"
#include "frontend/page_high_score.h"
#include "frontend/page_main_game.h"
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl::content::dialogs {
namespace {

// Stage layout relative to look::kStage: the camera looks along +z at the spot the hero walks to.
constexpr glm::vec3 kCameraOffset{0.0f, 3.2f, -12.0f};
// Both hero points are offsets; BuildHighScorePage adds look::kStage to them.
constexpr glm::vec3 kHeroStart{-7.0f, 0.0f, 0.0f};
constexpr glm::vec3 kHeroStop{0.0f, 0.0f, 0.0f};
constexpr float kHeroTurn = 140.0f;  // facing the camera, turned a little towards where it walks
constexpr int kCanvasOrder = 20;     // above the run's HUD

constexpr int kRays = 18;
constexpr float kRayRadius = 60.0f;
constexpr float kBurstDistance = 14.0f;  // behind the spot the hero stops at
constexpr float kPodiumRadius = 1.9f;

// Local to this file, as is Label below. Both share their names with functions in dialog_parts.h,
// and including that header here would make the calls ambiguous.
RectTransform* Rt(Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

// Sets its own rim width of 2.5 units, and the text takes no presses, so it cannot get in the way
// of the whole-screen button.
Text* Label(GameObject* parent, const char* name, const std::string& text, float size, glm::vec4 color, glm::vec2 box) {
    Text* t = UiBuilder::AddLabel(name, parent, text, size, box, color);
    Outline* o = t->gameObject()->AddComponent<Outline>();
    o->effectColor = look::kRim;
    o->effectDistance = {2.5f, 2.5f};
    t->raycastTarget = false;
    return t;
}

}  // namespace

GameObject* BuildHighScorePage(PageMainGame* page) {
    InRunDialogOperations::Register();
    GameObject* root = GameObject::Create("ContainHighScore");
    root->transform().localPosition = look::kStage;
    GameObject* camObj = GameObject::Create("MainCamera", root);
    camObj->transform().localPosition = kCameraOffset;
    camObj->transform().SetLocalEulerAngles({4.0f, 0.0f, 0.0f});
    AddStageCamera(camObj, look::kStageSky, 40.0f);
    // Light rays fanning out behind the hero, in a warm tone over the stage colour.
    AddRayFan(root, "Sunburst", {0.0f, 2.2f, kBurstDistance}, kRays, kRayRadius, {1.0f, 0.71f, 0.42f, 1.0f});
    AddPodium(root, kPodiumRadius);

    auto* hs = camObj->AddComponent<PageHighScore>();
    // These are scene positions, not offsets from the root: the hero starts at (-7, 400, -2000)
    // and stops at (0, 400, -2000). Moving the stage through look::kStage moves the root and both
    // points together.
    hs->pointBeginHero = look::kStage + kHeroStart;
    hs->pointShowHero = look::kStage + kHeroStop;
    hs->angleBeginHero = {0.0f, kHeroTurn, 0.0f};

    Canvas* canvas = Canvas::Create("CanvasHighScore", root);
    canvas->sortingOrder = kCanvasOrder;
    GameObject* c = canvas->gameObject();
    Image* ribbon = UiBuilder::AddPanel("Ribbon", c, {420.0f, 84.0f}, {0.9f, 0.2f, 0.32f, 1.0f}, 24.0f);
    // Hangs 110 units below the top edge and is 84 high, so it ends at 194. The score starts at
    // 210, which leaves a gap of 16; change these numbers together.
    Rt(ribbon)->Place({0.5f, 1.0f}, {0.0f, -110.0f}, {420.0f, 84.0f}, {0.5f, 1.0f});
    ribbon->raycastTarget = false;
    Text* title = Label(ribbon->gameObject(), "TextTitleHighScore", DialogTexts::Get("otherNewHighScore"), 40.0f,
                        look::kWhite, {400.0f, 84.0f});
    Rt(title)->Stretch(24.0f, 0.0f, 24.0f, 0.0f);  // clear of the ribbon's rounded ends
    title->wrap = false;
    // The ramp colours the digits first, so the outline drawn around them stays dark.
    Text* score = UiBuilder::AddLabel("TextHighScore", c, "0", 64.0f, {440.0f, 90.0f}, look::kWhite);
    score->raycastTarget = false;
    Rt(score)->Place({0.5f, 1.0f}, {0.0f, -210.0f}, {440.0f, 90.0f}, {0.5f, 1.0f});
    score->gameObject()->AddComponent<Gradient>()->SetColors({1.0f, 1.0f, 0.8f, 1.0f}, {1.0f, 0.8f, 0.15f, 1.0f});
    Outline* scoreRim = score->gameObject()->AddComponent<Outline>();
    scoreRim->effectColor = look::kRim;
    scoreRim->effectDistance = {3.5f, 3.5f};
    // Has to share an object with the score text, which shows "0" until the counting changes it.
    auto* count = score->gameObject()->AddComponent<EffectUpScore>();
    count->addSizeFont = 14;
    Text* tap = Label(c, "TextTapToContinue", DialogTexts::Get("otherTapContinue"), 28.0f, look::kWhite, {440.0f, 50.0f});
    Rt(tap)->Place({0.5f, 0.0f}, {0.0f, 90.0f}, {400.0f, 50.0f}, {0.5f, 0.0f});  // on the podium's face
    tap->wrap = false;
    // The whole screen continues.
    Image* area = UiBuilder::AddImage("ButTapContinue", c, {480.0f, 800.0f}, glm::vec4(0.0f));
    // The colour has zero alpha, so the image is invisible and serves only as the button's touch
    // area. Stretching lets it cover screens of other shapes than 480 by 800.
    Rt(area)->Stretch();
    Button* b = area->gameObject()->AddComponent<Button>();
    // A scale of 1 keeps the area at full size while it is held down.
    b->pressedScale = 1.0f;
    b->keyFocusable = false;
    // The listener's target lives under the same root as the button, so the two exist and vanish
    // together.
    b->onClick.AddListener(hs, &PageHighScore::TapToContinue);

    hs->textHighScore = score;
    hs->textTitleHighScore = title;
    hs->textTapToContinue = tap;
    // Hidden only after everything is wired, and whether or not a page was given.
    root->SetActive(false);
    if (page) page->containHighScore = root;
    return root;
}

}  // namespace rl::content::dialogs
