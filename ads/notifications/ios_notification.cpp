/*
 * Empty bodies: calling these in any order, with any arguments, has no effect.
 */
#include "ads/notifications/ios_notification.h"

namespace rl {

void IOSNotification::RegisterForNotif() {}
void IOSNotification::ScheduleNotification(int64_t, bool, std::string_view, std::string_view) {}
void IOSNotification::CancelNotifications() {}

}  // namespace rl
