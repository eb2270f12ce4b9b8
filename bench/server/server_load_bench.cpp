// Requests per second and p50/p99 latency of the score server under 64 concurrent keep-alive
// connections from a client in the same process, over loopback:
//   GetScoreCountryRL.php  a 30-row country table out of 10 000 players in 20 countries
//   PostScoreRL.php        posts by random players of those 10 000 (updates) and new ones (inserts)
// Each benchmark runs a bounded number of requests; the wall time of the whole batch is the time.
// PostgreSQL runs on a throw-away cluster (scripts/pg-test-cluster) with durability off.
//
// RUSHLINE_BENCH_SERVER_CORES=N keeps the server (and the PostgreSQL cluster it starts) on the
// first N processors and the client threads on the others, to measure a server of N cores.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/score_server.h"
#include "server/score_store.h"

namespace {

using namespace rl::server;
using Clock = std::chrono::steady_clock;

constexpr int kConnections = 64;
cpu_set_t clientCores;  // where client threads run; all processors unless the server is pinned

constexpr int kPlayers = 10000;
constexpr int kCountries = 20;
constexpr int kReadsPerConnection = 500;  // 32 000 reads in all
constexpr int kPostsPerConnection = 250;  // 16 000 posts in all

std::string CountryCode(int i) { return {static_cast<char>('A' + i % kCountries), 'X'}; }

// A throw-away cluster for the whole run; empty URL when PostgreSQL is not installed.
class Cluster {
public:
    static Cluster& Get() {
        static Cluster cluster;
        return cluster;
    }
    ~Cluster() {
        if (!dir_.empty()) std::system((Script() + " stop " + dir_ + " >/dev/null 2>&1").c_str());
    }
    const std::string& url() const { return url_; }

private:
    Cluster() {
        char pattern[] = "/tmp/rushline-bench-pg-XXXXXX";
        if (!mkdtemp(pattern)) return;
        dir_ = pattern;
        FILE* pipe = popen((Script() + " start " + dir_).c_str(), "r");
        char line[256] = {};
        if (pipe && std::fgets(line, sizeof line, pipe)) url_ = line;
        if (pipe) pclose(pipe);
        while (!url_.empty() && (url_.back() == '\n' || url_.back() == ' ')) url_.pop_back();
        if (!url_.starts_with("postgresql://")) url_.clear();
    }
    static std::string Script() { return std::string(RUSHLINE_SOURCE_DIR) + "/scripts/pg-test-cluster"; }
    std::string dir_, url_;
};

// A server on a loopback port over a freshly seeded database.
class Bench {
public:
    explicit Bench(bool postgres) {
        char pattern[] = "/tmp/rushline-bench-XXXXXX";
        if (!mkdtemp(pattern)) return;
        dir_ = pattern;
        if (postgres) {
            database_ = Cluster::Get().url();
            if (database_.empty()) return;
        } else {
            database_ = dir_ + "/scores.sqlite";
        }
        if (postgres) DropTables();
        Seed();
        ServerConfig config;
        config.port = 0;
        config.database = database_;
        config.workerThreads = kConnections + 8;
        config.databaseConnections = 16;
        server_ = std::make_unique<ScoreServer>(config);
        port_ = server_->Start();
    }
    ~Bench() {
        server_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    int port() const { return port_; }
    bool ready() const { return port_ > 0; }

private:
    // Every benchmark starts from the same 10 000 players, whatever ran before on the cluster.
    void DropTables() {
        PGconn* conn = PQconnectdb(database_.c_str());
        PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
        PQclear(PQexec(conn, "DROP TABLE IF EXISTS players, schema_version"));
        PQfinish(conn);
    }

    void Seed() {
        auto store = ScoreStore::Open(database_, 1);
        std::mt19937 random(7);
        for (int i = 0; i < kPlayers; ++i) {
            PlayerPost post;
            post.table = "useRushline";
            post.idUser = "seed-" + std::to_string(i);
            post.name = "Player" + std::to_string(i);
            post.avatar = "Null";
            post.country = CountryCode(i);
            post.score = static_cast<int32_t>(random() % 1000000);
            post.win = static_cast<int32_t>(random() % 5);
            post.lose = static_cast<int32_t>(random() % 5);
            post.postedAtMicros = i;
            store->Post(post);
        }
    }
    std::string dir_, database_;
    std::unique_ptr<ScoreServer> server_;
    int port_ = 0;
};

// Runs `perConnection` requests on each of kConnections connections; returns latencies in µs.
template <typename MakeBody>
std::vector<double> Load(int port, const char* path, int perConnection, MakeBody makeBody, std::atomic<int>& failures) {
    std::vector<std::vector<double>> latencies(kConnections);
    std::vector<std::thread> clients;
    for (int c = 0; c < kConnections; ++c) {
        clients.emplace_back([&, c] {
            pthread_setaffinity_np(pthread_self(), sizeof clientCores, &clientCores);
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);  // like the game's HTTP client; else Nagle adds 40 ms
            std::mt19937 random(static_cast<unsigned>(c));
            latencies[static_cast<size_t>(c)].reserve(static_cast<size_t>(perConnection));
            for (int i = 0; i < perConnection; ++i) {
                std::string body = makeBody(random, c, i);
                auto start = Clock::now();
                auto result = client.Post(path, body, "application/x-www-form-urlencoded");
                auto took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                if (!result || result->status != 200) failures++;
                latencies[static_cast<size_t>(c)].push_back(took);
            }
        });
    }
    for (auto& t : clients) t.join();
    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    return all;
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())))];
}

