/*
 * Turns a reminder request into a systemd-run command line and a cancellation into a systemctl
 * one, runs that program and maps its exit status to true or an error text. The static builders
 * only compose arguments; Schedule and Cancel pass them to Run, which blocks until the child
 * exits. No reminder is kept in memory: the unit name derived from the id is the one link between
 * scheduling and cancelling, so both must build it through UnitName.
 */
#include "platform/device/systemd_notification_scheduler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace rl {
namespace {

constexpr int kMaxId = 999999;
constexpr int kUnitNotLoaded = 5;  // systemctl's status when there was no such timer

// Divides before adding, so rounding up cannot overflow: 1500 gives 1 + 1 = 2 and 1000 gives 1.
// Zero and negative delays come out as 1.
int64_t WholeSeconds(int64_t ms) {
    const int64_t s = ms / 1000 + (ms % 1000 > 0 ? 1 : 0);
    return s < 1 ? 1 : s;
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        // By the PATH convention an empty entry, as in "/bin::/opt", means the current directory.
        if (dir.empty()) dir = ".";
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}

// The bus counts as present when its address is in the environment, or else when a socket named
// "bus" stands in the runtime directory. Nothing connects to it here.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat st {};
    return stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// Runs argv[0] from PATH with its output discarded and waits for it; the exit status, or -1 with
// `error` set when it could not be started. A process that ignores SIGCHLD has its children
// reaped for it: then the status is unknown and taken as 0.
int Run(const std::vector<std::string>& args, std::string& error) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // The pointers borrow the strings of args, which outlive the spawn; the vector must end with a
    // null pointer, as exec expects.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so strerror takes rc and not errno.
    if (rc != 0) {
        error = "cannot start " + args[0] + ": " + std::strerror(rc);
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal that interrupts the wait says nothing about the child, so wait again.
        if (errno == EINTR) continue;
        return 0;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    error = args[0] + " ended by a signal";
    return -1;
}

}  // namespace

bool SystemdNotificationScheduler::ValidId(int id) { return id >= 0 && id <= kMaxId; }

std::string SystemdNotificationScheduler::UnitName(int id) {
    if (!ValidId(id)) return {};
    return std::string(kUnitPrefix) + std::to_string(id);
}

std::string SystemdNotificationScheduler::LiteralArgument(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // "Win $5" becomes "Win $$5", which the service manager turns back into "Win $5".
        out += c;
        if (c == '$') out += '$';
    }
    return out;
}

std::vector<std::string> SystemdNotificationScheduler::ScheduleArguments(const NotificationRequest& request) {
    const std::string unit = UnitName(request.id);
    if (unit.empty()) return {};
    // --collect unloads a timer whose run failed, so the id can be used again.
    std::vector<std::string> args = {"systemd-run", "--user", "--quiet", "--collect",
                                     "--on-active=" + std::to_string(WholeSeconds(request.delayMs))};
    // OnUnitActiveSec counts from the service's last activation, so the timer rearms after each
    // run; 86400000 ms becomes 86400. Zero or less leaves a one-shot timer.
    if (request.repeatMs > 0)
        args.push_back("--timer-property=OnUnitActiveSec=" + std::to_string(WholeSeconds(request.repeatMs)));
    // Options of systemd-run must come before notify-send, because the words from there on belong
    // to the scheduled command.
    args.push_back("--unit=" + unit);
    // "--" keeps a text that starts with '-' from reading as an option of notify-send.
    for (std::string a : {std::string("notify-send"), std::string("--"), LiteralArgument(request.title),
                          LiteralArgument(request.message)})
        args.push_back(std::move(a));
    return args;
}

std::vector<std::string> SystemdNotificationScheduler::CancelArguments(int id) {
    const std::string unit = UnitName(id);
    if (unit.empty()) return {};
    return {"systemctl", "--user", "stop", unit + ".timer"};
}

bool SystemdNotificationScheduler::Available(std::string& why) {
    if (!OnPath("systemd-run") || !OnPath("systemctl")) {
        why = "systemd-run is not installed";
        return false;
    }
    if (!HasSessionBus()) {
        why = "there is no user session bus";
        return false;
    }
    if (!OnPath("notify-send")) {
        why = "notify-send is not installed (package libnotify-bin)";
        return false;
    }
    why.clear();
    return true;
}

// An earlier timer of the same id is not stopped here, and systemd-run refuses a unit name that is
// still loaded, so a pending reminder has to be cancelled before it is scheduled anew.
bool SystemdNotificationScheduler::Schedule(const NotificationRequest& request, std::string& error) {
    const std::vector<std::string> args = ScheduleArguments(request);
    if (args.empty()) {
        error = "invalid reminder id " + std::to_string(request.id);
        return false;
    }
    const int status = Run(args, error);
    // Run has already written the reason into error.
    if (status < 0) return false;
    if (status != 0) {
        error = "systemd-run failed with status " + std::to_string(status);
        return false;
    }
    return true;
}

bool SystemdNotificationScheduler::Cancel(int id, std::string& error) {
    const std::vector<std::string> args = CancelArguments(id);
    if (args.empty()) {
        error = "invalid reminder id " + std::to_string(id);
        return false;
    }
    const int status = Run(args, error);
    if (status < 0) return false;
    // A reminder with no timer loaded is already in the state the caller wants, so that status
    // counts as success.
    if (status != 0 && status != kUnitNotLoaded) {
        error = "systemctl stop failed with status " + std::to_string(status);
        return false;
    }
    return true;
}

}  // namespace rl
