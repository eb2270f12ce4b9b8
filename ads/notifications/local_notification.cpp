/*
 * Turns reminder calls into NotificationRequest records and passes them to the device's scheduler.
 * Both full send calls build the shared part in Request, add what is specific to them, and end in
 * Hand; cancelling goes to the scheduler directly. Hand and CancelNotification both check for a
 * headless run first and then ask Reachable, so neither touches the scheduler in a headless run.
 * Failures end as log lines, and callers get no result.
 */
#include "ads/notifications/local_notification.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/debug/log.h"
#include "platform/device/notification_scheduler.h"

namespace rl {
namespace {

// One flag shared by scheduling and cancelling: a start that cancels and then schedules warns
// once, not twice.
bool& UnavailableReported() {
    static bool reported = false;
    return reported;
}

// False (and one log line per run) when reminders cannot be scheduled here.
bool Reachable(NotificationScheduler& scheduler) {
    // The scheduler is asked on every call and only the warning is held back, so reminders work
    // again if the service becomes available later in the run.
    std::string why;
    if (scheduler.Available(why)) return true;
    if (!UnavailableReported()) {
        UnavailableReported() = true;
        Log::Warning("reminder notifications are off: " + why);
    }
    return false;
}

}  // namespace

int LocalNotification::ToRgb(glm::vec4 color) {
    // Clamping keeps a channel within its 8 bits; a value above 1 would otherwise spill into the
    // neighbouring colour. 0.5 becomes 127.5 and rounds to 128, and (1, 68/255, 68/255) gives
    // 0xFF4444.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

void LocalNotification::Hand(const NotificationRequest& request) {
    if (Application::isHeadless()) {
        Log::Info("headless run: reminder " + std::to_string(request.id) + " not scheduled (in " +
                  std::to_string(request.delayMs / 1000) + " s)");
        return;
    }
    NotificationScheduler& scheduler = NotificationScheduler::Current();
    if (!Reachable(scheduler)) return;
    std::string error;
    if (!scheduler.Schedule(request, error))
        Log::Warning("reminder " + std::to_string(request.id) + " not scheduled: " + error);
}

// What a one-shot and a repeating reminder have in common; `delay` in seconds.
NotificationRequest LocalNotification::Request(int id, int64_t delay, std::string_view title, std::string_view message,
                                               glm::vec4 bgColor, bool sound, bool vibrate, bool lights,
                                               std::string_view bigIcon) {
    NotificationRequest r;
    r.id = id;
    // Callers count in seconds and the request in milliseconds; the multiplication is done in 64
    // bits, so a delay of 30 days (2592000000 ms), too large for a 32-bit int, still fits.
    r.delayMs = delay * 1000;
    r.title = title;
    r.message = message;
    r.ticker = message;
    r.sound = sound;
    r.vibrate = vibrate;
    r.lights = lights;
    r.bigIcon = bigIcon;
    r.smallIcon = kSmallIcon;
    r.bgColor = ToRgb(bgColor);
    r.activityClass = mainActivityClassName;
    return r;
}

void LocalNotification::SendNotification(int id, int64_t delay, std::string_view title, std::string_view message,
                                         glm::vec4 bgColor, bool sound, bool vibrate, bool lights,
                                         std::string_view bigIcon, NotificationExecuteMode executeMode) {
    NotificationRequest r = Request(id, delay, title, message, bgColor, sound, vibrate, lights, bigIcon);
    // Set only for one-shot reminders; a repeating one keeps the request's default mode.
    r.executeMode = static_cast<int>(executeMode);
    Hand(r);
}

void LocalNotification::SendRepeatingNotification(int id, int64_t delay, int64_t timeout, std::string_view title,
                                                  std::string_view message, glm::vec4 bgColor, bool sound,
                                                  bool vibrate, bool lights, std::string_view bigIcon) {
    NotificationRequest r = Request(id, delay, title, message, bgColor, sound, vibrate, lights, bigIcon);
    // The period is independent of the first delay: a delay of 60 with a timeout of 3600 comes
    // after a minute and then hourly.
    r.repeatMs = timeout * 1000;
    Hand(r);
}

void LocalNotification::SendNotification(int id, std::chrono::duration<double> delay, std::string_view title,
                                         std::string_view message) {
    // The cast drops the fraction, so 90.9 s becomes 90 and anything under one second becomes 0.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay).count();
    // The colour argument selects the full overload, whose defaults supply the remaining settings.
    SendNotification(id, static_cast<int64_t>(seconds), title, message, glm::vec4(1.0f));
}

void LocalNotification::CancelNotification(int id) {
    if (Application::isHeadless()) {
        Log::Debug("headless run: reminder " + std::to_string(id) + " not cancelled");
        return;
    }
    NotificationScheduler& scheduler = NotificationScheduler::Current();
    if (!Reachable(scheduler)) return;
    std::string error;
    if (!scheduler.Cancel(id, error)) Log::Warning("reminder " + std::to_string(id) + " not cancelled: " + error);
}

}  // namespace rl
