/*
 * Builds a ServerConfig from command line arguments and holds the --help text. Parse starts from
 * the defaults in ServerConfig and walks the arguments once, overwriting one setting per flag, so
 * a repeated flag keeps its last value. Number and SplitList turn a flag's text into typed values,
 * and bad input leaves as a UsageError that names the flag. Nothing is opened or bound here; the
 * result is plain data for the caller.
 */
#include "server/server_options.h"

#include <charconv>

namespace rl::server {
namespace {

// The whole text must be a number inside low to high, both included. "80x" fails because parsing
// stops before the end, and an empty text or one with a leading space or plus sign fails in
// from_chars.
long long Number(const std::string& flag, const std::string& text, long long low, long long high) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw UsageError(flag + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

// Empty items are dropped, so "a,,b," gives a and b, and an empty text gives an empty list. Blanks
// around a name are kept as part of it.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

}  // namespace

// The defaults quoted in this text are typed by hand, so a changed default in ServerConfig has to
// be changed here as well. The same goes for a flag added to Parse.
std::string ServerOptions::Help() {
    return R"(Usage: rushline-server [options]

The Rushline score server and link service. Serves, under the base path:
  POST PostScoreRL.php GetScoreRL.php GetScoreCountryRL.php GetDataMultiplayerRL.php
       GetMissions.php GetChallenge.php        (form body, plain-text answers)
  GET  Others/ChangeLink.php?index=N           (redirect to the store address N)
  GET  Others/Icons/IconBrisklark.png          (the share picture)
  GET  health                                  ("ok" while the database answers)

Options:
  --host ADDRESS          address to listen on (default 127.0.0.1)
  --port N                port, 0 picks a free one (default 8080)
  --base-path PATH        prefix of every address (default /)
  --db LOCATION           SQLite file, or postgresql://user@host:port/dbname
                          (default rushline-server.sqlite)
  --db-connections N      database connections kept open (default 16)
  --tables A,B            score tables served (default useRushline)
  --missions-table NAME   table answered by GetMissions.php (default MissionsVomble)
  --challenge-table NAME  table answered by GetChallenge.php (default ChallengeVomble)
  --data DIR              folder with missions.txt, challenges.txt and optionally
                          IconBrisklark.png (default: the source tree's data/server)
  --store-link N=URL      store address for ChangeLink.php?index=N (repeatable)
  --threads N             connections served at once (default 64)
  --max-queued N          accepted connections waiting for a worker (default 256)
  --max-body BYTES        largest request body (default 8192)
  --keep-alive SECONDS    idle time before a kept-alive connection closes (default 2)
  --quiet                 no access log
  --help                  this text

Logs one line per request on standard output. SIGTERM or SIGINT stops accepting,
lets requests in flight finish and exits 0. Exits 1 when the port, the database or
the data files cannot be opened, 2 on a bad command line.
)";
}

std::optional<ServerConfig> ServerOptions::Parse(const std::vector<std::string>& args) {
    ServerConfig config;
    config.accessLog = [](std::string_view) {};  // replaced by the program unless --quiet
    bool quiet = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the argument after the flag and moves `i` onto it, so the loop does not read it
        // again as a flag. Call it once per value. `flag` still refers to the option's own name
        // afterwards, which keeps later error messages right.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
            return args[++i];
        };
        // Returns at once: arguments after --help are not looked at, while a bad one before it has
        // already thrown.
        if (flag == "--help" || flag == "-h") return std::nullopt;
        else if (flag == "--host") config.host = value();
        else if (flag == "--port") config.port = static_cast<int>(Number(flag, value(), 0, 65535));
        else if (flag == "--base-path") config.basePath = value();
        else if (flag == "--db") config.database = value();
        else if (flag == "--db-connections") config.databaseConnections = static_cast<size_t>(Number(flag, value(), 1, 1000));
        else if (flag == "--tables") {
            config.scoreTables = SplitList(value());
            if (config.scoreTables.empty()) throw UsageError("--tables needs at least one table name");
        } else if (flag == "--missions-table") config.missionsTable = value();
        else if (flag == "--challenge-table") config.challengeTable = value();
        else if (flag == "--data") config.dataDir = value();
        else if (flag == "--store-link") {
            const std::string& link = value();
            // Only the first '=' separates, so an address may contain more of them: "3=a=b" stores
            // "a=b" under index 3. A repeated index replaces the earlier address.
            size_t equals = link.find('=');
            if (equals == std::string::npos) throw UsageError("--store-link needs N=URL");
            int index = static_cast<int>(Number(flag, link.substr(0, equals), 0, 9999));
            config.storeLinks[index] = link.substr(equals + 1);
        } else if (flag == "--threads") config.workerThreads = static_cast<size_t>(Number(flag, value(), 1, 4096));
        else if (flag == "--max-queued") config.maxQueuedConnections = static_cast<size_t>(Number(flag, value(), 1, 100000));
        else if (flag == "--max-body") config.maxBodyBytes = static_cast<size_t>(Number(flag, value(), 256, 1 << 20));
        else if (flag == "--keep-alive") config.keepAliveSeconds = static_cast<int>(Number(flag, value(), 0, 600));
        else if (flag == "--quiet") quiet = true;
        else throw UsageError("unknown option " + flag + " (see --help)");
    }
    // An empty function means no log, while the placeholder set above tests as present, so the
    // caller can tell the two cases apart. Doing this after the loop makes the position of --quiet
    // irrelevant.
    if (quiet) config.accessLog = nullptr;
    return config;
}

}  // namespace rl::server
