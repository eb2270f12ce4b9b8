#pragma once
// The root of a UI tree drawn over the 3D scene, laid out in canvas units and scaled to the screen.
// The reference size is 480 x 800. The default match mode is Expand: the scale is the smaller of
// screen width / 480 and screen height / 800, so the whole reference area is always visible. On a
// portrait phone narrower than 3:5 (every current phone) that is "match width": the 480 units span
// the screen and the canvas grows taller than 800, so elements anchored to the top and bottom edges
// sit on the real edges; on wider screens it matches the height instead.
// Canvases draw in `sortingOrder` (then creation order); a canvas inside another canvas's tree is part
// of that tree.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class Canvas : public Behaviour<Canvas> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{480.0f, 800.0f};
    MatchMode screenMatchMode = MatchMode::Expand;
    float matchWidthOrHeight = 0.0f;  // MatchWidthOrHeight only: 0 matches the width, 1 the height
    float constantScaleFactor = 1.0f; // ConstantPixelSize only
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // The canvas size in canvas units (the screen divided by the scale factor).
    glm::vec2 size() const;
    // False for a canvas nested in another canvas's tree.
    bool isRoot() const;

    // A new object on the UI layer holding a Canvas (and its RectTransform).
    static Canvas* Create(std::string name, GameObject* parent = nullptr);
    // The scale a canvas with these settings gets on a screen of this size.
    static float ComputeScale(const Canvas& settings, glm::vec2 screen);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace rl
