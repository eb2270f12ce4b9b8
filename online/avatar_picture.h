#pragma once
// Downloading a player's picture into an image element: the rows of the score tables and the
// opponent shown in a run. Only http and https addresses are fetched (the HTTP client refuses any
// other); "Null" means no picture. On failure the element keeps what it showed.
#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

namespace rl {

class Image;

class AvatarPicture {
public:
    // The part of a picture an avatar shows: its lower-left corner, at most 128 × 128 pixels.
    static Sprite AvatarSprite(const TexturePtr& picture);
    // GET of the address; when a picture arrived and `target` still exists it shows AvatarSprite of
    // it, and onPicture (when given) receives the picture (a leaderboard's slot for the row).
    // The request is released in every case.
    static Routine Load(std::string url, Handle<Image> target, std::function<void(TexturePtr)> onPicture = {});
};

}  // namespace rl
