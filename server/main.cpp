// rushline-server: the score server and link service as a program.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <pthread.h>
#include <string>
#include <vector>

#include "server/score_server.h"
#include "server/server_options.h"

int main(int argc, char** argv) {
    using namespace rl::server;
    std::optional<ServerConfig> config;
    try {
        config = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "rushline-server: " << e.what() << "\n";
        return 2;
    }
    if (!config) {
        std::cout << ServerOptions::Help();
        return 0;
    }
    if (config->accessLog) {
        config->accessLog = [](std::string_view line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        };
    }

    // A client that hangs up mid-answer must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Block the stop signals before any thread starts, so only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    bool postgres = config->database.starts_with("postgres");
    std::string where = postgres ? std::string("PostgreSQL") : "SQLite " + config->database;
    ScoreServer server(*config);
    try {
        server.Start();
    } catch (const std::exception& e) {
        std::cerr << "rushline-server: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "rushline-server: serving " << server.BaseUrl() << " with " << where << "\n";

    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::cerr << "rushline-server: stopping (" << (signal == SIGTERM ? "SIGTERM" : "SIGINT") << ")\n";
    server.Stop();
    return 0;
}
