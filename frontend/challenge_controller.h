#pragma once
// The challenge dialog (see DailyRecordDialog for the flow it shares with the missions dialog): a
// five-field record shown as its word.
#include <string_view>

#include "frontend/daily_record_dialog.h"

namespace rl {

class ChallengeController : public Behaviour<ChallengeController, DailyRecordDialog> {
public:
    Handle<Text> textValueText;  // the word

    // Takes the offered record into use (saved) with the button in its drop state.
    void GetNewChallenge() { TakeOffered(); }
    // Starts the request for today's challenge (an earlier one still under way is dropped).
    void GetValueChallenge() { Request(); }
    // Shows a record's word.
    void SetValueContent(std::string_view dataString) override;

    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations() { DailyRecordDialog::RegisterOperations(); }

protected:
    const Record& record() const override;
    Routine Fetch(RecordFn onRecord) override;
};

}  // namespace rl
