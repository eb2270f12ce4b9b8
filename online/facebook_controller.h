#pragma once
// The player's social-network side (on an object kept across scene loads, stored in
// facebookController of Modules): the login with its one-time 10000-coin gift, the player's first
// name and picture, the score kept on the network (read first, so it never goes down, then
// posted), and the friends list built from the scores of the player's friends for the
// leaderboards page — from which friend opponents are collected when getEnemy is set. The page and
// the opponent loader drive the post and the read through isPostDone / isGetDone.
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/social/social_network.h"

namespace rl {

class FacebookController : public Behaviour<FacebookController> {
public:
    Handle<GameObject> panelListFriend;  // the list template ("Content" holding the row "Item")
    Handle<GameObject> panelGetInfo;     // the list built from the latest scores answer
    bool isPostDone = false;
    bool isGetDone = false;
    bool getEnemy = true;
    bool checkScore = true;
    int oldScore = 0;
    int ownRank = 0;  // the player's place in the latest friends list (1 = top); 0: not in it
    bool postNewScore = true;
    nlohmann::json scoresList = nlohmann::json::array();
    glm::vec4 colorListLine{235.0f / 255.0f, 235.0f / 255.0f, 235.0f / 255.0f, 1.0f};  // odd rows

    // The login (the leaderboards page's login button); `afterLogin` runs once logged in, after the
    // one-time gift is paid (the page shows the new coin total from there).
    void FBlogin(std::function<void()> afterLogin = {});
    // true: read the player's own score (then post); false: post the best score or oldScore.
    void PostScore(bool check);
    // Reads the friends' scores; the answer builds panelGetInfo and sets isGetDone.
    void GetScores();
    // A plain invitation and a plain share, for scene buttons.
    void InviteFriends();
    void ShareWithFriends();

    void SetInit();
    void DealWithFBMenus(bool isLoggedIn);
    void OnGetScore(const SocialNetwork::Result& result);

    // "/{id}/picture", then "?g" and "&width=", "&height=" (0: not given), "&type=" (empty: not given).
    static std::string GetPictureURL(std::string_view facebookID, int width = 0, int height = 0,
                                     std::string_view type = {});
    // The "data" array of a JSON object; an empty array for anything else.
    static nlohmann::json DeserializeScores(std::string_view response);
    // Points the social network at the social service of the score server whose scripts the game
    // uses (Modules::linkPost); nothing without one.
    static void ConfigureFromScoreServer();
    // The live controller, or null.
    static FacebookController* Instance();
    // Whether a login could be asked for now: a controller lives and the social service has an
    // address (taken from the score server's when it came late).
    static bool LoginPossible();
    // Whether a share or an invitation could go out now: logged in, or a login could be asked for.
    static bool PostPossible();
    // The service refused the token: the player's social id, name and pictures go back to "not
    // logged in", so the login is offered again. Rewards already paid (the saved gift flag
    // SaveBonusFacebook, the share hero) stay.
    static void ForgetLogin();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override { r(panelListFriend), r(panelGetInfo); }

private:
    void BuildFriendsList();
    bool wasAway_ = false;  // the clock was held for a lost focus last frame
};

}  // namespace rl
