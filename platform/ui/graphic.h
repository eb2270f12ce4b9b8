#pragma once
// Base of every drawn UI element (Image, Text): a colour, whether presses stop on it, and the
// quads it draws. Needs a RectTransform on its object (added on Awake when missing).
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/ui_rect.h"

namespace rl {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    // A run-time multiplier on top of `color` (the tint of a pressed or disabled button).
    glm::vec4 tint{1.0f};

    RectTransform* rectTransform() const;
    void SetAlpha(float alpha) { color.a = alpha; }

    // Appends this graphic's quads for the rectangle `rect` (element units) and sets mesh.texture;
    // `pixelsPerUnit` is the screen pixels per canvas unit it will be drawn at (sharp text).
    virtual void PopulateMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) = 0;
    // Whether a press at `local` (element units) lands on this graphic.
    virtual bool HitLocal(glm::vec2 local, const UiRect& rect) const { return rect.Contains(local); }

    void Awake() override;
};

}  // namespace rl
