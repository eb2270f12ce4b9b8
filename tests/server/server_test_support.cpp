/*
 * Gives the server tests a complete score server inside the test process, with a clock they set by
 * hand and an access log kept in memory, and the forms to send to it. RunningServer writes record
 * files, picks the storage, starts the server and talks to it over HTTP. For PostgreSQL, the first
 * call of Url() finds or starts a cluster and creates a database for this process, and each new
 * RunningServer wipes its tables. That state is shared by the whole process, so two servers on
 * PostgreSQL see the same data. A gtest environment cleans it up after the last test.
 */
#include "server_test_support.h"

#include <libpq-fe.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

namespace rl::server::testing {
namespace {

// tried is set by the first attempt whatever its outcome, so a missing PostgreSQL is looked for
// once and not in every test. An empty url means that no database is available, and reason then
// says why. ownCluster decides whether Stop() ends the whole cluster or drops just this process's
// database.
struct ClusterState {
    bool tried = false;
    bool ownCluster = false;
    std::string server;  // postgresql://postgres@127.0.0.1:PORT
    std::string database, url, reason;
    std::filesystem::path dir;
};

// A static inside the function is built on first use, so it is ready even when called while other
// global objects are being set up.
ClusterState& Cluster() {
    static ClusterState state;
    return state;
}

std::string Script() { return std::string(RUSHLINE_SOURCE_DIR) + "/scripts/pg-test-cluster"; }

// Runs a command, returns its standard output and exit status.
std::pair<std::string, int> Run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // Comes after reading to the end of the output. A command that was ended by a signal has no
    // exit status and gives -1, like one that could not be started.
    int status = pclose(pipe);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Meant for statements that return no rows: a SELECT would end with a different status and count
// as failed. Each call opens and closes its own connection.
bool Execute(const std::string& url, const std::string& sql, std::string* error = nullptr) {
    PGconn* conn = PQconnectdb(url.c_str());
    bool ok = PQstatus(conn) == CONNECTION_OK;
    // Drops notices such as the one PostgreSQL sends when DROP ... IF EXISTS finds nothing, which
    // would clutter the test output.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    if (ok) {
        PGresult* result = PQexec(conn, sql.c_str());
        ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
    }
    // The message belongs to the connection and has to be copied before PQfinish frees it. This
    // also covers a failed connect, for which libpq still returns an object to ask and to free.
    if (!ok && error) *error = PQerrorMessage(conn);
    PQfinish(conn);
    return ok;
}

// The cluster CTest's fixture started (its folder in RUSHLINE_TEST_PG_DIR), else one of our own.
std::string StartOrFindServer(ClusterState& state) {
    if (const char* shared = std::getenv("RUSHLINE_TEST_PG_DIR")) {
        std::ifstream portFile(std::filesystem::path(shared) / "port");
        int port = 0;
        // Without a readable port above zero the search goes on below with a cluster of our own.
        if (portFile >> port && port > 0) return "postgresql://postgres@127.0.0.1:" + std::to_string(port);
    }
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/rushline-pg-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.reason = "cannot make a temporary folder for PostgreSQL";
        return {};
    }
    state.dir = pattern;
    state.ownCluster = true;
    auto [out, status] = Run(Script() + " start " + state.dir.string());
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    // Cuts the database name after the last '/', because callers append the name of the database
    // they need.
    if (status == 0 && out.starts_with("postgresql://")) return out.substr(0, out.rfind('/'));
    // Exit status 77 is read as missing server programs, and any other failure as a cluster that
    // did not start. Both lead to skipped tests, each with its own reason.
    state.reason = status == 77 ? "PostgreSQL server binaries (initdb, pg_ctl) not found: skipping the PostgreSQL tests"
                                : "the throw-away PostgreSQL cluster did not start";
    std::filesystem::remove_all(state.dir);
    state.dir.clear();
    // Together with the cleared folder this keeps Stop() from trying to end a cluster that never
    // ran.
    state.ownCluster = false;
    return {};
}

// Stops the cluster when the test program ends, whichever way the tests went.
class ClusterCleanup : public ::testing::Environment {
public:
    void TearDown() override { PostgresCluster::Stop(); }
};
// Registered while globals are set up, since gtest must know it before the tests run. gtest owns
// the object and deletes it, so the pointer itself is not needed.
[[maybe_unused]] auto* const cleanup = ::testing::AddGlobalTestEnvironment(new ClusterCleanup);

}  // namespace

