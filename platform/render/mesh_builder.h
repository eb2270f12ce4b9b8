#pragma once
// Builds low-poly, flat-shaded meshes from primitives (box, rounded box, cylinder/cone, sphere, quad,
// disc) and copies of other meshes, each with its own vertex colour, into one merged Mesh.
// Sizes are full extents in units; every shape is placed by the current transform, then its centre.
// The world is left-handed (x right, y up, z forward), so front faces wind clockwise seen from the front.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh.h"

namespace rl {

class MeshBuilder {
public:
    // Applies to the shapes added after it (a model matrix: scale, rotation, translation).
    void SetTransform(const glm::mat4& transform);
    void ResetTransform() { SetTransform(glm::mat4(1.0f)); }

    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color);
    // Edges rounded with `radius` (clamped to half the smallest side) in `segments` steps per edge.
    void AddRoundedBox(const glm::vec3& center, const glm::vec3& size, float radius, int segments,
                       const glm::vec4& color);
    // Upright along y, `height` tall; a smaller top radius makes a cone or a frustum.
    void AddCylinder(const glm::vec3& center, float radius, float height, int segments, const glm::vec4& color,
                     float topRadius = -1.0f);
    // `segments` around the equator, half as many from pole to pole.
    void AddSphere(const glm::vec3& center, float radius, int segments, const glm::vec4& color);
    // Upright in the x/y plane facing -z (toward a camera that looks along +z).
    void AddQuad(const glm::vec3& center, const glm::vec2& size, const glm::vec4& color);
    // Flat on the x/z plane facing +y, colour blending from the centre to the rim (soft blob shadows).
    void AddDisc(const glm::vec3& center, float radius, int segments, const glm::vec4& centerColor,
                 const glm::vec4& rimColor);
    // One flat face from corners given clockwise as seen from the front: a triangle or a quad.
    void AddFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);
    void AddFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const glm::vec4& color);
    // Merges a copy of `mesh` placed by `placement` (on top of the current transform), colours tinted.
    void AddMesh(const Mesh& mesh, const glm::mat4& placement, const glm::vec4& tint = glm::vec4(1.0f));

    size_t vertexCount() const { return vertices_.size(); }
    void Clear();
    MeshPtr Build(std::string name = {}) const;

    // One-shape meshes centred on the origin.
    static MeshPtr Box(const glm::vec3& size = glm::vec3(1.0f), const glm::vec4& color = glm::vec4(1.0f));
    static MeshPtr RoundedBox(const glm::vec3& size, float radius, int segments = 2,
                              const glm::vec4& color = glm::vec4(1.0f));
    static MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 12,
                            const glm::vec4& color = glm::vec4(1.0f));
    static MeshPtr Sphere(float radius = 0.5f, int segments = 12, const glm::vec4& color = glm::vec4(1.0f));
    static MeshPtr Quad(const glm::vec2& size = glm::vec2(1.0f), const glm::vec4& color = glm::vec4(1.0f));
    static MeshPtr Disc(float radius, int segments, const glm::vec4& centerColor, const glm::vec4& rimColor);

private:
    // A face of a convex solid: wound so its normal points away from `solidCenter`.
    void AddOutwardFace(const glm::vec3* corners, const glm::vec2* uvs, int count, const glm::vec3& solidCenter,
                        const glm::vec4& color);
    void EmitFace(const glm::vec3* corners, const glm::vec2* uvs, const glm::vec4* colors, int count);
    void AddBoxFaces(const glm::vec3& center, const glm::vec3& size, float radius, int segments,
                     const glm::vec4& color);

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    glm::mat4 transform_{1.0f};
    glm::mat3 normalMatrix_{1.0f};
    bool mirrored_ = false;
};

}  // namespace rl
