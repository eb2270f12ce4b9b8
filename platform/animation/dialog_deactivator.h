#pragma once
// Offers the operation "DeactiveBox" (switch this object off), which the closing animation of a
// dialog calls at its end. DialogAnimator adds it when nothing on the dialog offers that operation.
#include "platform/core/component.h"

namespace rl {

class DialogDeactivator : public Behaviour<DialogDeactivator> {
public:
    DialogDeactivator();
    void DeactiveBox();
    // Registers "DeactiveBox" with the OperationRegistry (done by the constructor too).
    static void RegisterOperations();
};

}  // namespace rl
