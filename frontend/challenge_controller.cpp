#include "frontend/challenge_controller.h"

#include <functional>

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "frontend/missions_controller.h"
#include "online/score_requests.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {
namespace {

// Field 2 of a record (the word), empty when the record is shorter.
std::string_view Word(std::string_view record) {
    size_t start = 0;
    for (int field = 0; field < 2; ++field) {
        const size_t at = record.find(';', start);
        if (at == std::string_view::npos) return {};
        start = at + 1;
    }
    const size_t end = record.find(';', start);
    return record.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

void Put(const Handle<Text>& label, std::string_view key, FontRole font) {
    if (Text* t = label.get()) {
        t->font = font;
        t->SetText(DialogTexts::Get(key, Modules::indexLanguage));
    }
}

void Show(const Handle<Text>& label, bool shown) {
    if (Text* t = label.get()) t->gameObject()->SetActive(shown);
}
void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void ChallengeController::RegisterOperations() {
    OperationRegistry::Register<ChallengeController>(
        "StartShowMessage",
        std::function<void(ChallengeController&)>([](ChallengeController& c) { c.StartShowMessage(false); }));
    OperationRegistry::Register<ChallengeController>("UpdateLanguages", &ChallengeController::UpdateLanguage);
}

void ChallengeController::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    HandleFailLoad();
    if (Modules::dataChallengeUse.empty()) {
        GetValueChallenge();
        return;
    }
    Modules::autoGetChallenge = false;
    Show(textNoContent, false);
    Show(parentContent, true);
    SetValueContent(Modules::dataChallengeUse);
    SetButton("menuCancel", colorCancel);
    Modules::ResetChallenge();
}

void ChallengeController::UpdateLanguage() {
    Put(textTitle, "menuChallenge", FontRole::A);
    Put(textInfo, "menuTitleChallenge", FontRole::B);
    Put(textNote, "menuNoteChallenge", FontRole::B);
    Put(textNoContent, "menuNoChallenge", FontRole::A);
    Put(textApplyCancel, Modules::dataChallengeUse.empty() ? "menuApply" : "menuCancel", FontRole::A);
}

void ChallengeController::SetButton(const char* key, glm::vec4 color) {
    Put(textApplyCancel, key, FontRole::A);
    if (Image* img = imageButApplyCancel.get()) img->color = color;
}

void ChallengeController::HandleFailLoad() {
    SetButton("menuApply", colorApply);
    Show(textNoContent, true);
    Show(parentContent, false);
}

void ChallengeController::SetValueContent(std::string_view dataString) {
    if (Text* t = textValueText.get()) t->SetText(std::string(Word(dataString)));
}

void ChallengeController::DropRequest() {
    ++requestSerial_;
    if (Component* host = requestHost_.get(); host && requestId_ != 0) host->StopCoroutine(requestId_);
    requestId_ = 0;
}

void ChallengeController::GetValueChallenge() {
    DropRequest();
    const unsigned serial = requestSerial_;
    Component* host = MissionsController::RequestHost(this);
    requestHost_ = host;
    if (!host) return;  // nothing active to run on: the dialog keeps its "No challenge" look
    Handle<ChallengeController> self(this);
    requestId_ = host->StartCoroutine(
        ScoreRequests::GetValueChallenge(requestTime, maxTime, [self, serial](std::optional<std::string> record) {
            ChallengeController* c = self.get();
            if (!c || serial != c->requestSerial_) return;
            c->requestId_ = 0;
            c->TakeAnswer(record);
        }));
}

void ChallengeController::TakeAnswer(const std::optional<std::string>& answer) {
    if (!answer) {  // no answer, "null", "" or not five fields
        HandleFailLoad();
        return;
    }
    if (!Modules::newChallenge && *answer == Modules::dataChallengeOld) {  // finished today already
        HandleFailLoad();
        return;
    }
    Modules::dataChallengeNew = *answer;
    Show(textNoContent, false);
    Show(parentContent, true);
    SetValueContent(*answer);
    SetButton("menuApply", colorApply);
    if (Modules::autoGetChallenge) GetNewChallenge();
}

void ChallengeController::GetNewChallenge() {
    DropRequest();  // the player's choice stands over an answer still on its way
    SetButton("menuCancel", colorCancel);
    Modules::dataChallengeUse = Modules::dataChallengeNew;
    Modules::SaveDataChallenge();
    Modules::ResetChallenge();
    Modules::autoGetChallenge = false;
}

void ChallengeController::ButtonApplyCancelClick() {
    DialogHelpers::PlayButtonSound();
    const Text* label = textApplyCancel.get();
    if (label && MissionsController::IsCancelText(label->text())) {
        SetButton("menuApply", colorApply);
        // The dropped challenge stays on offer until the server's answer replaces it.
        if (!Modules::dataChallengeUse.empty()) Modules::dataChallengeNew = Modules::dataChallengeUse;
        Modules::dataChallengeUse = "";
        Modules::SaveDataChallenge();
        GetValueChallenge();
        return;
    }
    const Text* none = textNoContent.get();
    if ((none && none->gameObject()->activeSelf()) || Modules::dataChallengeNew.empty()) {
        ButtonCloseClick();
        return;
    }
    GetNewChallenge();
}

void ChallengeController::ButtonCloseClick() {
    Modules::SaveDataChallenge();
    DialogHelpers::PlayButtonSound();
    DialogHelpers::Close(messageBox.get());
}

void ChallengeController::OnDestroy() {
    DropRequest();
}

void ChallengeController::RemapRefs(const RefRemapper& r) {
    r(messageBox), r(parentContent), r(textValueText), r(imageButApplyCancel), r(textTitle), r(textInfo);
    r(textNote), r(textNoContent), r(textApplyCancel);
}

}  // namespace rl
