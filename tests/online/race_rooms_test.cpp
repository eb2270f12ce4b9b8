// The online rooms: which rival each room races, the dialog waiting for rivals and filling its
// rooms, and joining a room.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "online/button_room.h"
#include "online/load_list_enemy.h"
#include "online/message_room.h"
#include "online/network_manager.h"
#include "online/opponent_list.h"
#include "online/score_requests.h"
#include "online_fixture.h"
#include "server/score_server.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rl::testing {
namespace {

struct RoomCase {
    std::vector<float> list;  // best first, as the score server sends it
    float best;
    int rivals;
    int room1, room2, room3;
};

TEST(RaceRooms, EachRoomRacesItsRivalAndThePlayersOwnRowIsNone) {
    const RoomCase cases[] = {
        {{}, 100.0f, 0, -1, -1, -1},
        {{310.0f}, 100.0f, 1, 0, 0, 0},
        // The player's own row (score equal to the best) closes the list; it is never a rival.
        {{9000.0f, 7000.0f, 5000.0f}, 5000.0f, 2, 1, 1, 0},
        {{18750.0f, 12400.0f, 8650.0f, 5200.0f, 3100.0f}, 100.0f, 5, 4, 2, 0},
        {{100.0f}, 100.0f, 0, -1, -1, -1},
    };
    for (const RoomCase& c : cases) {
        Modules::Reset();
        Modules::fbHighScore = c.list;
        Modules::totalScore = c.best;
        const int rivals = NetworkManager::RivalCount();
        EXPECT_EQ(rivals, c.rivals);
        EXPECT_EQ(NetworkManager::OpponentIndex("Room1", rivals), c.room1);
        EXPECT_EQ(NetworkManager::OpponentIndex("Room2", rivals), c.room2);
        EXPECT_EQ(NetworkManager::OpponentIndex("Room3", rivals), c.room3);
        EXPECT_EQ(NetworkManager::OpponentIndex("Lobby", rivals), -1);
    }
}

class RaceRoomsDialog : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GameObject* online = GameObject::Create("NetworkBox");
        GameObject* box = GameObject::Create("RoomBox");
        GameObject* wait = GameObject::Create("FindOpponents", online);
        {
            World::BuildScope scope;
            manager = online->AddComponent<NetworkManager>();
            manager->findOpponents = wait;
            manager->textFindOpponents = wait->AddComponent<Text>();
            for (int slot = 0; slot < NetworkManager::kRooms; ++slot) {
                GameObject* card = GameObject::Create("Room" + std::to_string(slot + 1), online);
                card->AddComponent<RectTransform>()->anchoredPosition = {0.0f, -100.0f * static_cast<float>(slot)};
                GameObject::Create("TextName", card)->AddComponent<Text>();
                GameObject::Create("TextScore", card)->AddComponent<Text>();
                GameObject::Create("Avatar", card)->AddComponent<Image>();
                auto* button = card->AddComponent<ButtonRoom>();
                button->nameRoom = "Room" + std::to_string(slot + 1);
                button->networkManagerBox = online;
                rooms.push_back(button);
                manager->listRooms[slot] = card;
            }
            room = box->AddComponent<MessageRoom>();
            count = GameObject::Create("TextCount", box)->AddComponent<Text>();
            room->textCount = count;
            manager->roomBox = box;
        }
        box->SetActive(false);
    }
    std::string CardText(int slot, const char* child) {
        return manager->listRooms[slot]->FindChildPath(child)->GetComponent<Text>()->text();
    }

    NetworkManager* manager = nullptr;
    MessageRoom* room = nullptr;
    Text* count = nullptr;
    std::vector<ButtonRoom*> rooms;
};

TEST_F(RaceRoomsDialog, WaitsForRivalsFillsTheRoomsAndJoiningOneCountsTheRaceIn) {
    Modules::totalScore = 5000.0f;
    manager->StartShowMessage();
    EXPECT_TRUE(manager->findOpponents->activeSelf());
    for (int slot = 0; slot < NetworkManager::kRooms; ++slot) EXPECT_FALSE(manager->listRooms[slot]->activeSelf());

    // The list arrives, the player's own row last.
    Modules::fbHighScore = {9000.0f, 7000.0f, 5000.0f};
    Modules::fbNameEnemy = {"maya", "theo", "robin"};
    Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
    Frames(13);
    EXPECT_FALSE(manager->findOpponents->activeSelf());
    EXPECT_TRUE(manager->listRooms[0]->activeSelf());
    EXPECT_FALSE(manager->listRooms[1]->activeSelf());  // the same rival as the first room
    EXPECT_TRUE(manager->listRooms[2]->activeSelf());
    // The strongest room's card closes up into the middle one's place: no hole between the cards.
    EXPECT_EQ(manager->listRooms[2]->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0.0f, -100.0f));
    EXPECT_EQ(CardText(0, "TextName"), "THEO");
    EXPECT_EQ(CardText(2, "TextName"), "MAYA");
    EXPECT_EQ(CardText(2, "TextScore"), "9000");

    EXPECT_EQ(rooms[2]->ClickButton(), 1);
    EXPECT_EQ(Modules::roomRaceOnline, "Room3");
    EXPECT_EQ(Modules::nameEnemyOnline, "maya");
    EXPECT_EQ(Modules::scoreEnemyOnline, 9000.0f);
    EXPECT_TRUE(room->gameObject()->activeSelf());
    EXPECT_EQ(count->text(), "3");
    Frames(55);  // 1.1 s
    EXPECT_EQ(count->text(), "2");

    // Closing the room calls the race off.
    room->ButtonCloseClick();
    EXPECT_EQ(Modules::roomRaceOnline, "");
    EXPECT_EQ(Modules::nameEnemyOnline, "");
    Frames(100);
    EXPECT_EQ(count->text(), "2");  // the count stopped with it
}

