#pragma once
// The device's position service, as games use it: whether the user allows location access, a
// start that initialises for a while, then a last known position or a failure. A platform that
// has a positioning service installs a provider; without one the service reports itself as not
// enabled, and callers carry on without a position.
#include <memory>

namespace rl {

class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };
    struct Position {
        double latitude = 0.0;
        double longitude = 0.0;
    };

    class Provider {
    public:
        virtual ~Provider() = default;
        virtual bool IsEnabledByUser() const = 0;
        virtual void Start() = 0;
        virtual void Stop() = 0;
        virtual Status status() const = 0;
        virtual Position lastPosition() const = 0;
    };

    // Installs the platform's provider (or a test's); null removes it.
    static void SetProvider(std::shared_ptr<Provider> provider);

    // False without a provider or when the user has not allowed location access.
    static bool IsEnabledByUser();
    static void Start();
    static void Stop();
    static Status status();
    static Position lastPosition();
};

}  // namespace rl
