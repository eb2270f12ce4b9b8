#pragma once
// The device's stable unique identifier: 40 lower-case hex digits derived from the machine id and
// the user, the same on every launch, never empty.
#include <string>
#include <string_view>

namespace rl {

class DeviceIdentifier {
public:
    // The identifier of this machine and user (computed once), or the override when one is set.
    static const std::string& Get();
    // The identifier for a machine id and a user name; either may be empty.
    static std::string Derive(std::string_view machineId, std::string_view user);
    // Tests and tools: pretend to be another device.
    static void SetOverride(std::string id);
    static void ClearOverride();
};

}  // namespace rl
