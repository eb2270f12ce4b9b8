/*
 * Looks up the RectTransform afresh on each call; Awake adds a missing one and calls
 * UiSystem::Get().
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace rl {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
    UiSystem::Get();
}

}  // namespace rl
