/*
 * Runs a pool of particles from a clock, time_, that Play starts below zero and Simulate moves
 * forward. Each step first ages and moves the live particles, then turns the elapsed time into
 * rate and burst emissions, so new particles start at age 0 and first move on the next step.
 * playing_ gates the clock and emitting_ the automatic emission, while a direct Emit call ignores
 * both.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace rl {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265358979f;
uint32_t gSeedCounter = 0x9e3779b9u;

// Visits the object's own systems before its children's, depth first. fn is called many times, so
// it is passed on as an lvalue and never forwarded.
template <class Fn>
void ForEachSystem(GameObject* go, bool withChildren, Fn&& fn) {
    if (!go) return;
    for (size_t i = 0; i < go->componentCount(); ++i)
        if (auto* ps = dynamic_cast<ParticleSystem*>(go->component(i))) fn(*ps);
    if (!withChildren) return;
    for (size_t i = 0; i < go->childCount(); ++i) ForEachSystem(go->child(i), true, fn);
}
}  // namespace

float ParticleSystem::Random01() {
    if (rng_ == 0) {
        // Private generator: particles never disturb the game's seeded random sequence.
        gSeedCounter = gSeedCounter * 1664525u + 1013904223u;
        rng_ = randomSeed ? randomSeed : (gSeedCounter | 1u);
    }
    // Xorshift step: a state of 0 would stay 0 forever, which is why 0 can mean "not seeded yet"
    // and the automatic seed has its lowest bit set.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(gameObject(), withChildren, [](ParticleSystem& ps) {
        ps.playing_ = true;
        ps.emitting_ = true;
        // The delay is negative time: with startDelay 2 the clock runs from -2 and emission waits
        // until it passes 0.
        ps.time_ = -ps.startDelay;
        ps.emitCarry_ = 0.0f;
        // Reseeding makes every replay with a fixed seed draw the same sequence again.
        if (ps.randomSeed) ps.rng_ = ps.randomSeed;
        // The pool is sized once, so steady play never allocates.
        ps.particles_.reserve(static_cast<size_t>(std::max(0, ps.maxParticles)));
        // A burst at time 0 fires on the first step.
        ps.time_ -= 1e-6f;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(gameObject(), withChildren, [clear](ParticleSystem& ps) {
        ps.playing_ = false;
        ps.emitting_ = false;
        if (clear) ps.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(gameObject(), withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    if (simulationSpace == Space::World || !gameObject()) return glm::mat4(1.0f);
    return transform().localToWorldMatrix();
}

void ParticleSystem::EmitOne() {
    // A full pool drops the new particle silently. A negative maxParticles also returns here,
    // before the casts to size_t below.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    if (particles_.capacity() < static_cast<size_t>(maxParticles)) particles_.reserve(static_cast<size_t>(maxParticles));
    glm::vec3 pos(0.0f), dir(0.0f, 1.0f, 0.0f);
    // Drawn for every shape, used or not, so each particle takes the same number of random values
    // whatever the shape.
    const float u = Random01(), v = Random01(), w = Random01();
    switch (shape) {
        case Shape::Sphere:
        case Shape::Hemisphere: {
            // A uniform height on the unit sphere gives directions spread evenly over its surface,
            // without crowding at the poles.
            const float z = 2.0f * u - 1.0f, a = 2.0f * kPi * v, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {r * std::cos(a), z, r * std::sin(a)};
            if (shape == Shape::Hemisphere) dir.y = std::fabs(dir.y);
            // The cube root fills the volume evenly: w = 0.125 lands at half the radius, which
            // encloses an eighth of the volume.
            pos = dir * (shapeRadius * std::cbrt(w));
            break;
        }
        case Shape::Cone: {
            // The square root spreads points evenly over the disc; v = 0.25 gives half the radius.
            const float a = 2.0f * kPi * u, rr = std::sqrt(v);
            const glm::vec2 disc(std::cos(a) * rr, std::sin(a) * rr);
            pos = glm::vec3(disc.x, 0.0f, disc.y) * shapeRadius;
            // Particles lean outward in proportion to their distance from the axis, reaching
            // shapeAngle at the rim. The clamp keeps the tangent finite near 90 degrees.
            const float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
            dir = glm::normalize(glm::vec3(disc.x * spread, 1.0f, disc.y * spread));
            break;
        }
        case Shape::Box:
            pos = (glm::vec3(u, v, w) - 0.5f) * shapeBoxSize;
            break;
        case Shape::Circle: {
            const float a = 2.0f * kPi * u;
            dir = {std::cos(a), 0.0f, std::sin(a)};
            pos = dir * (shapeRadius * std::sqrt(v));
            break;
        }
    }
    Particle p;
    if (simulationSpace == Space::World) {
        // World space: start where the emitter is now and keep going when it moves.
        const glm::mat4 m = gameObject() ? transform().localToWorldMatrix() : glm::mat4(1.0f);
        pos = glm::vec3(m * glm::vec4(pos, 1.0f));
        const glm::vec3 d = glm::mat3(m) * dir;
        // Normalized so the object's scale does not change the speed; a direction collapsed by
        // zero scale keeps its local value.
        dir = glm::length(d) > 1e-6f ? glm::normalize(d) : dir;
    }
    p.position = pos;
    p.velocity = dir * Range(startSpeed);
    p.size = Range(startSize);
    // The floor keeps age / lifetime a valid division when the particle is drawn.
    p.lifetime = std::max(0.001f, Range(startLifetime));
    p.color = glm::mix(startColor, startColor2, Random01());
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what is alive.
    glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    if (simulationSpace == Space::Local && gravityModifier != 0.0f && gameObject()) {
        const glm::mat3 m(transform().localToWorldMatrix());
        // Turns the world's downward pull into the object's space, so particles still fall
        // straight down when the emitter is tilted or scaled.
        gravity = glm::inverse(m) * gravity;
    }
    // Clamped at 0 so a long step stops a particle instead of reversing it: drag 2 over 0.1 s
    // keeps 0.8 of the velocity.
    const float keep = drag > 0.0f ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    size_t live = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        // Compacts in place and keeps the order; live never passes i, so no unread particle is
        // overwritten.
        particles_[live++] = p;
    }
    particles_.resize(live);

    // Comes after the ageing, so particles left over from Stop still live out their time.
    if (!playing_) return;
    const float before = time_;
    time_ += dt;
    if (emitting_ && time_ > 0.0f) {
        const float cycle = std::max(duration, 1e-3f);
        // Emission over time, capped at the end of a non-looping cycle.
        const float start = std::max(before, 0.0f);
        const float end = looping ? time_ : std::min(time_, cycle);
        if (end > start) {
            // The fraction carries over between steps: rate 10 at 0.016 s adds 0.16 each, so the
            // seventh step reaches 1.12, emits one and keeps 0.12.
            emitCarry_ += rateOverTime * (end - start);
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        // Bursts whose time was crossed this step, in every cycle the step touched.
        for (const Burst& b : bursts) {
            if (b.time < 0.0f || b.time > cycle) continue;
            const float firstCycle = std::floor(std::max(before, 0.0f) / cycle);
            for (float c = firstCycle; c * cycle <= time_; c += 1.0f) {
                if (!looping && c > 0.0f) break;
                const float at = c * cycle + b.time;
                // Open at the start and closed at the end, so consecutive steps never fire a burst
                // twice. With duration 5 and a burst at 1, a step from 5.9 to 6.1 fires the one at
                // 6.
                if (at > before && at <= time_) Emit(b.count);
            }
        }
        if (!looping && time_ >= cycle) emitting_ = false;
    }
    // A finished one-shot counts as playing until its last particle dies.
    if (!emitting_ && !looping && particles_.empty() && time_ >= std::max(duration, 1e-3f)) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace rl
