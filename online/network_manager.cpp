/*
 * Offers up to three rivals from the opponent lists in Modules and keeps the chosen one there for
 * the race. StartShowMessage fills the cards and, if there is no rival, starts a repeating check
 * that watches the lists and in time asks the world table. JoinRoom stores the rival and hands
 * over to the room dialog, and TrimToRival later cuts the lists down to that rival for the run.
 * Names, scores and avatars are parallel lists, so one index must mean the same player in each.
 */
#include "online/network_manager.h"

#include <cmath>

#include "core/modules.h"
#include "core/number_text.h"
#include "frontend/dialog_helpers.h"
#include "localization/text_case.h"
#include "online/avatar_picture.h"
#include "online/button_room.h"
#include "online/load_list_enemy.h"
#include "online/opponent_list.h"
#include "online/score_requests.h"
#include "online/score_rows.h"
#include "platform/animation/operation_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rl {
namespace {

// Slots count from 0 and rooms from 1, so slot 0 is "Room1".
std::string RoomName(int slot) { return "Room" + std::to_string(slot + 1); }

}  // namespace

// With 5 rivals the rooms take entries 4, 2 and 0. With 2 they take 1, 1 and 0, and with 1 all
// take entry 0; FillRooms hides such repeats. An unknown room name gives -1.
int NetworkManager::OpponentIndex(const std::string& room, int count) {
    if (count <= 0) return -1;
    if (room == "Room1") return count - 1;
    if (room == "Room2") return count / 2;
    if (room == "Room3") return 0;
    return -1;
}

// Stops at the first score not above the best, so it relies on the list running best first: 900,
// 700, 500 against a best of 500 gives 2.
int NetworkManager::RivalCount() {
    int count = 0;
    for (float score : Modules::fbHighScore) {
        if (score <= Modules::totalScore) break;
        ++count;
    }
    return count;
}

bool NetworkManager::TrimToRival() {
    // Every run starts here: whatever it races, it is never the player's own row.
    OpponentList::DropOwnRows();
    if (Modules::roomRaceOnline.empty()) return false;
    auto& scores = Modules::fbHighScore;
    auto& names = Modules::fbNameEnemy;
    auto& avatars = Modules::fbAvatarEnemy;
    const auto isRival = [&](size_t i) {
        // Exact comparison of floats works here because JoinRoom copied the score from this same
        // list.
        return scores[i] == Modules::scoreEnemyOnline && i < names.size() && names[i] == Modules::nameEnemyOnline;
    };
    // The list's size stands for "not found". The loop runs on after a match, so the last of
    // several equal rows is taken.
    size_t at = scores.size();
    for (size_t i = 0; i < scores.size(); ++i)
        if (isRival(i)) at = i;
    if (at == scores.size()) {
        ClearRace();
        return false;
    }
    // Keeps the rival as the last entry: found at 2, three entries stay. The other two lists are
    // only ever shortened, since resize would pad a shorter one with blank rows.
    scores.resize(at + 1);
    if (names.size() > at + 1) names.resize(at + 1);
    if (avatars.size() > at + 1) avatars.resize(at + 1);
    return true;
}

void NetworkManager::ClearRace() {
    Modules::roomRaceOnline.clear();
    Modules::nameEnemyOnline.clear();
    Modules::scoreEnemyOnline = 0.0f;
    Modules::fbEnemyAvatar = nullptr;
}

void NetworkManager::RegisterOperations() {
    OperationRegistry::Register<NetworkManager>("StartShowMessage", &NetworkManager::StartShowMessage);
    OperationRegistry::Register<NetworkManager>("UpdateLanguages", &NetworkManager::UpdateLanguages);
    ButtonRoom::RegisterReceiver<NetworkManager>(
        [](NetworkManager& manager, const std::string& room) { manager.JoinRoom(room); });
}

void NetworkManager::Awake() { RegisterOperations(); }

void NetworkManager::OnDisable() { CancelInvoke("WaitForOpponents"); }

void NetworkManager::RemapRefs(const RefRemapper& r) {
    for (Handle<GameObject>& room : listRooms) r(room);
    r(findOpponents);
    r(textFindOpponents);
    r(textTitle);
    r(roomBox);
}

void NetworkManager::UpdateLanguages() {
    DialogHelpers::SetText(textTitle.get(), "menuOnline");
    DialogHelpers::SetText(textFindOpponents.get(), "menuFindOpponents");
}

void NetworkManager::StartShowMessage() {
    UpdateLanguages();
    // Ends the check of an earlier opening, so two never run side by side.
    CancelInvoke("WaitForOpponents");
    dots_ = 0;
    waited_ = 0.0f;
    worldAsked_ = false;
    offline_ = false;
    nobody_ = false;
    FillRooms();
    if (RivalCount() == 0)
        InvokeRepeating("WaitForOpponents", timeCheck, timeCheck, [this] { WaitForOpponents(); });
}

void NetworkManager::WaitForOpponents() {
    if (RivalCount() > 0) {
        CancelInvoke("WaitForOpponents");
        FillRooms();
        return;
    }
    waited_ += timeCheck;
    // The wait grows by timeCheck per call, so with 0.25 and 2 seconds the eighth check asks.
    if (!worldAsked_ && waited_ >= timeWorld) AskWorld();
    // A dot more about every second, up to three, then none again.
    ++dots_;
    if (Text* t = textFindOpponents.get()) {
        // At 0.25 seconds a check, dots_ of 4 gives one dot, 12 gives three, and 16 wraps to none.
        const auto count = static_cast<size_t>(static_cast<float>(dots_) * timeCheck) % 4;
        DialogHelpers::SetText(t, offline_ ? "menuNoConnection" : nobody_ ? "menuNoOpponents" : "menuFindOpponents");
        if (!offline_ && !nobody_) t->SetText(t->text() + std::string(count, '.'));
    }
}

