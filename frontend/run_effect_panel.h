#pragma once
// A panel that opens itself when created and goes after timeRun seconds; CallClose closes it (the
// curtain before a scene switch).
#include "platform/core/component.h"

namespace rl {

class RunEffectPanel : public Behaviour<RunEffectPanel> {
public:
    bool startOpen = true;
    float timeRun = 1.1f;

    void CallClose();
    void Start() override;
    static void RegisterOperations();
};

}  // namespace rl
