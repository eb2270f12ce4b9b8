/*
 * Shows timeBegin on a label and lowers it by one on each UpdateValueCount call; the call that
 * brings it to 0 or below sets the time scale back to 1, hides parentMe and destroys this object.
 */
#include "frontend/update_count_time.h"

#include <string>

#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace rl {

void UpdateCountTime::Show() {
    Text* t = myText.get();
    if (!t) t = gameObject()->GetComponentInChildren<Text>();
    if (t) t->SetText(std::to_string(timeBegin));
}

void UpdateCountTime::Start() { Show(); }

void UpdateCountTime::UpdateValueCount() {
    timeBegin -= 1;
    Show();
    // Starting from 3, the calls show 2, 1 and 0, and the third one goes on to the finish below.
    if (timeBegin > 0) return;
    Time::SetTimeScale(1.0f);
    if (GameObject* dialog = parentMe.get()) dialog->SetActive(false);
    Destroy(gameObject());
}

void UpdateCountTime::RegisterOperations() {
    OperationRegistry::Register<UpdateCountTime>("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

}  // namespace rl