template <typename MakeBody>
void Run(benchmark::State& state, const char* path, int perConnection, MakeBody makeBody) {
    bool postgres = state.range(0) == 1;
    Bench bench(postgres);
    if (!bench.ready()) {
        state.SkipWithError(postgres ? "PostgreSQL server binaries not found (install postgresql)" : "server did not start");
        for (auto _ : state) {}
        return;
    }
    std::vector<double> latencies;
    std::atomic<int> failures{0};
    for (auto _ : state) {
        auto start = Clock::now();
        latencies = Load(bench.port(), path, perConnection, makeBody, failures);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetItemsProcessed(static_cast<int64_t>(latencies.size()) * state.iterations());
    state.counters["p50_us"] = Percentile(latencies, 0.50);
    state.counters["p99_us"] = Percentile(latencies, 0.99);
    state.counters["failed"] = failures.load();
    state.SetLabel(postgres ? "PostgreSQL" : "SQLite");
}

void BM_GetScoreCountry(benchmark::State& state) {
    Run(state, "/GetScoreCountryRL.php", kReadsPerConnection, [](std::mt19937& random, int, int) {
        return "table=useRushline&limit=30&country=" + CountryCode(static_cast<int>(random() % kCountries));
    });
}

void BM_PostScore(benchmark::State& state) {
    Run(state, "/PostScoreRL.php", kPostsPerConnection, [](std::mt19937& random, int c, int i) {
        // Four posts in five update one of the seeded players, the fifth is a new player.
        std::string id = i % 5 == 4 ? "new-" + std::to_string(c) + "-" + std::to_string(i)
                                    : "seed-" + std::to_string(random() % kPlayers);
        return "table=useRushline&idUser=" + id + "&name=Runner&avatar=Null&score=" +
               std::to_string(random() % 1000000) + "&country=" + CountryCode(static_cast<int>(random() % kCountries)) +
               "&win=1&lose=0&fail=0";
    });
}

BENCHMARK(BM_GetScoreCountry)->Arg(0)->Arg(1)->ArgName("postgres")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostScore)->Arg(0)->Arg(1)->ArgName("postgres")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Pins this thread (and so the server threads and processes it starts) to the first `cores`
// processors and leaves the rest to the clients.
void PinServer(int cores) {
    cpu_set_t all, server;
    CPU_ZERO(&server);
    CPU_ZERO(&clientCores);
    sched_getaffinity(0, sizeof all, &all);
    int seen = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &all)) continue;
        CPU_SET(cpu, seen++ < cores ? &server : &clientCores);
    }
    if (CPU_COUNT(&clientCores) == 0) clientCores = server;
    sched_setaffinity(0, sizeof server, &server);
    std::printf("server on %d processors, clients on %d\n", CPU_COUNT(&server), CPU_COUNT(&clientCores));
}

}  // namespace

int main(int argc, char** argv) {
    sched_getaffinity(0, sizeof clientCores, &clientCores);
    if (const char* cores = std::getenv("RUSHLINE_BENCH_SERVER_CORES")) PinServer(std::atoi(cores));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
