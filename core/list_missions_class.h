#pragma once
// One kind of mission item: its icon (dialog and play screen) and its model on the track.
#include "platform/core/game_object.h"
#include "platform/render/texture.h"

namespace rl {

struct ListMissionsClass {
    TexturePtr icon;
    Handle<GameObject> model;

    ListMissionsClass() = default;
    ListMissionsClass(TexturePtr icon, Handle<GameObject> model) : icon(std::move(icon)), model(model) {}
};

}  // namespace rl
