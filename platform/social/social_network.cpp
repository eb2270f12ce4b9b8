/*
 * Runs the social client as work drained by Poll(): a call either starts an HTTP request, kept in
 * pending with its continuation, or puts an answer known at once into ready. Both lists, the
 * token, the permissions and the endpoints share one process-wide State. Configure() has to supply
 * the addresses before a login or Graph call, which otherwise answers with an error. Reset()
 * empties the state and bumps a generation number, by which Poll() and an open login prompt notice
 * that their work is stale.
 */
#include "platform/social/social_network.h"

#include <memory>

#include "platform/debug/log.h"
#include "platform/net/http_request.h"

namespace rl {
namespace {

struct Pending {
    std::shared_ptr<HttpRequest> request;
    std::function<void(const HttpRequest&)> finish;
};

struct State {
    SocialNetwork::Endpoints endpoints;
    bool initialized = false;
    std::optional<SocialNetwork::AccessToken> token;
    std::vector<std::string> permissions;
    std::vector<Pending> pending;
    std::vector<std::function<void()>> ready;  // answers known at once, run by the next Poll
    unsigned generation = 0;                   // bumped by Reset: older continuations do nothing
};

State& S() {
    static State state;
    return state;
}

SocialNetwork::Result FromRequest(const HttpRequest& request) {
    SocialNetwork::Result result;
    result.rawResult = request.text();
    result.texture = request.texture();
    result.error = request.error();
    result.status = request.responseCode();
    if (!result.rawResult.empty()) {
        // Parses without exceptions: text that is not JSON gives a discarded value, for which
        // is_object() is false, so resultDictionary stays null. A JSON array is likewise left to
        // rawResult alone.
        nlohmann::json parsed = nlohmann::json::parse(result.rawResult, nullptr, false);
        if (parsed.is_object()) {
            result.resultDictionary = std::move(parsed);
            // The service explains a refusal in {"error":{"message":…}}; that beats the bare status.
            const auto e = result.resultDictionary.find("error");
            if (e != result.resultDictionary.end() && e->is_object() && e->contains("message") &&
                (*e)["message"].is_string())
                result.error = (*e)["message"].get<std::string>();
        }
    }
    return result;
}

void Start(std::shared_ptr<HttpRequest> request, std::function<void(const HttpRequest&)> finish) {
    S().pending.push_back({std::move(request), std::move(finish)});
}

// Queues even an answer known at once, so that no callback runs inside the call that asked for it.
// Without a callback nothing is queued.
void Answer(const SocialNetwork::Callback& callback, SocialNetwork::Result result) {
    if (!callback) return;
    S().ready.push_back([callback, result = std::move(result)] { callback(result); });
}

SocialNetwork::Result Failure(std::string error) {
    SocialNetwork::Result r;
    r.error = std::move(error);
    return r;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}

// The service no longer knows the token: the player is logged out, and the game hears of it.
void DropLogin() {
    S().token.reset();
    S().permissions.clear();
    // Calls a copy, because the handler may replace or clear loginLost while it runs, for example
    // through Reset().
    if (const std::function<void()> told = SocialNetwork::loginLost) told();
}

// The end of a request sent with the current token (if any). A 401 for that very token drops the
// login before the callback runs; one for a token since replaced by a new login changes nothing.
std::function<void(const HttpRequest&)> Finish(SocialNetwork::Callback callback) {
    // Empty marks a request sent while logged out; a 401 for it drops nothing.
    const std::string sent = S().token ? S().token->tokenString : std::string();
    return [callback = std::move(callback), sent](const HttpRequest& request) {
        SocialNetwork::Result result = FromRequest(request);
        if (result.status == 401 && !sent.empty() && S().token && S().token->tokenString == sent) DropLogin();
        if (callback) callback(result);
    };
}

SocialNetwork::FormFields WithToken(SocialNetwork::FormFields fields) {
    if (S().token) fields.emplace_back("access_token", S().token->tokenString);
    return fields;
}

}  // namespace

void SocialNetwork::Configure(Endpoints endpoints) { S().endpoints = std::move(endpoints); }
const SocialNetwork::Endpoints& SocialNetwork::endpoints() { return S().endpoints; }

void SocialNetwork::Init(std::function<void()> onInitComplete) {
    S().initialized = true;
    if (onInitComplete) S().ready.push_back(std::move(onInitComplete));
}

void SocialNetwork::ActivateApp() {
    if (S().endpoints.activate.empty()) return;
    Start(HttpRequest::PostForm(S().endpoints.activate, {}), [](const HttpRequest& r) {
        if (!r.error().empty()) Log::Warning("social: app activation not reported: " + r.error());
    });
}

bool SocialNetwork::IsInitialized() { return S().initialized; }
bool SocialNetwork::IsLoggedIn() { return S().token.has_value(); }

// Walks the name one UTF-8 character at a time and holds a blank back until a later character is
// kept, so "  Al \t Bo " becomes "Al Bo".
std::string SocialNetwork::CleanName(const std::string& name) {
    std::string out;
    bool blank = false;
    for (size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 matches no case and gets 0.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        bool valid = length != 0 && i + length <= name.size();
        for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
        if (valid && length == 2) valid = lead >= 0xC2;  // no overlong forms
        if (!valid) {
            // Skips a single byte, so a valid character right after a broken one is still found.
            ++i;
            continue;
        }
        const std::string ch = name.substr(i, length);
        i += length;
        // The blanks and controls tested below take one or two bytes, so longer characters get
        // 0x800, which passes those tests. The bytes C2 85 decode to 0x85, a C1 control, and are
        // dropped.
        const uint32_t code = length == 1   ? lead
                              : length == 2 ? ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3Fu)
                                            : 0x800u;
        if (code == ' ' || code == '\t' || code == '\n' || code == '\r') {
            // A leading blank is forgotten because out is still empty; a trailing one is not
            // written, as no character follows it.
            blank = !out.empty();
            continue;
        }
        if (code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F)) continue;
        // The held-back space counts too: with 31 bytes kept, a blank and a one-byte letter would
        // make 33, so the name ends at 31.
        if (out.size() + (blank ? 1 : 0) + ch.size() > kMaxNameBytes) break;
        if (blank) out += ' ';
        blank = false;
        out += ch;
    }
    return out;
}

