// The loading screen's city: on any screen shape each row of towers runs from edge to edge of the
// canvas with only the narrow gaps between towers, and every tower keeps an upright tower's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/scenes/loading_scene.h"
#include "content/scenes/scene_tuning.h"
#include "core/modules.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rl {
namespace {

// Builds the loading scene for five screen sizes, tall and wide, and measures its skyline in
// canvas units. Towers are sorted into three rows by colour, ordered from left to right, and
// checked for width, for the gaps between them and for reaching both canvas edges. World and
// Modules are reset before each build, so no canvas of an earlier size is found.
TEST(LoadingSkyline, EveryRowSpansTheCanvasAtAnyScreenShape) {
    const glm::ivec2 screens[] = {{720, 1280}, {1280, 720}, {1024, 768}, {2400, 1080}, {1080, 2400}};
    for (const glm::ivec2 screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        World::Reset();
        Modules::Reset();
        Screen::SetSize(screen.x, screen.y);
        {
            World::BuildScope scope;
            content::scenes::BuildLoadingScene();
        }
        GameObject* canvas = World::Get().FindRoot("CanvasLoading");
        ASSERT_NE(canvas, nullptr);
        const float width = canvas->GetComponent<Canvas>()->size().x;
        GameObject* city = canvas->FindChildPath("City");
        ASSERT_NE(city, nullptr);
        std::vector<UiRect> rows[3];
        for (size_t i = 0; i < city->childCount(); ++i) {
            GameObject* tower = city->child(i);
            if (tower->name != "Tower") continue;
            // The colour is the only mark of a tower's row, so the three row colours must differ.
            const glm::vec4 color = tower->GetComponent<Image>()->color;
            for (int row = 0; row < 3; ++row)
                if (color == content::scenes::kLoadingCity[row])
                    rows[row].push_back(tower->GetComponent<RectTransform>()->canvasRect());
        }
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            std::vector<UiRect>& towers = rows[row];
            ASSERT_FALSE(towers.empty());
            // Child order need not be left to right, but the edge and gap checks rely on it.
            std::sort(towers.begin(), towers.end(), [](const UiRect& a, const UiRect& b) { return a.x < b.x; });
            EXPECT_LE(towers.front().x, 0.0f);
            EXPECT_GE(towers.back().max().x, width);
            for (size_t i = 0; i < towers.size(); ++i) {
                EXPECT_GE(towers[i].width, 34.0f);
                EXPECT_LE(towers[i].width, 74.0f);
                if (i > 0) {
                    // A tower at 100 with width 50 ends at 150, so the next may start no later
                    // than 164; overlap passes.
                    EXPECT_LE(towers[i].x - towers[i - 1].max().x, 14.0f);
                }
            }
        }
    }
    World::Reset();
    Modules::Reset();
}

}  // namespace
}  // namespace rl
