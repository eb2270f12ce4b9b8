// Procedural meshes: closed, outward-facing, the right size, and merges that keep all of that.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_builder.h"

namespace rl {
namespace {

constexpr float kPi = 3.14159265f;

// Signed volume by the divergence theorem: positive only when every face winds outward.
float SignedVolume(const Mesh& m) {
    double v = 0.0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                        c = m.vertices[m.indices[i + 2]].position;
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

// Every triangle's stored normal is unit length and agrees with its winding (the right-hand rule
// on the numbers, which a viewer in the left-handed world sees as clockwise).
void ExpectNormalsMatchWinding(const Mesh& m, const std::string& what) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(n) < 1e-8f) continue;
        ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-4f) << what;
        ASSERT_GT(glm::dot(glm::normalize(n), a.normal), 0.99f) << what << " triangle " << i / 3;
    }
}

struct Case {
    const char* name;
    std::function<MeshPtr()> make;
    float volume;     // expected enclosed volume
    float tolerance;  // relative
    glm::vec3 extent;
};

TEST(RenderMesh, PrimitivesAreClosedOutwardAndSized) {
    const Case cases[] = {
        {"box", [] { return MeshBuilder::Box({2, 3, 4}); }, 24.0f, 1e-4f, {2, 3, 4}},
        {"rounded box", [] { return MeshBuilder::RoundedBox({2, 2, 2}, 0.4f, 3); },
         // A cube minus what rounding its 12 edges and 8 corners takes away.
         8.0f - (12 * 1.2f * (0.16f - kPi * 0.16f / 4)) - (8 * (0.064f - kPi * 0.064f / 6)), 0.02f, {2, 2, 2}},
        {"cylinder", [] { return MeshBuilder::Cylinder(1.0f, 2.0f, 48); }, 2.0f * kPi, 0.01f, {2, 2, 2}},
        {"sphere", [] { return MeshBuilder::Sphere(1.0f, 48); }, 4.0f / 3.0f * kPi, 0.01f, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        const MeshPtr m = c.make();
        ASSERT_FALSE(m->indices.empty()) << c.name;
        EXPECT_EQ(m->indices.size() % 3, 0u) << c.name;
        for (uint32_t idx : m->indices) ASSERT_LT(idx, m->vertices.size()) << c.name;
        EXPECT_NEAR(SignedVolume(*m), c.volume, c.volume * c.tolerance) << c.name;
        const glm::vec3 size = m->boundsMax() - m->boundsMin();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], c.extent[k], 0.03f * c.extent[k]) << c.name << " axis " << k;
        EXPECT_LT(glm::length(m->boundsCenter()), 1e-4f) << c.name;
        ExpectNormalsMatchWinding(*m, c.name);
    }
}

TEST(RenderMesh, BoxIsFlatShadedWithFourVerticesPerFace) {
    const MeshPtr m = MeshBuilder::Box();
    EXPECT_EQ(m->vertices.size(), 24u);
    EXPECT_EQ(m->triangleCount(), 12u);
}

TEST(RenderMesh, QuadFacesTheCameraAndDiscFacesUp) {
    const MeshPtr q = MeshBuilder::Quad({2, 1});
    ASSERT_EQ(q->triangleCount(), 2u);
    for (const MeshVertex& v : q->vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
    ExpectNormalsMatchWinding(*q, "quad");
    // +x is on the right of a viewer looking along +z, and the texture's first row is at the top.
    for (const MeshVertex& v : q->vertices) {
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x > 0 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y > 0 ? 0.0f : 1.0f);
    }
    const MeshPtr d = MeshBuilder::Disc(1.0f, 16, glm::vec4(0, 0, 0, 1), glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(d->triangleCount(), 16u);
    ExpectNormalsMatchWinding(*d, "disc");
    for (const MeshVertex& v : d->vertices) {
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
        EXPECT_FLOAT_EQ(v.color.a, glm::length(v.position) < 1e-6f ? 1.0f : 0.0f);
    }
}

TEST(RenderMesh, MergedMeshesKeepColoursPlacementAndWindingEvenMirrored) {
    const MeshPtr unit = MeshBuilder::Box(glm::vec3(1.0f), glm::vec4(1, 0, 0, 1));
    MeshBuilder b;
    b.AddBox({0, 0, 0}, {1, 1, 1}, glm::vec4(0, 1, 0, 1));
    b.AddMesh(*unit, glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0)), glm::vec4(1, 1, 1, 0.5f));
    // A mirrored copy must still face outward.
    b.SetTransform(glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
    b.AddBox({5, 0, 0}, {1, 1, 1}, glm::vec4(0, 0, 1, 1));
    const MeshPtr m = b.Build("Merged");
    ASSERT_EQ(m->vertices.size(), 72u);
    EXPECT_NEAR(SignedVolume(*m), 3.0f, 1e-4f);
    ExpectNormalsMatchWinding(*m, "merged");
    EXPECT_EQ(m->vertices[0].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(m->vertices[24].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(m->vertices[48].color, glm::vec4(0, 0, 1, 1));
    EXPECT_NEAR(m->boundsMin().x, -5.5f, 1e-5f);
    EXPECT_NEAR(m->boundsMax().x, 5.5f, 1e-5f);
}

TEST(RenderMesh, ConeHasNoDegenerateTriangles) {
    MeshBuilder b;
    b.AddCylinder(glm::vec3(0.0f), 1.0f, 2.0f, 8, glm::vec4(1.0f), 0.0f);
    const MeshPtr m = b.Build();
    EXPECT_EQ(m->triangleCount(), 16u);  // 8 sides, 8 base triangles, no top cap
    EXPECT_NEAR(SignedVolume(*m), 8.0f * 0.5f * std::sin(2 * kPi / 8) * 2.0f / 3.0f, 1e-3f);
}

}  // namespace
}  // namespace rl
