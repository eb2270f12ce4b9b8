#pragma once
// Triangles with per-vertex position, face normal, colour and texture coordinate. Shared through
// MeshPtr by any number of renderers; the renderer uploads it on first use and again after MarkDirty.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace rl {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};  // straight alpha, multiplied with the material colour
    glm::vec2 uv{0.0f};
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // counter-clockwise triangles seen from the front

    size_t triangleCount() const { return indices.size() / 3; }
    // Recomputes the local bounds; call after editing vertices (Build does it).
    void RecalculateBounds();
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }
    glm::vec3 boundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    float boundsRadius() const { return glm::length(boundsMax_ - boundsMin_) * 0.5f; }

    // Call after changing vertices or indices so the renderer uploads them again.
    void MarkDirty() {
        ++version_;
        RecalculateBounds();
    }
    uint64_t version() const { return version_; }

    // Renderer-owned GPU slot (0: not uploaded), freed through the release hook.
    uint32_t gpuHandle = 0;
    uint64_t gpuVersion = 0;
    static void (*releaseHook)(uint32_t handle);

private:
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace rl