TEST_F(RaceRoomsDialog, ACountryWithoutRivalsTakesTheWorldsRivals) {
    StandInServer server;
    server.Answer("GetScoreRL.php", "avery;Null;20000\nrobin;Null;5000\nsam;Null;310\n");
    UseServer(server.Base());
    Modules::totalScore = 5000.0f;
    Modules::fbHighScore = {5000.0f};  // the country table: the player alone
    Modules::fbNameEnemy = {"robin"};
    Modules::fbAvatarEnemy = {"Null"};
    manager->StartShowMessage();
    Frames(50);  // 1 s: still waiting on the country
    EXPECT_TRUE(server.Forms("GetScoreRL.php").empty());
    ASSERT_TRUE(RunUntil([this] { return manager->listRooms[0]->activeSelf(); }));
    EXPECT_EQ(server.Forms("GetScoreRL.php").size(), 1u);
    EXPECT_EQ(CardText(0, "TextName"), "AVERY");
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"avery", "robin"}));
}

TEST_F(RaceRoomsDialog, AnUnreachableServerSaysSoAndTheRoomsFillOnceItAnswers) {
    std::string gone;
    {
        StandInServer stopped;
        gone = stopped.Base();
    }
    UseServer(gone);
    Modules::totalScore = 5000.0f;
    manager->StartShowMessage();
    ASSERT_TRUE(RunUntil([this] { return manager->textFindOpponents->text() == "NO CONNECTION"; }));
    EXPECT_FALSE(manager->listRooms[0]->activeSelf());

    StandInServer server;
    server.Answer("GetScoreRL.php", "avery;Null;20000\n");
    UseServer(server.Base());
    ASSERT_TRUE(RunUntil([this] { return manager->listRooms[0]->activeSelf(); }, 10.0));
    EXPECT_EQ(CardText(0, "TextName"), "AVERY");
}

TEST_F(RaceRoomsDialog, AWorldWithNobodyAheadSaysSoAndLooksAgainCalmly) {
    StandInServer server;
    server.Answer("GetScoreRL.php", "null");
    UseServer(server.Base());
    Modules::totalScore = 5000.0f;
    manager->StartShowMessage();
    ASSERT_TRUE(RunUntil([this] { return manager->textFindOpponents->text() == "NO OPPONENTS YET"; }));
    const size_t asked = server.Forms("GetScoreRL.php").size();
    Frames(150);  // 3 s: no new question yet
    EXPECT_EQ(server.Forms("GetScoreRL.php").size(), asked);
    EXPECT_EQ(manager->textFindOpponents->text(), "NO OPPONENTS YET");

    server.Answer("GetScoreRL.php", "avery;Null;20000\n");
    ASSERT_TRUE(RunUntil([this] { return manager->listRooms[0]->activeSelf(); }, 15.0));
    EXPECT_EQ(CardText(0, "TextName"), "AVERY");
}

TEST_F(RaceRoomsDialog, AHigherBestTheServerKeptFromAnEarlierInstallIsNeverARival) {
    const auto dir = ScratchFolder("reinstall");
    {
        server::ScoreServer scores(SeededServerConfig(dir));
        scores.Start();
        UseServer(scores.BaseUrl());
        Modules::countryEnemy = 1;
        auto* loader = GameObject::Create("ListResourcesGame")->AddComponent<LoadListEnemy>();

        // An earlier install on this device got to 25000.
        Modules::totalScore = 25000.0f;
        loader->CallStart();
        ASSERT_TRUE(RunUntil([loader] { return loader->statusPost; }));
        // Reinstalled: the same device, a fresh save with a lower best. The server keeps 25000, so
        // the row it holds for the device does not read like the post just made.
        OpponentList::ForgetPost();
        Modules::totalScore = 19000.0f;
        loader->CallStart();
        ASSERT_TRUE(RunUntil([loader] { return loader->statusPost && !loader->IsInvoking("PostScoreWorld"); }));
        std::optional<std::string> board;
        host->StartCoroutine(ScoreRequests::GetScore([&board](const std::string& answer) { board = answer; }));
        ASSERT_TRUE(RunUntil([&board] { return board.has_value(); }));
        ASSERT_EQ(board->rfind("Null;Null;25000\nAvery;Null;20000\n", 0), 0u) << *board;  // the leaderboards

        // Nobody of the player's country is above 19000, so the dialog takes the world's rivals:
        // Avery, and not the player's own 25000.
        manager->StartShowMessage();
        ASSERT_TRUE(RunUntil([this] { return manager->listRooms[0]->activeSelf(); }));
        RunUntil([] { return false; }, 0.3);  // a late answer would still land now
        EXPECT_EQ(CardText(0, "TextName"), "AVERY");
        EXPECT_FALSE(manager->listRooms[1]->activeSelf());
        EXPECT_FALSE(manager->listRooms[2]->activeSelf());
        EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{20000.0f}));
        EXPECT_EQ(rooms[0]->ClickButton(), 1);
        EXPECT_EQ(Modules::nameEnemyOnline, "Avery");
        EXPECT_TRUE(NetworkManager::TrimToRival());
        EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Avery"}));
    }
    OpponentList::ForgetPost();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rl::testing