// The first call may take a while, as it can start a cluster. Later calls return the stored
// result, be it an address or the empty string. After Stop() it stays empty, because tried is not
// reset.
const std::string& PostgresCluster::Url() {
    ClusterState& state = Cluster();
    if (state.tried) return state.url;
    state.tried = true;
    state.server = StartOrFindServer(state);
    if (state.server.empty()) {
        std::printf("[ server ] %s\n", state.reason.c_str());
        return state.url;
    }
    // A database per test process, so test processes that share the cluster never meet.
    state.database = "rushline_test_" + std::to_string(getpid());
    std::string error;
    // A database of this name can be left over from an earlier process with the same number. Both
    // statements go to the postgres database, since a database cannot be dropped over a connection
    // to itself.
    Execute(state.server + "/postgres", "DROP DATABASE IF EXISTS " + state.database);
    if (!Execute(state.server + "/postgres", "CREATE DATABASE " + state.database, &error)) {
        state.reason = "cannot create a test database: " + error;
        std::printf("[ server ] %s\n", state.reason.c_str());
        return state.url;
    }
    // Set last, so a url that is not empty means the database really exists.
    state.url = state.server + "/" + state.database;
    std::printf("[ server ] throw-away PostgreSQL database %s\n", state.url.c_str());
    return state.url;
}

// Filled in by Url(), so it is empty until that has been called.
const std::string& PostgresCluster::Reason() { return Cluster().reason; }

// Removes the tables but keeps the database, so the next server to start creates its schema anew.
// Callers check that Url() is not empty first.
void PostgresCluster::Wipe() {
    std::string error;
    EXPECT_TRUE(Execute(Url(), "DROP TABLE IF EXISTS players, schema_version", &error)) << error;
}

// On a shared cluster, FORCE closes connections still open to our database, which would otherwise
// block the drop. Our own cluster is stopped as a whole. The cleared fields make a second call do
// nothing.
void PostgresCluster::Stop() {
    ClusterState& state = Cluster();
    if (!state.url.empty() && !state.ownCluster)
        Execute(state.server + "/postgres", "DROP DATABASE IF EXISTS " + state.database + " WITH (FORCE)");
    if (state.ownCluster) Run(Script() + " stop " + state.dir.string());
    state.dir.clear();
    state.url.clear();
    state.ownCluster = false;
}

// Escapes every byte except letters, digits and - _ . ~, so any value survives the trip, including
// NUL and broken UTF-8. For example ';' is 0x3B and becomes %3B, and a space becomes %20, not '+'.
std::string Encode(const Fields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        for (const std::string* part : {&name, &value}) {
            // Read as unsigned because isalnum must not get a negative value, and because c >> 4
            // would otherwise give a negative index for bytes above 127.
            for (unsigned char c : *part) {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                    body += static_cast<char>(c);
                } else {
                    body += '%';
                    body += kHex[c >> 4];
                    body += kHex[c & 15];
                }
            }
            if (part == &name) body += '=';
        }
    }
    return body;
}

// A complete valid post with all nine required fields and no races. Tests change single fields
// with With or remove them with Without.
Fields PostFields(std::string idUser, int score, std::string country) {
    return {{"table", "useRushline"}, {"idUser", std::move(idUser)}, {"name", "Null"},
            {"avatar", "Null"},       {"score", std::to_string(score)}, {"country", std::move(country)},
            {"win", "0"},             {"lose", "0"},                    {"fail", "0"}};
}

// Works on its own copy, so calls can be nested and constants such as kWorld stay as they are. A
// field that exists keeps its place, and a new one goes to the end.
Fields With(Fields fields, const std::string& name, const std::string& value) {
    for (auto& field : fields)
        if (field.first == name) {
            field.second = value;
            return fields;
        }
    fields.emplace_back(name, value);
    return fields;
}

Fields Without(Fields fields, const std::string& name) {
    std::erase_if(fields, [&](const auto& field) { return field.first == name; });
    return fields;
}

TempDir::TempDir() {
    char pattern[] = "/tmp/rushline-server-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The form with an error code does not throw, which a destructor must not do. A folder that
    // cannot be removed is left behind.
    std::filesystem::remove_all(path_, ignored);
}

