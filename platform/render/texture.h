#pragma once
// A picture in memory that the renderer uploads on first use and again whenever `version` changes.
// Owned through std::shared_ptr; the GPU copy lives as long as the Texture.
#include <cstdint>
#include <memory>
#include <vector>

namespace rl {

class Texture {
public:
    enum class Format { RGBA8, R8 };  // R8: coverage only (glyph atlas), drawn as white with alpha

    Texture(int width, int height, Format format);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::RGBA8 ? 4 : 1; }
    std::vector<uint8_t>& pixels() { return pixels_; }  // rows top first
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Call after changing pixels so the renderer uploads them again.
    void MarkDirty() { ++version_; }
    uint64_t version() const { return version_; }
    bool linearFilter = true;

    // Renderer-owned GPU state (0: not uploaded). The renderer frees it through the release hook.
    uint32_t gpuHandle = 0;
    uint64_t gpuVersion = 0;
    static void (*releaseHook)(uint32_t handle);

private:
    int width_, height_;
    Format format_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace rl
