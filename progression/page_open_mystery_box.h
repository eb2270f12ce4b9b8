#pragma once
// The mystery-box page (on the box page's child "MainCamera"): after a run every box collected in it
// is opened here, one after the other. A tap opens the closed box, it bursts, and after
// timeCreateItem a random reward is revealed, credited at once and saved; the next tap shows the
// next box, or after the last one goes on to the page named by Modules::nextPageOpenBox
// ("ShowAchievement" the leaderboards, "ShopItems" the shop), or to the menu while that page is not
// in the scene. The back key taps too.
// While it exists, scripted runs can read "boxPage.FIELD" (openDone, allowTap, lastCodeItem, lastAmount).
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace rl {

class PageOpenMysteryBox : public Behaviour<PageOpenMysteryBox> {
public:
    static constexpr int kRewardKinds = 5;  // 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters

    std::vector<Handle<GameObject>> listItemBonus;  // reward templates by kind, each with ItemBonusInformation
    Handle<GameObject> containItemBonus;            // parent of the shown reward ("TriOpen" reveals it)
    Handle<GameObject> mysteryBox;                  // template of the closed box ("TriOpen" bursts it)
    Handle<GameObject> effectExplosion;             // template of the burst, may be empty
    Handle<GameObject> effectAura;                  // template of the glow ("TriOpen" when the reward shows)
    Handle<Text> textKey, textCoin, textBox;        // keys, coins, boxes left
    Handle<Text> textStatus;                        // "Tap to open!" / "Tap to continue"
    Handle<Text> textTitleItem, textNoteItem;       // the reward's amount and name, its explanation
    float timeCreateItem = 0.5f;                    // seconds from the opening tap to the reward

    // Shows the next closed box.
    void CallStart();
    // A tap anywhere on the page: opens the closed box, or shows the next one, or leaves.
    void TapScene();
    // Draws, shows and credits the reward of the box being opened.
    void CreateItemBonus();
    void AllowClickTap() { allowTap_ = true; }

    bool openDone() const { return openDone_; }
    bool allowTap() const { return allowTap_; }
    GameObject* mysteryBoxUse() const { return mysteryBoxUse_.get(); }
    GameObject* itemBonus() const { return itemBonus_.get(); }
    int lastCodeItem() const { return lastCodeItem_; }  // -1 before the first reward
    int lastAmount() const { return lastAmount_; }      // as shown (coins after rounding)

    // The reward kind of a draw 0..99: 0–39 coins, 40–59 keys, 60–74 hoverboards, 75–89 head
    // starts, 90–99 score boosters.
    static int KindOfDraw(int r);
    // A coin reward as credited: at least 100, to the nearest hundred, an exact half to the even one.
    static int RoundCoinReward(int amount);
    // Adds a reward to the wallet (stock items cut back to their limit) and saves it; the amount to
    // show (for coins the rounded one). An unknown kind changes nothing.
    static int CreditReward(int codeItem, int amount);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override;
    // Registers "CallStart", "TapScene", "CreateItemBonus" and "AllowClickTap"; repeatable.
    static void RegisterOperations();

private:
    void LeavePage();
    void ShowWallet();

    bool openDone_ = false;
    bool allowTap_ = true;
    Handle<GameObject> mysteryBoxUse_, effectAuraUse_, itemBonus_;
    int lastCodeItem_ = -1;
    int lastAmount_ = 0;
    uint64_t startedFrame_ = ~uint64_t{0};
};

}  // namespace rl