void WriteRecords(const std::filesystem::path& dir, const std::string& missions, const std::string& challenges) {
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before a server reads them.
    std::ofstream(dir / "missions.txt") << missions;
    std::ofstream(dir / "challenges.txt") << challenges;
}

RunningServer::RunningServer(Storage storage, std::function<void(ServerConfig&)> adjust)
    : now_(LocalNoonOfDay(20000)) {
    ServerConfig& config = config_;
    config.port = 0;
    config.workerThreads = 4;
    config.databaseConnections = 2;
    if (storage == Storage::PostgreSQL) {
        // A new RunningServer starts without players, whereas Restart() does not come through here
        // and keeps them.
        PostgresCluster::Wipe();
        database_ = PostgresCluster::Url();
    } else {
        database_ = (dir_.path() / "scores.sqlite").string();
    }
    config.database = database_;
    WriteRecords(dir_.path() / "data", "1;0;5;0;500\n2;1;8;1;2\n3;2;6;2;3\n", "1;RUN;0;100,500\n2;BOOK;4;1,3\n");
    config.dataDir = (dir_.path() / "data").string();
    config.storeLinks[0] = "https://store.example/rushline";
    // Server threads read the time while the test changes it, hence the lock. The callbacks hold
    // this, so the object must stay at one address and outlive its server.
    config.clock = [this] {
        std::lock_guard lock(mutex_);
        return now_;
    };
    config.accessLog = [this](std::string_view line) {
        std::lock_guard lock(mutex_);
        log_.emplace_back(line);
    };
    // Runs after the defaults so that a test can override any of them, and before the server is
    // built from the result.
    if (adjust) adjust(config);
    server_ = std::make_unique<ScoreServer>(config_);
    int port = server_->Start();
    // Remembers the port the system chose, so that Restart() opens the same one and client_ stays
    // usable.
    config_.port = port;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
    client_->set_read_timeout(10, 0);
}

// The old server must stop first to free the port and the database. Record files, clock and log
// carry on unchanged.
void RunningServer::Restart() {
    server_->Stop();
    server_ = std::make_unique<ScoreServer>(config_);
    server_->Start();
}

RunningServer::~RunningServer() {
    // The client goes first, then the server stops while the clock, the log and their lock still
    // exist, as its last requests may use them.
    client_.reset();
    server_->Stop();
}

httplib::Result RunningServer::Send(const std::string& script, const Fields& fields) {
    return client_->Post(("/" + script).c_str(), Encode(fields), "application/x-www-form-urlencoded");
}

// Folds the outcome into one string to compare: the body for status 200, "HTTP" and the number for
// another status, or "no answer" when the request failed. Tests that need the body of a refusal
// use Send.
std::string RunningServer::Answer(const std::string& script, const Fields& fields) {
    auto result = Send(script, fields);
    if (!result) return "no answer";
    if (result->status != 200) return "HTTP " + std::to_string(result->status);
    return result->body;
}

void RunningServer::SetTime(std::chrono::system_clock::time_point when) {
    std::lock_guard lock(mutex_);
    now_ = when;
}

void RunningServer::AdvanceTime(std::chrono::microseconds by) {
    std::lock_guard lock(mutex_);
    now_ += by;
}

// Waits up to about a second (200 times 5 ms) for the wanted number of lines, then returns what
// there is. Callers that depend on the number have to check the size.
std::vector<std::string> RunningServer::LogLines(std::size_t atLeast) {
    // The library writes a log line after the answer has gone out, so give it a moment.
    for (int i = 0; i < 200; ++i) {
        {
            // The inner block releases the lock before the pause. Held while sleeping, it would
            // keep the server from adding the very lines awaited here.
            std::lock_guard lock(mutex_);
            if (log_.size() >= atLeast) return log_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard lock(mutex_);
    return log_;
}

// Takes a count of days since 1970-01-01 as a calendar date and returns noon of that date in the
// local zone. Day 20000 is 2024-10-04, so tm_year is 124, tm_mon 9 and tm_mday 4. Noon stays clear
// of clock changes around midnight.
std::chrono::system_clock::time_point LocalNoonOfDay(int dayNumber) {
    using namespace std::chrono;
    year_month_day date{sys_days{days{dayNumber}}};
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = 12;
    // A negative value lets mktime find out whether summer time applies on that date. A fixed 0
    // would be an hour off for part of the year in many zones.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

}  // namespace rl::server::testing
