#pragma once
// The social network's pieces of the main scene: the share and invite dialogs of the main page, the
// login dialogs over the main page and over the leaderboards page (a login opens the one on screen),
// and the FacebookController object (kept across scene loads) that the page and the opponent loader
// use.
//
// Object paths (scripts `click` them):
//   CanvasMain/ShareFBBox/Panel/ButShare, …/ButClose         share
//   CanvasMain/InviteFBBox/Panel/ButInvite, …/ButClose       invite
//   ContainAchievement/CanvasAchievement/LoginFBBox/Panel/ButLogin, …/ButClose, …/NameField (the
//     name field: `click` focuses it, `type` fills it), …/NameField/TextName (its text)
//   CanvasMain/LoginFBBox/…                                   the same, asked from the menu
//   FacebookController                                        the controller
namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// Builds everything (dialogs hidden) and hands the share and invite dialogs to the page. Call after
// the leaderboards page is built, so the controller gets its friends-list template.
void BuildSocialDialogs(GameObject* canvas, PageMainGame* page);

}  // namespace rl::content::dialogs
