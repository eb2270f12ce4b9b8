#pragma once
// One countdown number: its animation calls UpdateValueCount once per number (on real time); at 0
// the game clock runs again, the countdown dialog hides and the number goes.
#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class UpdateCountTime : public Behaviour<UpdateCountTime> {
public:
    Handle<GameObject> parentMe;  // the countdown dialog
    int timeBegin = 3;
    Handle<Text> myText;          // its own label when empty

    void UpdateValueCount();
    void Start() override;
    void RemapRefs(const RefRemapper& r) override { r(myText); }
    static void RegisterOperations();

private:
    void Show();
};

}  // namespace rl
