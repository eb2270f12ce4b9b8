#pragma once
// An entry of a selection list: a click sends nameFunction(codeObject) to the main camera's
// components and shows the entry selected (its model on the lit layer, its rotation running).
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/sprite.h"

namespace rl {

class ChangeImageClick : public Behaviour<ChangeImageClick> {
public:
    std::string codeObject;
    Sprite spriteFrontButton;
    glm::vec4 colorFontButton{1.0f};
    Sprite spriteOriginButton;
    glm::vec4 colorOriginButton{1.0f};

    void ButtonClick(const std::string& nameFunction);
    void OpenImageFront();
    void CloseImageFront();

    // A message with a text argument that components of type T accept: Receive<PageHero>(
    // "ChangeHero", &PageHero::ChangeHero). Receivers of the same name add up.
    template <class T>
    static void Receive(const std::string& name, void (T::*method)(const std::string&)) {
        AddReceiver(name, [method](Component* c, const std::string& arg) {
            if (auto* t = dynamic_cast<T*>(c)) {
                (t->*method)(arg);
                return true;
            }
            return false;
        });
    }
    // Sends the message to every component of `target`; how many took it.
    static int Send(GameObject* target, const std::string& name, const std::string& arg);

private:
    static void AddReceiver(const std::string& name, std::function<bool(Component*, const std::string&)> fn);
};

}  // namespace rl
