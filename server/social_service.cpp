/*
 * Answers a small social network's requests from memory: login, shares, invitations and a graph of
 * players, friends and scores. Handle parses the request, takes the one mutex and routes by path
 * to Login, ShareLink, AppRequest or Graph, which all work on the maps in Impl. Login must come
 * first for a player, because it issues the access token that ByToken later turns back into that
 * player. Helpers refuse by throwing Refusal or BadRequest, and Handle turns both into JSON
 * errors. Friends are the seed players given to the constructor, and nothing is written to disk.
 */
#include "server/social_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <unordered_map>

#include "server/form_fields.h"
#include "server/initials_avatar.h"
#include "server/protocol.h"

namespace rl::server {
namespace {

namespace p = protocol;
using json = nlohmann::json;

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kAppName = "Rushline";
constexpr std::size_t kMaxLink = 1024, kMaxTitle = 200, kMaxDescription = 1000, kMaxMessage = 500;
constexpr std::size_t kMaxNameSent = 400;        // before cleaning; the cleaned name is much shorter
constexpr std::size_t kMaxRecorded = 100;        // shares and requests kept per player
constexpr int kMaxRecipients = 100;
constexpr int kPictureSize = 128;
// Equals the largest 32-bit int, so a score checked against it can be cast to int without loss.
constexpr int64_t kMaxScore = 2147483647;

// Refusals the service answers itself, with the status they carry.
struct Refusal {
    int status;
    std::string message;
};

// Text that is not valid UTF-8 is written with replacement characters; the default error handler
// of dump would throw instead.
SocialAnswer Json(const json& value, int status = 200) {
    return {status, kJsonType, value.dump(-1, ' ', false, json::error_handler_t::replace)};
}

SocialAnswer Error(int status, const std::string& message) {
    return Json(json{{"error", {{"message", message}, {"code", status}}}}, status);
}

// Each 32-bit draw yields up to eight digits, lowest four bits first, so 16 digits take two draws
// and 40 take five.
std::string RandomHex(std::size_t digits) {
    static thread_local std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    while (out.size() < digits) {
        uint32_t bits = device();
        for (int i = 0; i < 8 && out.size() < digits; ++i, bits >>= 4) out += kHex[bits & 15u];
    }
    return out;
}

bool IsWebAddress(std::string_view text) {
    auto starts = [text](std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

std::string FirstWord(const std::string& name) {
    const size_t blank = name.find(' ');
    return blank == std::string::npos ? name : name.substr(0, blank);
}

// Empty pieces are dropped: "me//scores" split at '/' gives two parts, and an empty text gives
// none. The pieces are copies, so they may outlive `text`.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

struct Share {
    std::string id, link, title;
};

struct Invitation {
    std::string id;
    std::vector<std::string> to;
};

// A seed or a logged-in player. `score` has meaning only when hasScore is set, which keeps a
// posted 0 apart from no score at all. `invited` takes friends' ids without duplicates, so it
// cannot outgrow `friends`, whereas `shares` and `invitations` are cut at kMaxRecorded.
struct Player {
    std::string id, name;
    bool hasScore = false;
    int score = 0;
    std::vector<std::string> friends;
    std::vector<Share> shares;
    std::vector<Invitation> invitations;
    std::vector<std::string> invited;  // everyone this player ever invited
    std::vector<std::string> permissions;
};

}  // namespace

// The state behind the service. Handle holds `mutex` for the whole of each routed call, so the
// methods here do not lock, and locking again would deadlock. Players are never removed, which
// keeps every id in `tokens` and `friends` resolvable with at() and lets Player references stay
// valid when others log in.
class SocialService::Impl {
public:
    std::mutex mutex;
    std::map<std::string, Player> players;                 // by id: seeds and issued players
    std::unordered_map<std::string, std::string> tokens;   // access token -> id
    std::vector<std::string> seedIds;
    std::size_t maxPlayers = 0;
    std::size_t issued = 0;
    // `serial` numbers shares and invitations together: a first share ending in "_1" is followed
    // by an invitation "req-2".
    uint64_t activations = 0, serial = 0;

    SocialAnswer Login(const FormFields& form, const std::string& graphBase);
    SocialAnswer Graph(const std::string& method, const std::vector<std::string>& parts, const FormFields& query,
                       const FormFields& body, const std::string& graphBase);
    SocialAnswer ShareLink(Player& me, const FormFields& body);
    SocialAnswer AppRequest(Player& me, const FormFields& body);

    // A token in the body wins over one in the query. The result is never null: a missing or
    // unknown token throws a 401.
    Player* ByToken(const FormFields& query, const FormFields& body) {
        std::optional<std::string_view> token = body.Find(p::kSocialFieldToken);
        if (!token) token = query.Find(p::kSocialFieldToken);
        if (!token) throw Refusal{401, "an access token is required"};
        auto found = tokens.find(std::string(*token));
        if (found == tokens.end()) throw Refusal{401, "the access token is not valid"};
        return &players.at(found->second);
    }
    Player& Known(const std::string& id) {
        auto found = players.find(id);
        if (found == players.end()) throw Refusal{404, "unknown user"};
        return found->second;
    }
    // Friendship runs one way, from a logged-in player to the seeds. A player's own id is not in
    // the list, so nobody can invite themselves.
    static bool IsFriend(const Player& me, const std::string& id) {
        return std::find(me.friends.begin(), me.friends.end(), id) != me.friends.end();
    }
    // Does not look at hasScore; callers check it before asking for an entry.
    static json ScoreEntry(const Player& player) {
        return {{"score", player.score},
                {"user", {{"id", player.id}, {"name", player.name}}},
                {"application", {{"name", kAppName}}}};
    }
    // Graph's picture branch reads the width from this address, so kPictureSize has to stay within
    // the 16 to 256 accepted there.
    static std::string PictureUrl(const std::string& graphBase, const std::string& id) {
        return graphBase + "/" + id + "/picture?g&width=" + std::to_string(kPictureSize) +
               "&height=" + std::to_string(kPictureSize);
    }
};

SocialService::SocialService(const std::vector<SocialFriend>& friends, std::size_t maxPlayers)
    : impl_(std::make_unique<Impl>()) {
    impl_->maxPlayers = maxPlayers;
    for (const SocialFriend& f : friends) {
        Player seed;
        // Numbered from 1 in the order given, the same scheme as SeedPlayers::Parse. Issued ids
        // start with "u", so the two kinds cannot collide.
        seed.id = "seed-" + std::to_string(impl_->seedIds.size() + 1);
        seed.name = CleanName(f.name);
        if (seed.name.empty()) seed.name = "Player";
        seed.hasScore = true;
        seed.score = std::max(0, f.score);
        impl_->seedIds.push_back(seed.id);
        // The pair copies the key before it moves the player, so passing seed.id and the moved
        // seed together works.
        impl_->players.emplace(seed.id, std::move(seed));
    }
}

SocialService::~SocialService() = default;

bool SocialService::Handles(std::string_view path) { return path.starts_with("social/"); }

// Walks the name one UTF-8 character at a time, dropping broken bytes and control characters and
// turning each run of blanks into one space. The result can be empty, which callers have to
// handle.
std::string SocialService::CleanName(std::string_view name) {
    std::string out;
    bool blank = false;
    for (size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The lead byte's top bits give the character's length, and 0 marks a byte that cannot
        // start one. Skipping just one byte after a failure lets the walk recover at the next good
        // character.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > name.size() || !FormFields::IsUtf8(name.substr(i, length))) {
            ++i;  // not UTF-8: dropped
            continue;
        }
        const std::string_view ch = name.substr(i, length);
        i += length;
        uint32_t code = length == 1 ? lead : 0;
        // Longer characters keep code 0, as the tests below need a value only for one and two
        // bytes. The bytes C2 85 give (2 << 6) | 5 = 0x85, a control character, which is dropped.
        if (length == 2) code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3Fu);
        if (code == ' ' || code == '\t' || code == '\n' || code == '\r') {
            // A blank is only remembered here and written before the next kept character, so
            // leading and trailing blanks vanish.
            blank = !out.empty();
            continue;
        }
        if ((length == 1 && (code < 0x20 || code == 0x7F)) || (length == 2 && code >= 0x80 && code <= 0x9F)) continue;
        const size_t need = (blank ? 1 : 0) + ch.size();
        // The limit counts bytes. A pending space and its character go in together or not at all,
        // so the cut never splits a character or leaves a space at the end.
        if (out.size() + need > p::kSocialMaxName) break;
        if (blank) out += ' ';
        blank = false;
        out += ch;
    }
    return out;
}

SocialAnswer SocialService::Handle(const SocialRequest& request, const std::string& graphBase) {
    try {
        // Parsing happens before the lock, so a large form does not hold up other requests.
        const FormFields query = FormFields::Parse(request.query);
        FormFields body;
        if (request.method == "POST") {
            if (!request.body.empty() && !request.contentType.starts_with(p::kFormContentType))
                throw BadRequest("the body must be application/x-www-form-urlencoded");
            body = FormFields::Parse(request.body);
        }
        std::lock_guard lock(impl_->mutex);
        const std::string& path = request.path;
        // A different path gives false and the search goes on; the right path with the wrong
        // method ends it with a 405.
        auto post = [&](std::string_view name) {
            if (path != name) return false;
            if (request.method != "POST") throw Refusal{405, "use POST"};
            return true;
        };
        if (post(p::kSocialLogin)) return impl_->Login(body, graphBase);
        if (post(p::kSocialActivate)) {
            ++impl_->activations;
            return Json({{"success", true}});
        }
        if (post(p::kSocialShare)) return impl_->ShareLink(*impl_->ByToken(query, body), body);
        if (post(p::kSocialAppRequests)) return impl_->AppRequest(*impl_->ByToken(query, body), body);
        const std::string graph = std::string(p::kSocialGraph) + "/";
        if (path.starts_with(graph)) {
            if (request.method != "GET" && request.method != "POST") throw Refusal{405, "use GET or POST"};
            return impl_->Graph(request.method, Split(std::string_view(path).substr(graph.size()), '/'), query, body,
                                graphBase);
        }
        return Error(404, "no such social address");
    } catch (const Refusal& r) {
        return Error(r.status, r.message);
    } catch (const BadRequest& e) {
        return Error(400, e.what());
    }
}

SocialAnswer SocialService::Impl::Login(const FormFields& form, const std::string& graphBase) {
    const std::string name = CleanName(form.Text(p::kSocialFieldName, kMaxNameSent));
    if (name.empty()) throw BadRequest("name must hold a visible character");
    std::vector<std::string> scope;
    if (auto sent = form.Find(p::kSocialFieldScope)) scope = Split(*sent, ',');
    // Counts issued players only, not seeds, and comes before anything is stored, so a refused
    // login leaves no trace.
    if (issued >= maxPlayers) throw Refusal{503, "no more players can log in on this server"};
    Player player;
    do player.id = "u" + RandomHex(16);
    while (players.count(player.id));
    player.name = name;
    player.friends = seedIds;
    player.permissions = scope;
    std::string token;
    do token = RandomHex(40);
    while (tokens.count(token));
    tokens.emplace(token, player.id);
    ++issued;
    json answer = {{"id", player.id},
                   {"access_token", token},
                   {"name", player.name},
                   {"first_name", FirstWord(player.name)},
                   {"picture", PictureUrl(graphBase, player.id)},
                   {"permissions", scope}};
    // Comes after the answer is built, because the move empties `player`. The token is already
    // stored by then, but the mutex keeps other requests from seeing it without its player.
    players.emplace(player.id, std::move(player));
    return Json(answer);
}

// Resolves one or two path parts, a player and an optional edge. The order of checks decides which
// error wins: the public picture first, then the token, then the "app" ranking, then whether the
// player is known, and last who may read or write the edge.
SocialAnswer SocialService::Impl::Graph(const std::string& method, const std::vector<std::string>& parts,
                                        const FormFields& query, const FormFields& body,
                                        const std::string& graphBase) {
    if (parts.empty() || parts.size() > 2) throw Refusal{404, "no such graph path"};
    const std::string edge = parts.size() == 2 ? parts[1] : std::string();
    // A picture is public, as on any profile; every other read acts for a logged-in player.
    if (edge == "picture" && method == "GET") {
        // "me" still needs a token here, since only the token says who that is.
        const Player& who = parts[0] == "me" ? *ByToken(query, body) : Known(parts[0]);
        int size = kPictureSize;
        if (query.Find("width")) size = static_cast<int>(query.Integer("width", 16, 256));
        return {200, "image/png", InitialsAvatar::Draw(who.id, who.name, size)};
    }
    Player& me = *ByToken(query, body);
    if (parts[0] == "app") {
        if (edge != "scores" || method != "GET") throw Refusal{404, "no such graph path"};
        std::vector<const Player*> rows;
        if (me.hasScore) rows.push_back(&me);
        for (const std::string& id : me.friends)
            if (const Player& f = players.at(id); f.hasScore) rows.push_back(&f);
        std::stable_sort(rows.begin(), rows.end(), [](const Player* a, const Player* b) {
            // Equal scores are ordered by id as text, so "seed-10" comes before "seed-2", and a
            // logged-in player's "u" id comes after the seeds.
            return a->score != b->score ? a->score > b->score : a->id < b->id;
        });
        json data = json::array();
        // The cut at 30 follows the sort, so a low-scoring player can be absent from their own
        // ranking.
        for (size_t i = 0; i < rows.size() && i < 30; ++i) data.push_back(ScoreEntry(*rows[i]));
        return Json({{"data", data}});
    }
    Player& who = parts[0] == "me" ? me : Known(parts[0]);
    const bool self = who.id == me.id;
    if (edge.empty()) {
        if (method != "GET") throw Refusal{405, "use GET"};
        return Json({{"id", who.id}, {"name", who.name}, {"first_name", FirstWord(who.name)}});
    }
    if (edge == "scores") {
        if (method == "GET") {
            if (!self && !IsFriend(me, who.id)) throw Refusal{403, "only the scores of friends can be read"};
            json data = json::array();
            if (who.hasScore) data.push_back(ScoreEntry(who));
            return Json({{"data", data}});
        }
        if (!self) throw Refusal{403, "a player posts only their own score"};
        // Handle lets only GET and POST through, so this is a POST. The new score replaces the old
        // one even when it is lower.
        me.score = static_cast<int>(body.Integer(p::kSocialFieldScore, 0, kMaxScore));
        me.hasScore = true;
        return Json({{"success", true}});
    }
    // From here on `who` and `me` are the same player, which is why the lists below read from
    // `me`.
    if (!self) throw Refusal{403, "only the player's own lists can be read"};
    if (method != "GET") throw Refusal{405, "use GET"};
    json data = json::array();
    if (edge == "friends") {
        for (const std::string& id : me.friends) data.push_back({{"id", id}, {"name", players.at(id).name}});
        return Json({{"data", data}, {"summary", {{"total_count", me.friends.size()}}}});
    }
    if (edge == "feed") {
        for (const Share& s : me.shares) data.push_back({{"id", s.id}, {"link", s.link}, {"name", s.title}});
        return Json({{"data", data}});
    }
    if (edge == "apprequests") {
        for (const Invitation& r : me.invitations) data.push_back({{"id", r.id}, {"to", r.to}});
        return Json({{"data", data}});
    }
    throw Refusal{404, "no such graph path"};
}

// All checks come before the first change, so a refused share uses up no serial number and pushes
// out no older entry. The description and picture are read but not kept.
SocialAnswer SocialService::Impl::ShareLink(Player& me, const FormFields& body) {
    Share share;
    share.link = body.Text(p::kSocialFieldLink, kMaxLink);
    if (!IsWebAddress(share.link)) throw BadRequest("link must be an http or https address");
    if (body.Find(p::kSocialFieldTitle)) share.title = body.Text(p::kSocialFieldTitle, kMaxTitle);
    if (body.Find(p::kSocialFieldDescription)) body.Text(p::kSocialFieldDescription, kMaxDescription);
    if (body.Find(p::kSocialFieldPicture)) {
        const std::string picture = body.Text(p::kSocialFieldPicture, kMaxLink);
        if (!picture.empty() && !IsWebAddress(picture)) throw BadRequest("picture must be an http or https address");
    }
    share.id = me.id + "_" + std::to_string(++serial);
    // Makes room by dropping the oldest: the 101st share removes the first.
    if (me.shares.size() >= kMaxRecorded) me.shares.erase(me.shares.begin());
    me.shares.push_back(share);
    return Json({{"post_id", share.id}});
}

// Invites either the friends named in `to` or, when none are named, friends picked automatically.
// With five friends and a limit of three, the first automatic call takes three, the second the
// other two, and a third records an invitation with no recipients.
SocialAnswer SocialService::Impl::AppRequest(Player& me, const FormFields& body) {
    body.Text(p::kSocialFieldMessage, kMaxMessage);
    if (body.Find(p::kSocialFieldTitle)) body.Text(p::kSocialFieldTitle, kMaxTitle);
    int max = kMaxRecipients;
    if (body.Find(p::kSocialFieldMaxRecipients))
        max = static_cast<int>(body.Integer(p::kSocialFieldMaxRecipients, 1, kMaxRecipients));
    std::vector<std::string> to;
    const std::string sent = body.Find(p::kSocialFieldTo) ? body.Text(p::kSocialFieldTo, 4096) : std::string();
    if (!sent.empty()) {
        for (std::string& id : Split(sent, ',')) {
            if (!IsFriend(me, id)) throw BadRequest("to may name friends only");
            // Duplicates go before the count is compared with `max`, so "seed-1,seed-1,seed-2"
            // fits a limit of two.
            if (std::find(to.begin(), to.end(), id) == to.end()) to.push_back(std::move(id));
        }
        if (static_cast<int>(to.size()) > max) throw BadRequest("to names more than max_recipients");
    } else {
        // No recipients chosen: the friends not invited before, as many as allowed.
        for (const std::string& id : me.friends) {
            if (static_cast<int>(to.size()) >= max) break;
            if (std::find(me.invited.begin(), me.invited.end(), id) == me.invited.end()) to.push_back(id);
        }
    }
    Invitation invitation{"req-" + std::to_string(++serial), to};
    // Friends named explicitly may have been invited before, so only new ids are added. Both ways
    // of choosing feed this list, which the automatic choice later skips.
    for (const std::string& id : to)
        if (std::find(me.invited.begin(), me.invited.end(), id) == me.invited.end()) me.invited.push_back(id);
    if (me.invitations.size() >= kMaxRecorded) me.invitations.erase(me.invitations.begin());
    me.invitations.push_back(invitation);
    std::string joined;
    // The answer carries the ids as one comma-separated string, while the "apprequests" edge in
    // Graph returns them as an array.
    for (const std::string& id : to) joined += (joined.empty() ? "" : ",") + id;
    return Json({{"request", invitation.id}, {"to", joined}});
}

}  // namespace rl::server
