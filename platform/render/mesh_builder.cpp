/*
 * Collects triangles from simple shapes in shared vertex and index arrays, which Build copies into
 * a new mesh. Shapes produce corners in local space and pass them to EmitFace, which applies the
 * current transform and gives each face its own vertices and one flat normal. Cylinders and
 * spheres go through AddOutwardFace first, which settles the winding, while AddMesh appends
 * directly and keeps the source's normals. The transform is baked in as a shape is added, so
 * SetTransform must come before it.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace rl {
namespace {

constexpr float kPi = 3.14159265358979f;

// Sums over the edges, so a quad that is not quite flat still gets an average normal. The result
// points along cross(b - a, c - a) and its length is twice the area: (0,0,0), (1,0,0), (1,1,0)
// gives (0, 0, 1).
glm::vec3 NewellNormal(const glm::vec3* p, int n) {
    glm::vec3 nrm(0.0f);
    for (int i = 0; i < n; ++i) {
        const glm::vec3& a = p[i];
        const glm::vec3& b = p[(i + 1) % n];
        nrm.x += (a.y - b.y) * (a.z + b.z);
        nrm.y += (a.z - b.z) * (a.x + b.x);
        nrm.z += (a.x - b.x) * (a.y + b.y);
    }
    return nrm;
}

}  // namespace

void MeshBuilder::SetTransform(const glm::mat4& transform) {
    transform_ = transform;
    const glm::mat3 m(transform);
    normalMatrix_ = glm::transpose(glm::inverse(m));
    // A scale of (-1, 1, 1) has determinant -1 and reverses the winding; mirroring two axes gives
    // +1, a plain rotation.
    mirrored_ = glm::determinant(m) < 0.0f;
}

// The transform goes too, so it must be set again before the next shape.
void MeshBuilder::Clear() {
    vertices_.clear();
    indices_.clear();
    ResetTransform();
}

// Takes three or four corners, the size of the local array. The normal comes from the transformed
// corners, so uneven scaling needs no correction.
void MeshBuilder::EmitFace(const glm::vec3* corners, const glm::vec2* uvs, const glm::vec4* colors, int count) {
    glm::vec3 world[4];
    for (int i = 0; i < count; ++i) world[i] = glm::vec3(transform_ * glm::vec4(corners[i], 1.0f));
    glm::vec3 n = NewellNormal(world, count);
    const float len = glm::length(n);
    // Returns before anything is appended, so a skipped face leaves no stray vertices.
    if (len < 1e-10f) return;  // degenerate (a pole of a sphere, the tip of a cone)
    n /= len;
    if (mirrored_) n = -n;  // the winding is reversed below, the normal follows it
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < count; ++i) vertices_.push_back({world[i], n, colors[i], uvs ? uvs[i] : glm::vec2(0.0f)});
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c) {
        // Swapping two corners undoes the reversal by the mirror, so the triangle's front agrees
        // with the negated normal.
        if (mirrored_) std::swap(b, c);
        indices_.insert(indices_.end(), {base + a, base + b, base + c});
    };
    tri(0, 1, 2);
    // Both triangles share the diagonal from corner 0 to corner 2, so the quad has to be convex.
    if (count == 4) tri(0, 2, 3);
}

// Lets callers list corners in either direction: if the normal points toward solidCenter rather
// than away from it, the order is reversed. This holds for convex solids with the centre inside.
// The test runs in local space, before the transform, and EmitFace deals with mirroring later.
void MeshBuilder::AddOutwardFace(const glm::vec3* corners, const glm::vec2* uvs, int count,
                                 const glm::vec3& solidCenter, const glm::vec4& color) {
    glm::vec3 c(0.0f);
    for (int i = 0; i < count; ++i) c += corners[i];
    c /= static_cast<float>(count);
    const glm::vec3 n = NewellNormal(corners, count);
    const glm::vec4 colors[4] = {color, color, color, color};
    if (glm::dot(n, c - solidCenter) >= 0.0f) {
        EmitFace(corners, uvs, colors, count);
        return;
    }
    glm::vec3 rev[4];
    glm::vec2 revUv[4];
    for (int i = 0; i < count; ++i) {
        rev[i] = corners[count - 1 - i];
        // Texture coordinates are reversed with their corners; the colours are all equal and need
        // no reordering.
        if (uvs) revUv[i] = uvs[count - 1 - i];
    }
    EmitFace(rev, uvs ? revUv : nullptr, colors, count);
}

// The order of the corners decides the front, as no solid centre is known here: the normal follows
// cross(b - a, c - a).
void MeshBuilder::AddFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color) {
    const glm::vec3 p[3] = {a, b, c};
    const glm::vec2 uv[3] = {{0, 1}, {1, 1}, {1, 0}};
    const glm::vec4 col[3] = {color, color, color};
    EmitFace(p, uv, col, 3);
}

void MeshBuilder::AddFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                          const glm::vec4& color) {
    const glm::vec3 p[4] = {a, b, c, d};
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const glm::vec4 col[4] = {color, color, color, color};
    EmitFace(p, uv, col, 4);
}

// Lays a grid over each of the six faces and pulls its points onto the rounded surface. The radius
// is limited to the smallest half size, so opposite roundings can meet but not overlap, and a
// negative size acts like a positive one.
void MeshBuilder::AddBoxFaces(const glm::vec3& center, const glm::vec3& size, float radius, int segments,
                              const glm::vec4& color) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (radius <= 1e-5f) segments = 0;
    segments = std::clamp(segments, 0, 16);
    // The box that remains after shrinking by the radius; the rounded surface is everything
    // exactly one radius away from it.
    const glm::vec3 inner = half - glm::vec3(radius);

    // Grid coordinates along one axis of a face: the rounded strip at each end is sampled at even
    // angles (the face covers 45 degrees of each rounded edge), the flat middle in one step.
    auto axisCoords = [&](float h, float in, float* out) {
        int n = 0;
        // For h = 1, in = 0.8, radius 0.2 and two segments this gives -1, -0.883, and after the
        // middle 0.883 and 1. An offset of radius * tan(angle) is where a ray at that angle from
        // the inner edge meets the face, hence the even steps after the pull.
        for (int k = segments; k >= 1; --k) out[n++] = -(in + radius * std::tan(0.25f * kPi * k / segments));
        out[n++] = -in;
        // When the rounding takes up the whole side, both ends of the flat middle coincide;
        // leaving one out avoids cells of zero width.
        if (in > 1e-6f || segments == 0) out[n++] = in;
        for (int k = 1; k <= segments; ++k) out[n++] = in + radius * std::tan(0.25f * kPi * k / segments);
        if (segments == 0) {
            out[0] = -h;
            out[1] = h;
            n = 2;
        }
        return n;
    };
    struct FaceAxes {
        glm::vec3 n, u, v;
    };
    // In each row cross(u, v) equals n, so cells walked along u and then v face outward without a
    // check. A changed row must keep this.
    static const FaceAxes kFaces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    // Finds the nearest point of the inner box and moves p to one radius from it. With half size 1
    // and radius 0.2, the corner (1, 1, 1) has its core at 0.8 and lands at about 0.915 on each
    // axis; points of the flat middle stay put.
    auto onSurface = [&](const glm::vec3& p) {
        if (radius <= 1e-5f) return p;
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        const glm::vec3 d = p - core;
        const float len = glm::length(d);
        return len > 1e-7f ? core + d * (radius / len) : p;
    };
    // Sixteen segments need at most 2 * 16 + 2 = 34 entries, so raising the segment limit means
    // growing these arrays.
    float cu[40], cv[40];
    for (const FaceAxes& f : kFaces) {
        // The axes are unit vectors, so the dot product with their absolute value picks the half
        // size along that axis.
        const float hu = glm::dot(glm::abs(f.u), half), hv = glm::dot(glm::abs(f.v), half);
        const float iu = glm::dot(glm::abs(f.u), inner), iv = glm::dot(glm::abs(f.v), inner);
        const float hn = glm::dot(glm::abs(f.n), half);
        const int nu = axisCoords(hu, iu, cu), nv = axisCoords(hv, iv, cv);
        for (int j = 0; j + 1 < nv; ++j)
            for (int i = 0; i + 1 < nu; ++i) {
                const float us[4] = {cu[i], cu[i + 1], cu[i + 1], cu[i]};
                const float vs[4] = {cv[j], cv[j], cv[j + 1], cv[j + 1]};
                glm::vec3 p[4];
                glm::vec2 uv[4];
                for (int k = 0; k < 4; ++k) {
                    // Face grid points beyond the box (the rounded strips) are pulled onto the surface.
                    const glm::vec3 raw = f.n * hn + f.u * std::clamp(us[k], -hu, hu) + f.v * std::clamp(vs[k], -hv, hv);
                    p[k] = center + onSurface(raw);
                    uv[k] = {(std::clamp(us[k], -hu, hu) / hu + 1.0f) * 0.5f,
                             1.0f - (std::clamp(vs[k], -hv, hv) / hv + 1.0f) * 0.5f};
                }
                const glm::vec4 colors[4] = {color, color, color, color};
                EmitFace(p, uv, colors, 4);
            }
    }
}

void MeshBuilder::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color) {
    AddBoxFaces(center, size, 0.0f, 0, color);
}

void MeshBuilder::AddRoundedBox(const glm::vec3& center, const glm::vec3& size, float radius, int segments,
                                const glm::vec4& color) {
    // At least one segment: with none the grid holds just the box corners, and pulling those in
    // would shrink the whole box.
    AddBoxFaces(center, size, radius, std::max(1, segments), color);
}

// A negative topRadius means straight sides and zero makes a cone. The solid is convex, so its
// centre can orient the sides and the caps alike.
void MeshBuilder::AddCylinder(const glm::vec3& center, float radius, float height, int segments,
                              const glm::vec4& color, float topRadius) {
    segments = std::clamp(segments, 3, 128);
    if (topRadius < 0.0f) topRadius = radius;
    const float h = height * 0.5f;
    auto ring = [&](float r, float y, int i) {
        // The modulo makes the last ring point exactly the first, so rounding leaves no gap at the
        // seam.
        const float a = 2.0f * kPi * static_cast<float>(i % segments) / static_cast<float>(segments);
        return center + glm::vec3(r * std::cos(a), y, r * std::sin(a));
    };
    for (int i = 0; i < segments; ++i) {
        const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        const glm::vec3 side[4] = {ring(radius, -h, i), ring(radius, -h, i + 1), ring(topRadius, h, i + 1),
                                   ring(topRadius, h, i)};
        const glm::vec2 uv[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
        // At the tip the two upper corners coincide, so three corners describe the side.
        if (topRadius <= 1e-6f) {
            const glm::vec3 tri[3] = {side[0], side[1], side[2]};
            AddOutwardFace(tri, uv, 3, center, color);
        } else {
            AddOutwardFace(side, uv, 4, center, color);
        }
        // Each step adds one wedge of the cap; without texture coordinates its vertices get (0,
        // 0).
        const glm::vec3 bottom[3] = {center + glm::vec3(0, -h, 0), ring(radius, -h, i), ring(radius, -h, i + 1)};
        AddOutwardFace(bottom, nullptr, 3, center, color);
        if (topRadius > 1e-6f) {
            const glm::vec3 top[3] = {center + glm::vec3(0, h, 0), ring(topRadius, h, i), ring(topRadius, h, i + 1)};
            AddOutwardFace(top, nullptr, 3, center, color);
        }
    }
}

void MeshBuilder::AddSphere(const glm::vec3& center, float radius, int segments, const glm::vec4& color) {
    segments = std::clamp(segments, 4, 128);
    // Half as many rings as segments makes both steps equal in angle: 8 segments give 4 rings, 45
    // degrees each way.
    const int rings = std::max(2, segments / 2);
    auto at = [&](int ring, int seg) {
        const float theta = kPi * static_cast<float>(ring) / rings;  // from the top pole
        const float phi = 2.0f * kPi * static_cast<float>(seg % segments) / segments;
        return center + radius * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                           std::sin(theta) * std::sin(phi));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 q[4] = {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)};
            // The column is not wrapped as it is in the lambda, so u reaches 1 at the seam instead
            // of running back to 0 across the last column.
            const glm::vec2 uv[4] = {{float(s) / segments, float(r) / rings},
                                     {float(s + 1) / segments, float(r) / rings},
                                     {float(s + 1) / segments, float(r + 1) / rings},
                                     {float(s) / segments, float(r + 1) / rings}};
            // At the top pole q[0] and q[1] coincide, so q[1] is dropped; in the last ring q[2]
            // and q[3] meet, and the first three corners suffice.
            if (r == 0) {
                const glm::vec3 t[3] = {q[0], q[2], q[3]};
                const glm::vec2 tu[3] = {uv[0], uv[2], uv[3]};
                AddOutwardFace(t, tu, 3, center, color);
            } else if (r == rings - 1) {
                AddOutwardFace(q, uv, 3, center, color);
            } else {
                AddOutwardFace(q, uv, 4, center, color);
            }
        }
}

void MeshBuilder::AddQuad(const glm::vec3& center, const glm::vec2& size, const glm::vec4& color) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // Clockwise seen from -z (where +x is on the viewer's right): bottom-right, bottom-left, top-left, top-right.
    const glm::vec3 p[4] = {center + glm::vec3(hx, -hy, 0), center + glm::vec3(-hx, -hy, 0),
                            center + glm::vec3(-hx, hy, 0), center + glm::vec3(hx, hy, 0)};
    const glm::vec2 uv[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const glm::vec4 col[4] = {color, color, color, color};
    // This corner order gives a normal along -z before the transform.
    EmitFace(p, uv, col, 4);
}

// A fan around the centre, with its front toward +y. The hub and the rim have their own colours,
// so the fill between them is a radial gradient.
void MeshBuilder::AddDisc(const glm::vec3& center, float radius, int segments, const glm::vec4& centerColor,
                          const glm::vec4& rimColor) {
    segments = std::clamp(segments, 3, 128);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * kPi * i / segments, a1 = 2.0f * kPi * (i + 1) / segments;
        // Clockwise seen from above: the angle grows from +x toward -z.
        const glm::vec3 p[3] = {center, center + radius * glm::vec3(std::cos(a0), 0, -std::sin(a0)),
                                center + radius * glm::vec3(std::cos(a1), 0, -std::sin(a1))};
        const glm::vec2 uv[3] = {{0.5f, 0.5f},
                                 {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)},
                                 {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)}};
        const glm::vec4 col[3] = {centerColor, rimColor, rimColor};
        EmitFace(p, uv, col, 3);
    }
}

// Applies placement first and the builder's transform second. The combined matrix can mirror even
// if transform_ does not, so the flip is worked out afresh.
void MeshBuilder::AddMesh(const Mesh& mesh, const glm::mat4& placement, const glm::vec4& tint) {
    const glm::mat4 m = transform_ * placement;
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    const bool flip = glm::determinant(glm::mat3(m)) < 0.0f;
    // Taken before appending: after one plain box it is 24, and the source's index 2 becomes 26.
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (const MeshVertex& v : mesh.vertices) {
        // The inverse transpose keeps an outward normal outward under mirroring, so unlike in
        // EmitFace only the indices are flipped.
        const glm::vec3 n = nm * v.normal;
        const float len = glm::length(n);
        vertices_.push_back({glm::vec3(m * glm::vec4(v.position, 1.0f)), len > 0 ? n / len : n, v.color * tint, v.uv});
    }
    // An incomplete triangle at the end of the index list is ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (flip) std::swap(b, c);
        indices_.insert(indices_.end(), {base + a, base + b, base + c});
    }
}

// Copies the arrays, so the builder can go on adding shapes without touching meshes already built.
MeshPtr MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->vertices = vertices_;
    mesh->indices = indices_;
    mesh->RecalculateBounds();
    return mesh;
}

// Gives 24 vertices and 12 triangles, since faces share no vertices.
MeshPtr MeshBuilder::Box(const glm::vec3& size, const glm::vec4& color) {
    MeshBuilder b;
    b.AddBox(glm::vec3(0.0f), size, color);
    return b.Build("Box");
}

// The cost grows with the square of the segments: 3 of them on a box with flat middles make 7 x 7
// cells per face, 294 quads in all.
MeshPtr MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments, const glm::vec4& color) {
    MeshBuilder b;
    b.AddRoundedBox(glm::vec3(0.0f), size, radius, segments, color);
    return b.Build("RoundedBox");
}

MeshPtr MeshBuilder::Cylinder(float radius, float height, int segments, const glm::vec4& color) {
    MeshBuilder b;
    b.AddCylinder(glm::vec3(0.0f), radius, height, segments, color);
    return b.Build("Cylinder");
}

// Eight segments give 48 triangles: 8 at each pole and 32 in the two rings between.
MeshPtr MeshBuilder::Sphere(float radius, int segments, const glm::vec4& color) {
    MeshBuilder b;
    b.AddSphere(glm::vec3(0.0f), radius, segments, color);
    return b.Build("Sphere");
}

// The front looks toward -z, so with back faces culled it is seen from that side only.
MeshPtr MeshBuilder::Quad(const glm::vec2& size, const glm::vec4& color) {
    MeshBuilder b;
    b.AddQuad(glm::vec3(0.0f), size, color);
    return b.Build("Quad");
}

// A single layer with no underside: one triangle per segment, each with its own copy of the centre
// vertex.
MeshPtr MeshBuilder::Disc(float radius, int segments, const glm::vec4& centerColor, const glm::vec4& rimColor) {
    MeshBuilder b;
    b.AddDisc(glm::vec3(0.0f), radius, segments, centerColor, rimColor);
    return b.Build("Disc");
}

}  // namespace rl
