#pragma once
// The shop page (on the page's child "MainCamera"): the coin and key totals, the best score
// counting up, and two panels — the upgrade rows (UpgradesController, ButtonUpgradesItem) and the
// single-use items (BuyItemController, ButtonBuyStockItem) — switched by two tabs. Play starts a
// run at once, home (also the back key) returns to the menu, rank opens the leaderboards.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class Image;
class Text;

class PageShopItems : public Behaviour<PageShopItems> {
public:
    Handle<Text> textCoin, textKey;
    Handle<Text> textHighScore;  // carries EffectUpScore
    Handle<GameObject> panelBuyItem, panelUpgrades;
    // The tab buttons' faces: the shown panel's tab is lit (both optional).
    Handle<Image> tabBuyItem, tabUpgrades;
    glm::vec4 colorTabOn{1.0f, 0.78f, 0.16f, 1.0f}, colorTabOff{0.26f, 0.34f, 0.66f, 1.0f};

    // Fills and starts the page; the caller has shown its container.
    void CallStart();
    // Every fixed label of the page in the current language, and the rows' texts.
    void ChangeAllLanguage();
    // Every row shows the current levels, prices and counts.
    void LoadAllRows();

    // ---- Buttons
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    void Update() override;
    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations();

private:
    GameObject* PageRoot() const;
    void ShowPanel(bool upgrades);
    // Back to the main page; after a finished run it sets the menu up again.
    void ReturnToMain();
    uint64_t startedFrame_ = ~uint64_t{0};
};

}  // namespace rl
