#include "online/load_list_enemy.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "core/modules.h"
#include "online/facebook_controller.h"
#include "online/score_requests.h"
#include "online/score_rows.h"
#include "platform/animation/operation_registry.h"

namespace rl {
namespace {

constexpr float kCheckPeriod = 1.0f;

bool ParseInt32(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

void LoadListEnemy::RegisterOperations() {
    OperationRegistry::Register<LoadListEnemy>("CallStart", &LoadListEnemy::CallStart);
}

void LoadListEnemy::Awake() { RegisterOperations(); }

int LoadListEnemy::AppendOpponents(std::string_view answer, float best) {
    int added = 0;
    if (ScoreRows::IsNoData(answer)) return added;
    size_t start = 0;
    while (start <= answer.size()) {
        size_t end = answer.find('\n', start);
        if (end == std::string_view::npos) end = answer.size();
        const std::string_view line = answer.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = ScoreRows::Fields(line);
        int32_t score = 0;
        if (fields.size() < 3 || !ParseInt32(fields[2], score)) break;
        if (static_cast<float>(score) < best) continue;
        Modules::fbNameEnemy.emplace_back(fields[0]);
        Modules::fbHighScore.push_back(static_cast<float>(score));
        Modules::fbAvatarEnemy.emplace_back(fields[1]);
        ++added;
    }
    return added;
}

void LoadListEnemy::CallStart() {
    statusPost = false;
    Modules::fbAvatarEnemy.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    // A reset while the previous load is still going: its checks and its table read belong to the
    // old list, so they end here; otherwise rows would be appended twice.
    CancelInvoke("PostScoreWorld");
    CancelInvoke("PostScoreFBNew");
    CancelInvoke("GetScoreFBNew");
    if (readId_) StopCoroutine(readId_);
    readId_ = 0;

    if (Modules::countryEnemy == 1) {
        // A post still in flight is not started again: it carries the same race counters, and two
        // successful posts would add them twice on the server. Its answer sets statusPost for this
        // load as well.
        if (!postRunning_) StartCoroutine(PostScoreRoutine());
        PostScoreWorld();
        return;
    }
    if (!fbController) fbController = Modules::facebookController;
    if (auto* social = dynamic_cast<FacebookController*>(fbController.get())) {
        social->isPostDone = social->isGetDone = false;
        social->getEnemy = true;
    }
    PostScoreFBNew();
    GetScoreFBNew();
}

Routine LoadListEnemy::PostScoreRoutine() {
    // Cleared also when the routine is ended with its object.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(postRunning_);
    co_await ScoreRequests::PostScore(statusPost);
}

void LoadListEnemy::PostScoreWorld() {
    if (!statusPost) {
        Invoke("PostScoreWorld", kCheckPeriod, [this] { PostScoreWorld(); });
        return;
    }
    const float best = Modules::totalScore;
    // The server leaves the player's own row out; an older one that does not, is covered by
    // OpponentList::DropOwnRows when the run starts.
    readId_ = StartCoroutine(ScoreRequests::GetScoreCountry(
        [this, best](const std::string& answer) {
            readId_ = 0;
            AppendOpponents(answer, best);
        },
        ScoreRequests::OwnRow::leftOut));
}

// Friend opponents come from the social-network controller: without a login (or a controller)
// both checks run again every second and the opponent list stays empty (the run then races the
// player's own best). Logged in, the first posts the best score, the second reads the friends'
// scores once that post is done; the controller appends the opponents from that answer.
void LoadListEnemy::PostScoreFBNew() {
    auto* social = dynamic_cast<FacebookController*>(fbController.get());
    if (!social || Modules::fbID == "Null") {
        Invoke("PostScoreFBNew", kCheckPeriod, [this] { PostScoreFBNew(); });
        return;
    }
    social->PostScore(true);
}

void LoadListEnemy::GetScoreFBNew() {
    auto* social = dynamic_cast<FacebookController*>(fbController.get());
    if (!social || !social->isPostDone) {
        Invoke("GetScoreFBNew", kCheckPeriod, [this] { GetScoreFBNew(); });
        return;
    }
    social->GetScores();
    social->isPostDone = false;
}

}  // namespace rl
