// The showcase's UI: a HUD (pause, score, coins, multiplier, score to beat, power-up timer bars
// that slide in on a 2D push, a cooldown ring with an animated countdown, run-start item buttons),
// a pause dialog that pops open and closes on real time (header band, gradient title, rich text,
// a slider, an enabled and a disabled button) and a scrolling list stacked by a layout group.
// The bottom-left corner is left free for the language lines.
#include <cmath>
#include <string>
#include <vector>

#include "content/demo/showcase.h"
#include "platform/animation/animator.h"
#include "platform/animation/dialog_animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/shadow.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_push_body.h"
#include "platform/ui/vertical_layout_group.h"

namespace rl::content::demo {
namespace {

// ---------------------------------------------------------------- look
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.14f, 0.16f, 0.26f, 1.0f};
constexpr glm::vec4 kHudBack{0.06f, 0.08f, 0.16f, 0.62f};
constexpr glm::vec4 kPanel{1.0f, 0.98f, 0.94f, 1.0f};
constexpr glm::vec4 kHeader{0.15f, 0.45f, 0.93f, 1.0f};
constexpr glm::vec4 kGreen{0.22f, 0.76f, 0.34f, 1.0f};
constexpr glm::vec4 kOrange{1.0f, 0.56f, 0.12f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.18f, 1.0f};
constexpr glm::vec4 kPurple{0.62f, 0.32f, 0.92f, 1.0f};
constexpr glm::vec4 kRed{0.92f, 0.22f, 0.22f, 1.0f};
constexpr glm::vec4 kTrack{0.18f, 0.20f, 0.30f, 0.85f};

// ---------------------------------------------------------------- timing (real seconds)
constexpr float kDialogCycle = 9.0f;
// Both dialog times are positions inside the 9-second cycle, so they must stay below kDialogCycle.
// The dialog opens at 0.3, starts closing at 6.0 and opens again at 9.3 on the running clock.
constexpr float kDialogOpenAt = 0.3f;
constexpr float kDialogCloseAt = 6.0f;
// Compared with the running clock and not with the cycle, so the item buttons appear once and not
// on each lap.
constexpr float kItemButtonsAt = 0.6f;
// One drain of the ring. The number counts 3, 2, 1 in one-second steps, so a different length here
// needs a matching start value in CountdownNumber and in the label text.
constexpr float kCooldownSeconds = 3.0f;

// The countdown number: its looping animation calls UpdateValueCount once a second.
class CountdownNumber : public Behaviour<CountdownNumber> {
public:
    Handle<Text> label;
    // Starts at the number BuildCooldown first writes into the label, so the first lap's end moves
    // the display from 3 to 2.
    int value = 3;
    void UpdateValueCount() {
        // The sequence is 3, 2, 1, 3: zero is never shown, because 1 goes straight back to 3 as
        // the ring refills.
        value = value <= 1 ? 3 : value - 1;
        if (Text* t = label.get()) t->SetText(std::to_string(value));
    }
    void RemapRefs(const RefRemapper& r) override { r(label); }
};

// Moves the demo along on real time: dialog open and close, bar fills, the ring, the list.
class ShowcaseDriver : public Behaviour<ShowcaseDriver> {
public:
    // BuildShowcaseUi fills these handles after the component has been added. Update tests each
    // one before use, so an empty handle only leaves its part of the demo still.
    Handle<GameObject> dialog;
    std::vector<Handle<Animator>> itemButtons;
    // The order matters: Update derives each bar's speed and phase from its index here.
    std::vector<Handle<Image>> bars;
    Handle<Image> ring;
    Handle<ScrollRect> list;
    Handle<Slider> slider;

