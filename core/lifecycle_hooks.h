#pragma once
// Connects the runner's calls into the run lifecycle (the end of a run when it falls out of the
// world, the head-start lock) to Modules. Static slots: call again after clearing them (tests).
namespace rl {

class LifecycleHooks {
public:
    static void Install();
};

}  // namespace rl
