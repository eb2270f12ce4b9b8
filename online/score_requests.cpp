/*
 * Builds the forms for the score server and sends each one through PostForm, which waits in Pace
 * and then hands the body, or an empty string after a failed transfer, to a callback. The table
 * reads pass that text on raw, while the mission and challenge reads first check its shape in
 * GetRecord. PostScore sends the best score and race counters held in Modules, and only a
 * confirmed post clears those counters and updates the row OpponentList remembers.
 */
#include "online/score_requests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "online/opponent_list.h"
#include "online/score_rows.h"
#include "platform/core/random.h"
#include "platform/device/device_identifier.h"
#include "server/protocol.h"

namespace rl {
namespace p = protocol;

std::string ScoreRequests::OrNull(std::string_view value) {
    return value.empty() ? std::string(p::kNullValue) : std::string(value);
}

std::string ScoreRequests::SavedCountry() { return OrNull(SaveLoadData::LoadData("CodeCountry", true)); }

// 2147483520 is the largest float below 2^31, as floats there lie 128 apart. Clamping to
// 2147483647 would round up to 2147483648, which no longer fits the int that RoundToInt yields.
ScoreRequests::Form ScoreRequests::PostScoreForm(std::string_view deviceId) {
    // The server takes scores from 0 to 2^31 - 1; a best score outside that would be refused.
    const float best = std::clamp(Modules::totalScore, 0.0f, 2147483520.0f);
    return {
        {std::string(p::kFieldTable), std::string(p::kScoreTable)},
        {std::string(p::kFieldIdUser), std::string(deviceId)},
        {std::string(p::kFieldName), OrNull(Modules::fbName)},
        {std::string(p::kFieldAvatar), OrNull(Modules::fbLinkAvatar)},
        {std::string(p::kFieldScore), std::to_string(RoundToInt(best))},
        {std::string(p::kFieldCountry), SavedCountry()},
        {std::string(p::kFieldWin), std::to_string(Modules::winNow)},
        {std::string(p::kFieldLose), std::to_string(Modules::loseNow)},
        {std::string(p::kFieldFail), std::to_string(Modules::failNow)},
    };
}

ScoreRequests::Form ScoreRequests::TableForm(bool withCountry, OwnRow own) {
    Form form{{std::string(p::kFieldTable), std::string(p::kScoreTable)},
              {std::string(p::kFieldLimit), std::to_string(p::kTableLimit)}};
    if (withCountry) form.emplace_back(std::string(p::kFieldCountry), SavedCountry());
    // Without a device identifier nothing was ever posted, so there is no row to leave out.
    if (own == OwnRow::leftOut) {
        const std::string& deviceId = DeviceIdentifier::Get();
        if (deviceId != p::kNullValue) form.emplace_back(std::string(p::kFieldIdUser), deviceId);
    }
    return form;
}

Routine ScoreRequests::Pace(std::shared_ptr<HttpRequest> request, float requestTime, float maxTime) {
    // Frequent checks for the first maxTime seconds only; after that the routine still waits for the
    // answer, checked once a frame, because a late answer is as good as an early one.
    const float step = requestTime > 0.0f ? requestTime : 0.1f;
    // elapsed adds up the nominal steps, not measured time: with step 0.5 and maxTime 2 there are
    // at most four waits (at 0, 0.5, 1 and 1.5) before the per-frame wait takes over. The step
    // must be above zero, or elapsed would never reach maxTime.
    for (float elapsed = 0.0f; !request->isDone() && elapsed < maxTime; elapsed += step)
        co_await WaitForSeconds{step};
    // The routine's own parameter keeps the request alive while the predicate looks at it.
    if (!request->isDone()) co_await WaitUntil{[r = request.get()] { return r->isDone(); }};
}

// url and form are taken by value because the routine outlives the call that creates it;
// references to a caller's temporaries would dangle after the first wait.
Routine ScoreRequests::PostForm(std::string url, Form form, float requestTime, float maxTime, AnswerFn onAnswer) {
    std::shared_ptr<HttpRequest> request = HttpRequest::PostForm(std::move(url), form);
    co_await Pace(request, requestTime, maxTime);
    // An error page's body is not an answer of the protocol.
    const std::string answer = request->error().empty() ? request->text() : std::string();
    // answer is a string of its own, so the text survives letting go of the request before the
    // callback runs.
    request.reset();
    if (onAnswer) onAnswer(answer);
}

Routine ScoreRequests::PostScore(bool& statusPost) {
    const std::string deviceId = DeviceIdentifier::Get();
    // Without an identifier the race counters stay as they are, yet the owner's flag still reports
    // the post as settled.
    if (deviceId == p::kNullValue) {
        OpponentList::ForgetPost();
        statusPost = true;
        co_return;
    }
    bool done = false;
    Form form = PostScoreForm(deviceId);
    // Reads the values back from the form, so the remembered row matches what was sent even if
    // Modules changes during the transfer: an empty avatar is remembered as "Null", a score of
    // 1234.6 as 1235. The lookups must come before the form is moved into PostForm.
    const auto field = [&form](std::string_view name) {
        for (const auto& [key, value] : form)
            if (key == name) return value;
        return std::string();
    };
    const std::string name = field(p::kFieldName), avatar = field(p::kFieldAvatar);
    const int score = std::atoi(field(p::kFieldScore).c_str());
    co_await PostForm(Modules::linkPost, std::move(form), Modules::requestTime, Modules::maxTime,
                      [&done](const std::string& answer) { done = answer == p::kDone; });
    statusPost = done;
    // After a failed post OpponentList keeps the row of the last stored one, which is still what
    // the server holds as far as the game knows.
    if (!done) co_return;
    Modules::winNow = Modules::loseNow = Modules::failNow = 0;
    // The row the tables now hold for this device: the opponents leave it out.
    OpponentList::RememberPost(name, avatar, score);
}

Routine ScoreRequests::GetScore(AnswerFn onAnswer, OwnRow own) {
    co_await PostForm(Modules::linkGet, TableForm(false, own), Modules::requestTime, Modules::maxTime,
                      std::move(onAnswer));
}

Routine ScoreRequests::GetScoreCountry(AnswerFn onAnswer, OwnRow own) {
    co_await PostForm(Modules::linkGetCountry, TableForm(true, own), Modules::requestTime, Modules::maxTime,
                      std::move(onAnswer));
}

Routine ScoreRequests::GetDataMultiplayer(AnswerFn onAnswer) {
    co_await PostForm(Modules::linkGetDataMultiplayer, TableForm(false), Modules::requestTime, Modules::maxTime,
                      std::move(onAnswer));
}

// Only the number of fields is checked, not their contents, and empty fields count: "a;;b" passes
// for three.
bool ScoreRequests::IsRecord(std::string_view answer, size_t fieldCount) {
    return !ScoreRows::IsNoData(answer) && ScoreRows::Fields(answer).size() == fieldCount;
}

namespace {

// table is a view and must stay valid until the form has copied it. onRecord, when set, is called
// once after the transfer, whatever its outcome.
Routine GetRecord(std::string url, std::string_view table, size_t fieldCount, float requestTime, float maxTime,
                  ScoreRequests::RecordFn onRecord) {
    std::optional<std::string> record;
    ScoreRequests::Form form;
    form.emplace_back(std::string(p::kFieldTable), std::string(table));
    // Capturing record by reference works because this routine's frame stays suspended, with
    // record in it, while PostForm runs. A failed transfer arrives as an empty answer, which
    // IsRecord refuses, so record stays nullopt.
    auto take = [&record, fieldCount](const std::string& answer) {
        if (ScoreRequests::IsRecord(answer, fieldCount)) record = answer;
    };
    co_await ScoreRequests::PostForm(std::move(url), std::move(form), requestTime, maxTime, take);
    if (onRecord) onRecord(std::move(record));
}

}  // namespace

Routine ScoreRequests::GetValueMissions(float requestTime, float maxTime, RecordFn onRecord) {
    co_await GetRecord(Modules::linkGetMissions, p::kMissionsTable, kMissionFields, requestTime, maxTime,
                       std::move(onRecord));
}

Routine ScoreRequests::GetValueChallenge(float requestTime, float maxTime, RecordFn onRecord) {
    co_await GetRecord(Modules::linkGetChallenge, p::kChallengeTable, kChallengeFields, requestTime, maxTime,
                       std::move(onRecord));
}

}  // namespace rl
