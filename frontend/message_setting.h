#pragma once
// The settings dialog: language, music, game sounds, level of effects, swipe sensitivity, where
// race opponents come from, the curved world, the privacy policy and quitting. Every change applies
// at once and is saved with Modules::SaveSettingValue.
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rl {

class MessageSetting : public Behaviour<MessageSetting> {
public:
    Handle<Text> valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect, valueCountryEnemy,
        valueCurvedWorld;
    Handle<Image> iconFlag;
    Handle<Slider> sliderSensitivity;
    Handle<GameObject> listLanguages;  // the language list dialog
    Handle<GameObject> curvedWorld;    // the object that bends the world; switched with the setting
    Handle<Text> textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect, textSensitivity,
        textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;

    // Where the privacy policy is read; a setting (the embedded server serves one).
    static inline std::string linkPrivacyPolicy;

    // Fills every label and value from the current settings.
    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    void ButtonCloseMessage();
    void SliderSensitivity(float position);

    void OnEnable() override;
    void Update() override;  // the back key closes the dialog
    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations();

private:
    void Saved();  // saves every setting and plays the button sound
    bool filling_ = false;  // StartShowMessage moves the slider: that is not the player's change
    uint64_t openedFrame_ = ~uint64_t{0};  // the back key that opened the dialog does not close it too
};

}  // namespace rl
