/*
 * Accepts every request and reports success without scheduling anything, so callers follow the
 * same path as in real play. The log line is the only trace.
 */
#include "platform/device/silent_notification_scheduler.h"

#include "platform/debug/log.h"

namespace rl {

bool SilentNotificationScheduler::Available(std::string& why) {
    why.clear();
    return true;
}

bool SilentNotificationScheduler::Schedule(const NotificationRequest& request, std::string& error) {
    // Times are cut to whole seconds: 1500 ms is logged as 1 s.
    Log::Info("reminder " + std::to_string(request.id) + " not scheduled (not an interactive run): in " +
              std::to_string(request.delayMs / 1000) + " s" +
              (request.repeatMs > 0 ? ", every " + std::to_string(request.repeatMs / 1000) + " s" : std::string()) +
              ": " + request.title + " / " + request.message);
    error.clear();
    return true;
}

// Logged at Debug level, so it stays hidden at the log's default level.
bool SilentNotificationScheduler::Cancel(int id, std::string& error) {
    Log::Debug("reminder " + std::to_string(id) + " cancel skipped (not an interactive run)");
    error.clear();
    return true;
}

}  // namespace rl
