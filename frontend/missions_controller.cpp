/*
 * Supplies what is particular to missions in the daily record dialog: the Modules data and text
 * keys it works on, the request, and the display of a record. A record is text split at ';', and
 * its fields 2 to 5, counted from 0, fill two pairs of icon and count.
 */
#include "frontend/missions_controller.h"

#include "core/modules.h"
#include "core/text_fields.h"
#include "online/score_requests.h"

namespace rl {
namespace {

// An index outside the list shows no picture rather than another kind's.
Sprite IconAt(const Modules::TextureList& icons, int index) {
    // The range test must stay first: with 3 icons, -1 or 3 returns here before the subscript is
    // evaluated.
    if (index < 0 || index >= static_cast<int>(icons.size()) || !icons[static_cast<size_t>(index)]) return {};
    return Sprite::FromTexture(icons[static_cast<size_t>(index)]);
}

Sprite MissionIconAt(int index) {
    const auto& kinds = Modules::listMissions;
    if (index < 0 || index >= static_cast<int>(kinds.size()) || !kinds[static_cast<size_t>(index)].icon) return {};
    return Sprite::FromTexture(kinds[static_cast<size_t>(index)].icon);
}

}  // namespace

const DailyRecordDialog::Record& MissionsController::record() const {
    // Holds addresses, so this one static record keeps up with changes in Modules. Entries match
    // by position; keep their order.
    static const Record rec{&Modules::dataMissionsUse, &Modules::dataMissionsNew,   &Modules::dataMissionsOld,
                            &Modules::newMissions,     &Modules::autoGetMissions,   &Modules::SaveDataMissions,
                            &Modules::ResetMissions,   "menuMissions",              "menuTitleMissions",
                            "menuNoteMissions",        "menuNoMissions"};
    return rec;
}

Routine MissionsController::Fetch(RecordFn onRecord) {
    return ScoreRequests::GetValueMissions(requestTime, maxTime, std::move(onRecord));
}

// For "a;b;4;20;1;500" this shows mission icon 4 with "x20" and bonus icon 1 with "x500".
void MissionsController::SetValueContent(std::string_view dataString) {
    const auto parts = SplitFields(dataString, ';');
    if (Image* img = iconRequire.get()) img->SetSprite(MissionIconAt(Modules::IntParseFast(FieldAt(parts, 2))));
    if (Text* t = numRequire.get()) t->SetText("x" + std::string(FieldAt(parts, 3)));
    if (Image* img = iconResult.get())
        img->SetSprite(IconAt(Modules::listIconBonus, Modules::IntParseFast(FieldAt(parts, 4))));
    if (Text* t = numResult.get()) t->SetText("x" + std::string(FieldAt(parts, 5)));
}

void MissionsController::RemapRefs(const RefRemapper& r) {
    // The base remaps its own references, which this override would otherwise skip.
    DailyRecordDialog::RemapRefs(r);
    r(iconRequire), r(iconResult), r(numRequire), r(numResult);
}

}  // namespace rl
