#pragma once
// The device's local date and time. Normally the system clock; once Set() (the headless `date`
// command, tests) it starts at the given moment and runs on with the engine's unscaled clock, so
// scripted runs see time pass the same way every run.
#include "platform/device/local_date_time.h"

namespace rl {

class DeviceClock {
public:
    static LocalDateTime Now();
    static void Set(const LocalDateTime& now);
    static void UseSystem();
    static bool isSet();
};

}  // namespace rl
