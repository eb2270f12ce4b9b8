/*
 * Supplies the shared daily-record dialog with what is particular to challenges: pointers to the
 * challenge data and operations in Modules, the text keys, the request to the score server and the
 * display of the value.
 */
#include "frontend/challenge_controller.h"

#include "core/modules.h"
#include "core/text_fields.h"
#include "online/score_requests.h"

namespace rl {

const DailyRecordDialog::Record& ChallengeController::record() const {
    static const Record rec{&Modules::dataChallengeUse, &Modules::dataChallengeNew,  &Modules::dataChallengeOld,
                            &Modules::newChallenge,     &Modules::autoGetChallenge,  &Modules::SaveDataChallenge,
                            &Modules::ResetChallenge,   "menuChallenge",             "menuTitleChallenge",
                            "menuNoteChallenge",        "menuNoChallenge"};
    return rec;
}

Routine ChallengeController::Fetch(RecordFn onRecord) {
    return ScoreRequests::GetValueChallenge(requestTime, maxTime, std::move(onRecord));
}

void ChallengeController::SetValueContent(std::string_view dataString) {
    // The word is the third field: "a;b;word;d;e" shows "word", and a record with fewer than three
    // fields shows an empty text.
    if (Text* t = textValueText.get()) t->SetText(std::string(FieldAt(SplitFields(dataString, ';'), 2)));
}

void ChallengeController::RemapRefs(const RefRemapper& r) {
    DailyRecordDialog::RemapRefs(r);
    r(textValueText);
}

}  // namespace rl
