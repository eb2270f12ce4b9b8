#pragma once
// Shown when the keys do not pay for a revival: apply tries again, cancel ends the run.
#include "platform/core/component.h"

namespace rl {

class MessageBuyKeys : public Behaviour<MessageBuyKeys> {
public:
    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();
    static void RegisterOperations();
};

}  // namespace rl
