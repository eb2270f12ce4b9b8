// The UI draw list: quads for visible widgets in hierarchy order (none for inactive or faded-out
// ones), canvas scaling, image fills and slices, text glyphs with effects, and steady-state reuse.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/world.h"
#include "platform/debug/inspector.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/vertical_layout_group.h"

namespace rl {
namespace {

class UiDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Input::Reset();
        Screen::SetSize(540, 960);
        canvas = Canvas::Create("Canvas");
    }
    void TearDown() override { World::Reset(); }
    const UiDrawList& Build() { return UiSystem::Get().BuildDrawList(); }
    static size_t Quads(const UiDrawList& d) { return d.vertices.size() / 4; }
    // Area covered by the list's triangles.
    static float Area(const UiDrawList& d) {
        float a = 0.0f;
        for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
            const glm::vec2 p = d.vertices[d.indices[i]].position, q = d.vertices[d.indices[i + 1]].position,
                            r = d.vertices[d.indices[i + 2]].position;
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return a;
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiDrawTest, VisibleWidgetsDrawInHierarchyOrderScaledToTheScreen) {
    // 540 x 960 is narrower than 3:5, so the canvas matches the width: 1.125 pixels per unit.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.125f);
    EXPECT_FLOAT_EQ(canvas->size().y, 960.0f / 1.125f);
    Image* a = UiBuilder::AddImage("A", canvas->gameObject(), {100, 50}, {1, 0, 0, 1});
    Image* hidden = UiBuilder::AddImage("Hidden", canvas->gameObject(), {10, 10}, {0, 1, 0, 1});
    Image* faded = UiBuilder::AddImage("Faded", canvas->gameObject(), {10, 10}, {0, 0, 1, 1});
    Image* b = UiBuilder::AddImage("B", a->gameObject(), {20, 20}, {1, 1, 0, 1});
    hidden->gameObject()->SetActive(false);
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // Anchored to the top-right corner, 10 units in.
    RectTransform* corner = UiBuilder::AddElement("Corner", canvas->gameObject(), {40, 40});
    corner->Place({1, 1}, {-10, -10}, {40, 40}, {1, 1});
    corner->gameObject()->AddComponent<Image>();

    const UiDrawList& d = Build();
    ASSERT_EQ(Quads(d), 3u);
    EXPECT_EQ(d.vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(d.vertices[4].color, glm::vec4(1, 1, 0, 1));  // the child draws after its parent
    EXPECT_FLOAT_EQ(d.vertices[0].position.x, 270.0f - 50.0f * 1.125f);
    EXPECT_FLOAT_EQ(d.vertices[0].position.y, 480.0f - 25.0f * 1.125f);
    EXPECT_FLOAT_EQ(d.vertices[10].position.x, 540.0f - 10.0f * 1.125f);  // top-right corner of Corner
    EXPECT_FLOAT_EQ(d.vertices[10].position.y, 960.0f - 10.0f * 1.125f);

    b->gameObject()->transform().localScale = glm::vec3(2.0f);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Quads(Build()), 1u);  // the inactive parent hides its child too
    (void)b;
}

TEST_F(UiDrawTest, AnElementOutsideItsNestedClipAreasDrawsNothing) {
    // A scrolled list inside a panel: the panel and the list each clip; a row scrolled out of the
    // panel meets neither area and must not leave a pixel row behind.
    Image* panel = UiBuilder::AddImage("Panel", canvas->gameObject(), {200, 100}, {1, 1, 1, 1});
    panel->gameObject()->AddComponent<RectMask>();
    Image* list = UiBuilder::AddImage("List", panel->gameObject(), {200, 100}, {1, 1, 1, 1});
    list->gameObject()->AddComponent<RectMask>();
    Image* row = UiBuilder::AddImage("Row", list->gameObject(), {200, 40}, {1, 0, 0, 1});
    row->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, 60};  // just inside the top
    EXPECT_EQ(Quads(Build()), 3u);
    list->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, 150};  // the list's area left the panel
    const UiDrawList& d = Build();
    EXPECT_EQ(Quads(d), 1u);  // only the panel
    for (const UiBatch& b : d.batches) {
        EXPECT_NE(b.clip.z, 1) << "a one-pixel scissor";
    }
}

