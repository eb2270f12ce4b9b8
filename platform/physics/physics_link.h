#pragma once
// A component's tie to its Bullet-side record. Copies start untied, so Instantiate never shares
// Bullet objects between a template and its copy.
#include <cstdint>
#include <memory>

namespace rl {

class PhysicsWorld;

template <class Record>
struct PhysicsLink {
    Record* record = nullptr;           // valid while `world` is alive
    std::weak_ptr<PhysicsWorld> world;  // the physics the record belongs to
    uint64_t id = 0;                    // creation order, kept across disable/enable

    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }

    // The live record, or null when untied or the physics has gone.
    Record* Live() const { return world.expired() ? nullptr : record; }
};

}  // namespace rl
