#pragma once
// The pieces every dialog is made of: labels with the dark rim, buttons, icons, and the dialog
// frame itself (dim backdrop, rounded panel, coloured header band with its title).
#include <string>

#include <glm/glm.hpp>

#include "content/dialogs/dialog_look.h"
#include "platform/text/text_layout.h"

namespace rl {
class Button;
class FocusScope;
class Component;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace rl

namespace rl::content::dialogs {

RectTransform* Rt(Component* c);
// A dialog text in the current language.
std::string Tr(const char* key);
Text* Label(GameObject* parent, const char* name, const std::string& text, float size, glm::vec4 color,
            glm::vec2 box, FontRole font = FontRole::A);
// A label coloured by a top-to-bottom ramp inside a dark rim `rim` units wide. The ramp goes on
// before the rim, so the rim stays dark and dense letters (CJK) keep their gaps.
Text* RampLabel(GameObject* parent, const char* name, const std::string& text, float size, glm::vec2 box,
                glm::vec4 top, glm::vec4 bottom, float rim);
// The label inside a button made by AddButton.
Text* ButtonLabel(Button* b);
Button* AddButton(GameObject* parent, const char* name, const std::string& text, glm::vec2 size, glm::vec4 color,
                  glm::vec2 pos, float fontSize = 26.0f);
Image* AddIcon(GameObject* parent, const char* name, const char* icon, float size, glm::vec2 pos,
               glm::vec4 color = look::kWhite);

// A round red "X" in a dialog panel's top-right corner, over its header band, named "ButClose".
// The device's back key presses it while the dialog is on top, unless the dialog has a back-key
// rule of its own (`backKey` false).
Button* AddCloseButton(GameObject* panel, bool backKey = true);
// The back key presses `button` while the dialog `root` is on top.
void CloseOnBackKey(GameObject* root, Button* button);
// Enter or space (a gamepad's A) presses `button`, the dialog's main one, while `root` is on top.
// Unless the arrows chose another of its buttons (FocusByKeys).
void ConfirmOnKey(GameObject* root, Button* button);
// The arrow keys walk the buttons of the page or dialog `root` while it is on top, starting at
// `first` when given; Enter or space presses the chosen one. Dialogs with key rules get it too.
FocusScope* FocusByKeys(GameObject* root, Button* first = nullptr);
// Narrows the header title of a panel made by MakeDialog so it keeps clear of a close button in the
// band's corner (AddCloseButton does it itself).
void ClearCloseButton(GameObject* panel);
inline constexpr float kCloseClearance = 80.0f;  // band edge to title, either side

struct Dialog {
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    Image* backdrop = nullptr;
    Text* title = nullptr;
};

// A full-screen dialog named `name` under `canvas`: dim backdrop, rounded panel of `size` with a
// coloured header band and its title, the pop-open/close animator and DeactiveMessageBox.
Dialog MakeDialog(GameObject* canvas, const char* name, glm::vec2 size, glm::vec4 header, const std::string& title,
                  float backdropAlpha = look::kBackdropAlpha);

}  // namespace rl::content::dialogs
