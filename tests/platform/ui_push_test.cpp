// The 2D push on a HUD element: a jolt moves it, the spring brings it back to its slot and it comes
// to rest there; a new target carries it over; on scaled time it waits while the clock is stopped.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_push_body.h"

namespace rl {
namespace {

TEST(UiPushBodyTest, APushedBarDipsAndSettlesBackIntoItsSlot) {
    World::Reset();
    Time::SetTimeScale(1.0f);
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* bar = UiBuilder::AddElement("Bar", canvas->gameObject(), {160, 44});
    bar->anchoredPosition = {250, 120};
    auto* body = bar->gameObject()->AddComponent<UiPushBody>();
    World::Get().Frame(1.0 / 60.0);
    body->AddForce({1, -7000});  // the timer bars' push
    float lowest = bar->anchoredPosition.y;
    for (int i = 0; i < 90; ++i) {
        World::Get().Frame(1.0 / 60.0);
        lowest = std::min(lowest, bar->anchoredPosition.y);
    }
    EXPECT_LT(lowest, 118.0f);  // it visibly moved
    EXPECT_GT(lowest, 100.0f);  // but only a little
    EXPECT_TRUE(body->isSettled());
    EXPECT_EQ(bar->anchoredPosition, glm::vec2(250, 120));

    // A bar moving down a slot: the spring carries it; the stopped clock holds it mid-way.
    body->SetTarget({250, 60});
    World::Get().Frame(1.0 / 60.0);
    World::Get().Frame(1.0 / 60.0);
    Time::SetTimeScale(0.0f);
    const glm::vec2 held = bar->anchoredPosition;
    EXPECT_LT(held.y, 120.0f);
    for (int i = 0; i < 30; ++i) World::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(bar->anchoredPosition, held);
    Time::SetTimeScale(1.0f);
    for (int i = 0; i < 90; ++i) World::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(bar->anchoredPosition, glm::vec2(250, 60));
    World::Reset();
}

}  // namespace
}  // namespace rl
