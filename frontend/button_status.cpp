#include "frontend/button_status.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {

void ButtonStatus::SetLook(bool enabled) {
    if (Button* b = gameObject()->GetComponent<Button>()) b->SetInteractable(enabled);
    if (Image* back = myBackground.get()) {
        back->color = enabled ? enableColorBackground : disableColorBackground;
        // The colours are the disabled look; the button's own tint would darken it twice.
        back->tint = glm::vec4(1.0f);
    }
    const glm::vec4 front = enabled ? enableColorText : disableColorText;
    if (Text* t = myText.get()) t->color = front;
    if (Image* icon = myIcon.get()) icon->color = front;
}

void ButtonStatus::Enable() { SetLook(true); }
void ButtonStatus::Disable() { SetLook(false); }

}  // namespace rl
