#pragma once
// The scheduler of runs that must leave the machine alone (headless, scripted, tests): it
// schedules nothing and says so in the debug log.
#include "platform/device/notification_scheduler.h"

namespace rl {

class SilentNotificationScheduler : public NotificationScheduler {
public:
    bool Available(std::string& why) override;
    bool Schedule(const NotificationRequest& request, std::string& error) override;
    bool Cancel(int id, std::string& error) override;
};

}  // namespace rl
