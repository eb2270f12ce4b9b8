/*
 * Measures points and rays against a box, sphere or capsule in the shape's own frame, so callers
 * first bring positions and directions into that frame. Each function switches on the kind stored
 * in Dims and reads the sizes of that kind. Ray treats a capsule as a cylinder wall plus two end
 * spheres and keeps the nearest hit, sharing its sphere test with the sphere case. No state is
 * kept between calls.
 */
#include "platform/physics/shape_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rl::shape_queries {
namespace {

glm::vec3 Axis(int a) {
    glm::vec3 v(0.0f);
    v[a] = 1.0f;
    return v;
}

// Entry of a ray into a sphere at c; the origin is known to be outside.
bool RaySphere(const glm::vec3& o, const glm::vec3& dir, const glm::vec3& c, float r, float& t) {
    // Solves t*t + 2*b*t + cc = 0 for a unit dir, so the nearer root is -b - sqrt(disc). An
    // outside origin (cc > 0) that moves away from the centre (b > 0) cannot hit.
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, dir);
    const float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = std::max(-b - std::sqrt(disc), 0.0f);
    return true;
}

}  // namespace

float Distance(const Collider::Dims& d, const glm::vec3& p) {
    switch (d.kind) {
        case Collider::Dims::Kind::Box: {
            const glm::vec3 q = glm::clamp(p, -d.halfExtents, d.halfExtents);
            return glm::length(p - q);
        }
        case Collider::Dims::Kind::Sphere: return std::max(glm::length(p) - d.radius, 0.0f);
        case Collider::Dims::Kind::Capsule: {
            // Nearest point of the capsule's core segment; past an end the clamp picks the cap
            // centre, so wall and caps share one formula.
            const glm::vec3 s = Axis(d.axis) * std::clamp(p[d.axis], -d.halfHeight, d.halfHeight);
            return std::max(glm::length(p - s) - d.radius, 0.0f);
        }
    }
    return 0.0f;
}

bool Ray(const Collider::Dims& d, const glm::vec3& o, const glm::vec3& dir, float maxT, float& t, glm::vec3& normal) {
    switch (d.kind) {
        case Collider::Dims::Kind::Box: {
            // Slab test: tmin is the latest entry and tmax the earliest exit over the three axes.
            // With half extents 1, origin (-3, 0, 0) and direction +x, the x axis gives 2 and 4,
            // so t = 2 and the normal is -x.
            float tmin = -std::numeric_limits<float>::infinity();
            float tmax = std::numeric_limits<float>::infinity();
            int axis = -1;
            float side = 0.0f;
            for (int i = 0; i < 3; ++i) {
                const float h = d.halfExtents[i];
                // A ray parallel to a slab either stays within it or misses the box; skipping the
                // axis also avoids dividing by zero.
                if (std::fabs(dir[i]) < 1e-12f) {
                    if (std::fabs(o[i]) > h) return false;
                    continue;
                }
                const float inv = 1.0f / dir[i];
                float t1 = (-h - o[i]) * inv, t2 = (h - o[i]) * inv;
                float s = -1.0f;  // entering through the face on the negative side
                if (t1 > t2) {
                    std::swap(t1, t2);
                    s = 1.0f;
                }
                if (t1 > tmin) {
                    tmin = t1;
                    axis = i;
                    side = s;
                }
                tmax = std::min(tmax, t2);
            }
            // A tmin below 0 means the origin is inside or the box lies behind it.
            if (axis < 0 || tmin > tmax || tmin < 0.0f || tmin > maxT) return false;
            t = tmin;
            normal = Axis(axis) * side;
            return true;
        }
        case Collider::Dims::Kind::Sphere: {
            if (!RaySphere(o, dir, glm::vec3(0.0f), d.radius, t) || t > maxT) return false;
            normal = glm::normalize(o + dir * t);
            return true;
        }
        case Collider::Dims::Kind::Capsule: {
            const int a = d.axis;
            const glm::vec3 ax = Axis(a);
            float best = maxT;
            bool found = false;
            glm::vec3 centre(0.0f);  // of the part hit first, on the axis
            // Side of the cylinder between the caps.
            glm::vec3 op = o, dp = dir;
            op[a] = 0.0f;
            dp[a] = 0.0f;
            // A is the squared speed across the axis; near 0 the ray runs along the axis and is
            // left to the caps.
            const float A = glm::dot(dp, dp);
            if (A > 1e-12f) {
                const float B = glm::dot(op, dp), C = glm::dot(op, op) - d.radius * d.radius;
                const float disc = B * B - A * C;
                if (disc >= 0.0f) {
                    const float tc = (-B - std::sqrt(disc)) / A;
                    const float y = o[a] + dir[a] * tc;
                    if (tc >= 0.0f && tc <= best && std::fabs(y) <= d.halfHeight) {
                        best = tc;
                        found = true;
                        centre = ax * y;
                    }
                }
            }
            for (float sgn : {-1.0f, 1.0f}) {
                // Whole spheres suffice: where one lies inside the cylinder the ray has entered
                // the capsule earlier, and the comparison with best keeps the earlier hit.
                const glm::vec3 c = ax * (sgn * d.halfHeight);
                float ts;
                if (RaySphere(o, dir, c, d.radius, ts) && ts <= best) {
                    best = ts;
                    found = true;
                    centre = c;
                }
            }
            if (!found) return false;
            t = best;
            normal = glm::normalize(o + dir * t - centre);
            return true;
        }
    }
    return false;
}

Bounds WorldBounds(const Collider::Dims& d, const glm::vec3& position, const glm::quat& rotation) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    glm::vec3 ext(0.0f);
    switch (d.kind) {
        case Collider::Dims::Kind::Box:
            // Each rotated half axis adds its absolute reach per world axis: a box with half
            // extents 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
            ext = glm::abs(r[0]) * d.halfExtents.x + glm::abs(r[1]) * d.halfExtents.y +
                  glm::abs(r[2]) * d.halfExtents.z;
            break;
        case Collider::Dims::Kind::Sphere: ext = glm::vec3(d.radius); break;
        case Collider::Dims::Kind::Capsule: ext = glm::abs(r[d.axis]) * d.halfHeight + glm::vec3(d.radius); break;
    }
    Bounds b;
    b.center = position;
    b.extents = ext;
    return b;
}

}  // namespace rl::shape_queries
