#pragma once
// A fresh game per test (world, hub, in-memory store, fixed device) and a stand-in score server on
// loopback that records every form it receives, fields in the order sent, and answers each script
// with a text the test sets.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/device/device_identifier.h"
#include "platform/storage/key_value_store.h"
#include "server/server_config.h"

namespace rl::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A fresh folder under the system's temporary one, named after `tag` (the caller removes it).
inline std::filesystem::path ScratchFolder(const std::string& tag) {
    auto dir = std::filesystem::temp_directory_path() / ("rushline-" + tag + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A real score server on a free loopback port with its database in `dir` and the shipped seed
// players (data/server/seed_players.txt), which are also every new social player's friends.
inline server::ServerConfig SeededServerConfig(const std::filesystem::path& dir) {
    server::ServerConfig config;
    config.port = 0;
    config.database = (dir / "scores.sqlite").string();
    config.workerThreads = 2;
    config.keepAliveSeconds = 1;
    config.seedPlayers = true;
    return config;
}

class StandInServer {
public:
    StandInServer() {
        server_.Post(R"(/(\w+\.php))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            const std::string script = req.matches[1];
            forms_[script].push_back(Decode(req.body));
            res.set_content(answers_[script], "text/plain");
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StandInServer() {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void Answer(const std::string& script, std::string text) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[script] = std::move(text);
    }
    std::vector<Fields> Forms(const std::string& script) {
        std::lock_guard<std::mutex> lock(mutex_);
        return forms_[script];
    }

private:
    static Fields Decode(const std::string& body) {
        Fields out;
        size_t start = 0;
        while (start <= body.size() && !body.empty()) {
            size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            const std::string pair = body.substr(start, end - start);
            const size_t eq = pair.find('=');
            out.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                             eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
            start = end + 1;
        }
        return out;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, std::vector<Fields>> forms_;
};

// Runs routines and delayed calls for a test.
class Host : public Behaviour<Host> {};

class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        KeyValueStore::UseMemory();
        Modules::Reset();
        DeviceIdentifier::SetOverride("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");
        SaveLoadData::SetKeyFromDevice(DeviceIdentifier::Get());
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        World::Reset();
        DeviceIdentifier::ClearOverride();
    }
    // Points every script address at `base`.
    static void UseServer(const std::string& base) {
        Modules::linkPost = base + "PostScoreRL.php";
        Modules::linkGet = base + "GetScoreRL.php";
        Modules::linkGetCountry = base + "GetScoreCountryRL.php";
        Modules::linkGetDataMultiplayer = base + "GetDataMultiplayerRL.php";
        Modules::linkGetMissions = base + "GetMissions.php";
        Modules::linkGetChallenge = base + "GetChallenge.php";
    }
    // Frames of `dt` game seconds until `done` holds (each frame also lets real time pass for the
    // transfer); false after `seconds` of real time.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 5.0, double dt = 0.02) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            World::Get().Frame(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) World::Get().Frame(dt);
    }

    Host* host = nullptr;
};

}  // namespace rl::testing
