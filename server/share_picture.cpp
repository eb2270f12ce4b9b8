/*
 * Produces the bytes of a PNG, either read from a file or computed pixel by pixel. Load prefers
 * the file and falls back to Draw. Draw averages several calls of Shade for each pixel, then has
 * stb encode the RGB buffer into a string through AppendBytes. Shade works in unit coordinates, so
 * the scene is the same at any size.
 */
#include "server/share_picture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace rl::server {
namespace {

struct Colour {
    float r, g, b;
};

// The clamp lets callers pass a `t` outside 0 to 1 and get one of the end colours; the sun and the
// coin in Shade rely on it.
Colour Mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The scene at a point of the unit square, y down.
Colour Shade(float x, float y) {
    constexpr float kHorizon = 0.42f;
    constexpr Colour kSkyTop{0.10f, 0.16f, 0.45f}, kSkyLow{0.98f, 0.55f, 0.25f};
    constexpr Colour kGround{0.20f, 0.45f, 0.22f}, kTrack{0.33f, 0.30f, 0.32f};
    constexpr Colour kRail{0.85f, 0.85f, 0.88f}, kSun{1.0f, 0.86f, 0.45f};
    constexpr Colour kCoin{1.0f, 0.78f, 0.12f}, kCoinRim{0.80f, 0.50f, 0.05f};

    Colour c;
    if (y < kHorizon) {
        c = Mix(kSkyTop, kSkyLow, y / kHorizon);
        float sun = std::hypot(x - 0.5f, y - kHorizon);
        // Solid up to radius 0.13, then fading into the sky until 0.16. Only the upper half shows,
        // because this branch ends at the horizon.
        if (sun < 0.16f) c = Mix(kSun, c, (sun - 0.13f) / 0.03f);
    } else {
        // Depth runs from 0 at the horizon to 1 at the bottom edge; the track narrows with it.
        float depth = (y - kHorizon) / (1.0f - kHorizon);
        // Half the track's width: 0.02 at the horizon, 0.48 at the bottom edge.
        float half = 0.02f + 0.46f * depth;
        float across = (x - 0.5f) / half;  // -1..1 on the track
        c = Mix(kGround, Mix(kGround, kSkyLow, 0.2f), 1.0f - depth);
        if (std::abs(across) <= 1.0f) {
            c = kTrack;
            // Sleepers every so often in perspective, and two lane dividers.
            float z = 1.0f / (depth + 0.05f);
            // `z` falls from 20 at the horizon to about 0.95 at the bottom, so the stripes crowd
            // together in the distance. Rails come later and cover them.
            if (std::fmod(z * 3.0f, 1.0f) < 0.18f) c = Mix(kTrack, Colour{0.45f, 0.33f, 0.22f}, 0.8f);
            for (float lane : {-1.0f / 3.0f, 1.0f / 3.0f})
                if (std::abs(across - lane) < 0.035f) c = kRail;
            if (std::abs(std::abs(across) - 1.0f) < 0.04f) c = kRail;
        }
    }
    float coin = std::hypot(x - 0.5f, y - 0.66f);
    // Drawn last, over the track. The face brightens towards its top; below the centre the factor
    // is negative and the clamp leaves plain kCoin.
    if (coin < 0.15f) c = coin < 0.11f ? Mix(kCoin, Colour{1, 1, 0.8f}, (0.66f - y) * 3.0f) : kCoinRim;
    if (coin < 0.06f && std::abs(x - 0.5f) < 0.018f) c = kCoinRim;
    return c;
}

// Copies the bytes, since stb frees its buffer after the call.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string SharePicture::Draw(int size) {
    constexpr int kSamples = 4;  // per axis, for smooth edges
    std::vector<unsigned char> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 3);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    Colour c = Shade((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size),
                                     (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size));
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            auto* out = &pixels[(static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 3];
            // Averages the 16 samples and scales to 0..255 in one factor: a channel at 1.0 in each
            // sample sums to 16 and gives 255.
            constexpr float kScale = 255.0f / (kSamples * kSamples);
            out[0] = static_cast<unsigned char>(std::lround(std::clamp(sum.r * kScale, 0.0f, 255.0f)));
            out[1] = static_cast<unsigned char>(std::lround(std::clamp(sum.g * kScale, 0.0f, 255.0f)));
            out[2] = static_cast<unsigned char>(std::lround(std::clamp(sum.b * kScale, 0.0f, 255.0f)));
        }
    }
    std::string png;
    stbi_write_png_to_func(AppendBytes, &png, size, size, 3, pixels.data(), size * 3);
    return png;
}

std::string SharePicture::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (file) {
        std::ostringstream bytes;
        bytes << file.rdbuf();
        // An empty file counts as absent, so the drawn picture is used.
        if (!bytes.str().empty()) return bytes.str();
    }
    return Draw();
}

}  // namespace rl::server
