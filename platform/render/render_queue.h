#pragma once
// What one camera sees this frame, ready to draw: visible renderers on the camera's layers inside
// its (bend-widened) view, opaque ones grouped by material and mesh, blended ones back to front,
// with every run of equal mesh and material merged into one instanced batch, opaque batches nearest
// first (so the depth test spares hidden pixels). Buffers are reused.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace rl {

class Camera;
class ParticleSystem;

struct ParticleInstance {
    glm::vec4 positionSize;  // world position, quad size
    glm::vec4 color;
};

struct DrawBatch {
    const Mesh* mesh = nullptr;  // null: a particle batch
    const Material* material = nullptr;
    uint32_t firstInstance = 0;  // into meshInstances() or particleInstances()
    uint32_t instanceCount = 0;
    float nearest = 0.0f;        // depth of the nearest instance in front of the camera
};

class RenderQueue {
public:
    // Collects and batches what `camera` sees with the given viewport aspect (width / height).
    void Build(const Camera& camera, float aspect);

    const std::vector<DrawBatch>& batches() const { return batches_; }
    const std::vector<glm::mat4>& meshInstances() const { return meshInstances_; }
    const std::vector<ParticleInstance>& particleInstances() const { return particleInstances_; }
    const glm::mat4& view() const { return view_; }
    const glm::mat4& projection() const { return projection_; }
    int culledCount() const { return culled_; }

    // What particle systems without a material draw with: soft additive white discs.
    static const MaterialPtr& DefaultParticleMaterial();

private:
    struct Item {
        int queue;
        bool blended;
        const Material* material;
        const Mesh* mesh;  // null: particles
        float depth;
        uint32_t index;  // into models_ or systems_
    };
    void AppendParticles(const ParticleSystem& ps, const glm::mat4& toWorld);

    std::vector<Item> items_;
    std::vector<glm::mat4> models_;
    std::vector<const ParticleSystem*> systems_;
    std::vector<DrawBatch> batches_;
    std::vector<glm::mat4> meshInstances_;
    std::vector<ParticleInstance> particleInstances_;
    glm::mat4 view_{1.0f};
    glm::mat4 projection_{1.0f};
    int culled_ = 0;
};

}  // namespace rl
