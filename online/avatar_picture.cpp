/*
 * Polls a picture request inside a routine, then gives the texture to the callback and a cropped
 * sprite of it to the image.
 */
#include "online/avatar_picture.h"

#include <algorithm>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/net/http_request.h"
#include "platform/ui/image.h"
#include "server/protocol.h"

namespace rl {

Sprite AvatarPicture::AvatarSprite(const TexturePtr& picture) {
    Sprite sprite = Sprite::FromTexture(picture);
    if (!picture) return sprite;
    // A 300 by 200 picture gives a 128 by 128 rectangle starting at row 72.
    const float w = static_cast<float>(std::min(picture->width(), 128));
    const float h = static_cast<float>(std::min(picture->height(), 128));
    // Sprite rectangles count rows from the top; the corner is the bottom one.
    sprite.rect = glm::vec4(0.0f, static_cast<float>(picture->height()) - h, w, h);
    return sprite;
}

Routine AvatarPicture::Load(std::string url, Handle<Image> target, std::function<void(TexturePtr)> onPicture) {
    if (url.empty() || url == protocol::kNullValue) co_return;
    std::shared_ptr<HttpRequest> request = HttpRequest::GetPicture(std::move(url));
    while (!request->isDone()) co_await WaitForSeconds{0.1f};
    TexturePtr picture = request->error().empty() ? request->texture() : nullptr;
    request.reset();
    if (!picture) co_return;
    // Looked up only after the wait, since the image may have been destroyed meanwhile; then the
    // callback is not run either.
    Image* image = target.get();
    if (!image) co_return;
    if (onPicture) onPicture(picture);
    image->SetSprite(AvatarSprite(picture));
}

}  // namespace rl
