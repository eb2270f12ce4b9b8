// Running the server: start-up failures, graceful stop, the link service, health, access log,
// the data files and the rushline-server program itself.
#include <algorithm>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "server/daily_records.h"
#include "server/score_server.h"
#include "server/server_options.h"
#include "server_test_support.h"

// POSIX leaves it to the program to declare this variable. Program hands it to posix_spawn so that
// the child inherits the environment of the tests.
extern char** environ;

namespace rl::server::testing {
namespace {

using namespace std::chrono_literals;

// A file that does not exist or is still empty gives an empty string and no error. Program relies
// on this while it polls output that the child may not have written yet.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A small valid setup whose files all live in dir, so dir must outlive every server using it. Port
// 0 lets the system choose a free port, and Start() returns the real one. A second call for the
// same folder writes the same record files again.
ServerConfig SqliteConfig(const TempDir& dir) {
    WriteRecords(dir.path() / "data", "1;0;5;0;500\n", "1;RUN;0;100,500\n");
    ServerConfig config;
    config.port = 0;
    config.workerThreads = 2;
    config.databaseConnections = 1;
    config.database = (dir.path() / "scores.sqlite").string();
    config.dataDir = (dir.path() / "data").string();
    return config;
}

TEST(ServerOperations, StopLetsTheRequestInFlightFinish) {
    TempDir dir;
    ServerConfig config = SqliteConfig(dir);
    // Lets the test wait until the server is really inside the request. Stopping earlier could
    // catch the post before it was accepted, and the test would prove nothing.
    std::promise<void> inHandler;
    std::atomic<bool> signalled{false};
    // The post reads the clock just before it writes: a sign that the request is being handled.
    config.clock = [&] {
        // A promise may be set once and throws the second time, while the clock can be read more
        // often and from several threads. exchange lets just the first reader through.
        if (!signalled.exchange(true)) inHandler.set_value();
        return std::chrono::system_clock::now();
    };
    ScoreServer server(config);
    int port = server.Start();

    // Hold the database's write lock so the post waits inside the server.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(config.database.c_str(), &db), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. This second connection can still read, but the server's post cannot write until the
    // COMMIT below.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // The post blocks until the lock is released, so it needs a thread of its own. The result is
    // turned into a string there, because the client does not outlive the lambda.
    auto post = std::async(std::launch::async, [&] {
        httplib::Client client("127.0.0.1", port);
        auto result = client.Post("/PostScoreRL.php", Encode(PostFields("dev-a", 42)), "application/x-www-form-urlencoded");
        return result ? result->body : std::string("no answer");
    });
    inHandler.get_future().wait();
    // Stop() also runs on its own thread, as the main thread has to release the lock that Stop()
    // is indirectly waiting for.
    auto stop = std::async(std::launch::async, [&] { server.Stop(); });
    // A timeout is the wanted result here: after 300 ms Stop() must still be waiting for the post.
    EXPECT_EQ(stop.wait_for(300ms), std::future_status::timeout) << "Stop() returned with a request in flight";

    // This has to come before post.get(). The other way round the test would wait for a post that
    // is itself waiting for this lock.
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(post.get(), "Done");
    stop.get();
    // A new client is used so that a fresh connection is attempted. It must fail, since the
    // listening socket should be gone once Stop() has returned.
    EXPECT_FALSE(httplib::Client("127.0.0.1", port).Get("/health")) << "still accepting after Stop()";
}

TEST(ServerOperations, StartFailsWithAClearMessageWhenThePortOrTheDatabaseCannotBeOpened) {
    TempDir dir;
    // Stays alive to the end of the test and keeps its port taken.
    ScoreServer first(SqliteConfig(dir));
    int port = first.Start();

    // Covers construction and Start() together, so it does not matter which of them throws. The
    // word "started" comes back when nothing was thrown, which matches none of the expected
    // messages and so fails the test.
    auto failure = [](ServerConfig config) -> std::string {
        try {
            ScoreServer server(std::move(config));
            server.Start();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "started";
    };
    TempDir other;
    // Uses its own folder, so that the port is the one thing this server shares with the first.
    ServerConfig busy = SqliteConfig(other);
    busy.port = port;
    EXPECT_EQ(failure(busy), "cannot listen on 127.0.0.1:" + std::to_string(port) + ": Address already in use");

    ServerConfig noFile = SqliteConfig(other);
    noFile.database = "/nonexistent-folder/scores.sqlite";
    // Compares just the beginning, because the rest of the message names the file and may hold the
    // library's own wording.
    EXPECT_TRUE(failure(noFile).starts_with("cannot open the database: SQLite: cannot open /nonexistent-folder/"))
        << failure(noFile);

    ServerConfig noServer = SqliteConfig(other);
    // Port 1 is one where no database server is expected to listen, so the attempt to connect
    // should fail quickly.
    noServer.database = "postgresql://postgres@127.0.0.1:1/none";
    EXPECT_TRUE(failure(noServer).starts_with("cannot open the database: PostgreSQL: cannot connect:"))
        << failure(noServer);

    ServerConfig badData = SqliteConfig(other);
    WriteRecords(other.path() / "bad", "1;0;5;0;500\n2;0;0;0;500\n", "1;RUN;0;100,500\n");
    badData.dataDir = (other.path() / "bad").string();
    EXPECT_EQ(failure(badData), (other.path() / "bad" / "missions.txt").string() + ":2: the count must be 1 to 1000000000");
}

TEST(ServerOperations, StatelessServersShareOnePostgresDatabase) {
    if (PostgresCluster::Url().empty()) GTEST_SKIP() << PostgresCluster::Reason();
    // The tables have to be gone beforehand. Otherwise both servers would find the schema in place
    // and the race to create it would not happen.
    PostgresCluster::Wipe();
    TempDir dir;
    ServerConfig config = SqliteConfig(dir);
    config.database = PostgresCluster::Url();
    // Both take the same configuration. Port 0 gives each a port of its own, and the shared
    // database is the only link between the scores they answer.
    ScoreServer a(config), b(config);
    // Both migrate the empty database at once; the advisory lock lets exactly one create it.
    auto startA = std::async(std::launch::async, [&] { return a.Start(); });
    auto startB = std::async(std::launch::async, [&] { return b.Start(); });
    int portA = startA.get(), portB = startB.get();

    auto form = [](const Fields& fields) { return Encode(fields); };
    const char* type = "application/x-www-form-urlencoded";
    httplib::Client toA("127.0.0.1", portA), toB("127.0.0.1", portB);
    // The posts go to different servers and the reads must still combine them: the best of 70 and
    // 60 is 70, and one win from each gives 2 x 3 = 6 points.
    EXPECT_EQ(toA.Post("/PostScoreRL.php", form(With(PostFields("dev-a", 70), "win", "1")), type)->body, "Done");
    EXPECT_EQ(toB.Post("/PostScoreRL.php", form(With(PostFields("dev-a", 60), "win", "1")), type)->body, "Done");
    EXPECT_EQ(toA.Post("/GetDataMultiplayerRL.php", form({{"table", "useRushline"}, {"limit", "30"}}), type)->body,
              "Null;Null;6\n");
    EXPECT_EQ(toB.Post("/GetScoreRL.php", form({{"table", "useRushline"}, {"limit", "30"}}), type)->body,
              "Null;Null;70\n");
}

TEST(ServerOperations, RecordFilesRefuseRecordsTheGameCouldNotUse) {
    using Kind = DailyRecords::Kind;
    struct Case {
        Kind kind;
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {Kind::Mission, "1;0;5;0", "a mission is id;item;count;reward kind;reward amount"},
        {Kind::Mission, "1;0;5;5;100", "the reward kind must be 0 to 4"},
        {Kind::Mission, "0;0;5;0;100", "the id must be a number from 1 to 2147483647"},
        {Kind::Mission, "1;x;5;0;100", "the item must be 0 to 99"},
        {Kind::Challenge, "1;Run;0;1,2", "the word may hold only the letters A to Z"},
        {Kind::Challenge, "1;RUN;0;5,2", "the reward range must be low,high with 0 <= low <= high"},
        {Kind::Challenge, "1;RUN;0;5", "the reward range must be two numbers: low,high"},
        {Kind::Challenge, "1;RUN;0", "a challenge is id;WORD;reward kind;low,high"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            DailyRecords::Parse(std::string("# comment\n\n") + c.line + "\n", c.kind, "f");
            // Reached only if Parse accepted the record. ADD_FAILURE notes the failure without
            // ending the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("f:3: ") + c.reason);
        }
    }
    EXPECT_THROW(DailyRecords::Parse("1;0;5;0;1\n1;1;5;0;1\n", Kind::Mission, "f"), std::runtime_error);  // id twice
    // Parsing a file without records is allowed and gives an empty set, not an error.
    EXPECT_EQ(DailyRecords::Parse("# none\n", Kind::Mission, "f").size(), 0u);

    // The shipped files load, and every day of a year answers a record of the right shape.
    std::string dir = std::string(RUSHLINE_SOURCE_DIR) + "/data/server/";
    auto missions = DailyRecords::Load(dir + "missions.txt", Kind::Mission);
    auto challenges = DailyRecords::Load(dir + "challenges.txt", Kind::Challenge);
    // At least two records are required of each shipped file, as a single one would give players
    // the same task every day.
    ASSERT_GT(missions.size(), 1u);
    ASSERT_GT(challenges.size(), 1u);
    std::string previous;
    // Walks 365 days, from 20000 to 20364.
    for (int day = 20000; day < 20365; ++day) {
        std::string mission = missions.ForDay(LocalNoonOfDay(day));
        // Five separators mean six fields: id, date, item, count, reward kind and reward amount. A
        // challenge has one field fewer, since its range low,high counts as one.
        EXPECT_EQ(std::count(mission.begin(), mission.end(), ';'), 5) << mission;
        // Neighbouring days must differ. Even where the same record came up twice, the date inside
        // would tell the answers apart.
        EXPECT_NE(mission, previous);
        previous = mission;
        std::string challenge = challenges.ForDay(LocalNoonOfDay(day));
        EXPECT_EQ(std::count(challenge.begin(), challenge.end(), ';'), 4) << challenge;
    }
}

TEST(ServerOperations, LinkServiceHealthAccessLogAndBasePath) {
    // The change is applied after the defaults and before the server is built, so the store link
    // for index 0 set by RunningServer is still there.
    RunningServer server(Storage::SQLite, [](ServerConfig& config) { config.basePath = "/rl"; });
    auto& client = server.client();

    auto redirect = client.Get("/rl/Others/ChangeLink.php?index=0");
    ASSERT_TRUE(redirect);
    // The client does not follow redirects by default, so the test sees the 302 itself and nothing
    // is fetched from the store address.
    EXPECT_EQ(redirect->status, 302);
    EXPECT_EQ(redirect->get_header_value("Location"), "https://store.example/rushline");
    // Index 7 is a valid number without a link and gives 404. An index that is no number, or none
    // at all, gives 400.
    auto none = client.Get("/rl/Others/ChangeLink.php?index=7");
    EXPECT_EQ(none->status, 404);
    EXPECT_NE(none->body.find("no store page set up"), std::string::npos);  // read in a browser
    EXPECT_EQ(client.Get("/rl/Others/ChangeLink.php?index=x")->status, 400);
    EXPECT_EQ(client.Get("/rl/Others/ChangeLink.php")->status, 400);

    auto picture = client.Get("/rl/Others/Icons/IconBrisklark.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // These eight bytes are the signature that begins every PNG file, so this checks the content
    // and not just the declared type.
    EXPECT_EQ(picture->body.substr(0, 8), "\x89PNG\r\n\x1a\n");

    auto privacy = client.Get("/rl/Others/PrivacyPolicy.html");
    ASSERT_TRUE(privacy);
    EXPECT_EQ(privacy->status, 200);
    EXPECT_EQ(privacy->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(privacy->body.find("privacy policy"), std::string::npos);

    auto health = client.Get("/rl/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, "ok\n");

    // Send puts the leading '/' in front, so this posts to /rl/PostScoreRL.php. The same script
    // without the prefix must not be found.
    EXPECT_EQ(server.Answer("rl/PostScoreRL.php", PostFields("dev-a", 1)), "Done");
    EXPECT_EQ(server.Answer("PostScoreRL.php", PostFields("dev-a", 1)), "HTTP 404");  // outside the base path

    // Each line is written once its answer has gone out, so requests on different connections may
    // log in either order: look for each line rather than at a position.
    auto lines = server.LogLines(9);
    // Nine requests were made above: four for links, one each for the picture, the privacy page
    // and health, and two posts. A request added to this test changes the count.
    ASSERT_EQ(lines.size(), 9u);
    auto logged = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged(" 127.0.0.1 GET /rl/Others/ChangeLink.php?index=0 302 "));
    // The number after the status is the length of the answer: "Done" has 4 bytes.
    EXPECT_TRUE(logged(" POST /rl/PostScoreRL.php 200 4 "));
    EXPECT_TRUE(logged(" POST /PostScoreRL.php 404 "));
}

TEST(ServerOperations, CommandLine) {
    auto config = ServerOptions::Parse({"--port", "0", "--db", "postgresql://u@h/db", "--tables", "a,b",
                                        "--store-link", "0=https://s.example/x", "--base-path", "/rl/", "--quiet"});
    ASSERT_TRUE(config);
    EXPECT_EQ(config->port, 0);
    EXPECT_EQ(config->database, "postgresql://u@h/db");
    EXPECT_EQ(config->scoreTables, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(config->storeLinks.at(0), "https://s.example/x");
    // --quiet leaves the log callback empty, and an empty std::function converts to false.
    EXPECT_FALSE(config->accessLog);
    // --help is not an error: Parse returns no configuration instead of throwing, which lets the
    // program print its usage and end with 0.
    EXPECT_FALSE(ServerOptions::Parse({"--help"}));
    // In order: a port above 65535, an option without its value, zero threads, a link without the
    // index before '=', and an unknown option.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--port", "70000"}, {"--port"}, {"--threads", "0"}, {"--store-link", "https://x"}, {"--frobnicate"}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_THROW(ServerOptions::Parse(args), UsageError);
    }
}

// The program, started as operators start it.
class Program {
public:
    // Starts the child at once, with its output going to the files out and err in dir. The folder
    // must outlive this object, and two programs running at the same time need separate folders,
    // as each start empties both files.
    Program(const TempDir& dir, std::vector<std::string> args) : out_(dir.path() / "out"), err_(dir.path() / "err") {
        args.insert(args.begin(), RUSHLINE_SERVER_BIN);
        std::vector<char*> argv;
        // The pointers lead into args, which must not change from here on. posix_spawn has taken
        // what it needs by the time it returns, so args may end with the constructor.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    // Ends a child that a failed test left behind. Wait then collects it, so that no zombie
    // process remains. After a normal Wait pid_ is -1 and nothing happens.
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    // The port from the start-up line, or 0 when the program ended or took too long.
    int ServingPort() {
        // Looks at the error output up to 500 times with 10 ms in between, so it gives up after
        // about five seconds.
        for (int i = 0; i < 500; ++i) {
            std::string text = Err();
            auto at = text.find("serving http://127.0.0.1:");
            // Waits for the end of the line as well. Otherwise a half-written port such as 54 out
            // of 54321 could be read. The 25 skipped below is the length of the searched text.
            if (at != std::string::npos && text.find('\n', at) != std::string::npos)
                return std::stoi(text.substr(at + 25));
            std::this_thread::sleep_for(10ms);
        }
        return 0;
    }
    // Blocks until the child ends. A normal end gives its exit status, and an end by signal gives
    // 128 plus the signal number as shells do, so SIGKILL (9) becomes 137.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        // The system may hand the number to a new process once the child is collected, so it is
        // forgotten here to keep the destructor from signalling a stranger.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // To be called before Wait(), which sets pid_ to -1, and kill() takes -1 to mean every process
    // it may signal.
    void Terminate() { kill(pid_, SIGTERM); }
    std::string Out() const { return ReadFile(out_); }
    std::string Err() const { return ReadFile(err_); }

private:
    std::filesystem::path out_, err_;
    pid_t pid_ = -1;
};

TEST(ServerOperations, ProgramServesUntilSigtermAndRefusesABusyPort) {
    TempDir dir;
    std::string db = (dir.path() / "scores.sqlite").string();
    Program program(dir, {"--port", "0", "--db", db});
    int port = program.ServingPort();
    ASSERT_GT(port, 0) << program.Err();
    httplib::Client client("127.0.0.1", port);
    auto posted = client.Post("/PostScoreRL.php", Encode(PostFields("dev-a", 7)), "application/x-www-form-urlencoded");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->body, "Done");

    TempDir second;
    // Shares the database with the running program but has its own folder for output. The port is
    // already taken, so the program must end by itself with status 1.
    Program busy(second, {"--port", std::to_string(port), "--db", db});
    EXPECT_EQ(busy.Wait(), 1);
    EXPECT_NE(busy.Err().find("cannot listen on 127.0.0.1:" + std::to_string(port)), std::string::npos) << busy.Err();

    program.Terminate();
    // Status 0 means that SIGTERM was handled and the server closed down in order. A child killed
    // by the signal would give 128 + 15 = 143.
    EXPECT_EQ(program.Wait(), 0) << program.Err();
    // Read after Wait(), when the child has written everything it is going to write.
    EXPECT_NE(program.Out().find(" POST /PostScoreRL.php 200 4 "), std::string::npos) << program.Out();

    TempDir third;
    Program help(third, {"--help"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_TRUE(help.Out().starts_with("Usage: rushline-server")) << help.Out();
    // Uses the folder of the help run again. That works because the help program has ended and its
    // output was checked before this start empties the files.
    Program bad(third, {"--port", "x"});
    EXPECT_EQ(bad.Wait(), 2);
}

}  // namespace
}  // namespace rl::server::testing
