#pragma once
// The ONLINE dialog (networkBox): the rooms of the next race. Each room is a rival from the
// opponent list the menu loaded (players at or above the player's best, best first):
//   "Room1"  the nearest rival, the last entry;
//   "Room2"  one from the middle of the list;
//   "Room3"  the strongest, the first entry.
// Only players strictly above the player's best are rivals. Rooms that would show the same rival
// as an earlier one stay hidden. While there is no rival the dialog shows its waiting panel and
// fills the rooms as soon as rivals arrive; when the player's country has none (a country with
// few players, or the player at its top), it asks the world table after timeWorld seconds and
// takes its rivals into the opponent list instead. When that table cannot be read either, the
// waiting panel says so and the dialog asks again every timeWorld seconds; when it is read but has
// nobody above the player's best either, the panel says "NO OPPONENTS YET" and asks again every
// four timeWorld seconds.
// A room's button (ButtonRoom) sends "ButtonJoinSelect" here: the rival is kept in
// Modules::roomRaceOnline / nameEnemyOnline / scoreEnemyOnline, this dialog closes and the room
// dialog (MessageRoom on roomBox) counts the race in.
#include <array>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/texture.h"

namespace rl {

class Text;

class NetworkManager : public Behaviour<NetworkManager> {
public:
    static constexpr int kRooms = 3;

    // One card per room, "Room1" first; each has the children "Avatar" (image), "TextName",
    // "TextScore" and "Stars" (one child per difficulty star).
    std::array<Handle<GameObject>, kRooms> listRooms;
    Handle<GameObject> findOpponents;  // the waiting panel
    Handle<Text> textFindOpponents;    // "FIND OPPONENTS" with its running dots
    Handle<Text> textTitle;
    Handle<GameObject> roomBox;        // the room dialog opened on a join
    float timeCheck = 0.25f;           // seconds between looks at the opponent list while waiting
    float timeWorld = 2.0f;            // seconds without rivals before the world table is asked

    // The list entry a room races against, or -1 when the room has no rival among `count` entries.
    static int OpponentIndex(const std::string& room, int count);
    // How many entries at the head of the list are rivals: players strictly above the player's
    // best. The player's own row (posted just before the table was read) is never one.
    static int RivalCount();
    // The list of a run about to start: the player's own rows go (OpponentList::DropOwnRows), then,
    // for a race, the entries weaker than the kept rival, so the rival is the last entry; false (and
    // the race forgotten) when there is no race or its rival is no longer in the list.
    static bool TrimToRival();
    // Forgets the race of the next run.
    static void ClearRace();

    // Opening: the rooms from the current list, or the waiting panel until there is one.
    void StartShowMessage();
    void UpdateLanguages();
    // Receives the room of a pressed ButtonRoom.
    void JoinRoom(const std::string& room);
    void ButtonCloseClick();

    // Registers "StartShowMessage", "UpdateLanguages" and "ButtonJoinSelect"; repeatable.
    static void RegisterOperations();
    void Awake() override;
    void OnDisable() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    void FillRooms();
    void WaitForOpponents();

    void AskWorld();

    std::array<TexturePtr, kRooms> pictures_;  // each room's downloaded picture
    std::array<glm::vec2, kRooms> slotPlaces_{};  // where the cards stand, taken at the first fill
    bool placesTaken_ = false;
    int dots_ = 0;
    float waited_ = 0.0f;    // seconds the dialog has waited for rivals
    bool worldAsked_ = false;
    bool offline_ = false;   // the world table could not be read: "NO CONNECTION" until it can
    bool nobody_ = false;    // the world table was read and has nobody above the player's best
};

}  // namespace rl