// Goes through the prompt, the form post and the answer. Token and permissions are stored
// together, and only after an answer without an error that carries a non-empty id and
// access_token.
void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) {
    if (S().endpoints.login.empty()) return Answer(callback, Failure("the social network is not configured"));
    if (!loginPrompt) return Answer(callback, Failure("no login dialog"));
    // The dialog may answer long after this call returns; a Reset() in between changes the
    // generation, and the typed name is then ignored.
    const unsigned generation = S().generation;
    loginPrompt([generation, permissions, callback](std::optional<std::string> typed) {
        if (S().generation != generation) return;
        if (!typed) return Answer(callback, Failure("the login was cancelled"));
        const std::string name = CleanName(*typed);
        if (name.empty()) return Answer(callback, Failure("the name is empty"));
        Start(HttpRequest::PostForm(S().endpoints.login, {{"name", name}, {"scope", Joined(permissions)}}),
              [callback, permissions](const HttpRequest& request) {
                  Result result = FromRequest(request);
                  const nlohmann::json& d = result.resultDictionary;
                  if (result.error.empty()) {
                      if (d.is_object() && d.value("id", "") != "" && d.value("access_token", "") != "") {
                          S().token = AccessToken{d["id"].get<std::string>(), d["access_token"].get<std::string>()};
                          S().permissions = permissions;
                      } else {
                          result.error = "the login answer holds no user";
                      }
                  }
                  if (callback) callback(result);
              });
    });
}

void SocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>& permissions, Callback callback) {
    // Every logged-in player may post scores and share on this service; the grant is kept locally.
    if (!S().token) return Answer(callback, Failure("not logged in"));
    for (const std::string& p : permissions) S().permissions.push_back(p);
    // Success with status 0, since no request was sent; the empty error is what tells it from a
    // failure.
    Answer(callback, Result{});
}

