#pragma once
// A picture (or plain colour) filling its rectangle: simple, nine-sliced (rounded panels of any size
// from a small generated texture) or filled to `fillAmount` horizontally, vertically or radially
// (timer bars, cooldown rings).
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace rl {

class Image : public Behaviour<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top;
    // Radial360 0 bottom / 1 right / 2 top / 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1, kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    Sprite sprite;  // empty: plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;  // 0..1
    bool preserveAspect = false;  // Simple and Filled: fit the sprite's shape inside the rectangle
    bool fillCenter = true;       // Sliced: draw the middle

    void SetSprite(Sprite s) { sprite = std::move(s); }
    void SetFillAmount(float amount);
    // Sets the size to the sprite's (non-stretched anchors).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) override;

private:
    UiRect DrawRect(const UiRect& rect) const;
    void AddSimple(UiMesh& mesh, const UiRect& r, const glm::vec4& color) const;
    void AddSliced(UiMesh& mesh, const UiRect& r, const glm::vec4& color) const;
    void AddFilled(UiMesh& mesh, const UiRect& r, const glm::vec4& color) const;
};

}  // namespace rl