    void Update() override {
        const float dt = Time::unscaledDeltaTime();
        const float before = clock_;
        clock_ += dt;
        const float p0 = std::fmod(before, kDialogCycle), p1 = std::fmod(clock_, kDialogCycle);
        // Tells whether this frame passed a point of the cycle, counting the interval after p0 up
        // to and including p1, so a frame that lands exactly on the point fires once. When the
        // cycle wraps, p1 is smaller than p0 and the test splits in two: going from 8.9 to 0.4
        // passes 0.3, since 0.3 <= 0.4. With a zero time step nothing fires.
        auto crossed = [&](float at) { return p1 >= p0 ? (p0 < at && at <= p1) : (p0 < at || at <= p1); };
        if (GameObject* d = dialog.get()) {
            if (crossed(kDialogOpenAt)) {
                // BuildDialog leaves the dialog inactive, so it is switched on before its opening
                // trigger is set. Closing only sets a trigger; this class never switches the
                // dialog off itself.
                d->SetActive(true);
                if (auto* a = d->GetComponent<Animator>()) a->SetTrigger("TriOpen");
            }
            if (crossed(kDialogCloseAt))
                if (auto* a = d->GetComponent<Animator>()) a->SetTrigger("TriClose");
        }
        // The clock only moves forward, so this holds in the single frame that passes 0.6 seconds.
        if (before < kItemButtonsAt && clock_ >= kItemButtonsAt)
            for (const auto& b : itemButtons)
                if (Animator* a = b.get()) {
                    // The buttons were built inactive and have to be switched on for the opening
                    // animation to be seen.
                    a->gameObject()->SetActive(true);
                    a->SetTrigger("TriOpen");
                }
        // Each bar drains from full to empty, then jumps back to full. The laps last 6, 9 and 12
        // seconds and start 0, 0.2 and 0.4 of a lap in, so the bars don't move together. At 3
        // seconds the first shows 1 - 0.5 = 0.5 and the second 1 - (0.333 + 0.2) = 0.467.
        for (size_t i = 0; i < bars.size(); ++i)
            if (Image* bar = bars[i].get()) bar->SetFillAmount(1.0f - std::fmod(clock_ / (6.0f + 3.0f * i) + 0.2f * i, 1.0f));
        if (Image* r = ring.get()) r->SetFillAmount(1.0f - std::fmod(clock_ / kCooldownSeconds, 1.0f));
        // The list glides between 0 and 1 on a cosine, starting at 1, with a full swing of about
        // 12.6 seconds. A drag suspends this; once it ends, the next Update puts the list where
        // the clock says, not where the user left it.
        if (ScrollRect* s = list.get(); s && !s->dragging())
            s->SetNormalizedPosition({0.0f, 0.5f + 0.5f * std::cos(clock_ * 0.5f)});
        // Swings between 0.20 and 0.90. The first Update moves the slider to about 0.55, replacing
        // the 0.7 that BuildSlider sets.
        if (Slider* s = slider.get()) s->SetValueWithoutNotify(0.55f + 0.35f * std::sin(clock_ * 0.8f));
    }
    // Passes every handle this class holds to the remapper. A handle added to the class needs its
    // own line here; clock_ is a plain number and needs none.
    void RemapRefs(const RefRemapper& r) override {
        r(dialog);
        r(itemButtons);
        r(bars);
        r(ring);
        r(list);
        r(slider);
    }

private:
    // Real seconds summed since the first Update. It is never reset: the repeating effects wrap it
    // with fmod or feed it to a sine or cosine.
    float clock_ = 0.0f;
};

// The component must not be null and its object must have a RectTransform, because callers use the
// result without testing it.
RectTransform* Rt(Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

// The 10 by 10 size is a placeholder: the label is stretched over its parent straight away with
// small insets. Callers that want the text to fill a round icon call Stretch() again to drop those
// insets.
Text* HudText(GameObject* parent, const char* name, std::string text, float size, glm::vec4 color, TextAlignH align) {
    Text* t = UiBuilder::AddLabel(name, parent, std::move(text), size, {10, 10}, color);
    Rt(t)->Stretch(10, 2, 10, 2);
    t->alignH = align;
    auto* o = t->gameObject()->AddComponent<Outline>();
    o->effectColor = {0.05f, 0.05f, 0.12f, 0.9f};
    return t;
}

// The same 128 circle sprite is requested for every diameter; only the size of the image differs.
Image* Round(GameObject* parent, const char* name, float diameter, glm::vec4 color) {
    return UiBuilder::AddImage(name, parent, {diameter, diameter}, color, SpriteFactory::Circle(128));
}

void BuildHud(GameObject* canvas) {
    // Pause, top-left.
    Button* pause = UiBuilder::AddButton("ButtonPause", canvas, "II", {64, 64}, kHeader, 30);
    // The button's own background sprite is swapped for a circle. The type goes to Simple with it,
    // so the circle is drawn whole and not cut into slices.
    pause->gameObject()->GetComponent<Image>()->sprite = SpriteFactory::Circle(128);
    pause->gameObject()->GetComponent<Image>()->type = Image::Type::Simple;
    Rt(pause)->Place({0, 1}, {14, -14}, {64, 64}, {0, 1});

    // Score, coins and multiplier, top-right.
    Image* score = UiBuilder::AddPanel("PanelScore", canvas, {186, 52}, kHudBack, 14);
    // Anchor and pivot are both the top-right corner, so the offset is the distance from that
    // corner to the panel's own corner. The column below follows from it: the score ends at -12 -
    // 52 = -64, the coins run from -70 to -110, and the multiplier starts at -114.
    Rt(score)->Place({1, 1}, {-12, -12}, {186, 52}, {1, 1});
    HudText(score->gameObject(), "TextScorePlay", "0012345", 36, kWhite, TextAlignH::Right);
    Image* coins = UiBuilder::AddPanel("PanelCoins", canvas, {150, 40}, kHudBack, 12);
    Rt(coins)->Place({1, 1}, {-12, -70}, {150, 40}, {1, 1});
    Image* coinIcon = Round(coins->gameObject(), "Icon", 28, kGold);
    Rt(coinIcon)->Place({0, 0.5f}, {8, 0}, {28, 28}, {0, 0.5f});
    HudText(coins->gameObject(), "TextCoinPlay", "248", 28, kGold, TextAlignH::Right);
    Text* multiplier = UiBuilder::AddLabel("TextXPointPlay", canvas, "x3", 30, {80, 40}, kOrange);
    Rt(multiplier)->Place({1, 1}, {-14, -114}, {80, 40}, {1, 1});
    multiplier->alignH = TextAlignH::Right;
    multiplier->gameObject()->AddComponent<Shadow>()->effectDistance = {2, -2};

    // The score to beat, top-centre.
    // Shifted left of the centre so it clears the score on a 480-unit-wide canvas.
    Image* beat = UiBuilder::AddPanel("PanelHighScoreNow", canvas, {150, 64}, kHudBack, 16);
    // On a 480-unit canvas the panel spans 123 to 273, and the score panel starts at 480 - 12 -
    // 186 = 282, so 9 units stay free. Without the shift it would end at 315, under the score.
    Rt(beat)->Place({0.5f, 1}, {-42, -14}, {150, 64}, {0.5f, 1});
    Image* avatar = Round(beat->gameObject(), "Avatar", 46, {0.95f, 0.72f, 0.55f, 1.0f});
    Rt(avatar)->Place({0, 0.5f}, {9, 0}, {46, 46}, {0, 0.5f});
    Text* name = UiBuilder::AddLabel("TextHighScore", beat->gameObject(), "ANNA", 18, {86, 24}, kWhite);
    Rt(name)->Place({1, 1}, {-8, -6}, {86, 24}, {1, 1});
    Text* points = UiBuilder::AddLabel("TextPoints", beat->gameObject(), "1 250", 22, {86, 26}, kGold);
    Rt(points)->Place({1, 0}, {-8, 6}, {86, 26}, {1, 0});
}

std::vector<Handle<Image>> BuildTimerBars(GameObject* canvas) {
    struct Bar {
        const char* name;
        const char* letter;
        glm::vec4 color;
    };
    const Bar bars[] = {{"Magnet", "M", kRed}, {"Sneakers", "S", kGreen}, {"Multiplier", "x2", kPurple}};
    std::vector<Handle<Image>> fills;
    RectTransform* column = UiBuilder::AddElement("ContainMesItems", canvas, {170, 180});
    column->Place({0, 1}, {10, -96}, {170, 180}, {0, 1});
    // Slot order is also the order of the returned fills. The count is written out, so a new entry
    // in the table needs it raised, and the column made taller once the slots no longer fit its
    // 180 units.
    for (int slot = 0; slot < 3; ++slot) {
        Image* panel = UiBuilder::AddPanel(bars[slot].name, column->gameObject(), {160, 44}, kHudBack, 14);
        RectTransform* rt = Rt(panel);
        // Slots are 54 apart for panels 44 tall, which leaves gaps of 10. The last one starts at
        // -108 and ends at -152.
        rt->Place({0, 1}, {0, -slot * 54.0f}, {160, 44}, {0, 1});
        // Each bar starts off to the left and is pushed; the spring settles it into its slot.
        auto* body = panel->gameObject()->AddComponent<UiPushBody>();
        // The target has to be read before the next line moves the panel, otherwise the spring
        // would settle at the starting point off screen. Slot 1, for example, has its target at x
        // = 0 and starts at x = -260.
        body->SetTarget(rt->anchoredPosition);
        rt->anchoredPosition.x -= 200.0f + 60.0f * slot;
        body->AddImpulse({900.0f, 0.0f});
        Image* icon = Round(panel->gameObject(), "Icon", 36, bars[slot].color);
        Rt(icon)->Place({0, 0.5f}, {4, 0}, {36, 36}, {0, 0.5f});
        Text* letter = HudText(icon->gameObject(), "Number", bars[slot].letter, 18, kWhite, TextAlignH::Center);
        Rt(letter)->Stretch();
        Image* track = UiBuilder::AddImage("Track", panel->gameObject(), {106, 14}, kTrack);
        Rt(track)->Place({0, 0.5f}, {46, 0}, {106, 14}, {0, 0.5f});
        Image* fill = UiBuilder::AddImage("RunTime", track->gameObject(), {106, 14}, bars[slot].color);
        Rt(fill)->Stretch(2, 2, 2, 2);
        // ShowcaseDriver animates these bars through the fill amount, which shows only on a Filled
        // image.
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fills.emplace_back(fill);
    }
    return fills;
}

// Builds the disc, its ring and the number, and returns only the ring. The driver drains the ring
// from its own clock, while the number runs on the Animator added here, so the two share no state
// and agree only because both use real time.
Image* BuildCooldown(GameObject* canvas) {
    Image* back = Round(canvas, "IconCooldown", 96, kHudBack);
    Rt(back)->Place({1, 0.5f}, {-18, 150}, {96, 96}, {1, 0.5f});
    Image* ring = UiBuilder::AddImage("Ring", back->gameObject(), {88, 88}, kGold, SpriteFactory::Ring(128, 16));
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    // The ring's fill is measured from twelve o'clock.
    ring->fillOrigin = Image::kRadialTop;
    Text* number = HudText(back->gameObject(), "Count", "3", 44, kWhite, TextAlignH::Center);
    Rt(number)->Stretch();
    // A number animation on real time: a one-second lap whose end calls UpdateValueCount.
    auto* count = back->gameObject()->AddComponent<CountdownNumber>();
    count->label = number;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState& tick = controller->AddState("Count");
    // One lap lasts one second and repeats, so three laps match one drain of the ring.
    tick.length = 1.0f;
    tick.loop = true;
    // Fires at the end of the lap, so a number stays up for its whole second. The string must
    // equal the name BuildShowcaseUi registers for CountdownNumber, and that component sits on the
    // same object as the Animator.
    tick.Event(1.0f, "UpdateValueCount");
    tick.tween = [](GameObject* self, float t) {
        // A beat on each number: big at its start, settling to normal size.
        if (GameObject* n = self->FindChildPath("Count")) {
            // The scale falls from 1.35 to 1 in the first quarter of the lap and then holds. At t
            // = 0.125 it is 1 + 0.35 * 0.5 = 1.175; from t = 0.25 the max keeps it from shrinking
            // below normal size.
            const float s = 1.0f + 0.35f * std::max(0.0f, 1.0f - t * 4.0f);
            n->transform().localScale = glm::vec3(s, s, 1.0f);
        }
    };
    auto* anim = back->gameObject()->AddComponent<Animator>();
    // Unscaled time keeps the number in step with the driver, which adds up unscaledDeltaTime,
    // even when game time is slowed or stopped.
    anim->updateMode = Animator::UpdateMode::UnscaledTime;
    anim->SetController(controller);
    return ring;
}

std::vector<Handle<Animator>> BuildItemButtons(GameObject* canvas) {
    std::vector<Handle<Animator>> out;
    struct Item {
        const char* code;
        const char* label;
        glm::vec4 color;
    };
    const Item items[] = {{"headStart", "GO", kOrange}, {"scoreBooster", "x2", kPurple}};
    RectTransform* container = UiBuilder::AddElement("ContainButtonBuy", canvas, {80, 170});
    // Starts 228 units above the bottom edge, 16 above the top of the mission list, which ends at
    // 12 + 200 = 212.
    container->Place({1, 0}, {-12, 228}, {80, 170}, {1, 0});
    for (int i = 0; i < 2; ++i) {
        Button* b = UiBuilder::AddButton(items[i].code, container->gameObject(), "", {72, 72}, items[i].color);
        Image* img = b->gameObject()->GetComponent<Image>();
        img->sprite = SpriteFactory::Circle(128);
        img->type = Image::Type::Simple;
        // Buttons stack upwards from the container's bottom edge: 0 to 72, then 86 to 158, within
        // its height of 170.
        Rt(b)->Place({0.5f, 0}, {0, i * 86.0f}, {72, 72}, {0.5f, 0});
        Text* icon = HudText(b->gameObject(), "Icon", items[i].label, 26, kWhite, TextAlignH::Center);
        Rt(icon)->Stretch();
        Image* badge = Round(b->gameObject(), "Badge", 26, kRed);
        Rt(badge)->Place({1, 1}, {4, 4}, {26, 26}, {1, 1});
        // The badges read 3 and 2, from the button's index.
        Text* number = UiBuilder::AddLabel("Number", badge->gameObject(), std::to_string(3 - i), 16, {26, 26}, kWhite);
        Rt(number)->Stretch();
        Animator* a = DialogAnimator::Make(b->gameObject());
        // Hidden until ShowcaseDriver switches it on. The returned animators are the driver's only
        // way to reach the buttons.
        b->gameObject()->SetActive(false);
        out.emplace_back(a);
    }
    return out;
}

Slider* BuildSlider(GameObject* parent) {
    RectTransform* row = UiBuilder::AddElement("Music", parent, {290, 36});
    row->Place({0.5f, 0.5f}, {0, -38}, {290, 36});
    Text* label = UiBuilder::AddLabel("Label", row->gameObject(), "Music", 20, {80, 36}, kInk);
    Rt(label)->Place({0, 0.5f}, {0, 0}, {80, 36}, {0, 0.5f});
    label->alignH = TextAlignH::Left;
    Image* track = UiBuilder::AddPanel("Slider", row->gameObject(), {196, 16}, {0.80f, 0.80f, 0.84f, 1.0f}, 8);
    // The track's right edge is 8 units inside the 290-unit row, so it spans 86 to 282 and clears
    // the label, which ends at 80.
    Rt(track)->Place({1, 0.5f}, {-8, 0}, {196, 16}, {1, 0.5f});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    Image* fill = UiBuilder::AddPanel("Fill", track->gameObject(), {10, 10}, kGreen, 8);
    RoundedRectStyle handleStyle;
    // Half of the handle's 30 units, which makes the rounded rectangle a full circle.
    handleStyle.radius = 15;
    handleStyle.outline = 3;
    handleStyle.outlineColor = {0.25f, 0.55f, 0.95f, 1.0f};
    Image* handle = UiBuilder::AddImage("Handle", track->gameObject(), {30, 30}, kWhite, SpriteFactory::RoundedRect(handleStyle));
    handle->type = Image::Type::Sliced;
    slider->fillRect = Rt(fill);
    slider->handleRect = Rt(handle);
    slider->SetValueWithoutNotify(0.7f);
    return slider;
}

// Builds the dialog hidden and returns its root, which is the backdrop. The slider goes back
// through sliderOut because it lies deep inside the panel and the driver needs its own handle to
// it.
GameObject* BuildDialog(GameObject* canvas, Handle<Slider>& sliderOut) {
    Image* backdrop = UiBuilder::AddBackdrop("MesPauseGame", canvas, 0.28f);
    GameObject* dialog = backdrop->gameObject();
    Image* panel = UiBuilder::AddPanel("Panel", dialog, {340, 320}, kPanel, 24);
    Rt(panel)->anchoredPosition = {0, 40};
    panel->gameObject()->AddComponent<Shadow>()->effectDistance = {0, -6};

    // Header band with a gradient title.
    Image* header = UiBuilder::AddPanel("Header", panel->gameObject(), {340, 70}, kHeader, 24);
    Rt(header)->Place({0.5f, 1}, {0, 0}, {340, 70}, {0.5f, 1});
    Text* title = UiBuilder::AddLabel("TextTitle", header->gameObject(), "PAUSED", 38, {300, 60}, kWhite);
    Rt(title)->Stretch();
    auto* g = title->gameObject()->AddComponent<Gradient>();
    g->SetColors({1.0f, 1.0f, 0.85f, 1.0f}, {1.0f, 0.72f, 0.12f, 1.0f});
    title->gameObject()->AddComponent<Outline>()->effectColor = {0.05f, 0.12f, 0.35f, 0.9f};

    Text* body = UiBuilder::AddLabel("TextNote", panel->gameObject(),
                                     "Coins <color=#e8a000>x2</color> on your next run!\n"
                                     "<color=#2f6fe8>Tap Resume</color> to go on.",
                                     20, {300, 70}, kInk, FontRole::B);
    Rt(body)->anchoredPosition = {0, 44};

    sliderOut = BuildSlider(panel->gameObject());

    Button* resume = UiBuilder::AddButton("ButtonResume", panel->gameObject(), "Resume", {140, 54}, kGreen, 24);
    // The two buttons are 156 apart and 140 wide, which leaves 16 units between them.
    Rt(resume)->anchoredPosition = {-78, -114};
    // The backdrop image is handed to the listener as its argument, so the lambda captures
    // nothing. The Animator is looked up at the moment of the click, which is why the listener can
    // be added before DialogAnimator::Make runs below. The trigger is the one the driver uses, and
    // the driver still reopens the dialog in the next cycle.
    resume->onClick.AddListener(dialog->GetComponent<Image>(), [](Image* backdropImage) {
        if (auto* a = backdropImage->gameObject()->GetComponent<Animator>()) a->SetTrigger("TriClose");
    });
    Button* home = UiBuilder::AddButton("ButtonHome", panel->gameObject(), "Home", {140, 54}, kOrange, 24);
    Rt(home)->anchoredPosition = {78, -114};
    home->interactable = false;  // shows the disabled look
    // Relies on AddButton naming its label child "Text"; the lookup result is used directly.
    for (Button* b : {resume, home})
        b->gameObject()->FindChildPath("Text")->AddComponent<Shadow>()->effectColor = {0, 0, 0, 0.35f};

    DialogAnimatorSettings settings;
    // Must match the name given to the panel above, since the path is looked up from the dialog's
    // root.
    settings.panelPath = "Panel";
    DialogAnimator::Make(dialog, settings);
    dialog->SetActive(false);
    return dialog;
}

ScrollRect* BuildList(GameObject* canvas) {
    Image* view = UiBuilder::AddPanel("ListMissions", canvas, {210, 200}, kHudBack, 14);
    Rt(view)->Place({1, 0}, {-12, 12}, {210, 200}, {1, 0});
    view->gameObject()->AddComponent<RectMask>();
    RectTransform* content = UiBuilder::AddElement("Content", view->gameObject(), {0, 0});
    // Anchored across the full width of the view's top edge and hung from its top, so the content
    // grows downwards. The zero width in sizeDelta means exactly as wide as the view.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {6, 6, 6, 6};
    group->spacing = 6;
    // The group sets the content's height from its rows. Eight rows of 44, seven gaps of 6 and 12
    // of padding make 406, so about half of the list fits in the 200-unit view and 206 units are
    // left to scroll.
    group->fitHeight = true;
    const char* goals[] = {"Collect 100 coins", "Jump 20 times", "Roll under 10 barriers", "Use 2 hoverboards",
                           "Score 50 000 points", "Pick up 3 magnets", "Run 2 000 metres", "Dodge 15 trains"};
    for (int i = 0; i < 8; ++i) {
        Image* row = UiBuilder::AddPanel("Mission", content->gameObject(), {10, 44}, kPanel, 10);
        // Gives the layout group the row height.
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 44;
        Text* t = UiBuilder::AddLabel("Text", row->gameObject(), goals[i], 15, {10, 10}, kInk, FontRole::B);
        // The larger inset keeps the text above the progress bar, which covers 7 to 13 units from
        // the row's bottom edge.
        Rt(t)->Stretch(10, 14, 10, 2);
        t->alignH = TextAlignH::Left;
        Image* barBack = UiBuilder::AddImage("Bar", row->gameObject(), {10, 6}, {0.85f, 0.85f, 0.88f, 1});
        barBack->rectTransform()->anchorMin = {0, 0};
        barBack->rectTransform()->anchorMax = {1, 0};
        barBack->rectTransform()->pivot = {0.5f, 0};
        // With the anchors at both sides, a width of -20 means the row's width less 20, or a
        // margin of 10 on each side.
        barBack->rectTransform()->sizeDelta = {-20, 6};
        barBack->rectTransform()->anchoredPosition = {0, 7};
        Image* bar = UiBuilder::AddImage("Fill", barBack->gameObject(), {10, 6}, kGreen);
        bar->rectTransform()->Stretch();
        bar->type = Image::Type::Filled;
        // Sample progress from 0.15 in the first row to 0.85 in the eighth. It is set once and the
        // driver doesn't touch it.
        bar->fillAmount = 0.15f + 0.1f * static_cast<float>(i);
    }
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    return scroll;
}

}  // namespace

// Adds a new driver and a new set of elements on each call, even though an existing Canvas is
// reused, so call it once per canvas.
void BuildShowcaseUi(GameObject* canvasParent) {
    if (!canvasParent) return;
    // Ties the event name used by the countdown's animation to the method it calls, and does so
    // before that animation is built.
    OperationRegistry::Register<CountdownNumber>("UpdateValueCount", &CountdownNumber::UpdateValueCount);
    if (!canvasParent->GetComponent<RectTransform>()) canvasParent->AddComponent<RectTransform>();
    if (!canvasParent->GetComponent<Canvas>()) canvasParent->AddComponent<Canvas>();

    BuildHud(canvasParent);
    auto* driver = canvasParent->AddComponent<ShowcaseDriver>();
    driver->bars = BuildTimerBars(canvasParent);
    driver->ring = BuildCooldown(canvasParent);
    driver->itemButtons = BuildItemButtons(canvasParent);
    driver->list = BuildList(canvasParent);
    // Sets two driver fields: the returned dialog, and the slider handle that BuildDialog writes
    // through its reference parameter.
    driver->dialog = BuildDialog(canvasParent, driver->slider);
}

}  // namespace rl::content::demo
