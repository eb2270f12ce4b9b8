#pragma once
// One drawn element as the UI layout pass saw it this frame (draw order = hierarchy order).
#include <glm/glm.hpp>

#include "platform/ui/ui_rect.h"

namespace rl {

class GameObject;
class Graphic;
class Canvas;

struct UiNode {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    glm::mat3 toScreen{1.0f};  // element units to screen pixels
    UiRect rect;               // element units, relative to the pivot
    UiRect clip;               // screen pixels, when clipped
    bool clipped = false;
    float alpha = 1.0f;        // product of the CanvasGroups above
    bool blocksRaycasts = true;
    bool interactable = true;
    float scale = 1.0f;        // the canvas's screen pixels per canvas unit
};

}  // namespace rl
