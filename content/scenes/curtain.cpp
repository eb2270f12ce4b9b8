/*
 * Builds the two curtain halves and the animators that move them. Both builders take their halves
 * from one shared helper, and every movement goes through Place, which turns a closed fraction
 * into opposite vertical offsets. The closing curtain rests in its open state until its trigger
 * arrives; the opening one starts moving with its first state, and its whole canvas is scheduled
 * for destruction.
 */
#include "content/scenes/curtain.h"

#include <memory>

#include "content/scenes/scene_tuning.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace rl::content::scenes {
namespace {

// Taller than half of any portrait canvas, so an open curtain half is out of sight.
constexpr float kCurtainTravel = 640.0f;
constexpr float kCurtainOpenTime = 0.45f;
constexpr int kCurtainOrder = 1000;  // over every canvas of the main scene

float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

// Both halves `closed` of the way shut (0 open, 1 shut).
void Place(GameObject* self, float closed) {
    // At 0 closed each half is pushed 640 units outwards, at 0.25 it is 480 away, and at 1 the
    // offset is 0 and the halves meet.
    const float offset = kCurtainTravel * (1.0f - closed);
    if (GameObject* t = self->FindChildPath("CurtainTop")) t->GetComponent<RectTransform>()->anchoredPosition.y = offset;
    if (GameObject* b = self->FindChildPath("CurtainBottom"))
        b->GetComponent<RectTransform>()->anchoredPosition.y = -offset;
}

GameObject* Halves(GameObject* parent, float closed) {
    RectTransform* panel = UiBuilder::AddElement("EffectPanel", parent, {10.0f, 10.0f});
    panel->Stretch();
    GameObject* curtain = panel->gameObject();
    for (int i = 0; i < 2; ++i) {
        const bool top = i == 0;
        Image* half = UiBuilder::AddImage(top ? "CurtainTop" : "CurtainBottom", curtain, {10.0f, 10.0f}, kCurtain);
        half->raycastTarget = false;
        RectTransform* rt = half->rectTransform();
        // The anchors split the panel at half its height and the zero size delta adds nothing, so
        // each half fills its part on any canvas size.
        rt->SetAnchors({0.0f, top ? 0.5f : 0.0f}, {1.0f, top ? 1.0f : 0.5f});
        rt->sizeDelta = {0.0f, 0.0f};
    }
    Place(curtain, closed);
    return curtain;
}

}  // namespace

GameObject* BuildClosingCurtain(GameObject* canvas) {
    GameObject* curtain = Halves(canvas, 0.0f);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState& open = controller->AddState("Open");
    open.tween = [](GameObject* self, float) { Place(self, 0.0f); };
    AnimatorState& close = controller->AddState("Close");
    close.length = kCurtainCloseTime;
    close.tween = [](GameObject* self, float t) { Place(self, EaseInOut(t)); };
    controller->AddAnyStateTransition("TriClose", "Close", 0.0f, false);
    curtain->AddComponent<Animator>()->SetController(controller);
    curtain->SetActive(false);
    return curtain;
}

GameObject* BuildOpeningCurtain() {
    Canvas* canvas = Canvas::Create("CanvasCurtain");
    canvas->sortingOrder = kCurtainOrder;
    GameObject* curtain = Halves(canvas->gameObject(), 1.0f);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState& open = controller->AddState("Opening");
    open.length = kCurtainOpenTime;
    open.tween = [](GameObject* self, float t) { Place(self, 1.0f - EaseInOut(t)); };
    auto* animator = curtain->AddComponent<Animator>();
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    animator->SetController(controller);
    // The extra 0.1 s lets the 0.45 s tween reach its open end before the canvas goes. Callers
    // must not keep the returned pointer beyond that.
    Destroy(canvas->gameObject(), kCurtainOpenTime + 0.1f);
    return canvas->gameObject();
}

}  // namespace rl::content::scenes
