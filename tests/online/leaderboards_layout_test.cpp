// The leaderboards page as the game builds it: where the friends' list lands in its tab.
#include <gtest/gtest.h>

#include "content/dialogs/leaderboards_page.h"
#include "frontend/page_achievement.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace rl::testing {
namespace {

TEST(LeaderboardsLayout, TheFriendsListLeavesThePlayersOwnRowInView) {
    World::Reset();
    GameObject* root = content::dialogs::BuildLeaderboardsPage(nullptr);
    root->SetActive(true);
    PageAchievement* page = root->FindChildPath("MainCamera")->GetComponent<PageAchievement>();
    ASSERT_NE(page, nullptr);
    GameObject* tab = page->parentListFriend.get();
    GameObject* own = tab->FindChildPath("OwnRow");
    ASSERT_NE(own, nullptr);

    // Placed the way the page places a friends list that has arrived.
    GameObject* list = Instantiate(page->listTempFriend.get(), page->listTempFriend->parent());
    list->SetParent(tab, false);
    list->GetComponent<RectTransform>()->anchoredPosition = glm::vec2(page->pointListFriend);
    tab->SetActive(true);

    const UiRect ownRect = own->GetComponent<RectTransform>()->canvasRect();
    const UiRect listRect = list->GetComponent<RectTransform>()->canvasRect();
    const UiRect tabRect = tab->GetComponent<RectTransform>()->canvasRect();
    EXPECT_LE(listRect.max().y, ownRect.min().y);     // below the own row, not over it
    EXPECT_GE(listRect.min().y, tabRect.min().y);     // and still inside the board
    EXPECT_GT(listRect.height, 3.0f * ownRect.height);  // with room for several friends
}

}  // namespace
}  // namespace rl::testing
