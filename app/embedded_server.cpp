/*
 * Decides which score server the game uses, runs the built-in one when no other is chosen, and
 * writes the matching addresses into Modules and MessageSetting. Configure has to come before
 * Start, which reads the choice once and then either leaves the addresses alone, fills them from a
 * remote base, or launches the local server and fills them from its base. The choice and the
 * running server live in one static State, used without locking, so calls must stay on one thread.
 */
#include "app/embedded_server.h"

#include <cstdlib>
#include <exception>
#include <memory>

#include "core/modules.h"
#include "frontend/message_setting.h"
#include "platform/app/application.h"
#include "platform/debug/log.h"
#include "server/protocol.h"
#include "server/score_server.h"

namespace rl {
namespace {

constexpr const char* kDatabaseFile = "rushline-server.sqlite";
constexpr std::size_t kWorkers = 16;  // each holds one client connection while it is kept alive
constexpr int kKeepAliveSeconds = 1;  // stopping waits at most this for an idle connection

struct State {
    bool configured = false;
    std::string remoteUrl;
    bool disabled = false;
    std::unique_ptr<server::ScoreServer> server;
};

// Built on first use, so Configure may be called before anything else here has run.
State& S() {
    static State state;
    return state;
}

// The command line's choice, else the environment's.
void Choice(std::string& remoteUrl, bool& disabled) {
    const State& s = S();
    remoteUrl = s.remoteUrl;
    disabled = s.disabled;
    // Configuring with an empty url and disabled false expresses no choice, so the environment is
    // still consulted.
    if (s.configured && (disabled || !remoteUrl.empty())) return;
    // A variable that is set but empty counts as unset. "none" and "off" must match exactly, in
    // lower case; any other text is taken as a server address.
    if (const char* env = std::getenv("RUSHLINE_SERVER"); env && *env) {
        const std::string value = env;
        if (value == "none" || value == "off")
            disabled = true;
        else
            remoteUrl = value;
    }
}

}  // namespace

void EmbeddedServer::Configure(std::string remoteUrl, bool disabled) {
    State& s = S();
    s.configured = true;
    s.remoteUrl = std::move(remoteUrl);
    s.disabled = disabled;
}

bool EmbeddedServer::Start() {
    std::string remote;
    bool disabled = false;
    Choice(remote, disabled);
    // Running without a server counts as success, and the addresses keep the values they had.
    if (disabled) return true;
    if (!remote.empty()) {
        // The remote server is not contacted here, so true says only that the addresses were
        // filled.
        FillAddresses(remote);
        return true;
    }
    State& s = S();
    if (!s.server) {
        server::ServerConfig config;
        config.host = "127.0.0.1";
        // Port 0 lets the system pick a free port, so the real address is known only after the
        // server has started and must be read from BaseUrl.
        config.port = 0;
        config.workerThreads = kWorkers;
        config.keepAliveSeconds = kKeepAliveSeconds;
        config.seedPlayers = true;  // a fresh game already has opponents and table rows
        // The data folder has to exist before the server opens its database file in it.
        Application::EnsureDataPath();
        config.database = Application::persistentDataPath() + "/" + kDatabaseFile;
        auto embedded = std::make_unique<server::ScoreServer>(std::move(config));
        try {
            embedded->Start();
        } catch (const std::exception& e) {
            Log::Warning(std::string("score server: not started, online screens stay offline: ") + e.what());
            return false;
        }
        // Stored only after a successful start: a failed server is destroyed on return, BaseUrl
        // and Port do not report it, and a later Start tries again.
        s.server = std::move(embedded);
        Log::Info("score server: " + s.server->BaseUrl());
    }
    // Also reached when the server was already running, so a repeated Start writes the addresses
    // again.
    FillAddresses(s.server->BaseUrl());
    return true;
}

void EmbeddedServer::Stop() {
    State& s = S();
    // Makes a second Stop, or one without a server, do nothing. The addresses filled earlier stay
    // in place.
    if (!s.server) return;
    s.server->Stop();
    s.server.reset();
}

std::string EmbeddedServer::BaseUrl() {
    // A running embedded server takes precedence over the configured choice. A remote base is
    // returned as it was given, without the slash that FillAddresses would add.
    if (S().server) return S().server->BaseUrl();
    std::string remote;
    bool disabled = false;
    Choice(remote, disabled);
    return disabled ? std::string() : remote;
}

int EmbeddedServer::Port() {
    return S().server ? S().server->Port() : 0;
}

void EmbeddedServer::FillAddresses(std::string_view base) {
    std::string root(base);
    if (root.empty() || root.back() != '/') root += '/';
    auto at = [&root](std::string_view script) { return root + std::string(script); };
    Modules::linkPost = at(protocol::kPostScore);
    Modules::linkGet = at(protocol::kGetScore);
    Modules::linkGetCountry = at(protocol::kGetScoreCountry);
    Modules::linkGetDataMultiplayer = at(protocol::kGetDataMultiplayer);
    Modules::linkGetMissions = at(protocol::kGetMissions);
    Modules::linkGetChallenge = at(protocol::kGetChallenge);
    Modules::linkChange = at(protocol::kChangeLink);
    Modules::linkIconGame = at(protocol::kShareIcon);
    MessageSetting::linkPrivacyPolicy = at(protocol::kPrivacyPolicy);
}

}  // namespace rl
