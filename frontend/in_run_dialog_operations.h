#pragma once
// Registers the named operations of the dialogs and the new-best page (animation events, the
// main page's OpenDialog and the lifecycle's OpenResultPage call them by name). Repeatable.
namespace rl {

class InRunDialogOperations {
public:
    static void Register();
};

}  // namespace rl
