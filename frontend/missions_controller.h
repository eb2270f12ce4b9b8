#pragma once
// The missions dialog (see DailyRecordDialog for the flow it shares with the challenge dialog): a
// six-field record shown as the item to collect with its count and the reward with its amount.
#include <string_view>

#include "frontend/daily_record_dialog.h"

namespace rl {

class MissionsController : public Behaviour<MissionsController, DailyRecordDialog> {
public:
    Handle<Image> iconRequire, iconResult;
    Handle<Text> numRequire, numResult;  // "x" + count, "x" + reward amount

    // Takes the offered record into use (saved) with the button in its drop state.
    void GetNewMissions() { TakeOffered(); }
    // Starts the request for today's mission (an earlier one still under way is dropped).
    void GetValueMissions() { Request(); }
    // Shows a record's item icon and count and its reward icon and amount.
    void SetValueContent(std::string_view dataString) override;

    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations() { DailyRecordDialog::RegisterOperations(); }

protected:
    const Record& record() const override;
    Routine Fetch(RecordFn onRecord) override;
};

}  // namespace rl
