#pragma once
// The game's social-network client: initialise, activate, log in, Graph requests, link share and
// app requests against the social service of the score server, in the shape of a platform SDK.
// Every operation answers through a callback that runs on the game thread inside Poll() (called
// once per frame by whoever uses the network), never inside the call itself, and never after
// Reset(). The login asks for the player's display name through `loginPrompt` (the game's login
// dialog); the name is cleaned (control characters removed, length limited) before it is sent.
// Login state lives for the process, or until the service refuses the token (HTTP 401: it was
// restarted and forgot its sessions): the login is then dropped and `loginLost` told, before the
// refused request's callback runs. Game thread only.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/texture.h"

namespace rl {

class SocialNetwork {
public:
    // The service's addresses (absolute); the game fills them from its server's base address.
    struct Endpoints {
        std::string login, graph, activate, share, appRequests;  // graph: no trailing '/'
    };
    struct Result {
        std::string error;               // empty on success
        long status = 0;                 // HTTP status (0: no answer from the service)
        std::string rawResult;           // the answer's text (empty for a picture)
        nlohmann::json resultDictionary;  // the decoded answer when it is a JSON object, else null
        TexturePtr texture;              // a picture answer
    };
    struct AccessToken {
        std::string userId, tokenString;
    };
    enum class Method { GET, POST };
    using Callback = std::function<void(const Result&)>;
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    // Asks the player for a display name and passes it on (nothing: the player cancelled).
    using NamePrompt = std::function<void(std::function<void(std::optional<std::string>)>)>;

    static void Configure(Endpoints endpoints);
    static const Endpoints& endpoints();
    static inline NamePrompt loginPrompt;
    // Runs when the service has refused the current token and the login is dropped.
    static inline std::function<void()> loginLost;

    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    static bool IsInitialized();
    static bool IsLoggedIn();
    // Prompts for the name, then logs in with `permissions`; the callback's error is empty on success.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback);
    static void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Callback callback);
    // A Graph request: `path` starts with '/', may carry a query. "…/picture" paths answer a picture.
    static void API(const std::string& path, Method method, Callback callback, const FormFields& formData = {});
    static std::optional<AccessToken> CurrentAccessToken();
    static void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                          const std::string& pictureUrl, Callback callback);
    // No fixed recipients (`to` empty): the service offers the friends not invited yet. The
    // callback's rawResult is a JSON object whose "to" lists the invited ids separated by ",".
    static void AppRequest(const std::string& message, const std::vector<std::string>& to, int maxRecipients,
                           const std::string& data, const std::string& title, Callback callback = {});

    // Runs the callbacks of finished operations.
    static void Poll();
    // Operations started and not yet answered.
    static size_t pendingCount();
    // Logged out, unconfigured, nothing pending (tests; the end of the program).
    static void Reset();

    // A display name from outside: control characters (C0, DEL, C1) removed, blanks made single
    // spaces, trimmed, at most kMaxNameBytes bytes cut at a character boundary; invalid UTF-8 dropped.
    static constexpr size_t kMaxNameBytes = 32;
    static std::string CleanName(const std::string& name);
    // The graph base address and, when logged in, the token appended to `path`'s query.
    static std::string GraphUrl(const std::string& path);
};

}  // namespace rl