// With token T, "/me" gets "?access_token=T" appended and "/me?fields=id" gets "&access_token=T".
std::string SocialNetwork::GraphUrl(const std::string& path) {
    std::string url = S().endpoints.graph + path;
    if (S().token) url += (path.find('?') == std::string::npos ? "?" : "&") + std::string("access_token=") + S().token->tokenString;
    return url;
}

void SocialNetwork::API(const std::string& path, Method method, Callback callback, const FormFields& formData) {
    if (S().endpoints.graph.empty()) return Answer(callback, Failure("the social network is not configured"));
    if (path.empty() || path.front() != '/') return Answer(callback, Failure("a graph path starts with '/'"));
    auto finish = Finish(callback);
    // Without a '?' find() gives npos and the whole path is kept. Cutting the query lets
    // "/me/picture?type=large" count as a picture.
    const std::string plainPath = path.substr(0, path.find('?'));
    if (method == Method::POST)
        return Start(HttpRequest::PostForm(S().endpoints.graph + path, WithToken(formData)), finish);
    // The length test comes first because size() - 8 would wrap around for a shorter path.
    const bool picture = plainPath.size() >= 8 && plainPath.compare(plainPath.size() - 8, 8, "/picture") == 0;
    Start(picture ? HttpRequest::GetPicture(GraphUrl(path)) : HttpRequest::Get(GraphUrl(path)), finish);
}

std::optional<SocialNetwork::AccessToken> SocialNetwork::CurrentAccessToken() { return S().token; }

// The login check comes first, so the form carries a token and Finish() can match a 401 to it.
void SocialNetwork::ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                              const std::string& pictureUrl, Callback callback) {
    if (!S().token) return Answer(callback, Failure("not logged in"));
    Start(HttpRequest::PostForm(S().endpoints.share, WithToken({{"link", contentUrl},
                                                                {"title", title},
                                                                {"description", description},
                                                                {"picture", pictureUrl}})),
          Finish(callback));
}

void SocialNetwork::AppRequest(const std::string& message, const std::vector<std::string>& to, int maxRecipients,
                               const std::string& data, const std::string& title, Callback callback) {
    if (!S().token) return Answer(callback, Failure("not logged in"));
    Start(HttpRequest::PostForm(S().endpoints.appRequests, WithToken({{"message", message},
                                                                      {"to", Joined(to)},
                                                                      {"max_recipients", std::to_string(maxRecipients)},
                                                                      {"data", data},
                                                                      {"title", title}})),
          Finish(callback));
}

// Takes work out of the shared lists before running it, because callbacks may start operations
// that would change a list being walked. An answer queued in ready by a callback waits for the
// next Poll().
void SocialNetwork::Poll() {
    State& s = S();
    const unsigned generation = s.generation;
    std::vector<std::function<void()>> ready;
    ready.swap(s.ready);
    for (auto& fn : ready) {
        // A callback that calls Reset() makes the rest of this batch stale, so the remaining
        // answers are dropped.
        if (s.generation != generation) return;
        fn();
    }
    std::vector<Pending> finished;
    for (size_t i = 0; i < s.pending.size();) {
        if (s.pending[i].request->isDone()) {
            finished.push_back(std::move(s.pending[i]));
            // Erasing shifts the next entry into slot i, so i advances only when nothing was
            // removed; requests finish in the order they were started.
            s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (Pending& p : finished) {
        if (s.generation != generation) return;
        p.finish(*p.request);
    }
}

size_t SocialNetwork::pendingCount() { return S().pending.size() + S().ready.size(); }

void SocialNetwork::Reset() {
    State& s = S();
    s.pending.clear();
    s.ready.clear();
    s.token.reset();
    s.permissions.clear();
    s.initialized = false;
    s.endpoints = {};
    // Raised rather than zeroed like the rest: a repeated number would let an old prompt pass its
    // check.
    ++s.generation;
    loginPrompt = nullptr;
    loginLost = nullptr;
}

}  // namespace rl
