// A label's background follows the length of its text, the label keeping its margin inside it.
#include <gtest/gtest.h>

#include "localization/auto_scale_ui_label.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl {
namespace {

class AutoScaleUILabelTest : public ::testing::Test {
protected:
    RectTransform* back = nullptr;
    Text* label = nullptr;
    AutoScaleUILabel* scale = nullptr;

    void SetUp() override {
        World::Reset();
        Canvas* canvas = Canvas::Create("Canvas");
        back = UiBuilder::AddElement("Back", canvas->gameObject(), {180.0f, 40.0f});
        label = UiBuilder::AddLabel("Label", back->gameObject(), "", 20.0f, {160.0f, 40.0f});
        scale = label->gameObject()->AddComponent<AutoScaleUILabel>();
        scale->background = back;
        World::Get().Frame(0.02f);  // Start: the label sits 20 units narrower than its background
    }
};

TEST_F(AutoScaleUILabelTest, BackgroundGrowsWithTheCharactersAndKeepsTheLabelMargin) {
    struct Case {
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"", 100.0f},
        {"12345678901234567890", 240.0f},  // 20 characters with the defaults
        {"Tiếng Việt", 170.0f},            // 10 characters, more bytes
        {"日本語", 121.0f},
    };
    for (const Case& c : cases) {
        label->SetText(c.text);
        World::Get().Frame(0.02f);
        EXPECT_FLOAT_EQ(back->size().x, c.width) << c.text;
        EXPECT_FLOAT_EQ(back->size().y, 40.0f) << c.text;
        EXPECT_FLOAT_EQ(label->gameObject()->GetComponent<RectTransform>()->size().x, c.width - 20.0f) << c.text;
    }
}

}  // namespace
}  // namespace rl
