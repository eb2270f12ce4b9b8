#include "online/button_room.h"

namespace rl {
namespace {

std::string& Pending() {
    static std::string room;
    return room;
}

}  // namespace

const std::string& ButtonRoom::pendingRoom() { return Pending(); }

int ButtonRoom::ClickButton() {
    GameObject* target = networkManagerBox.get();
    if (!target) return 0;
    // Operations take no arguments, so the name waits here for the one call it is sent with.
    Pending() = nameRoom;
    const int received = OperationRegistry::Invoke(target, "ButtonJoinSelect");
    Pending().clear();
    return received;
}

}  // namespace rl
