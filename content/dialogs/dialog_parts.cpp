/*
 * Assembles dialogs from UiBuilder elements and attaches the components that animate, close and
 * steer them. MakeDialog lays down backdrop, panel and header band, and callers then hang labels,
 * icons and buttons on the panel it returns. Later helpers find earlier pieces by object name
 * ("Text" in a button, "Header/Title" in a panel), so renaming one of these breaks the lookup. Key
 * handling sits in two components on the dialog root, FocusScope and DialogKeys, fetched or added
 * on demand so that repeated calls share one of each.
 */
#include "content/dialogs/dialog_parts.h"

#include <algorithm>

#include "content/ui/icon_painter.h"
#include "core/modules.h"
#include "frontend/deactive_message_box.h"
#include "frontend/dialog_keys.h"
#include "frontend/dialog_texts.h"
#include "frontend/key_focus.h"
#include "platform/animation/dialog_animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl::content::dialogs {

RectTransform* Rt(Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

std::string Tr(const char* key) { return DialogTexts::Get(key, Modules::indexLanguage); }

Text* Label(GameObject* parent, const char* name, const std::string& text, float size, glm::vec4 color,
            glm::vec2 box, FontRole font) {
    Text* t = UiBuilder::AddLabel(name, parent, text, size, box, color, font);
    t->gameObject()->AddComponent<Outline>()->effectColor = look::kRim;
    return t;
}

Text* RampLabel(GameObject* parent, const char* name, const std::string& text, float size, glm::vec2 box,
                glm::vec4 top, glm::vec4 bottom, float rim) {
    Text* t = UiBuilder::AddLabel(name, parent, text, size, box, look::kWhite, FontRole::A);
    t->gameObject()->AddComponent<Gradient>()->SetColors(top, bottom);
    auto* outline = t->gameObject()->AddComponent<Outline>();
    outline->effectColor = look::kRim;
    outline->effectDistance = {rim, rim};
    return t;
}

// Null when the button has no child called "Text".
Text* ButtonLabel(Button* b) {
    GameObject* label = b->gameObject()->FindChildPath("Text");
    return label ? label->GetComponent<Text>() : nullptr;
}

Button* AddButton(GameObject* parent, const char* name, const std::string& text, glm::vec2 size, glm::vec4 color,
                  glm::vec2 pos, float fontSize) {
    Button* b = UiBuilder::AddButton(name, parent, text, size, color, fontSize, size.y * 0.42f);
    Rt(b)->Place({0.5f, 0.5f}, pos, size);
    if (Text* t = ButtonLabel(b)) {
        t->gameObject()->AddComponent<Outline>()->effectColor = look::kRim;
        // One line, kept off the rounded ends: a long translation shrinks instead of wrapping.
        const float inset = std::max(8.0f, size.y * 0.28f);
        // The inset follows the height: a button 64 high keeps 17.92 units free at either end, and
        // one lower than about 28.6 gets the floor of 8.
        Rt(t)->Stretch(inset, 4.0f, inset, 4.0f);
        t->wrap = false;
    }
    return b;
}

Image* AddIcon(GameObject* parent, const char* name, const char* icon, float size, glm::vec2 pos,
               glm::vec4 color) {
    Image* img = UiBuilder::AddImage(name, parent, {size, size}, color, ui::IconSprite(icon));
    img->preserveAspect = true;
    img->raycastTarget = false;
    Rt(img)->Place({0.5f, 0.5f}, pos, {size, size});
    return img;
}

Dialog MakeDialog(GameObject* canvas, const char* name, glm::vec2 size, glm::vec4 header, const std::string& title,
                  float backdropAlpha) {
    Dialog d;
    RectTransform* root = UiBuilder::AddElement(name, canvas, {480.0f, 800.0f});
    // Fills the canvas whatever its shape; the 480 by 800 above is only a starting size.
    root->Stretch();
    d.root = root->gameObject();
    d.backdrop = UiBuilder::AddBackdrop("Backdrop", d.root, backdropAlpha);
    Image* panel = UiBuilder::AddPanel("Panel", d.root, size, look::kPanel, look::kPanelRadius);
    Rt(panel)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
    d.panel = panel->gameObject();
    Image* band = UiBuilder::AddPanel("Header", d.panel, {size.x, look::kHeaderHeight}, header, look::kPanelRadius);
    Rt(band)->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {size.x, look::kHeaderHeight}, {0.5f, 1.0f});
    band->raycastTarget = false;
    // The band's lower corners are square where it meets the panel body.
    Image* seam = UiBuilder::AddImage("Seam", band->gameObject(), {size.x, look::kPanelRadius}, header);
    // Covers the lowest 26 units of the 62-unit band at full width, which hides the rounding there
    // and leaves it at the top.
    Rt(seam)->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {size.x, look::kPanelRadius}, {0.5f, 0.0f});
    seam->raycastTarget = false;
    // With an empty title no label is made and d.title stays null, so a caller that uses it must
    // pass a text.
    if (!title.empty()) {
        d.title = Label(band->gameObject(), "Title", title, 32.0f, look::kWhite, {size.x - 40.0f, look::kHeaderHeight});
        Rt(d.title)->Stretch(20.0f, 0.0f, 20.0f, 0.0f);
        d.title->wrap = false;  // one line; best fit shrinks a long title to the band
    }
    d.root->AddComponent<DeactiveMessageBox>();
    DialogAnimatorSettings settings;
    // Has to match the name given to the panel above.
    settings.panelPath = "Panel";
    DialogAnimator::Make(d.root, settings);
    return d;
}

