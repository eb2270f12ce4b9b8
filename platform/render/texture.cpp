/*
 * Allocates a texture's zeroed pixels and, on destruction, hands an uploaded GPU copy to the
 * release hook.
 */
#include "platform/render/texture.h"

namespace rl {

void (*Texture::releaseHook)(uint32_t) = nullptr;

// A width or height below 1 becomes 1, so the buffer starts with at least one pixel.
Texture::Texture(int width, int height, Format format)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), format_(format) {
    pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
}

Texture::~Texture() {
    if (gpuHandle && releaseHook) releaseHook(gpuHandle);
}

}  // namespace rl
