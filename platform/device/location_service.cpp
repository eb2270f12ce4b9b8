/*
 * Passes each call on to the one installed provider, which is shared with whoever installed it.
 * Without a provider, Start() and Stop() do nothing and the status is Failed.
 */
#include "platform/device/location_service.h"

namespace rl {
namespace {
std::shared_ptr<LocationService::Provider>& Current() {
    static std::shared_ptr<LocationService::Provider> provider;
    return provider;
}
}  // namespace

void LocationService::SetProvider(std::shared_ptr<Provider> provider) { Current() = std::move(provider); }

bool LocationService::IsEnabledByUser() { return Current() && Current()->IsEnabledByUser(); }

void LocationService::Start() {
    if (Current()) Current()->Start();
}

void LocationService::Stop() {
    if (Current()) Current()->Stop();
}

LocationService::Status LocationService::status() { return Current() ? Current()->status() : Status::Failed; }

// Without a provider this is 0, 0, which is also a valid coordinate, so look at status() first.
LocationService::Position LocationService::lastPosition() {
    return Current() ? Current()->lastPosition() : Position{};
}

}  // namespace rl
