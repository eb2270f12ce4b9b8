#include "frontend/key_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "frontend/dialog_keys.h"
#include "frontend/opened_stack.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace rl {
namespace {

struct Registry {
    OpenedStack<FocusScope> shown;
    uint64_t handledFrame = UINT64_MAX;
    uint64_t confirmFrame = UINT64_MAX;
    std::vector<Button*> buttons;  // reused between presses
    std::vector<Slider*> sliders;
    std::vector<InputField*> fields;
    std::vector<Component*> targets;
};

Registry& R() {
    static Registry r;
    return r;
}

bool Usable(const Component* c) {
    if (!c || !c->isActiveAndEnabled() || !c->gameObject()->activeInHierarchy()) return false;
    if (const auto* b = dynamic_cast<const Button*>(c)) return b->keyFocusable && b->IsInteractable();
    if (const auto* s = dynamic_cast<const Slider*>(c))
        return s->interactable && CanvasGroup::Effective(s->gameObject()).interactable;
    if (const auto* f = dynamic_cast<const InputField*>(c)) return f->IsInteractable();
    return false;
}

// What the focus frames and measures: a button's focus area when it has one, else the element.
GameObject* AreaOf(const Component* c) {
    if (const auto* b = dynamic_cast<const Button*>(c))
        if (RectTransform* area = b->focusArea.get()) return area->gameObject();
    return c->gameObject();
}

UiRect ScreenRectOf(const Component* c) {
    const auto* rt = AreaOf(c)->GetComponent<RectTransform>();
    return rt ? rt->screenRect() : UiRect{};
}

ScrollRect* ListAround(const GameObject* o) {
    for (const GameObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* s = p->GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// Where the arrows see it: its middle, or for a row scrolled out of its list's window the nearest
// point of that window, so the next row down comes before whatever lies under the list.
glm::vec2 PlaceOf(const Component* c) {
    const glm::vec2 middle = ScreenRectOf(c).center();
    const ScrollRect* list = ListAround(c->gameObject());
    const RectTransform* view = list ? list->viewport.get() : nullptr;
    if (list && !view) view = list->gameObject()->GetComponent<RectTransform>();
    if (!view) return middle;
    const UiRect window = view->screenRect();
    return glm::clamp(middle, window.min(), window.max());
}

// Whether it can be seen or scrolled to: on screen, or inside a scroll list.
bool Reachable(const Component* c) {
    const UiRect r = ScreenRectOf(c);
    if (r.empty()) return false;
    if (ListAround(c->gameObject())) return true;
    const UiRect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return !UiRect::Intersect(r, screen).empty();
}

constexpr glm::vec4 kRingColor{1.0f, 0.86f, 0.12f, 1.0f};
constexpr float kRingGap = 5.0f, kRingWidth = 5.0f;
constexpr float kRingEdge = 1.5f;  // dark on both sides, so the frame shows on yellow buttons too

// A round button gets a round frame, the rest rounded corners.
float RingRadius(const Component* c, glm::vec2 size) {
    const auto* b = dynamic_cast<const Button*>(c);
    const auto* img = b ? dynamic_cast<const Image*>(b->targetGraphic.get()) : nullptr;
    const float side = std::min(size.x, size.y);
    const bool square = std::abs(size.x - size.y) < 0.05f * std::max(size.x, size.y);
    // A disc: drawn whole, or sliced with corners of half its side.
    const bool unsliced = img && (img->type == Image::Type::Simple || img->sprite.border == glm::vec4(0.0f));
    const bool disc = img && img->sprite.texture && img->sprite.texture->width() >= 16 &&
                      (unsliced || img->sprite.border.x / img->sprite.pixelsPerUnit >= 0.45f * side);
    const bool round = square && disc;
    const float half = 0.5f * std::min(size.x, size.y) + kRingGap;
    return round ? half : std::min(half, 18.0f + kRingGap);
}

// `held`: the scope's own card holds the keys, so it reads them past the capture.
bool KeyDown(KeyCode key, bool held) { return held ? Input::GetTypingKeyDown(key) : Input::GetKeyDown(key); }

bool PressedArrow(glm::vec2& dir, bool held) {
    if (KeyDown(KeyCode::LeftArrow, held)) dir = {-1.0f, 0.0f};
    else if (KeyDown(KeyCode::RightArrow, held)) dir = {1.0f, 0.0f};
    else if (KeyDown(KeyCode::UpArrow, held)) dir = {0.0f, 1.0f};
    else if (KeyDown(KeyCode::DownArrow, held)) dir = {0.0f, -1.0f};
    else return false;
    return true;
}

bool PointerPressed() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
    return false;
}

}  // namespace

FocusScope* FocusScope::Top() {
    return R().shown.Top([](const FocusScope& s) { return s.coversAll; });
}

Button* FocusScope::Focused() {
    FocusScope* top = Top();
    return top ? top->focused() : nullptr;
}

GameObject* FocusScope::FocusedObject() {
    FocusScope* top = Top();
    Component* c = top ? top->target_.get() : nullptr;
    return Usable(c) ? c->gameObject() : nullptr;
}

bool FocusScope::PressFocusedIn(const GameObject* root) {
    FocusScope* top = Top();
    if (!top || top->gameObject() != root) return false;
    Component* c = top->target_.get();
    if (!Usable(c)) return false;
    if (auto* b = dynamic_cast<Button*>(c)) {
        R().confirmFrame = Time::frameCount();
        b->onClick.Invoke();
        return true;
    }
    // A chosen text field takes the typing; Enter there then submits it.
    if (auto* f = dynamic_cast<InputField*>(c); f && !f->isFocused()) {
        R().confirmFrame = Time::frameCount();
        f->Focus();
        return true;
    }
    return false;
}

bool FocusScope::TookConfirmThisFrame() { return R().confirmFrame == Time::frameCount(); }

Button* FocusScope::focused() const {
    Component* c = target_.get();
    return Usable(c) ? dynamic_cast<Button*>(c) : nullptr;
}

Slider* FocusScope::focusedSlider() const {
    Component* c = target_.get();
    return Usable(c) ? dynamic_cast<Slider*>(c) : nullptr;
}

void FocusScope::SetFocus(Component* c) {
    if (auto* old = dynamic_cast<Button*>(target_.get())) old->SetFocused(false);
    target_ = c;
    GameObject* ring = ring_.get();
    if (!c) {
        if (ring) ring->SetActive(false);
        return;
    }
    ScrollRect* list = ListAround(c->gameObject());
    // A row (a button that keeps its size under a finger) keeps it in focus too, as in a list.
    if (auto* b = dynamic_cast<Button*>(c)) b->SetFocused(true, !list && b->pressedScale != 1.0f);
    // A bright frame just outside it, drawn over it (and pulsing with a button); inside the edge in
    // a scroll list, whose window would clip it.
    GameObject* area = AreaOf(c);
    auto* rt = area->GetComponent<RectTransform>();
    const glm::vec2 size = rt ? rt->size() : glm::vec2(0.0f);
    if (!ring) {
        Image* img = UiBuilder::AddImage("FocusRing", area, size, kRingColor);
        img->raycastTarget = false;
        img->type = Image::Type::Sliced;
        ring = img->gameObject();
        ring_ = ring;
    } else {
        ring->SetParent(area, false);
    }
    const float gap = (list ? -1.0f : kRingGap) + kRingEdge;
    if (auto* img = ring->GetComponent<Image>())
        img->SetSprite(SpriteFactory::RoundedFrame(RingRadius(c, size) - kRingGap + gap, kRingWidth, kRingEdge));
    if (auto* ringRt = ring->GetComponent<RectTransform>()) ringRt->Stretch(-gap, -gap, -gap, -gap);
    ring->SetActive(true);
    // A list scrolls the newly chosen row fully into its window.
    if (list && rt) list->ShowChild(*rt);
}

void FocusScope::Move(glm::vec2 dir) {
    // A chosen slider across the screen takes left and right: a tenth of its range a press.
    if (Slider* s = focusedSlider(); s && s->axis() == 0 && std::abs(dir.x) > 0.5f) {
        const float step = (s->reversed() ? -dir.x : dir.x) * 0.1f;
        s->SetNormalizedValue(std::clamp(s->normalizedValue() + step, 0.0f, 1.0f));
        return;
    }
    std::vector<Component*>& all = R().targets;
    all.clear();
    std::vector<Button*>& buttons = R().buttons;
    std::vector<Slider*>& sliders = R().sliders;
    buttons.clear();
    sliders.clear();
    gameObject()->GetComponentsInChildren<Button>(buttons);
    gameObject()->GetComponentsInChildren<Slider>(sliders);
    std::vector<InputField*>& fields = R().fields;
    fields.clear();
    gameObject()->GetComponentsInChildren<InputField>(fields);
    for (const Handle<Button>& h : moreButtons) buttons.push_back(h.get());
    for (Button* b : buttons)
        if (Usable(b) && Reachable(b)) all.push_back(b);
    for (Slider* s : sliders)
        if (Usable(s) && Reachable(s)) all.push_back(s);
    for (InputField* f : fields)
        if (Usable(f) && Reachable(f)) all.push_back(f);
    if (all.empty()) return SetFocus(nullptr);

    Component* from = Usable(target_.get()) ? target_.get() : nullptr;
    if (!from) {
        if (Button* first = firstButton.get(); Usable(first)) return SetFocus(first);
        // Nothing chosen yet: the one nearest the middle of the screen.
        const glm::vec2 middle(Screen::width() * 0.5f, Screen::height() * 0.5f);
        Component* best = nullptr;
        float bestDist = std::numeric_limits<float>::max();
        for (Component* c : all)
            if (const float d = glm::distance(ScreenRectOf(c).center(), middle); d < bestDist) {
                bestDist = d;
                best = c;
            }
        return SetFocus(best);
    }

    // The nearest one that lies that way, counting a sideways step three times as far.
    const glm::vec2 at = PlaceOf(from);
    Component* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    glm::vec2 bestAt(0.0f);
    for (Component* c : all) {
        if (c == from) continue;
        const glm::vec2 p = PlaceOf(c);
        const glm::vec2 d = p - at;
        const float along = glm::dot(d, dir);
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Aside only past its edge: a wide row lies under every tab above it, not just the middle ones.
        const UiRect rect = ScreenRectOf(c);
        const float aside =
            std::max(0.0f, across - 0.5f * (std::abs(dir.y) * rect.width + std::abs(dir.x) * rect.height));
        if (along <= 1.0f || aside > 2.0f * along) continue;  // within some 60 degrees of the way
        // A button in line wins over a nearer one aside; of two spanning the line, the one nearer its middle.
        // Rows scrolled out of the window all stand at its edge: of those the nearest comes first.
        const float cost =
            along + 3.0f * aside + 0.5f * (across - aside) + 0.05f * glm::distance(rect.center(), p);
        // Two as good (a column either side of the middle): the one first in reading order.
        const bool tie = best && std::abs(cost - bestCost) < 1.0f;
        const bool earlier = p.y > bestAt.y + 1.0f || (std::abs(p.y - bestAt.y) <= 1.0f && p.x < bestAt.x);
        if ((!tie && cost < bestCost) || (tie && earlier)) {
            bestCost = std::min(cost, bestCost);
            best = c;
            bestAt = p;
        }
    }
    if (best) SetFocus(best);
}

void FocusScope::RemapRefs(const RefRemapper& r) {
    r(firstButton);
    r(moreButtons);
    r(target_);
    r(ring_);
}

void FocusScope::OnEnable() { R().shown.Opened(this); }

void FocusScope::OnDisable() {
    SetFocus(nullptr);
    R().shown.Closed(this);
}

void FocusScope::Update() {
    const uint64_t now = Time::frameCount();
    if (R().handledFrame == now) return;
    FocusScope* top = Top();
    if (top != this) return;
    R().handledFrame = now;
    if (PointerPressed()) return SetFocus(nullptr);
    // A scope that is not on top any more keeps no focus to come back to.
    R().shown.ForEach([this](FocusScope* s) {
        if (s != this && s->target_) s->SetFocus(nullptr);
    });
    glm::vec2 dir;
    if (PressedArrow(dir, coversAll)) return Move(dir);
    // A dialog with keys of its own presses the focused button from there (frontend/dialog_keys).
    if (gameObject()->GetComponent<DialogKeys>()) return;
    if (KeyDown(KeyCode::Return, coversAll) || KeyDown(KeyCode::Space, coversAll)) PressFocusedIn(gameObject());
}

}  // namespace rl
