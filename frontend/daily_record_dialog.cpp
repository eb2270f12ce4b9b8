#include "frontend/daily_record_dialog.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "localization/all_languages.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {
namespace {

void Show(const Handle<Text>& label, bool shown) {
    if (Text* t = label.get()) t->gameObject()->SetActive(shown);
}
void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void DailyRecordDialog::RegisterOperations() {
    OperationRegistry::Register<DailyRecordDialog>(
        "StartShowMessage",
        std::function<void(DailyRecordDialog&)>([](DailyRecordDialog& c) { c.StartShowMessage(false); }));
    OperationRegistry::Register<DailyRecordDialog>("UpdateLanguages", &DailyRecordDialog::UpdateLanguage);
}

bool DailyRecordDialog::IsCancelText(std::string_view text) {
    for (int i = 0; i < AllLanguages::kLanguageCount; ++i)
        if (text == DialogTexts::Get("menuCancel", i)) return true;
    return false;
}

Component* DailyRecordDialog::RequestHost(Component* dialog) {
    if (!dialog || !dialog->gameObject()) return nullptr;
    for (GameObject* o = dialog->gameObject(); o; o = o->parent()) {
        if (!o->activeInHierarchy()) continue;
        if (o == dialog->gameObject()) return dialog;
        if (o->componentCount() > 0) return o->component(0);
    }
    return nullptr;
}

void DailyRecordDialog::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    HandleFailLoad();
    const Record& rec = record();
    if (rec.inUse->empty()) {
        Request();
        return;
    }
    *rec.autoAccept = false;
    Show(textNoContent, false);
    Show(parentContent, true);
    SetValueContent(*rec.inUse);
    SetButton("menuCancel", colorCancel);
    rec.reset();
}

void DailyRecordDialog::UpdateLanguage() {
    const Record& rec = record();
    DialogHelpers::SetText(textTitle.get(), rec.titleKey, FontRole::A);
    DialogHelpers::SetText(textInfo.get(), rec.infoKey, FontRole::B);
    DialogHelpers::SetText(textNote.get(), rec.noteKey, FontRole::B);
    DialogHelpers::SetText(textNoContent.get(), rec.noneKey, FontRole::A);
    DialogHelpers::SetText(textApplyCancel.get(), rec.inUse->empty() ? "menuApply" : "menuCancel", FontRole::A);
}

void DailyRecordDialog::SetButton(const char* key, glm::vec4 color) {
    DialogHelpers::SetText(textApplyCancel.get(), key, FontRole::A);
    if (Image* img = imageButApplyCancel.get()) img->color = color;
    if (Button* b = butApplyCancel.get()) b->SetInteractable(true);
}

void DailyRecordDialog::HandleFailLoad() {
    SetButton("menuApply", colorApply);
    if (Button* b = butApplyCancel.get()) b->SetInteractable(false);  // nothing to apply
    Show(textNoContent, true);
    Show(parentContent, false);
}

void DailyRecordDialog::DropRequest() {
    ++requestSerial_;
    if (Component* host = requestHost_.get(); host && requestId_ != 0) host->StopCoroutine(requestId_);
    requestId_ = 0;
}

void DailyRecordDialog::Request() {
    DropRequest();
    const unsigned serial = requestSerial_;
    missing_ = true;
    // Timers run on hidden objects too, so the dialog keeps asking while it is closed.
    if (!IsInvoking("RetryRecord")) InvokeRepeating("RetryRecord", retryTime, retryTime, [this] { RetryRecord(); });
    Component* host = RequestHost(this);
    requestHost_ = host;
    if (!host) return;  // nothing active to run on: the dialog keeps its "No …" look
    Handle<DailyRecordDialog> self(this);
    requestId_ = host->StartCoroutine(Track(self, serial, Fetch([self, serial](std::optional<std::string> answer) {
        DailyRecordDialog* c = self.get();
        if (!c || serial != c->requestSerial_) return;
        c->requestId_ = 0;
        c->TakeAnswer(answer);
    })));
}

Routine DailyRecordDialog::Track(Handle<DailyRecordDialog> self, unsigned serial, Routine fetch) {
    // The request ends with its answer or is stopped with its host (the dialog itself, closed while
    // it waited): either way nothing is on its way any more, and a later try may start.
    struct Ended {
        Handle<DailyRecordDialog> self;
        unsigned serial;
        ~Ended() {
            if (DailyRecordDialog* c = self.get(); c && c->requestSerial_ == serial) c->requestId_ = 0;
        }
    } ended{self, serial};
    co_await fetch;
}

void DailyRecordDialog::RetryRecord() {
    if (!missing_ || !record().inUse->empty()) {
        CancelInvoke("RetryRecord");
        return;
    }
    if (!RequestInFlight()) Request();
}

void DailyRecordDialog::OnEnable() {
    // Opened without a record after a request that brought none: ask again now rather than at the
    // next timer, the server may be back.
    if (missing_ && record().inUse->empty() && !RequestInFlight()) Request();
}

void DailyRecordDialog::OnDisable() {
    // A request running on the dialog itself ends as it closes.
    if (requestHost_.get() == this) DropRequest();
}

void DailyRecordDialog::TakeAnswer(const std::optional<std::string>& answer) {
    const Record& rec = record();
    if (!answer) {  // no answer, "null", "" or the wrong number of fields
        HandleFailLoad();
        return;
    }
    missing_ = false;
    CancelInvoke("RetryRecord");
    if (!*rec.newDay && *answer == *rec.finished) {  // finished today already
        HandleFailLoad();
        return;
    }
    *rec.offered = *answer;
    Show(textNoContent, false);
    Show(parentContent, true);
    SetValueContent(*answer);
    SetButton("menuApply", colorApply);
    if (*rec.autoAccept) TakeOffered();
}

void DailyRecordDialog::TakeOffered() {
    const Record& rec = record();
    DropRequest();  // the player's choice stands over an answer still on its way
    SetButton("menuCancel", colorCancel);
    *rec.inUse = *rec.offered;
    rec.save();
    rec.reset();
    *rec.autoAccept = false;
}

void DailyRecordDialog::ButtonApplyCancelClick() {
    const Record& rec = record();
    DialogHelpers::PlayButtonSound();
    const Text* label = textApplyCancel.get();
    if (label && IsCancelText(label->text())) {
        SetButton("menuApply", colorApply);
        // The dropped record is the one on offer again until the server's answer replaces it, so
        // "Apply" before that answer takes it back instead of an empty record.
        if (!rec.inUse->empty()) *rec.offered = *rec.inUse;
        rec.inUse->clear();
        rec.save();
        Request();
        return;
    }
    // Nothing on offer (the button is greyed then; a press that gets through only closes).
    const Text* none = textNoContent.get();
    if ((none && none->gameObject()->activeSelf()) || rec.offered->empty()) {
        ButtonCloseClick();
        return;
    }
    TakeOffered();
}

void DailyRecordDialog::ButtonCloseClick() {
    record().save();
    DialogHelpers::PlayButtonSound();
    DialogHelpers::Close(messageBox.get());
}

void DailyRecordDialog::OnDestroy() { DropRequest(); }

void DailyRecordDialog::RemapRefs(const RefRemapper& r) {
    r(messageBox), r(parentContent), r(imageButApplyCancel), r(butApplyCancel), r(textTitle), r(textInfo), r(textNote);
    r(textNoContent), r(textApplyCancel);
}

}  // namespace rl
