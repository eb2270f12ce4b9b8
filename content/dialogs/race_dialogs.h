#pragma once
// The online races: the ONLINE dialog with its rooms, the room dialog that counts the race in, the
// race panel of the HUD, and the won race's stage with its result box.
//
// Object paths (scripts `click` them; the menu's button is CanvasMain/UIMenu/ButOnline):
//   CanvasMain/NetworkBox/Panel/Room1, Room2, Room3   the rooms (each `TextName`, `TextScore`,
//     `Avatar`, `Stars`); …/Panel/FindOpponents the waiting panel; …/Panel/ButClose
//   CanvasMain/RoomBox/Panel/Player, …/Enemy (each `TextName`, `TextScore`), …/TextCount, …/ButClose
//   CanvasMain/UIPlay/PanelViewEnemy                    the race panel (`TextName`, `TextPoints` the
//     points missing, `TextMessage` the result)
//   ParentResultOnline                                  the won race's stage
//   ResultOnlineBox/Panel/TextRival, TextScore, TextCoins, ButOkay   its result box
// `roomRaceOnline`, `nameEnemyOnline`, `scoreEnemyOnline` are the race of the next run.
namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// Builds them all and hands them to the page; `hud` is the in-run layer the race panel joins.
void BuildRaceDialogs(GameObject* canvas, GameObject* hud, PageMainGame* page);

}  // namespace rl::content::dialogs