TEST_F(UiDrawTest, FilledImagesCoverTheirFillAmount) {
    Screen::SetSize(480, 800);
    Image* img = UiBuilder::AddImage("Ring", canvas->gameObject(), {100, 60}, glm::vec4(1.0f));
    img->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::kOriginLeft, true, 0.3f},
        {Image::FillMethod::Vertical, Image::kOriginTop, true, 0.75f},
        {Image::FillMethod::Radial360, Image::kRadialBottom, true, 0.1f},
        {Image::FillMethod::Radial360, Image::kRadialTop, false, 0.5f},
        {Image::FillMethod::Radial360, Image::kRadialLeft, true, 0.6f},
        {Image::FillMethod::Radial360, Image::kRadialRight, true, 1.0f},
        {Image::FillMethod::Radial360, Image::kRadialBottom, true, 0.0f},
    };
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        const UiDrawList& d = Build();
        // Independent measure: unit cells of the 100 x 60 rectangle whose centre lies in the swept part.
        float expected = 0.0f;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                const float px = x + 0.5f - 50.0f, py = y + 0.5f - 30.0f;
                bool in = false;
                if (c.method == Image::FillMethod::Horizontal) in = x + 0.5f <= 100.0f * c.amount;
                else if (c.method == Image::FillMethod::Vertical) in = 60.0f - (y + 0.5f) <= 60.0f * c.amount;
                else {
                    const float starts[4] = {-1.5707963f, 0.0f, 1.5707963f, 3.1415926f};
                    float off = (c.clockwise ? -1.0f : 1.0f) * (std::atan2(py, px) - starts[c.origin]);
                    off = std::fmod(off, 6.2831853f);
                    if (off < 0.0f) off += 6.2831853f;
                    in = off < c.amount * 6.2831853f;
                }
                expected += in ? 1.0f : 0.0f;
            }
        EXPECT_NEAR(Area(d), expected, 60.0f) << int(c.method) << " " << c.origin << " " << c.amount;
    }
    // Clockwise from the bottom: a tenth of a turn covers the bottom-left part.
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = Image::kRadialBottom;
    img->fillClockwise = true;
    img->fillAmount = 0.1f;
    const UiDrawList& d = Build();
    for (const UiVertex& v : d.vertices) EXPECT_LE(v.position.x, 240.0f + 1e-3f);
}

TEST_F(UiDrawTest, SlicedPanelsKeepTheirCornersAtAnySize) {
    Image* panel = UiBuilder::AddPanel("Panel", canvas->gameObject(), {300, 120}, glm::vec4(1.0f), 20.0f);
    const UiDrawList& d = Build();
    ASSERT_EQ(Quads(d), 9u);
    ASSERT_EQ(d.batches.size(), 1u);
    EXPECT_EQ(d.batches[0].texture, panel->sprite.texture.get());
    // The bottom-left corner quad is as big as the border (20 units) whatever the panel's size.
    EXPECT_NEAR(d.vertices[1].position.x - d.vertices[0].position.x, 20.0f * canvas->scaleFactor(), 1e-3f);
}

TEST_F(UiDrawTest, SteadyFramesReuseTheDrawListBuffers) {
    for (int i = 0; i < 20; ++i) UiBuilder::AddPanel("P", canvas->gameObject(), {30, 30}, glm::vec4(1.0f));
    const UiDrawList& first = Build();
    const auto* verts = first.vertices.data();
    const auto cap = first.vertices.capacity();
    for (int i = 0; i < 5; ++i) {
        const UiDrawList& again = Build();
        EXPECT_EQ(again.vertices.data(), verts);
        EXPECT_EQ(again.vertices.capacity(), cap);
    }
}

TEST_F(UiDrawTest, TextDrawsGlyphsWithItsEffectsAndScriptsCanReadIt) {
    Text* label = UiBuilder::AddLabel("Score", canvas->gameObject(), "Best <color=#ff0000>run</color>", 30, {300, 60});
    const size_t plain = Quads(Build());
    ASSERT_GE(plain, 7u);  // seven letters with ink
    const UiDrawList& d = Build();
    ASSERT_FALSE(d.batches.empty());
    ASSERT_NE(d.batches[0].texture, nullptr);
    EXPECT_EQ(d.batches[0].texture->format(), Texture::Format::R8);
    bool red = false;
    for (const UiVertex& v : d.vertices) red |= v.color == glm::vec4(1, 0, 0, 1);
    EXPECT_TRUE(red);

    label->gameObject()->AddComponent<Outline>();
    EXPECT_EQ(Quads(Build()), plain * 5);  // four outline copies behind each glyph

    auto* grad = label->gameObject()->AddComponent<Gradient>();
    grad->SetColors({0, 1, 0, 1}, {0, 0, 1, 1});
    const UiDrawList& g = Build();
    float topG = 0, bottomB = 0, topY = -1e9f, bottomY = 1e9f;
    for (const UiVertex& v : g.vertices) {
        if (v.color.a < 0.9f) continue;  // outline copies are 0.85 alpha
        if (v.position.y > topY) topY = v.position.y, topG = v.color.g;
        if (v.position.y < bottomY) bottomY = v.position.y, bottomB = v.color.b;
    }
    EXPECT_GT(topG, 0.9f);
    EXPECT_GT(bottomB, 0.9f);

    EXPECT_EQ(Inspector::Get("@Canvas/Score.text"), nlohmann::json("Best <color=#ff0000>run</color>"));
}

