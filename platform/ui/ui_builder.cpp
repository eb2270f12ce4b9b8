/*
 * Builds UI objects by layering calls. AddElement creates the object with its layer and
 * RectTransform, the image and label helpers add a component to that, and panels, buttons and
 * backdrops start from AddImage. The returned component leads back to the new object through
 * gameObject() for further changes.
 */
#include "platform/ui/ui_builder.h"

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"

namespace rl {

RectTransform* UiBuilder::AddElement(std::string name, GameObject* parent, glm::vec2 size) {
    GameObject* g = GameObject::Create(std::move(name), parent);
    g->SetLayer(Layers::NameToLayer("UI"));
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    return rt;
}

Image* UiBuilder::AddImage(std::string name, GameObject* parent, glm::vec2 size, glm::vec4 color, Sprite sprite) {
    GameObject* g = AddElement(std::move(name), parent, size)->gameObject();
    auto* img = g->AddComponent<Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
}

Image* UiBuilder::AddPanel(std::string name, GameObject* parent, glm::vec2 size, glm::vec4 color, float radius) {
    RoundedRectStyle style;
    style.radius = radius;
    Image* img = AddImage(std::move(name), parent, size, color, SpriteFactory::RoundedRect(style));
    // The rounded sprite is small, 38 pixels a side at radius 18, so it has to be sliced to keep
    // its corners at other sizes. The colour sits in the Image, so panels of one radius share a
    // texture.
    img->type = Image::Type::Sliced;
    return img;
}

Text* UiBuilder::AddLabel(std::string name, GameObject* parent, std::string text, float fontSize, glm::vec2 size,
                          glm::vec4 color, FontRole font) {
    GameObject* g = AddElement(std::move(name), parent, size)->gameObject();
    auto* t = g->AddComponent<Text>();
    t->SetText(std::move(text));
    t->fontSize = fontSize;
    t->color = color;
    t->font = font;
    // With minFontSize left at 0, a long text shrinks to about half of fontSize at the smallest.
    t->bestFit = true;
    return t;
}

Button* UiBuilder::AddButton(std::string name, GameObject* parent, std::string label, glm::vec2 size, glm::vec4 color,
                             float fontSize, float radius) {
    RoundedRectStyle style;
    style.radius = radius;
    style.bevel = 1.0f;
    Image* img = AddImage(std::move(name), parent, size, color, SpriteFactory::RoundedRect(style));
    img->type = Image::Type::Sliced;
    GameObject* g = img->gameObject();
    // Without a label there is no child named "Text" to look up later.
    if (!label.empty()) {
        // Text turns raycastTarget off, so the label does not stop presses meant for the button's
        // image.
        Text* t = AddLabel("Text", g, std::move(label), fontSize, size);
        t->gameObject()->GetComponent<RectTransform>()->Stretch(6.0f, 4.0f, 6.0f, 4.0f);
    }
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = img;
    return b;
}

Image* UiBuilder::AddBackdrop(std::string name, GameObject* parent, float alpha) {
    Image* img = AddImage(std::move(name), parent, glm::vec2(0.0f), glm::vec4(0.0f, 0.0f, 0.0f, alpha));
    // The image is created with size zero and gets its extent from the parent here.
    img->rectTransform()->Stretch();
    return img;
}

}  // namespace rl
