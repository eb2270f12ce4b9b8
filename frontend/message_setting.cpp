/*
 * Shows the settings and changes them. Most buttons follow one path: change a value in Modules,
 * refill the dialog through StartShowMessage, then save and click through Saved. The language
 * button instead opens the list, which calls StartShowMessage back by its registered name after a
 * change. The slider saves on its own path, and filling_ keeps a refill from counting as a
 * player's move.
 */
#include "frontend/message_setting.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "frontend/message_list_language.h"
#include "frontend/message_rate.h"
#include "frontend/page_main_game.h"
#include "localization/all_languages.h"
#include "platform/animation/operation_registry.h"
#include "platform/app/application.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/curved_world.h"

namespace rl {
namespace {

// Only 1 counts as on; any other stored value reads as off.
const char* OnOff(int value) { return value == 1 ? "menuOn" : "menuOff"; }

// The number counts how far effects are reduced, so 0 is the highest level. Anything besides 0 and
// 1 reads as low.
const char* EffectsWord(int level) {
    switch (level) {
        case 0: return "menuHigh";
        case 1: return "menuMedium";
        default: return "menuLow";
    }
}

}  // namespace

void MessageSetting::RegisterOperations() {
    // The language list and other callers of the registry reach these methods by these strings, so
    // renaming one breaks its callers without a compile error.
    OperationRegistry::Register<MessageSetting>("StartShowMessage", &MessageSetting::StartShowMessage);
    OperationRegistry::Register<MessageSetting>("ButtonCloseMessage", &MessageSetting::ButtonCloseMessage);
}

void MessageSetting::StartShowMessage() {
    const int lang = Modules::indexLanguage;
    if (Image* flag = iconFlag.get()) {
        const auto& flags = Modules::listIconLang;
        // An index outside the flag list or a missing texture gives an empty sprite, so the flag
        // of the previous language does not linger.
        flag->SetSprite(lang >= 0 && lang < static_cast<int>(flags.size()) && flags[static_cast<size_t>(lang)]
                            ? Sprite::FromTexture(flags[static_cast<size_t>(lang)])
                            : Sprite{});
    }
    DialogHelpers::SetText(textTitle.get(), "menuSetting");
    DialogHelpers::SetText(textLanguage.get(), "menuLanguage");
    DialogHelpers::SetText(textBGMusic.get(), "menuBGMusic");
    DialogHelpers::SetText(textAGMusic.get(), "menuActionSound");
    DialogHelpers::SetText(textLevelEffect.get(), "menuLevelEffect");
    DialogHelpers::SetText(textSkyEffect.get(), "menuSkyEffect");
    DialogHelpers::SetText(textSensitivity.get(), "menuSensitivity");
    DialogHelpers::SetText(textCompetitor.get(), "menuCompititor");
    DialogHelpers::SetText(textCurvedWorld.get(), "menuCurvedWorld");
    DialogHelpers::SetText(textButtonPrivacyPolicy.get(), "menuPrivacyPolicy");
    DialogHelpers::SetText(textButtonQuitGame.get(), "menuQuitGame");
    if (Text* t = valueLanguage.get()) {
        t->font = FontRole::A;
        // Shows the short language code, not the full name used in the list.
        t->SetText(std::string(AllLanguages::ShortAt(lang)));
    }
    DialogHelpers::SetText(valueVolumeBG.get(), OnOff(Modules::volumeBackground));
    DialogHelpers::SetText(valueVolumeAT.get(), OnOff(Modules::volumeAction));
    DialogHelpers::SetText(valueReducedEffect.get(), EffectsWord(Modules::reducedEffect));
    DialogHelpers::SetText(valueSkyEffect.get(), OnOff(Modules::skyEffect));
    DialogHelpers::SetText(valueCountryEnemy.get(), Modules::countryEnemy == 1 ? "menuCountry" : "menuFriend");
    DialogHelpers::SetText(valueCurvedWorld.get(), OnOff(Modules::curvedWorld));
    if (Slider* s = sliderSensitivity.get()) {
        // SliderSensitivity returns at once while this is set, so a refill neither changes nor
        // saves the value. The setting is kept in hundredths: 80 puts the slider at 0.8.
        filling_ = true;
        s->SetValueWithoutNotify(static_cast<float>(Modules::valueSensitivity) / 100.0f);
        filling_ = false;
    }
}

void MessageSetting::Saved() {
    Modules::SaveSettingValue();
    DialogHelpers::PlayButtonSound();
}

void MessageSetting::ButtonLanguageClick() {
    DialogHelpers::PlayButtonSound();
    GameObject* list = listLanguages.get();
    if (!list) return;
    list->SetActive(true);
    DialogHelpers::Trigger(list, "TriOpen");
    if (MessageListLanguage* l = list->GetComponent<MessageListLanguage>()) l->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
    // Any value other than 1 turns to 1, so the setting ends up as 0 or 1 and can serve directly
    // as the source's volume below.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    // The menu music starts again from the top at the new volume.
    if (PageMainGame* page = PageMainGame::Find())
        if (AudioSource* music = page->gameObject()->GetComponent<AudioSource>()) {
            music->clip = Modules::audioBackgrond;
            music->volume = static_cast<float>(Modules::volumeBackground);
            music->loop = true;
            if (music->clip) music->Play();
        }
    StartShowMessage();
    Saved();
}

void MessageSetting::ButtonVolumeATClick() {
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    StartShowMessage();
    Saved();
}

void MessageSetting::ButtonReducedEffects() {
    // Steps 2, 1, 0 and back to 2, which the label shows as low, medium, high, low. An unexpected
    // value goes to 2.
    Modules::reducedEffect = Modules::reducedEffect == 2 ? 1 : Modules::reducedEffect == 1 ? 0 : 2;
    StartShowMessage();
    Saved();
}

void MessageSetting::ButtonCountryEnemy() {
    // Here 0 is the tested value, so anything else falls back to 0, shown as "menuFriend".
    Modules::countryEnemy = Modules::countryEnemy == 0 ? 1 : 0;
    StartShowMessage();
    Saved();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    // The bender object is optional; the flag below is switched even without one.
    if (GameObject* bender = curvedWorld.get()) bender->SetActive(Modules::curvedWorld == 1);
    // A flat world at once, not only after the bender's next start.
    CurvedWorld::enabled = Modules::curvedWorld == 1;
    StartShowMessage();
    Saved();
}

// Goes through the rate dialog's opener, so the same replacement, address check and headless rule
// apply.
void MessageSetting::ButtonPrivacyPolicy() { MessageRate::OpenUrl(linkPrivacyPolicy); }

void MessageSetting::ButtonQuitGame() {
    DialogHelpers::PlayButtonSound();
    Application::Quit();
}

void MessageSetting::ButtonCloseMessage() {
    DialogHelpers::PlayButtonSound();
    DialogHelpers::Trigger(gameObject(), "TriClose");
}

void MessageSetting::SliderSensitivity(float position) {
    if (filling_) return;
    // Rounded to whole hundredths: 0.456 is stored as 46. The main page is told before saving so
    // the new sensitivity takes hold during the run. There is no refill and no button sound, as a
    // drag may report many positions.
    Modules::valueSensitivity = RoundToInt(position * 100.0f);
    if (PageMainGame* page = PageMainGame::Find()) page->UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

void MessageSetting::OnEnable() { openedFrame_ = Time::frameCount(); }

void MessageSetting::Update() {
    // Skips the frame in which the dialog was enabled, then acts only on a fresh Escape press.
    if (Time::frameCount() == openedFrame_ || !Input::GetKeyDown(KeyCode::Escape)) return;
    // The language list sits on top: the back key closes it first.
    if (GameObject* list = listLanguages.get(); list && list->activeSelf()) return;
    ButtonCloseMessage();
}

// Covers each Handle the class declares; a newly added one must be listed here too, or it is left
// out of the remapping.
void MessageSetting::RemapRefs(const RefRemapper& r) {
    r(valueLanguage), r(valueVolumeBG), r(valueVolumeAT), r(valueReducedEffect), r(valueSkyEffect);
    r(valueCountryEnemy), r(valueCurvedWorld), r(iconFlag), r(sliderSensitivity), r(listLanguages), r(curvedWorld);
    r(textTitle), r(textLanguage), r(textBGMusic), r(textAGMusic), r(textLevelEffect), r(textSkyEffect);
    r(textSensitivity), r(textCompetitor), r(textCurvedWorld), r(textButtonPrivacyPolicy), r(textButtonQuitGame);
}

}  // namespace rl
