/*
 * Puts a fresh copy of the number template under the dialog, sets its place, start value and
 * owner, and then shows it.
 */
#include "frontend/message_time_count.h"

#include "frontend/dialog_helpers.h"
#include "frontend/update_count_time.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rl {

void MessageTimeCount::StartCount() {
    DialogHelpers::SetText(textStartIn.get(), "playStartIn");
    GameObject* templ = effectTimeShow.get();
    // Without a template the label is still set, but no number appears and no count begins.
    if (!templ) return;
    GameObject* number = Instantiate(templ, gameObject());
    if (RectTransform* rt = number->GetComponent<RectTransform>()) rt->anchoredPosition = glm::vec2(pointShow);
    number->transform().localPosition = pointShow;
    UpdateCountTime* count = number->GetComponent<UpdateCountTime>();
    if (!count) count = number->AddComponent<UpdateCountTime>();
    count->parentMe = gameObject();
    count->timeBegin = numberBegin;
    // Comes last, so a copy of an inactive template wakes with parentMe and timeBegin already set.
    number->SetActive(true);
}

}  // namespace rl
