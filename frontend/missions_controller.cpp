#include "frontend/missions_controller.h"

#include <functional>
#include <vector>

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "localization/all_languages.h"
#include "online/score_requests.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace rl {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// A saved record may be short: missing fields read as empty.
std::string_view Field(const std::vector<std::string_view>& parts, size_t index) {
    return index < parts.size() ? parts[index] : std::string_view{};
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

// An index outside the list shows no picture rather than another kind's.
Sprite IconAt(const Modules::TextureList& icons, int index) {
    if (index < 0 || index >= static_cast<int>(icons.size()) || !icons[static_cast<size_t>(index)]) return {};
    return Sprite::FromTexture(icons[static_cast<size_t>(index)]);
}

Sprite MissionIconAt(int index) {
    const auto& kinds = Modules::listMissions;
    if (index < 0 || index >= static_cast<int>(kinds.size()) || !kinds[static_cast<size_t>(index)].icon) return {};
    return Sprite::FromTexture(kinds[static_cast<size_t>(index)].icon);
}

}  // namespace

void MissionsController::RegisterOperations() {
    OperationRegistry::Register<MissionsController>(
        "StartShowMessage",
        std::function<void(MissionsController&)>([](MissionsController& c) { c.StartShowMessage(false); }));
    OperationRegistry::Register<MissionsController>("UpdateLanguages", &MissionsController::UpdateLanguage);
}

bool MissionsController::IsCancelText(std::string_view text) {
    for (int i = 0; i < AllLanguages::kLanguageCount; ++i)
        if (text == DialogTexts::Get("menuCancel", i)) return true;
    return false;
}

Component* MissionsController::RequestHost(Component* dialog) {
    if (!dialog || !dialog->gameObject()) return nullptr;
    for (GameObject* o = dialog->gameObject(); o; o = o->parent()) {
        if (!o->activeInHierarchy()) continue;
        if (o == dialog->gameObject()) return dialog;
        if (o->componentCount() > 0) return o->component(0);
    }
    return nullptr;
}

void MissionsController::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    HandleFailLoad();
    if (Modules::dataMissionsUse.empty()) {
        GetValueMissions();
        return;
    }
    Modules::autoGetMissions = false;
    Show(textNoContent, false);
    Show(parentContent, true);
    SetValueContent(Modules::dataMissionsUse);
    SetButton("menuCancel", colorCancel);
    Modules::ResetMissions();
}

void MissionsController::UpdateLanguage() {
    Put(textTitle, "menuMissions", FontRole::A);
    Put(textInfo, "menuTitleMissions", FontRole::B);
    Put(textNote, "menuNoteMissions", FontRole::B);
    Put(textNoContent, "menuNoMissions", FontRole::A);
    Put(textApplyCancel, Modules::dataMissionsUse.empty() ? "menuApply" : "menuCancel", FontRole::A);
}

void MissionsController::SetButton(const char* key, glm::vec4 color) {
    Put(textApplyCancel, key, FontRole::A);
    if (Image* img = imageButApplyCancel.get()) img->color = color;
}

void MissionsController::HandleFailLoad() {
    SetButton("menuApply", colorApply);
    Show(textNoContent, true);
    Show(parentContent, false);
}

void MissionsController::SetValueContent(std::string_view dataString) {
    const auto parts = Split(dataString, ';');
    if (Image* img = iconRequire.get()) img->SetSprite(MissionIconAt(Modules::IntParseFast(Field(parts, 2))));
    if (Text* t = numRequire.get()) t->SetText("x" + std::string(Field(parts, 3)));
    if (Image* img = iconResult.get())
        img->SetSprite(IconAt(Modules::listIconBonus, Modules::IntParseFast(Field(parts, 4))));
    if (Text* t = numResult.get()) t->SetText("x" + std::string(Field(parts, 5)));
}

void MissionsController::DropRequest() {
    ++requestSerial_;
    if (Component* host = requestHost_.get(); host && requestId_ != 0) host->StopCoroutine(requestId_);
    requestId_ = 0;
}

void MissionsController::GetValueMissions() {
    DropRequest();
    const unsigned serial = requestSerial_;
    Component* host = RequestHost(this);
    requestHost_ = host;
    if (!host) return;  // nothing active to run on: the dialog keeps its "No missions" look
    Handle<MissionsController> self(this);
    requestId_ = host->StartCoroutine(
        ScoreRequests::GetValueMissions(requestTime, maxTime, [self, serial](std::optional<std::string> record) {
            MissionsController* c = self.get();
            if (!c || serial != c->requestSerial_) return;
            c->requestId_ = 0;
            c->TakeAnswer(record);
        }));
}

void MissionsController::TakeAnswer(const std::optional<std::string>& answer) {
    if (!answer) {  // no answer, "null", "" or not six fields
        HandleFailLoad();
        return;
    }
    if (!Modules::newMissions && *answer == Modules::dataMissionsOld) {  // finished today already
        HandleFailLoad();
        return;
    }
    Modules::dataMissionsNew = *answer;
    Show(textNoContent, false);
    Show(parentContent, true);
    SetValueContent(*answer);
    SetButton("menuApply", colorApply);
    if (Modules::autoGetMissions) GetNewMissions();
}

void MissionsController::GetNewMissions() {
    DropRequest();  // the player's choice stands over an answer still on its way
    SetButton("menuCancel", colorCancel);
    Modules::dataMissionsUse = Modules::dataMissionsNew;
    Modules::SaveDataMissions();
    Modules::ResetMissions();
    Modules::autoGetMissions = false;
}

void MissionsController::ButtonApplyCancelClick() {
    DialogHelpers::PlayButtonSound();
    const Text* label = textApplyCancel.get();
    if (label && IsCancelText(label->text())) {
        SetButton("menuApply", colorApply);
        // The dropped mission is the one on offer again until the server's answer replaces it, so
        // "Apply" before that answer takes it back instead of an empty record.
        if (!Modules::dataMissionsUse.empty()) Modules::dataMissionsNew = Modules::dataMissionsUse;
        Modules::dataMissionsUse = "";
        Modules::SaveDataMissions();
        GetValueMissions();
        return;
    }
    const Text* none = textNoContent.get();
    if ((none && none->gameObject()->activeSelf()) || Modules::dataMissionsNew.empty()) {
        ButtonCloseClick();
        return;
    }
    GetNewMissions();
}

void MissionsController::ButtonCloseClick() {
    Modules::SaveDataMissions();
    DialogHelpers::PlayButtonSound();
    DialogHelpers::Close(messageBox.get());
}

void MissionsController::OnDestroy() {
    DropRequest();
}

void MissionsController::RemapRefs(const RefRemapper& r) {
    r(messageBox), r(parentContent), r(iconRequire), r(iconResult), r(numRequire), r(numResult);
    r(imageButApplyCancel), r(textTitle), r(textInfo), r(textNote), r(textNoContent), r(textApplyCancel);
}

}  // namespace rl
