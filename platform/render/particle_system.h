#pragma once
// Emits, moves and draws particles as camera-facing quads (one instanced draw per system).
// Simulated every frame on scaled time (or unscaled), also in headless runs where nothing is drawn.
// Disabling the component (it is a Renderer) or deactivating its object stops and clears it;
// enabling it again plays it when playOnAwake is set.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/renderer.h"

namespace rl {

class ParticleSystem : public Behaviour<ParticleSystem, Renderer> {
public:
    enum class Shape { Sphere, Hemisphere, Cone, Box, Circle };
    enum class Space { Local, World };
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 10;
    };
    struct Particle {
        glm::vec3 position{0.0f};  // in the simulation space
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    // Main settings; ranges are (min, max) with a uniform draw per particle.
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // plays whenever the object becomes active
    float startDelay = 0.0f;
    glm::vec2 startLifetime{1.0f, 1.0f};
    glm::vec2 startSpeed{5.0f, 5.0f};
    glm::vec2 startSize{1.0f, 1.0f};
    glm::vec4 startColor{1.0f};
    glm::vec4 startColor2{1.0f};  // each particle takes a random blend between the two colours
    float gravityModifier = 0.0f;  // × 9.81 units/s² downward
    float drag = 0.0f;             // fraction of speed lost per second
    float endSize = 1.0f;          // size at death relative to the start size
    float endAlpha = 1.0f;         // opacity at death relative to the start colour's
    int maxParticles = 1000;
    Space simulationSpace = Space::Local;
    bool useUnscaledTime = false;
    uint32_t randomSeed = 0;  // 0: a different seed for every system

    // Emission.
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<Burst> bursts;

    // Where particles start and which way they fly (the object's +y is "up"; cones open along it).
    Shape shape = Shape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;            // cone half-angle, degrees
    glm::vec3 shapeBoxSize{1.0f};

    Kind kind() const override { return Kind::Particles; }

    // Starts (or restarts) a cycle from time 0; with children, every system under the object too.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);
    // Advances the system by `seconds` (Update does this every frame).
    void Simulate(float seconds);

    // Playing from Play until stopped, or for a non-looping cycle until its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_ < 0.0f ? 0.0f : time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Simulation space to world (identity for world-space systems).
    glm::mat4 simulationToWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    float Random01();
    float Range(const glm::vec2& r) { return r.x + (r.y - r.x) * Random01(); }

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    uint32_t rng_ = 0;
};

}  // namespace rl
