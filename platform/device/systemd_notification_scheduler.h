#pragma once
// Reminders on a Linux desktop: each one is a transient timer of the user's service manager
// (systemd-run --user) that runs notify-send when it elapses, so it fires while the game is not
// running. Timers live as long as the user's session: a reboot or logout drops them, and the
// next start of the game schedules again. Commands are started directly with an argument vector,
// never through a shell.
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/notification_scheduler.h"

namespace rl {

class SystemdNotificationScheduler : public NotificationScheduler {
public:
    static constexpr std::string_view kUnitPrefix = "rushline-reminder-";

    // Ids name units, so only 0..999999 are taken.
    static bool ValidId(int id);
    // The unit name of reminder `id` (without ".timer"); empty for an invalid id.
    static std::string UnitName(int id);
    // The systemd-run command for a request; empty for an invalid id. Delays are whole seconds,
    // rounded up, at least 1.
    static std::vector<std::string> ScheduleArguments(const NotificationRequest& request);
    // The systemctl command that stops reminder `id`'s timer; empty for an invalid id.
    static std::vector<std::string> CancelArguments(int id);
    // A text as one literal argument of the unit's command: the service manager expands "$NAME"
    // there, so every '$' is doubled.
    static std::string LiteralArgument(std::string_view text);

    bool Available(std::string& why) override;
    bool Schedule(const NotificationRequest& request, std::string& error) override;
    bool Cancel(int id, std::string& error) override;
};

}  // namespace rl
