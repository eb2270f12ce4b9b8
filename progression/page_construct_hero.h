#pragma once
// The hero page (on the page's child "MainCamera"): the hero and hoverboard catalogues
// (Modules::listHeroUse, listSkisUse), browsed one entry at a time with arrows, the chosen hero
// turning on the page's stage (alone, or riding the chosen board on the hoverboard tab), its
// profile, and the buy-or-select button that spends coins on locked entries and selects owned ones.
// A purchase or selection sets statusGame to `over`, so leaving the page rebuilds the runner.
// While it exists, scripted runs can read "heroPage.FIELD" (codeHeroChoose, codeSkisChoose,
// indexChooseHero, indexChooseSkis, showErrorHero, showErrorSkis, skisTab, shownHero, shownSkis).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace rl {

class AudioSource;
class Button;
class GameObject;
class HeroController;
class Image;
class SkisController;
class Text;

class PageConstructHero : public Behaviour<PageConstructHero> {
public:
    // ---- Labels
    Handle<Text> textKey, textCoin, textHighScore;  // textHighScore carries EffectUpScore
    Handle<GameObject> panelBuyHero, panelBuySkis;  // the two tabs' panels
    Handle<Text> textValueHero, textValueSkis;      // the buy buttons' labels: price or status
    Handle<Text> textNoteHero, textNoteSkis;        // profiles
    Handle<Text> textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textPlay;
    Handle<Text> textIndexHero, textIndexSkis;      // "2 / 7": where the chosen entry stands
    Handle<Image> iconHeroSale, iconSkisSale;       // offer badges
    Handle<GameObject> lockHero, lockSkis;          // shown while the chosen entry is not owned
    Handle<Image> imageBuyHero, imageBuySkis;       // the buy buttons' faces
    Handle<GameObject> coinHero, coinSkis;          // the coin beside a price
    Handle<Image> imageTabHero, imageTabSkis;       // the tab buttons' faces
    // ---- Where the chosen hero stands (world) and how big it is shown
    glm::vec3 pointShowHero{0.0f}, pointShowSkis{0.0f};
    glm::vec3 scaleShowHero{1.0f}, scaleShowSkis{1.0f};
    float speedTurn = 36.0f;  // degrees per second the shown hero turns on its spot
    // ---- A voice per hero index (a missing entry plays nothing), at its pitch
    std::vector<std::shared_ptr<const AudioClip>> audioHero;
    std::vector<float> pitchHero;
    // ---- Looks
    glm::vec4 colorError{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 colorOriginButBuyHero{1.0f}, colorOriginButBuySkis{1.0f};
    glm::vec4 colorButPrice{1.0f, 0.7f, 0.1f, 1.0f};   // a locked entry's buy button
    glm::vec4 colorButOwned{0.2f, 0.78f, 0.36f, 1.0f}; // an owned entry's select button
    glm::vec4 colorTabOn{1.0f, 0.45f, 0.2f, 1.0f}, colorTabOff{0.42f, 0.5f, 0.66f, 1.0f};
    // ---- Choice
    std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
    std::string codeHeroChoose = "001", codeSkisChoose = "001";

    // Opens the page: relabels, shows the totals, pre-chooses the hero and board in use, counts the
    // best score up and opens the hero tab without sound.
    void CallStart();
    void ButtonBuyHeroClick(bool playAudio = true);
    void ButtonBuySkisClick(bool playAudio = true);
    // Chooses an entry by code (a code with no template shows nothing new).
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    // The arrows: the entry `step` places on from the chosen one, wrapping round the catalogue.
    void ButtonNextHeroClick(int step);
    void ButtonNextSkisClick(int step);
    // Buy (enough coins: pay, unlock, save, use) or select (owned: use and save the choice).
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    // Leave the page: into a run, to the menu (also the back key), to the leaderboards.
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void ChangeAllLanguage();
    // The buy button shows `text` in colorError for 1 s, or until another entry or tab is shown;
    // meanwhile clicks that would fail again are ignored.
    void ShowMessageErrorHero(const std::string& text);
    void ShowMessageErrorSkis(const std::string& text);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();

    GameObject* ShownHero() const { return heroChooseShow.get(); }
    int IndexChooseHero() const { return indexChooseHero; }
    int IndexChooseSkis() const { return indexChooseSkis; }
    bool ShowErrorHero() const { return showErrorHero; }
    bool ShowErrorSkis() const { return showErrorSkis; }
    bool SkisTab() const { return skisTab_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override;
    // Registers "CallStart" and "ChangeAllLanguage" for pages that start this one by name.
    static void RegisterOperations();

private:
    void LoadHeroChoose();
    void LoadSkisChoose();
    // A display copy of the hero at `index` under the page's container, or null.
    GameObject* MakeShownHero(int index);
    // Takes an error off the buy button now (its timer too), showing the entry's own label.
    void EndErrorHero();
    void EndErrorSkis();
    // The lock, the coin and the button colour of a locked or owned entry.
    void ShowBuyState(bool skis, bool owned);
    void PlayVoice(int index);
    void LeavePage();
    void RegisterInspector();

    Handle<GameObject> heroChooseShow;
    int indexChooseHero = 0, indexChooseSkis = 0;
    bool showErrorHero = false, showErrorSkis = false;
    bool skisTab_ = false;
    float turn_ = 0.0f;
    Handle<AudioSource> voice_;
    uint64_t startedFrame_ = ~uint64_t{0};
    bool inspectorRegistered_ = false;
};

}  // namespace rl
