#pragma once
// The device's reminder service: a notification handed over now and shown by the system after a
// delay, also when the game is no longer running. One scheduler serves the process. Until one is
// installed, a game playing in a window uses the desktop's user timers and every other run
// (headless, scripted, tests, fixed-step renders) the silent scheduler, so only real play touches
// the machine. Game thread only.
#include <cstdint>
#include <memory>
#include <string>

namespace rl {

// One reminder, carrying what a mobile notification service takes; a provider uses what it can.
struct NotificationRequest {
    int id = 0;            // the reminder's number; a new one with the same id replaces it
    int64_t delayMs = 0;   // first showing, from now
    int64_t repeatMs = 0;  // interval of the showings after the first; 0 shows it once
    std::string title;
    std::string message;
    std::string ticker;  // the line shown in a status bar as it arrives
    bool sound = true, vibrate = true, lights = true;
    std::string bigIcon;
    std::string smallIcon;
    int bgColor = 0xFFFFFF;  // 0xRRGGBB
    int executeMode = 0;     // 0 inexact, 1 exact, 2 exact also while the device idles
    std::string activityClass;  // what opens when the reminder is touched (mobile only)
};

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    // Whether reminders can reach the system here at all; false with what is missing in `why`.
    virtual bool Available(std::string& why) = 0;
    // Hands a reminder to the system; false with the reason when it was not taken.
    virtual bool Schedule(const NotificationRequest& request, std::string& error) = 0;
    // Withdraws reminder `id`; true also when there was none.
    virtual bool Cancel(int id, std::string& error) = 0;

    // The installed scheduler, else the one that fits how the game runs (see above).
    static NotificationScheduler& Current();
    // Replaces the scheduler; null goes back to the choice by how the game runs.
    static void Install(std::shared_ptr<NotificationScheduler> scheduler);
    // True when the game plays in a window at the real pace (not headless, not a fixed-step run).
    static bool PlaysInteractively();
};

}  // namespace rl
