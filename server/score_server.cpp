/*
 * Serves the game's HTTP requests for scores, daily records, store links, the share picture, the
 * privacy page, the social service and health. Start validates the configuration, loads the data
 * files, opens the store and then launches a listener thread, whose worker threads bring each
 * request to Route. Route matches the path, runs a handler and turns the exceptions it throws into
 * status codes. Workers share the state Start prepared, so it must be complete before listening
 * begins, and Stop must end the workers before the store is released.
 */
#include "server/score_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "server/bounded_thread_pool.h"
#include "server/daily_records.h"
#include "server/form_fields.h"
#include "server/protocol.h"
#include "server/score_store.h"
#include "server/seed_players.h"
#include "server/share_picture.h"
#include "server/social_service.h"

#ifndef RUSHLINE_SERVER_DATA_DIR
// A build may define its own directory; this relative fallback depends on the process's working
// directory and is used only when config.dataDir is empty.
#define RUSHLINE_SERVER_DATA_DIR "data/server"
#endif

namespace rl::server {
namespace {

namespace p = protocol;

constexpr const char* kTextType = "text/plain; charset=utf-8";

// What the game's privacy-policy button opens.
constexpr const char* kPrivacyPage = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Rushline privacy policy</title>
<style>body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;line-height:1.5}</style></head>
<body><h1>Rushline privacy policy</h1>
<p>Rushline keeps your progress (coins, keys, upgrades, settings) on your device only.</p>
<p>When you play online, the game sends this score server a random device identifier, the name and
picture address you chose (or "Null"), your best score, your country code and your race wins and
losses, so that other players can race against your best score. Nothing else is collected, and
nothing is sold or shared with anyone else.</p>
<p>To remove your scores, ask the operator of the score server you play on.</p>
</body></html>
)";
// The kernel may cap this value at its own system-wide limit.
constexpr int kListenBacklog = 1024;
// Field limits: generous for real players, small enough to keep rows and the database lean.
constexpr std::size_t kMaxTable = 64, kMaxIdUser = 128, kMaxName = 100, kMaxAvatar = 1024;
constexpr int64_t kMaxRaceCount = 10000;  // races per post; the game sends what it counted since the last one
constexpr int64_t kMaxLimit = 100;
// Largest int32_t, so a score within this range survives the cast in PostScore unchanged.
constexpr int64_t kMaxScore = 2147483647;

// cpp-httplib picks its listen backlog at build time and it is tiny; a burst of clients would
// otherwise see dropped connection attempts and a second of retransmit delay.
class HttpServer : public httplib::Server {
public:
    // Calling listen() again on a listening socket replaces its backlog. It needs svr_sock_ to be
    // bound already, so Start calls it between binding and serving; the subclass exists to reach
    // that protected member.
    void WidenBacklog(int backlog) { ::listen(svr_sock_, backlog); }
};

