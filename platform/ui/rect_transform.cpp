/*
 * Turns anchors, pivots and sizes into rectangles and matrices. Nothing is cached: a query climbs
 * to the canvas through ParentSpace, then applies Resolve and LocalMatrix level by level on the
 * way back, so a changed anchor shows in the next call. Screen results add the root canvas's scale
 * factor to the canvas matrix.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace rl {

// Rotation or a flip can make any corner the outermost one, so all four go into the bounds.
UiRect UiTransformRect(const glm::mat3& m, const UiRect& r) {
    const glm::vec2 a = UiTransformPoint(m, r.min()), b = UiTransformPoint(m, {r.x + r.width, r.y});
    const glm::vec2 c = UiTransformPoint(m, r.max()), d = UiTransformPoint(m, {r.x, r.y + r.height});
    return UiRect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

void RectTransform::Resolve(const UiRect& parentRect, glm::vec2& pivotPosition, UiRect& ownRect) const {
    const glm::vec2 lo = parentRect.min() + anchorMin * parentRect.size();
    const glm::vec2 hi = parentRect.min() + anchorMax * parentRect.size();
    // sizeDelta adds to the span between the anchors: anchors 0 and 1 in a 400 wide parent with
    // -20 give 380, while equal anchors give sizeDelta itself.
    glm::vec2 size = hi - lo + sizeDelta;
    pivotPosition = lo + (hi - lo) * pivot + anchoredPosition;
    // With the pivot at the left edge, at x 0, a width of 1000 and a maxWidth of 600, the middle
    // is 500, so the pivot moves to 200 and the element spans 200 to 800.
    if (maxWidth > 0.0f && size.x > maxWidth) {
        // Keep the middle of the wider rectangle where it was.
        const float middle = pivotPosition.x + (0.5f - pivot.x) * size.x;
        size.x = maxWidth;
        pivotPosition.x = middle - (0.5f - pivot.x) * size.x;
    }
    ownRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::mat3 RectTransform::LocalMatrix(glm::vec2 pivotPosition) const {
    const Transform& t = gameObject()->transform();
    // The on-screen part of a 3D rotation: a flip about x or y squashes the element.
    const glm::mat3 r = glm::mat3_cast(t.localRotation);
    const glm::vec2 s = glm::vec2(t.localScale) * pressScale;
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(glm::vec2(r[0]) * s.x, 0.0f);
    m[1] = glm::vec3(glm::vec2(r[1]) * s.y, 0.0f);
    m[2] = glm::vec3(pivotPosition, 1.0f);
    return m;
}

void RectTransform::ParentSpace(const GameObject* object, UiRect& rect, glm::mat3& toCanvas) {
    rect = {};
    toCanvas = glm::mat3(1.0f);
    // Above the topmost object the parent is an empty rectangle, so anchors add nothing to a size
    // there.
    if (!object) return;
    if (const Canvas* c = object->GetComponent<Canvas>(); c && c->isRoot()) {
        const glm::vec2 size = c->size();
        rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        // The canvas rectangle is centred on 0, so half its size is added to put its bottom-left
        // corner at 0, 0 in canvas units.
        toCanvas[2] = glm::vec3(size * 0.5f, 1.0f);
        return;
    }
    if (const RectTransform* rt = object->GetComponent<RectTransform>()) {
        UiRect parentRect;
        glm::mat3 parentMatrix;
        ParentSpace(object->parent(), parentRect, parentMatrix);
        glm::vec2 pivotPos;
        rt->Resolve(parentRect, pivotPos, rect);
        // The parent's matrix stands on the left so that a point passes through the local one
        // first.
        toCanvas = parentMatrix * rt->LocalMatrix(pivotPos);
        return;
    }
    ParentSpace(object->parent(), rect, toCanvas);
}

UiRect RectTransform::rect() const {
    UiRect r;
    glm::mat3 m;
    // A child's parent rectangle is this element's own, so the walk starts at this object and not
    // at its parent.
    ParentSpace(gameObject(), r, m);
    return r;
}

glm::mat3 RectTransform::canvasMatrix() const {
    UiRect r;
    glm::mat3 m;
    ParentSpace(gameObject(), r, m);
    return m;
}

glm::mat3 RectTransform::screenMatrix() const {
    const Canvas* c = rootCanvas();
    const float s = c ? c->scaleFactor() : 1.0f;
    glm::mat3 scale(1.0f);
    scale[0][0] = s;
    scale[1][1] = s;
    return scale * canvasMatrix();
}

UiRect RectTransform::canvasRect() const {
    UiRect r;
    glm::mat3 m;
    ParentSpace(gameObject(), r, m);
    return UiTransformRect(m, r);
}

UiRect RectTransform::screenRect() const { return UiTransformRect(screenMatrix(), rect()); }

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    const glm::mat3 m = screenMatrix();
    // An element scaled to 0 has no inverse. The far-off point falls outside any ordinary
    // rectangle, so it takes no hits.
    if (std::abs(glm::determinant(m)) < 1e-12f) return glm::vec2(1e9f);
    return UiTransformPoint(glm::inverse(m), screen);
}

Canvas* RectTransform::rootCanvas() const {
    // Overwritten at each Canvas on the way up, so the one nearest the root wins over nested ones.
    Canvas* found = nullptr;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    // Insets of 10 left and 30 right in a 400 wide parent give -40, a width of 360; with pivot 0.5
    // the position becomes 5 - 15 = -10.
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot moves with the insets: it sits at the same fraction of the shrunk rectangle.
    anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y};
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::SetWidth(float width) {
    UiRect parentRect;
    glm::mat3 m;
    ParentSpace(gameObject()->parent(), parentRect, m);
    // Solves the size sum in Resolve for sizeDelta: width 250 with anchors 0 and 0.5 in a 400 wide
    // parent needs 50. maxWidth still caps the result.
    sizeDelta.x = width - (anchorMax.x - anchorMin.x) * parentRect.width;
}

void RectTransform::SetHeight(float height) {
    UiRect parentRect;
    glm::mat3 m;
    ParentSpace(gameObject()->parent(), parentRect, m);
    sizeDelta.y = height - (anchorMax.y - anchorMin.y) * parentRect.height;
}

}  // namespace rl
