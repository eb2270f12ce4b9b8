#pragma once
// The game's social network, served by the score server under "social/": a login that issues a
// user id and a secret access token for a display name, the player's profile and picture
// (initials on a colour), per-app scores (own, post, the friends' table in a {"data": [...]}
// array), friends (every seed player is a new player's friend), link shares and app requests
// (both recorded, readable back as "/me/feed" and "/me/apprequests"). Answers are JSON, errors
// {"error":{"message":...}}. Only ids and tokens this service issued are accepted; players live
// in memory, so a restart logs everybody out. Thread-safe.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rl::server {

struct SocialRequest {
    std::string method;       // "GET", "POST", …
    std::string path;         // below the base path: "social/graph/me/scores"
    std::string query;        // after '?', undecoded
    std::string body;         // a form body for POST
    std::string contentType;  // of the body
};

struct SocialAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
};

struct SocialFriend {
    std::string name;
    int score = 0;
};

class SocialService {
public:
    // `friends` become the friends of every new player (ids "seed-1", "seed-2", …).
    explicit SocialService(const std::vector<SocialFriend>& friends, std::size_t maxPlayers = 10000);
    ~SocialService();
    SocialService(const SocialService&) = delete;
    SocialService& operator=(const SocialService&) = delete;

    // Whether `path` (below the base path) is one of the service's.
    static bool Handles(std::string_view path);
    // Answers one request; `graphBase` is the absolute address of "social/graph" (picture links).
    SocialAnswer Handle(const SocialRequest& request, const std::string& graphBase);

    // A display name as the service keeps it: control characters (C0, DEL, C1) removed, runs of
    // blanks made one space, trimmed, cut to protocol::kSocialMaxName bytes at a character boundary.
    // Bytes that are not UTF-8 are dropped as well.
    static std::string CleanName(std::string_view name);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rl::server
