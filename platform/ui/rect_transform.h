#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of itself), a size delta and an anchored position, both in canvas units.
// Scale and rotation come from the object's Transform (only their on-screen 2D part is used).
// Layout writes the resulting pivot position into Transform::localPosition (x, y), so set
// anchoredPosition rather than localPosition on UI elements.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

namespace rl {

class Canvas;

class RectTransform : public Behaviour<RectTransform> {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};
    // When above 0, the widest this element gets: a wider result narrows about the middle of
    // where it would stand (a list stretched across a portrait screen stays readable in landscape).
    float maxWidth = 0.0f;
    // A visual scale on top of the Transform's (the pressed look of buttons); not saved, not copied.
    float pressScale = 1.0f;

    // The rectangle relative to the pivot, in this element's units (before its scale and rotation).
    UiRect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // This element's units to canvas units (through every parent up to the canvas).
    glm::mat3 canvasMatrix() const;
    // This element's units to screen pixels (origin bottom-left).
    glm::mat3 screenMatrix() const;
    // Bounds of the four corners, in canvas units and in screen pixels.
    UiRect canvasRect() const;
    UiRect screenRect() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    // The canvas at the root of this element's tree, or null when it is not under one.
    Canvas* rootCanvas() const;

    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent, keeping the given insets (canvas units) from its edges.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // Anchors, pivot and position in one call: a fixed-size element placed relative to one anchor point.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint = glm::vec2(0.5f));
    // Sets the width or height whatever the anchors are.
    void SetWidth(float width);
    void SetHeight(float height);

    // The pivot position (in the parent's units) and the own rectangle, given the parent's rectangle.
    void Resolve(const UiRect& parentRect, glm::vec2& pivotPosition, UiRect& ownRect) const;
    // Parent units to this element's units, given its pivot position.
    glm::mat3 LocalMatrix(glm::vec2 pivotPosition) const;
    // The rectangle and matrix a child of `object` sees (a plain object passes its parent's on).
    static void ParentSpace(const GameObject* object, UiRect& rect, glm::mat3& toCanvas);
};

// 2D affine helpers for UI matrices.
inline glm::vec2 UiTransformPoint(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }
UiRect UiTransformRect(const glm::mat3& m, const UiRect& r);

}  // namespace rl
