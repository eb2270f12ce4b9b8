#include "content/content.h"

#include "platform/core/world.h"

namespace rl::content {

void RegisterScenes() {
    World& w = World::Get();
    w.RegisterScene("Loading", [] {
        GameObject* root = GameObject::Create("LoadingScene");
        GameObject::Create("MainCamera", root);
    });
}

std::string FirstScene() { return "Loading"; }

}  // namespace rl::content