void NetworkManager::AskWorld() {
    // Set before the request goes out, so the checks that run while it is pending do not send
    // another.
    worldAsked_ = true;
    const float best = Modules::totalScore;
    StartCoroutine(ScoreRequests::GetScore(
        [this, best](const std::string& answer) {
            // An empty answer is a failed request: say so, and ask again a while later.
            offline_ = answer.empty();
            if (offline_) {
                worldAsked_ = false;
                waited_ = 0.0f;
            }
            // The country list may have brought rivals meanwhile; those stay.
            if (RivalCount() > 0) return;
            if (!ScoreRows::IsNoData(answer)) {
                Modules::fbHighScore.clear();
                Modules::fbNameEnemy.clear();
                Modules::fbAvatarEnemy.clear();
                // The cards are not filled here; the next WaitForOpponents check sees the rivals
                // and does it.
                LoadListEnemy::AppendOpponents(answer, best);
            }
            // Read, and nobody above the player's best (or no rows at all): say so rather than keep
            // searching, and look again at a calmer pace.
            nobody_ = !offline_ && RivalCount() == 0;
            if (nobody_) {
                worldAsked_ = false;
                // Starting below zero stretches the next wait: with timeWorld at 2 the count
                // climbs from -6 to 2, which takes 8 seconds.
                waited_ = -3.0f * timeWorld;
            }
        },
        ScoreRequests::OwnRow::leftOut));
}

void NetworkManager::FillRooms() {
    // Must come before the count and the indexes, as removing a row moves those behind it.
    OpponentList::DropOwnRows();
    const int count = RivalCount();
    if (GameObject* wait = findOpponents.get()) wait->SetActive(count == 0);
    int used[kRooms] = {-1, -1, -1};
    // Read once, before any card is moved; a later fill would take shifted positions for the
    // original ones.
    if (!placesTaken_) {
        placesTaken_ = true;
        for (int slot = 0; slot < kRooms; ++slot)
            if (GameObject* card = listRooms[slot].get())
                if (auto* rt = card->GetComponent<RectTransform>()) slotPlaces_[slot] = rt->anchoredPosition;
    }
    int shown = 0;  // the cards shown close up from the top, so a room left out leaves no hole
    for (int slot = 0; slot < kRooms; ++slot) {
        GameObject* card = listRooms[slot].get();
        // Drops the previous rival's picture, so JoinRoom cannot pass it on for a new one.
        pictures_[slot] = nullptr;
        if (!card) continue;
        const int index = OpponentIndex(RoomName(slot), count);
        bool repeat = false;
        // With 2 rivals "Room2" repeats entry 1 and is hidden, and "Room3" moves up into the
        // second place.
        for (int earlier = 0; earlier < slot; ++earlier) repeat = repeat || used[earlier] == index;
        used[slot] = index;
        card->SetActive(index >= 0 && !repeat);
        if (index < 0 || repeat) continue;
        if (auto* rt = card->GetComponent<RectTransform>()) rt->anchoredPosition = slotPlaces_[shown];
        ++shown;
        const auto at = static_cast<size_t>(index);
        const std::string name = at < Modules::fbNameEnemy.size() ? Modules::fbNameEnemy[at] : std::string();
        Modules::SetChildText(card, "TextName", TextCase::Upper(name));
        Modules::SetChildText(card, "TextScore", WholeText(Modules::fbHighScore[at]));
        // Slot 0 lights one star and slot 2 three.
        if (GameObject* stars = card->FindChildPath("Stars"))
            for (size_t i = 0; i < stars->childCount(); ++i) stars->child(i)->SetActive(static_cast<int>(i) <= slot);
        GameObject* a = card->FindChildPath("Avatar");
        Image* avatar = a ? a->GetComponent<Image>() : nullptr;
        if (!avatar) continue;
        // Stands in until the download, if there is one, replaces it.
        if (Modules::iconAvatarNull) avatar->SetSprite(AvatarPicture::AvatarSprite(Modules::iconAvatarNull));
        if (at < Modules::fbAvatarEnemy.size())
            StartCoroutine(AvatarPicture::Load(Modules::fbAvatarEnemy[at], Handle<Image>(avatar),
                                               [this, slot](TexturePtr picture) { pictures_[slot] = std::move(picture); }));
    }
}

void NetworkManager::JoinRoom(const std::string& room) {
    const int count = RivalCount();
    const int index = OpponentIndex(room, count);
    if (index < 0) return;
    const auto at = static_cast<size_t>(index);
    Modules::roomRaceOnline = room;
    Modules::nameEnemyOnline = at < Modules::fbNameEnemy.size() ? Modules::fbNameEnemy[at] : std::string();
    Modules::scoreEnemyOnline = Modules::fbHighScore[at];
    int slot = 0;
    while (slot < kRooms && RoomName(slot) != room) ++slot;
    // Null when the picture has not arrived yet; the room dialog then shows the stock one.
    Modules::fbEnemyAvatar = slot < kRooms ? pictures_[slot] : nullptr;
    DialogHelpers::PlayButtonSound();
    CancelInvoke("WaitForOpponents");
    DialogHelpers::Close(gameObject());
    if (GameObject* box = roomBox.get()) {
        // Filled before it opens, so the box does not appear with an earlier rival's texts.
        OperationRegistry::Invoke(box, "StartShowMessage");
        DialogHelpers::Open(box);
    }
}

void NetworkManager::ButtonCloseClick() {
    DialogHelpers::PlayButtonSound();
    CancelInvoke("WaitForOpponents");
    DialogHelpers::Close(gameObject());
}

}  // namespace rl
