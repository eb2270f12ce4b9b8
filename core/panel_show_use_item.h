#pragma once
// One power-up timer bar in the HUD column: counts its drawn duration in physics steps (so it
// stands still with the game clock), shows the time left in its "RunTime" fill, closes itself when
// the time is up and then ends the power-up and lets the bars above it in its column move down.
#include <glm/glm.hpp>

#include "core/type_items.h"
#include "platform/core/component.h"
#include "platform/ui/image.h"

namespace rl {

class PanelShowUseItem : public Behaviour<PanelShowUseItem> {
public:
    int numberSlot = 0;                   // even: left column, odd: right column
    TypeItems codeItemNow = TypeItems::coin;
    glm::vec2 timeUseItem{0.0f, 0.0f};    // duration range, seconds
    int totalTime = 0;                    // drawn duration, physics steps
    int runTimeCool = 0;                  // steps elapsed
    Handle<Image> imgProgressBar;         // child "RunTime"
    bool handleContent = true;            // end the power-up when the bar closes

    // Seconds after "TriClose" until the bar is removed.
    static constexpr float kCloseDelay = 0.3f;
    // Where a slot sits in containMesItems (x by column, 60 units per row).
    static glm::vec2 SlotPosition(int slot);

    // Draws a new duration from `newTime` (whole seconds, both ends included) and starts counting anew.
    void ResetTime(glm::vec2 newTime);
    // Makes the bar expire at the next step; `handleContentInput` false leaves the power-up running.
    void RemovePanel(bool handleContentInput = true);
    // Whether the bar has closed and waits to be removed.
    bool closing() const { return closing_; }

    void Start() override;
    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override { r(imgProgressBar); }

private:
    void Close();
    void Finish();
    void PushDown();
    bool closing_ = false;
    bool started_ = false;
};

}  // namespace rl