TEST_F(UiDrawTest, BestFitShrinksOnlyTextsThatDoNotFitTheirBox) {
    struct Case {
        const char* text;
        glm::vec2 box;
        bool wrap;
        bool shrinks;
    };
    const Case cases[] = {
        {"PLAY", {200, 60}, true, false},
        {"MULTIJOGADOR", {170, 40}, true, true},                 // one word wider than the box
        {"Two short lines of words", {150, 200}, true, false},   // wraps at spaces in a tall box
        {"Three lines of words here and more", {150, 40}, true, true},  // more lines than fit
        {"Long title", {120, 40}, false, true},                  // wrap off: too wide
        {"Single line", {300, 10}, true, false},                 // one line never shrinks for height
    };
    const float scale = canvas->scaleFactor();
    Text* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (previous) previous->gameObject()->SetActive(false);
        Text* t = UiBuilder::AddLabel("Fit", canvas->gameObject(), c.text, 30, c.box);
        t->wrap = c.wrap;
        previous = t;
        ASSERT_TRUE(t->bestFit);  // builder labels fit by default
        const UiDrawList& d = Build();
        ASSERT_FALSE(d.vertices.empty());
        EXPECT_FLOAT_EQ(t->fontSize, 30.0f);  // the label's own size is kept
        if (!c.shrinks) {
            EXPECT_FLOAT_EQ(t->drawnFontSize(), 30.0f);
            continue;
        }
        EXPECT_LT(t->drawnFontSize(), 30.0f);
        EXPECT_GE(t->drawnFontSize(), 15.0f);
        // Every glyph inside the box's width (centred on the screen).
        for (const UiVertex& v : d.vertices) {
            EXPECT_LE(std::abs(v.position.x - 270.0f), c.box.x * 0.5f * scale + 1.5f);
        }
        if (c.box.x == 170) {
            EXPECT_EQ(t->lineCount(), 1);  // the word stays whole
        }
    }

    // Without best fit the long word breaks inside.
    previous->gameObject()->SetActive(false);
    Text* plain = UiBuilder::AddLabel("Plain", canvas->gameObject(), "MULTIJOGADOR", 30, {170, 40});
    plain->bestFit = false;
    Build();
    EXPECT_FLOAT_EQ(plain->drawnFontSize(), 30.0f);
    EXPECT_GE(plain->lineCount(), 2);
}

TEST_F(UiDrawTest, VerticalLayoutStacksChildrenAtTheirPreferredHeights) {
    RectTransform* list = UiBuilder::AddElement("List", canvas->gameObject(), {200, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding.top = 5;
    group->fitHeight = true;
    Text* longText = UiBuilder::AddLabel("Long", list->gameObject(),
                                         "A long line of words that must wrap onto a few lines here", 20, {10, 10});
    UiBuilder::AddImage("Bar", list->gameObject(), {10, 30}, glm::vec4(1.0f));
    UiSystem::Get().Layout();
    const float textHeight = longText->PreferredHeight(200);
    EXPECT_GT(textHeight, 40.0f);  // wrapped to more than one line
    EXPECT_NEAR(list->rect().height, 5 + textHeight + 10 + 30, 1e-3f);
    RectTransform* bar = list->gameObject()->FindChildPath("Bar")->GetComponent<RectTransform>();
    EXPECT_NEAR(bar->canvasRect().y, list->canvasRect().y, 1e-3f);  // last child sits at the bottom
    EXPECT_NEAR(bar->rect().width, 200.0f, 1e-3f);
}

TEST_F(UiDrawTest, AWidthCapNarrowsAStretchedElementAboutItsMiddle) {
    const UiRect parent{0.0f, 0.0f, 1000.0f, 500.0f};
    struct Case {
        float left, right, pivotX, maxWidth, wantWidth;
    } cases[] = {
        {10, 10, 0.5f, 400, 400},  {100, 0, 0.5f, 400, 400}, {100, 0, 0.0f, 400, 400},
        {100, 0, 1.0f, 400, 400},  // whatever the insets and pivot, the middle stays
        {10, 10, 0.5f, 2000, 980},  // narrower than the cap: untouched
        {10, 10, 0.5f, 0, 980},     // no cap
    };
    for (const Case& c : cases) {
        RectTransform* rt = UiBuilder::AddElement("Capped", canvas->gameObject(), {10, 10});
        rt->Stretch(c.left, 0.0f, c.right, 0.0f);
        rt->pivot.x = c.pivotX;
        glm::vec2 at;
        UiRect own;
        rt->Resolve(parent, at, own);
        const float middle = at.x + own.x + own.width * 0.5f;
        rt->maxWidth = c.maxWidth;
        rt->Resolve(parent, at, own);
        EXPECT_NEAR(at.x + own.x + own.width * 0.5f, middle, 1e-3f) << c.left << "/" << c.pivotX << "/" << c.maxWidth;
        EXPECT_NEAR(own.width, c.wantWidth, 1e-3f) << c.left << "/" << c.pivotX << "/" << c.maxWidth;
    }
}

}  // namespace
}  // namespace rl
