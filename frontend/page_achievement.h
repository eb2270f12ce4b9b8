#pragma once
// The leaderboards page (on the page's child "MainCamera"): the player's totals, a count-up of the
// best score and coins (or of the run that just ended), the hero in use, and the score tables —
// country, world and multiplayer from the score server, friends from the social network. Every
// opening posts the best score; the table reads wait for a successful post (statusPost, checked by
// the one-second timer "PostScoreWorld") and then replace the lists shown. A table is a copy of its
// list template ("Content" holding the row template "Item" with "Avatar", "Name", "Score",
// "Index"), placed under its tab container; while it has no rows its loading panel animates.
// When the server cannot be reached (the post or a read fails), a table without a list says
// "NO CONNECTION" in place of the animation, and the failed request is tried again every
// retryTime seconds while the page is shown; the first answer fills the table.
// Timers by name: "BlinkDoubleCoin", "PostScoreFacebook", "GetScoreFacebook",
// "GetBoardScoreFacebook", "PostScoreWorld", "RetryPost", "RetryCountry", "RetryWorld",
// "RetryMultiplayer"; all stop when the page is hidden.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/texture.h"

namespace rl {

class Button;
class Image;
class Text;

class PageAchievement : public Behaviour<PageAchievement> {
public:
    // ---- Totals and count-up
    Handle<Text> textKey, textCoin;
    Handle<Text> textHighScore, textHighCoin;  // each carries EffectUpScore
    // ---- The hero shown on the page (world position and scale)
    glm::vec3 pointShowHero{0.0f};
    glm::vec3 scaleShowHero{1.0f};
    // ---- The player's own row in the friends table
    Handle<Image> fbAvatar;
    Handle<Text> fbName, fbScore, fbIndex;
    // ---- "Double coins" (its image and its child "Text" take the blink colours)
    Handle<Button> doubleCoin;
    // ---- Tables: list templates, tab containers, where a built list goes (anchored position)
    Handle<GameObject> listTempFriend, listTempCountry, listTempWorld, listTempMultiplayer;
    Handle<GameObject> parentListFriend, parentListCountry, parentListWorld, parentListMultiplayer;
    glm::vec3 pointListFriend{0.0f}, pointListCountry{0.0f}, pointListWorld{0.0f}, pointListMultiplayer{0.0f};
    Handle<GameObject> panelFBLogin;
    // Loading panels, each with TextLoading: A friends, B world, C country, D multiplayer.
    Handle<GameObject> panelLoadingA, panelLoadingB, panelLoadingC, panelLoadingD;
    glm::vec4 colorBlinkCoinA{1.0f}, colorBlinkCoinB{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 colorBlinkTextA{0.0f, 0.0f, 0.0f, 1.0f}, colorBlinkTextB{1.0f};
    glm::vec4 colorListLine{235.0f / 255.0f, 235.0f / 255.0f, 235.0f / 255.0f, 1.0f};  // odd rows
    Handle<Component> fbController;  // the social-network component (facebookController of Modules)
    // ---- Built lists (none at first) and their downloaded avatars, one slot per row
    Handle<GameObject> panelTopCountry, panelTopWorld, panelTopMultiplayer;
    std::vector<TexturePtr> listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
    Handle<GameObject> mainCharacter;  // the hero copy shown on the page
    bool statusPost = false;           // result of the latest score post; never cleared by the page
    // ---- Localised labels
    Handle<Text> textPlay, textScore, textDoubleCoin, textNoName;
    Handle<Text> textTopFriendA, textTopFriendB, textTopFriendC, textTopCountryA, textTopCountryB, textTopCountryC,
        textTopWorldA, textTopWorldB, textTopWorldC, textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC;
    Handle<Text> textLoginFB, textNoteBonus;
    Handle<Text> textLoadingA, textLoadingB, textLoadingC, textLoadingD;
    // ---- Own look: the tab buttons (the shown tab's is lit) and the shop button
    Handle<Button> butTabFriend, butTabCountry, butTabWorld, butTabMultiplayer, butShop, butLoginFB;
    glm::vec4 colorTabOn{1.0f, 0.78f, 0.16f, 1.0f}, colorTabOff{0.26f, 0.34f, 0.66f, 1.0f};
    float retryTime = 5.0f;  // seconds between tries of a failed post or table read

    enum class Board { country, world, multiplayer };

    // Fills and starts the page; the caller has shown its container.
    void CallStart();
    void ChangeAllLanguage();

    // ---- Buttons
    void ButtonLoginFacebook();
    void ButtonTopFacebookClick();
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();
    // Asks the ad controller for a rewarded video ("DoubleCoins") with ReceiveDoubleCoins as its end.
    void DoubleCoins();
    // The rewarded video's result: watched to the end (and the page still shown) pays the run's
    // coins once more, once per opening; false changes nothing.
    void ReceiveDoubleCoins(bool watched);
    // Whether a rewarded video can be asked for (the scene has an ad controller).
    static bool RewardedVideoAvailable();

    // ---- Timers (by name)
    void BlinkDoubleCoin();
    void PostScoreFacebook();
    void GetScoreFacebook();
    void GetBoardScoreFacebook();
    void PostScoreWorld();

    // Shows a table answer in `board`'s list: "null" shows the loading panel; an empty answer (the
    // request failed) keeps a list on show and otherwise says "NO CONNECTION" on the loading panel;
    // otherwise a new list replaces the old one, a row per non-empty line, ranked by line position.
    // An answer with a line of fewer than three fields is dropped whole (the old list or the
    // loading panel stays). Returns whether a list was built.
    bool ShowScoreRows(Board board, std::string_view answer);
    // The list built for `board`, or null.
    GameObject* BuiltList(Board board) const;
    // Whether `board` says "NO CONNECTION" (its last request failed and it has no list on show).
    bool ShowsNoConnection(Board board) const;
    // Whether the social login can be tried: a social-network controller and a configured service.
    bool LoginPossible() const;
    // Whether the page's container is shown.
    bool PageShown() const;

    static void RegisterOperations();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    struct BoardRefs {
        Handle<GameObject>& temp;
        Handle<GameObject>& parent;
        glm::vec3& point;
        Handle<GameObject>& loading;
        Handle<GameObject>& built;
        std::vector<TexturePtr>& avatars;
        int& generation;
        RoutineId& read;
        bool& offline;
    };
    BoardRefs Refs(Board board);
    void ShowLoading(const Handle<GameObject>& panel, bool on);
    void ShowNoConnection(Board board);
    void RetryRead(Board board);
    void StartBoardRead(Board board);
    void ShowTab(int tab);  // 0 friends, 1 country, 2 world, 3 multiplayer
    void ShowHero(bool afterRun);
    void SetDoubleCoinColors(bool colorsB);
    void StartCount(const Handle<Text>& label, float target);
    bool LoggedIn() const;
    Routine PostScoreRoutine();

    bool postRunning_ = false;
    bool doublePaid_ = false;  // this opening's offer has paid
    int generationCountry_ = 0, generationWorld_ = 0, generationMultiplayer_ = 0;
    RoutineId readCountry_ = 0, readWorld_ = 0, readMultiplayer_ = 0;
    bool offlineCountry_ = false, offlineWorld_ = false, offlineMultiplayer_ = false;
    uint64_t startedFrame_ = ~uint64_t{0};
};

}  // namespace rl
