/*
 * Picks the scheduler that serves the process: the installed one, else the desktop or the silent
 * one, depending on how the engine runs.
 */
#include "platform/device/notification_scheduler.h"

#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/device/silent_notification_scheduler.h"
#include "platform/device/systemd_notification_scheduler.h"

namespace rl {
namespace {
std::shared_ptr<NotificationScheduler>& Installed() {
    static std::shared_ptr<NotificationScheduler> scheduler;
    return scheduler;
}
}  // namespace

// With no current engine the answer is false, which leads to the silent scheduler.
bool NotificationScheduler::PlaysInteractively() {
    const Engine* engine = Engine::Current();
    return engine && !Application::isHeadless() && !engine->config().headless && !engine->config().fixedTimeStep;
}

// The reference may dangle once Install() replaces the scheduler, so fetch it afresh for each use.
NotificationScheduler& NotificationScheduler::Current() {
    if (Installed()) return *Installed();
    // Decided on every call: a test or a scripted run must never reach the desktop's timers.
    static SystemdNotificationScheduler desktop;
    // Both fallbacks are constructed the first time control gets here, whichever is returned.
    static SilentNotificationScheduler silent;
    if (PlaysInteractively()) return desktop;
    return silent;
}

void NotificationScheduler::Install(std::shared_ptr<NotificationScheduler> scheduler) {
    Installed() = std::move(scheduler);
}

}  // namespace rl
