#pragma once
// The online races: the ONLINE dialog with its rooms, the room dialog that counts the race in, the
// race panel of the HUD, and the won race's stage with its result box.
namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// Builds them all and hands them to the page; `hud` is the in-run layer the race panel joins.
void BuildRaceDialogs(GameObject* canvas, GameObject* hud, PageMainGame* page);

}  // namespace rl::content::dialogs
