/*
 * Builds a three-state controller whose tweens set a panel's scale and a CanvasGroup's alpha, and
 * fits a dialog object with the components that run it. Close has no next state: its last event
 * names the operation that ends the dialog, so Make sees to it that some component offers that
 * operation before it installs the controller.
 */
#include "platform/animation/dialog_animator.h"

#include <algorithm>

#include "platform/animation/dialog_deactivator.h"
#include "platform/animation/ease.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace rl {
namespace {

void SetLook(GameObject* self, const std::string& panelPath, float scale, float alpha, bool fade) {
    GameObject* panel = panelPath.empty() ? self : self->FindChildPath(panelPath);
    if (panel) panel->transform().localScale = glm::vec3(scale, scale, 1.0f);
    if (fade)
        if (auto* g = self->GetComponent<CanvasGroup>()) g->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace

AnimatorControllerPtr DialogAnimator::Controller(const DialogAnimatorSettings& st) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& idle = c->AddState("Idle");
    idle.length = 0.0f;
    // The settings are captured by value because the controller can outlive the caller's copy.
    idle.tween = [st](GameObject* self, float) { SetLook(self, st.panelPath, 1.0f, 1.0f, st.fade); };

    AnimatorState& open = c->AddState("Open");
    open.length = st.openDuration;
    open.next = "Idle";
    open.tween = [st](GameObject* self, float t) {
        // With the default settings, t = 0.5 gives OutBack 1.25 and s = 0.8 + 0.2 * 1.25 = 1.05; t
        // = 0 gives 0.8 and t = 1 gives 1.
        const float s = st.fromScale + (1.0f - st.fromScale) * Ease::OutBack(t, st.overshoot);
        SetLook(self, st.panelPath, s, Ease::OutQuad(Ease::Clamp01(t / 0.6f)), st.fade);
    };
    open.Event(0.0f, "PlayAudioShow");

    AnimatorState& close = c->AddState("Close");
    close.length = st.closeDuration;
    close.tween = [st](GameObject* self, float t) {
        // With the default settings, t = 0.5 gives scale 0.97 and alpha 0.75.
        const float s = 1.0f + (st.closeScale - 1.0f) * Ease::InQuad(t);
        SetLook(self, st.panelPath, s, 1.0f - Ease::InQuad(t), st.fade);
    };
    close.Event(st.closeDuration, "DeactiveBox");
    close.finishAfterHidden = true;

    c->AddAnyStateTransition("TriOpen", "Open");
    c->AddAnyStateTransition("TriClose", "Close");
    return c;
}

Animator* DialogAnimator::Make(GameObject* dialog, const DialogAnimatorSettings& settings) {
    if (!dialog) return nullptr;
    if (settings.fade && !dialog->GetComponent<CanvasGroup>()) dialog->AddComponent<CanvasGroup>();
    DialogDeactivator::RegisterOperations();
    // Invoke runs every enabled provider on the object, so a deactivator is added just when there
    // is none yet; calling Make again adds no second one.
    if (!OperationRegistry::Has(dialog, "DeactiveBox")) dialog->AddComponent<DialogDeactivator>();
    Animator* a = dialog->GetComponent<Animator>();
    if (!a) a = dialog->AddComponent<Animator>();
    a->updateMode = Animator::UpdateMode::UnscaledTime;
    a->SetController(Controller(settings));
    return a;
}

}  // namespace rl
