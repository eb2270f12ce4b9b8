/*
 * Collects queued key, pointer and text events and turns them, one batch per frame, into the state
 * the game polls. The Queue methods only append to the queue; BeginFrame clears the last frame's
 * edges, ages the touches and then applies events up to the next break, so it must run before the
 * frame's queries. Everything lives in one State behind S(), without a lock, so queueing and
 * reading belong on the same thread.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <utility>

namespace rl {
namespace {

// One queued change; kind decides which fields count. id is the finger for pointer events and the
// cursor for Composition.
struct Event {
    enum Kind { KeyDown, KeyUp, PtrDown, PtrMove, PtrUp, Text, Composition, Break } kind;
    KeyCode key = KeyCode::None;
    int id = 0;
    glm::vec2 pos{0.0f};
    std::string text;
};

// Must stay above the largest KeyCode value, since K() indexes the key arrays without a range
// check.
constexpr int kKeys = 16;

struct State {
    std::deque<Event> queue;
    // held lasts across frames; down and up are edges that BeginFrame clears.
    std::array<bool, kKeys> held{}, down{}, up{};
    std::vector<Touch> touches;
    glm::vec2 mouse{0.0f};
    std::string typed;
    std::string composition;
    int compositionCursor = 0;
    bool composedThisFrame = false;
    bool textWanted = false;
    glm::vec4 textRect{0.0f};
    bool captured = false, capturedThisFrame = false;
    int screenW = 540, screenH = 960;
};

State& S() {
    static State s;
    return s;
}

int K(KeyCode k) { return static_cast<int>(k); }

// The pointer is good only until touches grows or shrinks.
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    const auto& t = S().touches;
    // An index out of range gives a default Touch, whose phase is Began, so check touchCount
    // first.
    return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
// SetKeysCaptured(false) clears only captured; capturedThisFrame stays set until the next
// BeginFrame, which keeps the key that closed a field from reaching the game.
static bool Swallowed() { return S().captured || S().capturedThisFrame; }
bool Input::GetKey(KeyCode k) { return !Swallowed() && S().held[K(k)]; }
bool Input::GetKeyDown(KeyCode k) { return !Swallowed() && S().down[K(k)]; }
bool Input::GetConfirmKeyDown() { return GetKeyDown(KeyCode::Return) || GetKeyDown(KeyCode::Space); }
bool Input::GetKeyUp(KeyCode k) { return !Swallowed() && S().up[K(k)]; }
bool Input::GetTypingKey(KeyCode k) { return S().held[K(k)]; }
bool Input::GetTypingKeyDown(KeyCode k) { return S().down[K(k)]; }

const std::string& Input::inputString() { return S().typed; }
const std::string& Input::compositionString() { return S().composition; }
int Input::compositionCursor() { return S().compositionCursor; }
bool Input::composedThisFrame() { return S().composedThisFrame; }
void Input::SetTextInputWanted(bool on) {
    State& s = S();
    s.textWanted = on;
    if (!on) {
        // Turning text input off ends the input method's composition without typing it.
        s.composition.clear();
        s.compositionCursor = 0;
    }
}
bool Input::textInputWanted() { return S().textWanted; }
void Input::SetTextInputRect(glm::vec4 xywh) { S().textRect = xywh; }
glm::vec4 Input::textInputRect() { return S().textRect; }
void Input::SetKeysCaptured(bool on) {
    S().captured = on;
    // Also set here, so a field that takes and drops the keys within one frame still hides them
    // until that frame ends.
    if (on) S().capturedThisFrame = true;
}
bool Input::keysCaptured() { return S().captured; }

static const Touch* FirstTouch() { return S().touches.empty() ? nullptr : &S().touches.front(); }
bool Input::GetMouseButton(int b) {
    const Touch* t = FirstTouch();
    // Already false in the frame the touch ends; GetMouseButtonUp answers for that one.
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
void Input::QueueText(std::string utf8) {
    if (!utf8.empty()) S().queue.push_back({Event::Text, KeyCode::None, 0, glm::vec2(0.0f), std::move(utf8)});
}
void Input::QueueComposition(std::string utf8, int cursor) {
    // Unlike QueueText, an empty string is queued too, because it is what clears the composition.
    S().queue.push_back({Event::Composition, KeyCode::None, cursor, glm::vec2(0.0f), std::move(utf8)});
}
void Input::QueuePointerDown(int id, glm::vec2 p) { S().queue.push_back({Event::PtrDown, KeyCode::None, id, p}); }
void Input::QueuePointerMove(int id, glm::vec2 p) { S().queue.push_back({Event::PtrMove, KeyCode::None, id, p}); }
void Input::QueuePointerUp(int id, glm::vec2 p) { S().queue.push_back({Event::PtrUp, KeyCode::None, id, p}); }
// A pointer press and release in one batch would leave only the Ended phase, hiding the press from
// GetMouseButtonDown; a break between them gives each its own frame.
void Input::QueueFrameBreak() { S().queue.push_back({Event::Break}); }
bool Input::HasQueuedEvents() { return !S().queue.empty(); }

void Input::BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.typed.clear();
    s.capturedThisFrame = s.captured;
    // Taken before the batch runs, so a composition committed in this frame still counts.
    s.composedThisFrame = !s.composition.empty();
    // Touches that ended last frame go away; the rest stand still until moved.
    for (size_t i = 0; i < s.touches.size();) {
        TouchPhase ph = s.touches[i].phase;
        if (ph == TouchPhase::Ended || ph == TouchPhase::Canceled) {
            // The next touch moves into slot i, so i is not advanced. Erasing before the batch
            // also lets a finger id begin again in this frame.
            s.touches.erase(s.touches.begin() + static_cast<long>(i));
            continue;
        }
        s.touches[i].phase = TouchPhase::Stationary;
        s.touches[i].deltaPosition = glm::vec2(0.0f);
        ++i;
    }
    while (!s.queue.empty()) {
        Event e = std::move(s.queue.front());
        s.queue.pop_front();
        // The break itself is used up; what follows it waits for the next call.
        if (e.kind == Event::Break) break;
        switch (e.kind) {
            case Event::KeyDown:
                // A repeated down of a held key makes no new edge. Down and up in one batch set
                // both edges and leave held false.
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
                // Moves with no touch down are ignored. Deltas add up over the batch: x going 10,
                // 15, 25 gives 5 + 10 = 15.
                if (Touch* t = FindTouch(e.id)) {
                    t->deltaPosition += e.pos - t->position;
                    t->position = e.pos;
                    // Began survives a move in the same batch, so the press is still seen.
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
            case Event::Text:
                s.typed += e.text;
                s.composition.clear();  // what was composed is committed as this text
                s.compositionCursor = 0;
                break;
            case Event::Composition:
                s.composition = std::move(e.text);
                s.compositionCursor = std::max(0, e.id);
                s.composedThisFrame = s.composedThisFrame || !s.composition.empty();
                break;
            case Event::Break: break;
        }
        // Only the oldest touch drives the mouse, so a second finger does not make it jump. The
        // position stays after that touch is gone.
        if (e.kind == Event::PtrDown || e.kind == Event::PtrMove || e.kind == Event::PtrUp)
            if (!s.touches.empty() && s.touches.front().fingerId == e.id) s.mouse = e.pos;
    }
}

// Drops queued events, held keys, touches, key capture and text input state, but keeps the screen
// size, which does not come from the queue.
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
    // A size with a zero or negative side is ignored and the last good one stays.
    if (w > 0 && h > 0) {
        S().screenW = w;
        S().screenH = h;
    }
}
// Scales with width alone: the default 540 gives 160 * 540 / 480 = 180.
float Screen::dpi() { return 160.0f * static_cast<float>(S().screenW) / 480.0f; }

}  // namespace rl
