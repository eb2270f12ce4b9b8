/*
 * Gives the local time either from the system clock or from an injected start moment plus the
 * unscaled engine time that has passed since. The injected state is one optional, and its presence
 * alone selects the source.
 */
#include "platform/device/device_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/core/world.h"

namespace rl {
namespace {

struct Injected {
    LocalDateTime base;
    double unscaledAtSet = 0.0;
};

std::optional<Injected>& State() {
    static std::optional<Injected> s;
    return s;
}

// Reads 0 while there is no world, so Set() also works before one exists.
double Unscaled() {
    World* w = World::TryGet();
    return w ? w->time.unscaledTime : 0.0;
}

}  // namespace

LocalDateTime DeviceClock::Now() {
    if (const auto& s = State()) {
        // A fresh world restarts its clock at 0: count from there rather than backwards.
        const double now = Unscaled();
        // Set at 50 and read at 62.7 gives 12 whole seconds; a later reading of 3 is below 50 and
        // counts as 3.
        const double elapsed = now >= s->unscaledAtSet ? now - s->unscaledAtSet : now;
        return s->base.AddSeconds(static_cast<int64_t>(std::floor(elapsed)));
    }
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalDateTime::Make(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               std::min(tm.tm_sec, 59));
}

void DeviceClock::Set(const LocalDateTime& now) {
    State() = Injected{now, Unscaled()};
}

void DeviceClock::UseSystem() {
    State().reset();
}

bool DeviceClock::isSet() {
    return State().has_value();
}

}  // namespace rl
