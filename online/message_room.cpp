/*
 * Shows the player and the kept rival side by side, counts down, and then starts the race. The
 * rival is read from Modules, where NetworkManager::JoinRoom put it, so a room must be joined
 * before StartShowMessage runs. The count is a repeating call named "CountDown", which is
 * cancelled when it runs out, on close and when the dialog is disabled.
 */
#include "online/message_room.h"

#include <cmath>

#include "core/modules.h"
#include "core/number_text.h"
#include "frontend/dialog_helpers.h"
#include "frontend/page_main_game.h"
#include "localization/text_case.h"
#include "online/avatar_picture.h"
#include "online/network_manager.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {
namespace {

void Put(const Handle<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->SetText(text);
}

void ShowPicture(const Handle<Image>& target, const TexturePtr& picture) {
    Image* image = target.get();
    // Falls back to the stock picture when there is none; if that is missing too, the image keeps
    // the sprite it has.
    const TexturePtr& shown = picture ? picture : Modules::iconAvatarNull;
    if (image && shown) image->SetSprite(AvatarPicture::AvatarSprite(shown));
}

}  // namespace

void MessageRoom::RegisterOperations() {
    OperationRegistry::Register<MessageRoom>("StartShowMessage", &MessageRoom::StartShowMessage);
    OperationRegistry::Register<MessageRoom>("UpdateLanguages", &MessageRoom::UpdateLanguages);
}

void MessageRoom::Awake() { RegisterOperations(); }

// Without this a dialog hidden in mid-count could still start the race.
void MessageRoom::OnDisable() { CancelInvoke("CountDown"); }

void MessageRoom::RemapRefs(const RefRemapper& r) {
    r(textTitle);
    r(avatarPlayer);
    r(avatarEnemy);
    r(textNamePlayer);
    r(textScorePlayer);
    r(textNameEnemy);
    r(textScoreEnemy);
    r(textCount);
}

void MessageRoom::UpdateLanguages() { DialogHelpers::SetText(textTitle.get(), "menuOnline"); }

void MessageRoom::StartShowMessage() {
    UpdateLanguages();
    // The player under their social-network name when logged in, else their online name.
    const bool social = Modules::fbID != "Null" && Modules::fbName != "Null";
    Put(textNamePlayer, TextCase::Upper(social ? Modules::fbName : Modules::namePlayOnline));
    Put(textScorePlayer, WholeText(Modules::totalScore));
    ShowPicture(avatarPlayer, social ? Modules::fbMyAvatar : nullptr);
    Put(textNameEnemy, TextCase::Upper(Modules::nameEnemyOnline));
    Put(textScoreEnemy, WholeText(Modules::scoreEnemyOnline));
    ShowPicture(avatarEnemy, Modules::fbEnemyAvatar);
    // A second opening during a count would otherwise leave two repeating calls, each lowering
    // count_.
    CancelInvoke("CountDown");
    count_ = countFrom;
    Put(textCount, std::to_string(count_));
    // The first number is already on screen, so the first call comes one step later: from 3 with a
    // step of 1 second, 2 shows after 1 second, 1 after 2, and the race starts after 3.
    InvokeRepeating("CountDown", countStep, countStep, [this] { CountDown(); });
}

void MessageRoom::CountDown() {
    --count_;
    if (count_ > 0) {
        Put(textCount, std::to_string(count_));
        DialogHelpers::PlaySound(Modules::audioButton);
        return;
    }
    CancelInvoke("CountDown");
    Put(textCount, "");
    DialogHelpers::Close(gameObject());
    if (PageMainGame* page = PageMainGame::Find()) page->ClickPlayGame(true);
}

void MessageRoom::ButtonCloseClick() {
    DialogHelpers::PlayButtonSound();
    CancelInvoke("CountDown");
    // Empties the kept room, so TrimToRival finds no race for the next run.
    NetworkManager::ClearRace();
    DialogHelpers::Close(gameObject());
}

}  // namespace rl
