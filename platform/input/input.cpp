#include "platform/input/input.h"

#include <array>
#include <deque>

namespace rl {
namespace {

struct Event {
    enum Kind { KeyDown, KeyUp, PtrDown, PtrMove, PtrUp, Break } kind;
    KeyCode key = KeyCode::None;
    int id = 0;
    glm::vec2 pos{0.0f};
};

constexpr int kKeys = 16;

struct State {
    std::deque<Event> queue;
    std::array<bool, kKeys> held{}, down{}, up{};
    std::vector<Touch> touches;
    glm::vec2 mouse{0.0f};
    int screenW = 540, screenH = 960;
};

State& S() {
    static State s;
    return s;
}

int K(KeyCode k) { return static_cast<int>(k); }

Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    const auto& t = S().touches;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
bool Input::GetKey(KeyCode k) { return S().held[K(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().down[K(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().up[K(k)]; }

static const Touch* FirstTouch() { return S().touches.empty() ? nullptr : &S().touches.front(); }
bool Input::GetMouseButton(int b) {
    const Touch* t = FirstTouch();
    return b == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int b) {
    const Touch* t = FirstTouch();
    return b == 0 && t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int b) {
    const Touch* t = FirstTouch();
    return b == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}
glm::vec2 Input::mousePosition() { return S().mouse; }

void Input::QueueKey(KeyCode k, bool d) { S().queue.push_back({d ? Event::KeyDown : Event::KeyUp, k}); }
void Input::QueuePointerDown(int id, glm::vec2 p) { S().queue.push_back({Event::PtrDown, KeyCode::None, id, p}); }
void Input::QueuePointerMove(int id, glm::vec2 p) { S().queue.push_back({Event::PtrMove, KeyCode::None, id, p}); }
void Input::QueuePointerUp(int id, glm::vec2 p) { S().queue.push_back({Event::PtrUp, KeyCode::None, id, p}); }
void Input::QueueFrameBreak() { S().queue.push_back({Event::Break}); }
bool Input::HasQueuedEvents() { return !S().queue.empty(); }

void Input::BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    // Touches that ended last frame go away; the rest stand still until moved.
    for (size_t i = 0; i < s.touches.size();) {
        TouchPhase ph = s.touches[i].phase;
        if (ph == TouchPhase::Ended || ph == TouchPhase::Canceled) {
            s.touches.erase(s.touches.begin() + static_cast<long>(i));
            continue;
        }
        s.touches[i].phase = TouchPhase::Stationary;
        s.touches[i].deltaPosition = glm::vec2(0.0f);
        ++i;
    }
    while (!s.queue.empty()) {
        Event e = s.queue.front();
        s.queue.pop_front();
        if (e.kind == Event::Break) break;
        switch (e.kind) {
            case Event::KeyDown:
                if (!s.held[K(e.key)]) s.down[K(e.key)] = true;
                s.held[K(e.key)] = true;
                break;
            case Event::KeyUp:
                if (s.held[K(e.key)]) s.up[K(e.key)] = true;
                s.held[K(e.key)] = false;
                break;
            case Event::PtrDown:
                if (!FindTouch(e.id)) s.touches.push_back({e.id, e.pos, glm::vec2(0.0f), TouchPhase::Began});
                break;
            case Event::PtrMove:
                if (Touch* t = FindTouch(e.id)) {
                    t->deltaPosition += e.pos - t->position;
                    t->position = e.pos;
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case Event::PtrUp:
                if (Touch* t = FindTouch(e.id)) {
                    t->deltaPosition += e.pos - t->position;
                    t->position = e.pos;
                    t->phase = TouchPhase::Ended;
                }
                break;
            case Event::Break: break;
        }
        if (e.kind == Event::PtrDown || e.kind == Event::PtrMove || e.kind == Event::PtrUp)
            if (!s.touches.empty() && s.touches.front().fingerId == e.id) s.mouse = e.pos;
    }
}

void Input::Reset() {
    State& s = S();
    const int w = s.screenW, h = s.screenH;
    s = State{};
    s.screenW = w;
    s.screenH = h;
}

int Screen::width() { return S().screenW; }
int Screen::height() { return S().screenH; }
void Screen::SetSize(int w, int h) {
    if (w > 0 && h > 0) {
        S().screenW = w;
        S().screenH = h;
    }
}
float Screen::dpi() { return 160.0f * static_cast<float>(S().screenW) / 480.0f; }

}  // namespace rl
