#pragma once
// The score server's requests as routines of their owner (started with the owner's StartCoroutine,
// so they end with it). Each builds its form through the HTTP client's form encoding, starts one
// POST and paces it: a check every requestTime for up to maxTime seconds, then a wait without bound
// until the transfer ends (the client's own time-outs end a dead transfer). Nothing here aborts or
// repeats a request; a failed answer reaches the owner as a failure and the owner decides.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/net/http_request.h"

namespace rl {

class ScoreRequests {
public:
    using Form = HttpRequest::FormFields;
    using AnswerFn = std::function<void(const std::string& answer)>;
    using RecordFn = std::function<void(std::optional<std::string> record)>;

    // The saved country code ("CodeCountry", enciphered copy checked), or "Null" when there is none.
    static std::string SavedCountry();
    // A value sent as itself, or "Null" when it is empty.
    static std::string OrNull(std::string_view value);

    // The post's fields, in the server's order: table, idUser, name, avatar, score, country, win,
    // lose, fail (from Modules; failNow has no event raising it, so it normally goes as "0").
    static Form PostScoreForm(std::string_view deviceId);
    // Whether a table read asks the server to leave the game's own row out (the opponent reads) or
    // to keep it (the leaderboards, which show the player among the others).
    enum class OwnRow { kept, leftOut };

    // The fields of a table read: table and limit "30", plus the saved country for the country
    // table, plus idUser (the device identifier the posts use) when the own row is left out and
    // there is one. A server that does not know the field answers with the own row.
    static Form TableForm(bool withCountry, OwnRow own = OwnRow::kept);

    // Waits for `request` by the common pacing rule.
    static Routine Pace(std::shared_ptr<HttpRequest> request, float requestTime, float maxTime);
    // The answer text of a paced POST; empty when the transfer failed (no server, HTTP error).
    static Routine PostForm(std::string url, Form form, float requestTime, float maxTime, AnswerFn onAnswer);

    // Posts the best score and the race counters. statusPost (the owner's flag, which must outlive
    // the routine: start it on the owner) becomes true on exactly "Done" (winNow, loseNow and
    // failNow then go back to 0) or when the device identifier is "Null" (nothing is posted), false
    // on anything else (the counters are kept for the next post). A stored post is remembered as
    // the player's own row (OpponentList), which the opponents of a run leave out.
    static Routine PostScore(bool& statusPost);
    // The world, country and multiplayer tables: the raw answer (see ScoreRows for reading it).
    // Opponent reads pass OwnRow::leftOut.
    static Routine GetScore(AnswerFn onAnswer, OwnRow own = OwnRow::kept);
    static Routine GetScoreCountry(AnswerFn onAnswer, OwnRow own = OwnRow::kept);
    static Routine GetDataMultiplayer(AnswerFn onAnswer);

    // Whether a mission (6 fields) or challenge (5 fields) answer has the record's shape:
    // not "null", not empty, exactly `fieldCount` fields separated by ';'.
    static bool IsRecord(std::string_view answer, size_t fieldCount);
    static constexpr size_t kMissionFields = 6;
    static constexpr size_t kChallengeFields = 5;
    // Today's mission and challenge: onRecord gets the record text, or nullopt for no data (no
    // answer, "null", or the wrong shape). The owners pass their own pacing.
    static Routine GetValueMissions(float requestTime, float maxTime, RecordFn onRecord);
    static Routine GetValueChallenge(float requestTime, float maxTime, RecordFn onRecord);
};

}  // namespace rl
