#pragma once
// Short-hands for building UI in code: each makes a child object on the UI layer with a
// RectTransform and the usual components, placed at the parent's centre (adjust its RectTransform).
#include <string>

#include <glm/glm.hpp>

#include "platform/text/text_layout.h"
#include "platform/ui/sprite.h"

namespace rl {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

class UiBuilder {
public:
    // An empty element of the given size.
    static RectTransform* AddElement(std::string name, GameObject* parent, glm::vec2 size = glm::vec2(100.0f));
    // A plain-colour or sprite image.
    static Image* AddImage(std::string name, GameObject* parent, glm::vec2 size, glm::vec4 color, Sprite sprite = {});
    // A rounded, nine-sliced panel (radius in canvas units).
    static Image* AddPanel(std::string name, GameObject* parent, glm::vec2 size, glm::vec4 color, float radius = 18.0f);
    // A label filling its element, with best fit on (a text too long for its box shrinks rather than
    // breaking inside a word or running out); the rest of its look is the caller's to adjust.
    static Text* AddLabel(std::string name, GameObject* parent, std::string text, float fontSize,
                          glm::vec2 size = glm::vec2(200.0f, 40.0f), glm::vec4 color = glm::vec4(1.0f),
                          FontRole font = FontRole::A);
    // A rounded button with a centred label child named "Text" (empty text: no label).
    static Button* AddButton(std::string name, GameObject* parent, std::string label, glm::vec2 size,
                             glm::vec4 color, float fontSize = 26.0f, float radius = 16.0f);
    // A dim layer over the whole parent that takes every press (the backdrop of a dialog).
    static Image* AddBackdrop(std::string name, GameObject* parent, float alpha = 0.55f);
};

}  // namespace rl