// Builds one line per row, escaping only the two free-text fields, since digits cannot contain a
// separator. A row with name "A;B", avatar "Null" and value 120 becomes "A,B;Null;120" plus a line
// break. No rows gives the word "null" instead of an empty body.
std::string RowsAnswer(const std::vector<ScoreRow>& rows) {
    if (rows.empty()) return std::string(p::kNoData);
    std::string out;
    // 64 bytes a row is only an estimate to save reallocations; longer rows still fit because the
    // string grows.
    out.reserve(rows.size() * 64);
    for (const ScoreRow& row : rows) {
        p::AppendAnsweredName(out, row.name);
        out += p::kFieldSeparator;
        p::AppendAnsweredAvatar(out, row.avatar);
        out += p::kFieldSeparator;
        out += std::to_string(row.value);
        out += p::kRowSeparator;
    }
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Turns "fr" into "FR" so that posts and country reads agree on one spelling. "Null" passes only
// in exactly that case; "null" has four characters and fails the two-letter test.
std::string CheckedCountry(const FormFields& form) {
    std::string country = form.Text(p::kFieldCountry, 4);
    if (country == p::kNullValue) return country;
    // Explicit ASCII ranges keep the test independent of the process locale, which isalpha would
    // not.
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (country.size() != 2 || !letter(country[0]) || !letter(country[1]))
        throw BadRequest("country must be two letters or Null");
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

// The player a table read leaves out: the optional idUser, checked like a post's; empty when not sent.
std::string LeftOutUser(const FormFields& form) {
    // Find comes first because the field is optional; the store reads an empty id as leaving
    // nobody out.
    if (!form.Find(p::kFieldIdUser)) return {};
    return form.Visible(p::kFieldIdUser, kMaxIdUser);
}

// Apart from the exact word "Null", only the scheme is checked, in either letter case; the rest of
// the address is kept for AppendAnsweredAvatar to escape when it is answered.
std::string CheckedAvatar(const FormFields& form) {
    std::string avatar = form.Text(p::kFieldAvatar, kMaxAvatar);
    if (avatar != p::kNullValue && !StartsWithNoCase(avatar, "http://") && !StartsWithNoCase(avatar, "https://"))
        throw BadRequest("avatar must be Null or an http or https address");
    return avatar;
}

// Makes the path start and end with a slash, so routes can be formed by plain concatenation:
// "rush" becomes "/rush/" and an empty string becomes "/". A '?' or '#' would end the path in an
// address, and '%' would be decoded in requests, so such a base could not match.
std::string NormalisedBasePath(std::string base) {
    if (base.empty() || base.front() != '/') base.insert(base.begin(), '/');
    if (base.back() != '/') base.push_back('/');
    for (char c : base)
        if (c <= 0x20 || c >= 0x7f || c == '?' || c == '#' || c == '%')
            throw std::runtime_error("the base path may hold only plain address characters");
    return base;
}

// Bytes a terminal or log reader could trip over are shown as '?'.
std::string Printable(std::string_view text, std::size_t max) {
    // The cut counts input bytes, so with max 200 a longer text yields 200 characters plus the
    // three dots. Bytes from 0x80 up are replaced whether char is signed (they are negative) or
    // unsigned.
    std::string out;
    for (char c : text.substr(0, max)) out += (c < 0x20 || c >= 0x7f) ? '?' : c;
    if (text.size() > max) out += "...";
    return out;
}

// A request target as the access log may show it: the social service's access tokens travel in
// the query of its reads, and a secret never goes into a log. The game sends its device id in
// form bodies only, but it is what a post is keyed by, so a client that puts it in the query
// does not get it logged either.
std::string WithoutSecrets(std::string target) {
    // Each entry includes the '=' so the value starts right behind the match.
    static constexpr std::string_view kKeys[] = {"access_token=", "idUser="};
    for (std::string_view key : kKeys) {
        // Replaces everything up to the next '&' or the end, then searches on for repeats:
        // "access_token=abc&x=1" becomes "access_token=-&x=1". The search restarts one past the
        // last match, so the loop always moves forward.
        for (size_t at = target.find(key); at != std::string::npos; at = target.find(key, at + 1)) {
            const size_t start = at + key.size();
            const size_t end = target.find('&', start);
            target.replace(start, (end == std::string::npos ? target.size() : end) - start, "-");
        }
    }
    return target;
}

// gmtime_r fills a local struct, whereas gmtime shares a static one between threads, and several
// workers may log at once. The remainder by 1000 keeps the part within the second, so 45 ms prints
// as ".045Z".
std::string UtcStamp(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

void SetText(httplib::Response& res, int status, std::string body) {
    res.status = status;
    res.set_content(std::move(body), kTextType);
}

// Set when routing starts, read by the access log on the same worker thread.
thread_local std::chrono::steady_clock::time_point requestStart{};

}  // namespace

// Start fills the paths, records and script map before the listener thread exists, so handlers
// read them without a lock. The members that change or are shared later are the atomics and the
// log callback, which logMutex guards.
class ScoreServer::Impl {
public:
    explicit Impl(ServerConfig c) : config(std::move(c)) {}

    int Start();
    void Stop();
    void Route(const httplib::Request& req, httplib::Response& res);
    void Log(const httplib::Request& req, const httplib::Response& res);
    void Error(std::string_view message);

    // Decides which day's mission and challenge are served and stamps posts, so a configured clock
    // shifts all of these. Log lines use the system clock directly.
    std::chrono::system_clock::time_point Now() const { return config.clock ? config.clock() : std::chrono::system_clock::now(); }
    // Compares exactly, including letter case. The score handlers call it after checking their
    // fields, so a malformed request is refused even when its table is unknown.
    bool ServesScores(std::string_view table) const {
        for (const auto& name : config.scoreTables)
            if (name == table) return true;
        return false;
    }

    // Script handlers. Each throws BadRequest for a refused request and StoreError when storage fails.
    std::string PostScore(const FormFields& form);
    std::string GetScore(const FormFields& form);
    std::string GetScoreCountry(const FormFields& form);
    std::string GetDataMultiplayer(const FormFields& form);
    std::string GetMissions(const FormFields& form);
    std::string GetChallenge(const FormFields& form);
    void ChangeLink(const httplib::Request& req, httplib::Response& res);

    ServerConfig config;
    std::string basePath;
    std::unique_ptr<ScoreStore> store;
    DailyRecords missions, challenges;
    std::string sharePicture;
    std::unique_ptr<SocialService> social;
    // Non-null means started: Start refuses to run while it is set and Stop returns early when it
    // is not.
    std::unique_ptr<HttpServer> http;
    std::thread listener;
    // Lets Start's wait loop finish when listening fails before the server ever reports that it is
    // running.
    std::atomic<bool> listenerEnded{false};
    std::atomic<int> port{0};
    // Ensures that config.accessLog is called by one thread at a time, from both Log and Error.
    std::mutex logMutex;

    using FormHandler = std::string (Impl::*)(const FormFields&);
    // Keyed by the full path including basePath, so a lookup needs no prefix stripping.
    std::unordered_map<std::string, FormHandler> formScripts;
};

int ScoreServer::Impl::Start() {
    if (http) throw std::runtime_error("the server is already started");
    basePath = NormalisedBasePath(config.basePath);
    // Checked at startup so that a bad link stops the operator here rather than reaching a player
    // through ChangeLink.
    for (const auto& [index, address] : config.storeLinks)
        if (index < 0 || (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://")))
            throw std::runtime_error("a store link needs an index from 0 and an http or https address");

    std::string dataDir = config.dataDir.empty() ? std::string(RUSHLINE_SERVER_DATA_DIR) : config.dataDir;
    missions = DailyRecords::Load(dataDir + "/missions.txt", DailyRecords::Kind::Mission);
    challenges = DailyRecords::Load(dataDir + "/challenges.txt", DailyRecords::Kind::Challenge);
    sharePicture = SharePicture::Load(dataDir + "/IconBrisklark.png");

    try {
        store = ScoreStore::Open(config.database, config.databaseConnections);
    } catch (const StoreError& e) {
        throw std::runtime_error(std::string("cannot open the database: ") + e.what());
    }
    // Stays empty when seeding is off, and the social service is then built with no friends.
    std::vector<SocialFriend> socialFriends;
    if (config.seedPlayers) {
        // Only into empty tables: a table that ever had a player is left as it is.
        const SeedPlayers seed = SeedPlayers::Load(dataDir + "/seed_players.txt");
        // The same players are every new social player's friends, so a fresh game has a friends table.
        for (const PlayerPost& player : seed.players()) socialFriends.push_back({player.name, player.score});
        try {
            for (const std::string& table : config.scoreTables) seed.SeedIfEmpty(*store, table);
        } catch (const StoreError& e) {
            throw std::runtime_error(std::string("cannot seed the score tables: ") + e.what());
        }
    }

    social = std::make_unique<SocialService>(socialFriends);
    formScripts = {
        {basePath + std::string(p::kPostScore), &Impl::PostScore},
        {basePath + std::string(p::kGetScore), &Impl::GetScore},
        {basePath + std::string(p::kGetScoreCountry), &Impl::GetScoreCountry},
        {basePath + std::string(p::kGetDataMultiplayer), &Impl::GetDataMultiplayer},
        {basePath + std::string(p::kGetMissions), &Impl::GetMissions},
        {basePath + std::string(p::kGetChallenge), &Impl::GetChallenge},
    };

    // Created only after the data files and database are ready, so a throw above leaves http null
    // and Start can be called again.
    http = std::make_unique<HttpServer>();
    // Copied into locals so the factory holds plain values. The library takes ownership of the
    // pool it returns and deletes it.
    std::size_t threads = config.workerThreads, queued = config.maxQueuedConnections;
    http->new_task_queue = [threads, queued] { return new BoundedThreadPool(threads, queued); };
    http->set_payload_max_length(config.maxBodyBytes);
    // The library needs a count of at least one to serve a connection, so a configured 0 means one
    // request and then close.
    http->set_keep_alive_max_count(config.keepAliveRequests == 0 ? 1 : config.keepAliveRequests);
    http->set_keep_alive_timeout(config.keepAliveSeconds);
    http->set_read_timeout(config.readTimeoutSeconds, 0);
    http->set_write_timeout(config.readTimeoutSeconds, 0);
    http->set_tcp_nodelay(true);
    // The library's default adds SO_REUSEPORT, which would let a second server share the port
    // silently; only SO_REUSEADDR, so a restart can rebind while old connections linger.
    http->set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Returning Unhandled lets normal routing continue; Handled would end the request here.
    http->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Every pattern matches all paths, so Route alone decides between 404, 405 and an answer. HEAD
    // requests arrive through the Get registration.
    auto route = [this](const httplib::Request& req, httplib::Response& res) { Route(req, res); };
    httplib::Server::Handler handler = route;
    http->Get(".*", handler);
    http->Post(".*", handler);
    http->Put(".*", handler);
    http->Patch(".*", handler);
    http->Delete(".*", handler);
    http->Options(".*", handler);
    // The library also calls this for error statuses Route has set, so an existing body must be
    // left alone.
    http->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Statuses the library sets itself: a body over the limit, a broken request line.
        if (!res.body.empty()) return;
        if (res.status == 413) SetText(res, 413, "the request body is too large\n");
        else SetText(res, res.status, "bad request\n");
    });
    http->set_logger([this](const httplib::Request& req, const httplib::Response& res) { Log(req, res); });

    // Cleared so that a bind failure that sets no errno, such as an unresolved host name, is not
    // reported with a stale error.
    errno = 0;
    // Port 0 lets the system choose a free port. Both branches reduce to one rule: the bound port,
    // or a negative number on failure.
    int bound = config.port == 0 ? http->bind_to_any_port(config.host)
                                 : (http->bind_to_port(config.host, config.port) ? config.port : -1);
    if (bound < 0) {
        // Saved first, because the resets below may overwrite errno.
        int error = errno;
        http.reset();
        store.reset();
        throw std::runtime_error("cannot listen on " + config.host + ":" + std::to_string(config.port) +
                                 (error ? std::string(": ") + std::strerror(error) : std::string()));
    }
    http->WidenBacklog(kListenBacklog);
    // Set before the listener starts, since Route may need the port for its picture links from the
    // first request on.
    port = bound;
    listenerEnded = false;
    // listen_after_bind blocks until the server stops, so it needs its own thread. Start then
    // waits until the server is running or this thread has ended, so a caller can connect as soon
    // as Start returns.
    listener = std::thread([this] {
        http->listen_after_bind();
        listenerEnded = true;
    });
    while (!http->is_running() && !listenerEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Stop joins the finished thread, which must happen before the std::thread is destroyed or
    // reassigned, and releases the store as well.
    if (listenerEnded && !http->is_running()) {
        Stop();
        throw std::runtime_error("cannot serve on " + config.host + ":" + std::to_string(bound));
    }
    return bound;
}

// The order matters: workers may still be using the store until the join returns, so the store
// goes last. A second call finds http null and does nothing.
void ScoreServer::Impl::Stop() {
    if (!http) return;
    http->stop();
    if (listener.joinable()) listener.join();  // returns once every worker has finished
    http.reset();
    store.reset();
    // Makes Port report 0 and BaseUrl return an empty string again.
    port = 0;
}

// Tries the scripts, then the social service, then the fixed pages, and answers 404 if none match.
// A BadRequest message goes to the client, while other exceptions are logged and answered with a
// general text. The specific catch clauses must precede std::exception, which would otherwise take
// them all.
void ScoreServer::Impl::Route(const httplib::Request& req, httplib::Response& res) {
    const std::string& path = req.path;
    try {
        if (auto script = formScripts.find(path); script != formScripts.end()) {
            if (req.method != "POST") return SetText(res, 405, "use POST with a form body\n");
            // A prefix match lets parameters such as "; charset=UTF-8" follow the type.
            std::string type = req.get_header_value("Content-Type");
            if (!type.starts_with(p::kFormContentType))
                throw BadRequest("the body must be application/x-www-form-urlencoded");
            FormFields form = FormFields::Parse(req.body);
            // The handler finishes before the response is touched, so one that throws leaves it
            // for the catch clauses to fill.
            return SetText(res, 200, (this->*(script->second))(form));
        }
        // The prefix test must come first: substr throws when the path is shorter than basePath.
        // With base "/rush/", the path "/rush/social/login" is offered as "social/login".
        if (path.starts_with(basePath) && SocialService::Handles(std::string_view(path).substr(basePath.size()))) {
            // The query is taken from the raw target, still percent-encoded.
            const size_t query = req.target.find('?');
            SocialRequest request{req.method, path.substr(basePath.size()),
                                  query == std::string::npos ? std::string() : req.target.substr(query + 1), req.body,
                                  req.get_header_value("Content-Type")};
            // Picture links point back here: at the Host the client used when it is a plain host
            // name, otherwise at the listening address.
            std::string host = req.get_header_value("Host");
            // Colon and brackets admit a port and IPv6 literals. A '/', '@' or space fails the
            // test, so the header cannot add a path or user part to the links built from it.
            const bool plainHost = !host.empty() && host.size() <= 255 &&
                                   std::all_of(host.begin(), host.end(), [](char c) {
                                       return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ||
                                              c == ':' || c == '[' || c == ']';
                                   });
            if (!plainHost) host = config.host + ":" + std::to_string(port.load());
            const std::string origin = "http://" + host;
            SocialAnswer answer = social->Handle(request, origin + basePath + std::string(p::kSocialGraph));
            res.status = answer.status;
            res.set_content(std::move(answer.body), answer.contentType);
            return;
        }
        // HEAD is treated like GET; the library sends the headers without the body.
        bool get = req.method == "GET" || req.method == "HEAD";
        if (path == basePath + std::string(p::kChangeLink)) {
            if (!get) return SetText(res, 405, "use GET\n");
            return ChangeLink(req, res);
        }
        if (path == basePath + std::string(p::kShareIcon)) {
            if (!get) return SetText(res, 405, "use GET\n");
            // 86400 seconds is one day, so after the picture is replaced clients may go on showing
            // the old one for that long.
            res.set_header("Cache-Control", "public, max-age=86400");
            res.set_content(sharePicture, "image/png");
            return;
        }
        if (path == basePath + std::string(p::kPrivacyPolicy)) {
            if (!get) return SetText(res, 405, "use GET\n");
            res.set_content(kPrivacyPage, "text/html; charset=utf-8");
            return;
        }
        if (path == basePath + "health") {
            if (!get) return SetText(res, 405, "use GET\n");
            // A false Ping and a thrown StoreError both give the client the same 503; only the
            // throw also writes an error line.
            return store->Ping() ? SetText(res, 200, "ok\n") : SetText(res, 503, "storage unavailable\n");
        }
        SetText(res, 404, "not found\n");
    } catch (const BadRequest& e) {
        SetText(res, 400, std::string(e.what()) + "\n");
    } catch (const StoreError& e) {
        Error(e.what());
        SetText(res, 503, "storage unavailable\n");
    } catch (const std::exception& e) {
        Error(e.what());
        SetText(res, 500, "internal error\n");
    }
}

// All fields are read and checked before the table is looked up, so a bad field gives 400 for any
// table. A well-formed post to a table not served gets status 200 with "null" and stores nothing.
std::string ScoreServer::Impl::PostScore(const FormFields& form) {
    PlayerPost post;
    post.table = form.Token(p::kFieldTable, kMaxTable);
    post.idUser = form.Visible(p::kFieldIdUser, kMaxIdUser);
    post.name = form.Text(p::kFieldName, kMaxName);
    post.avatar = CheckedAvatar(form);
    post.score = static_cast<int32_t>(form.Integer(p::kFieldScore, 0, kMaxScore));
    post.country = CheckedCountry(form);
    post.win = static_cast<int32_t>(form.Integer(p::kFieldWin, 0, kMaxRaceCount));
    post.lose = static_cast<int32_t>(form.Integer(p::kFieldLose, 0, kMaxRaceCount));
    post.fail = static_cast<int32_t>(form.Integer(p::kFieldFail, 0, kMaxRaceCount));
    if (!ServesScores(post.table)) return std::string(p::kNoData);
    // The time comes from the server's clock, not from the client.
    post.postedAtMicros = std::chrono::duration_cast<std::chrono::microseconds>(Now().time_since_epoch()).count();
    store->Post(post);
    return std::string(p::kDone);
}

std::string ScoreServer::Impl::GetScore(const FormFields& form) {
    std::string table = form.Token(p::kFieldTable, kMaxTable);
    auto limit = static_cast<int>(form.Integer(p::kFieldLimit, 1, kMaxLimit));
    std::string leaveOut = LeftOutUser(form);
    if (!ServesScores(table)) return std::string(p::kNoData);
    // A served table with no rows and a table not served both answer "null", so the client cannot
    // tell them apart.
    return RowsAnswer(store->World(table, limit, leaveOut));
}

std::string ScoreServer::Impl::GetScoreCountry(const FormFields& form) {
    std::string table = form.Token(p::kFieldTable, kMaxTable);
    auto limit = static_cast<int>(form.Integer(p::kFieldLimit, 1, kMaxLimit));
    // Upper-cased the same way as in PostScore, so a read for "fr" finds players stored under
    // "FR".
    std::string country = CheckedCountry(form);
    std::string leaveOut = LeftOutUser(form);
    if (!ServesScores(table)) return std::string(p::kNoData);
    return RowsAnswer(store->Country(table, country, limit, leaveOut));
}

// Takes no idUser, so the caller's own row may be among the answers. The third field holds race
// points here, not the best score.
std::string ScoreServer::Impl::GetDataMultiplayer(const FormFields& form) {
    std::string table = form.Token(p::kFieldTable, kMaxTable);
    auto limit = static_cast<int>(form.Integer(p::kFieldLimit, 1, kMaxLimit));
    if (!ServesScores(table)) return std::string(p::kNoData);
    return RowsAnswer(store->Multiplayer(table, limit));
}

std::string ScoreServer::Impl::GetMissions(const FormFields& form) {
    std::string table = form.Token(p::kFieldTable, kMaxTable);
    // Uses the configured missions table rather than ServesScores. Another table, or a day for
    // which ForDay gives an empty record, answers "null"; otherwise the record is sent as it is.
    std::string record = table == config.missionsTable ? missions.ForDay(Now()) : std::string();
    return record.empty() ? std::string(p::kNoData) : record;
}

std::string ScoreServer::Impl::GetChallenge(const FormFields& form) {
    std::string table = form.Token(p::kFieldTable, kMaxTable);
    // Follows the same rule as GetMissions, with its own table and records.
    std::string record = table == config.challengeTable ? challenges.ForDay(Now()) : std::string();
    return record.empty() ? std::string(p::kNoData) : record;
}

// Reads the index from the query with the form parser; a target without '?' is parsed as an empty
// form. Exceptions pass up to Route.
void ScoreServer::Impl::ChangeLink(const httplib::Request& req, httplib::Response& res) {
    size_t query = req.target.find('?');
    FormFields fields = FormFields::Parse(query == std::string::npos ? std::string_view()
                                                                     : std::string_view(req.target).substr(query + 1));
    auto index = static_cast<int>(fields.Integer(p::kChangeLinkIndex, 0, 9999));
    auto link = config.storeLinks.find(index);
    if (link == config.storeLinks.end()) {
        // The game opens this address in the player's browser: a page a player can read, not a
        // bare error line.
        res.status = 404;
        res.set_content(
            "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Rushline</title></head>"
            "<body style=\"font-family:sans-serif;text-align:center;margin-top:15vh\"><h1>Rushline</h1>"
            "<p>Thank you for wanting to rate the game!</p>"
            "<p>This score server has no store page set up yet.</p></body></html>\n",
            "text/html; charset=utf-8");
        return;
    }
    // 302 marks the move as temporary, so clients ask here again and a changed store link takes
    // effect.
    res.set_redirect(link->second, 302);
    res.set_content("moved to " + link->second + "\n", kTextType);
}

void ScoreServer::Impl::Log(const httplib::Request& req, const httplib::Response& res) {
    if (!config.accessLog) return;
    // Taken and cleared at once, because the thread serves many requests: one that fails before
    // routing would otherwise be timed from an earlier request. It shows "-" instead.
    auto start = requestStart;
    requestStart = {};
    std::string took = "-";
    if (start != std::chrono::steady_clock::time_point{})
        took = std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count()) + "us";
    // Secrets are masked before the cut to 200 characters, so a long token does not crowd out the
    // rest of the target. The line is built before locking to keep the lock short.
    std::string line = UtcStamp(std::chrono::system_clock::now()) + " " + req.remote_addr + " " +
                       Printable(req.method, 16) + " " + Printable(WithoutSecrets(req.target), 200) + " " +
                       std::to_string(res.status) + " " + std::to_string(res.body.size()) + " " + took;
    std::lock_guard lock(logMutex);
    config.accessLog(line);
}

void ScoreServer::Impl::Error(std::string_view message) {
    if (!config.accessLog) return;
    std::lock_guard lock(logMutex);
    // Runs with the lock held, so a slow callback delays every worker that wants to log.
    config.accessLog(UtcStamp(std::chrono::system_clock::now()) + " error: " + Printable(message, 500));
}

// Only stores the configuration; no file, database or socket is opened until Start.
ScoreServer::ScoreServer(ServerConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}

// A listener thread still joinable at destruction would terminate the process, so Stop must join
// it first.
ScoreServer::~ScoreServer() { Stop(); }

int ScoreServer::Start() { return impl_->Start(); }

void ScoreServer::Stop() { impl_->Stop(); }

int ScoreServer::Port() const { return impl_->port; }

// Uses the port actually bound, so the address is right even when the configured port is 0.
std::string ScoreServer::BaseUrl() const {
    if (impl_->port == 0) return {};
    return "http://" + impl_->config.host + ":" + std::to_string(impl_->port) + impl_->basePath;
}

}  // namespace rl::server