// Replaces whatever insets the title had. On a panel 400 wide, 240 units remain for the text. A
// panel without a title is left alone.
void ClearCloseButton(GameObject* panel) {
    // Inset on both sides, so the title stays centred on the band.
    if (GameObject* title = panel->FindChildPath("Header/Title"))
        Rt(title->GetComponent<Text>())->Stretch(kCloseClearance, 0.0f, kCloseClearance, 0.0f);
}

// A null `first` keeps the button chosen by an earlier call; KeysOf relies on this when it only
// wants the scope to exist.
FocusScope* FocusByKeys(GameObject* root, Button* first) {
    FocusScope* scope = root->GetComponent<FocusScope>();
    if (!scope) scope = root->AddComponent<FocusScope>();
    if (first) scope->firstButton = first;
    return scope;
}

namespace {
// Fetching before adding lets the close and confirm rules, set by separate calls, end up on the
// same component.
DialogKeys* KeysOf(GameObject* root) {
    DialogKeys* keys = root->GetComponent<DialogKeys>();
    if (!keys) keys = root->AddComponent<DialogKeys>();
    FocusByKeys(root);
    return keys;
}
}  // namespace

void CloseOnBackKey(GameObject* root, Button* button) {
    if (root && button) KeysOf(root)->closeButton = button;
}

void ConfirmOnKey(GameObject* root, Button* button) {
    if (!root || !button) return;
    KeysOf(root)->confirmButton = button;
    // The confirm button also becomes the one the arrows start from.
    FocusByKeys(root, button);
}

Button* AddCloseButton(GameObject* panel, bool backKey) {
    Button* close = AddButton(panel, "ButClose", "", {44.0f, 44.0f}, look::kRed, {0.0f, 0.0f});
    // Moves the button from the centre, where AddButton put it, to the corner. Nine units down
    // centres its 44 in the 62-unit band: (62 - 44) / 2 = 9.
    Rt(close)->Place({1.0f, 1.0f}, {-12.0f, -9.0f}, {44.0f, 44.0f}, {1.0f, 1.0f});
    if (Image* img = close->gameObject()->GetComponent<Image>()) img->SetSprite(SpriteFactory::Circle(64));
    Rt(Label(close->gameObject(), "Text", "X", 24.0f, look::kWhite, {44.0f, 44.0f}))->Stretch();
    ClearCloseButton(panel);
    // The key rules belong on the dialog root, so `panel` must be its direct child, as MakeDialog
    // makes it. The click itself gets no listener here; the caller adds one.
    if (backKey) CloseOnBackKey(panel->parent(), close);
    return close;
}

}  // namespace rl::content::dialogs
