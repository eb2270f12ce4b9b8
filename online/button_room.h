#pragma once
// A room choice button: pressing it sends "ButtonJoinSelect" with nameRoom to networkManagerBox,
// whose components offer that operation (the operation receives the room name).
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class ButtonRoom : public Behaviour<ButtonRoom> {
public:
    std::string nameRoom = "Room1";
    Handle<GameObject> networkManagerBox;

    // The receiving side: a component type T offers "ButtonJoinSelect" by registering fn here.
    template <class T>
    static void RegisterReceiver(std::function<void(T&, const std::string& room)> fn);

    // How many components received the room (0 when there is no receiver).
    int ClickButton();
    // The room being sent while ClickButton runs (what a registered receiver reads).
    static const std::string& pendingRoom();

    void RemapRefs(const RefRemapper& r) override { r(networkManagerBox); }
};

}  // namespace rl

#include "platform/animation/operation_registry.h"

namespace rl {

template <class T>
void ButtonRoom::RegisterReceiver(std::function<void(T&, const std::string& room)> fn) {
    OperationRegistry::Register<T>("ButtonJoinSelect",
                                   std::function<void(T&)>([fn](T& t) { fn(t, ButtonRoom::pendingRoom()); }));
}

}  // namespace rl
