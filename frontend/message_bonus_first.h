#pragma once
// The one-time first-crash bonus dialog; closing it ends the run.
#include "platform/core/component.h"

namespace rl {

class MessageBonusFirst : public Behaviour<MessageBonusFirst> {
public:
    void ButtonCloseBox();
};

}  // namespace rl
