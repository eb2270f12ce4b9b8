#pragma once
// The other mobile build's reminder calls; they do nothing because LocalNotification serves every platform here.
#include <cstdint>
#include <string_view>

namespace rl {

class IOSNotification {
public:
    static void RegisterForNotif();
    static void ScheduleNotification(int64_t longDelay, bool repeat, std::string_view title, std::string_view message);
    static void CancelNotifications();
};

}  // namespace rl
