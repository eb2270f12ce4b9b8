/*
 * Derives world-space values from the local position, rotation and scale by recursing through the
 * parents up to the root, and the world setters convert back into the parent's space. Nothing is
 * cached, so a change to a parent shows in its children at once, and each world read walks the
 * chain.
 */
#include "platform/core/transform.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace rl {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& qIn) {
    // Inverse of Ry * Rx * Rz; angles wrapped to [0, 360) like an editor shows them.
    const glm::quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m = Ry Rx Rz; m[2][1] (column 2, row 1) = -sin(x)
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin returns NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about 0.26 degrees of straight up or down, y and z turn about the same axis, so
        // the whole turn goes to y: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 e = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0.0f) e[i] += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, so values near either end snap
        // to 0.
        if (std::fabs(e[i] - 360.0f) < 1e-4f || std::fabs(e[i]) < 1e-4f) e[i] = 0.0f;
    }
    return e;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = EulerToQuat(degrees); }

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation);
    m[0] *= localScale.x;
    m[1] *= localScale.y;
    m[2] *= localScale.z;
    m[3] = glm::vec4(localPosition, 1.0f);
    if (const Transform* p = parent()) return p->localToWorldMatrix() * m;
    return m;
}

glm::vec3 Transform::position() const {
    if (const Transform* p = parent()) return p->TransformPoint(localPosition);
    return localPosition;
}

// The parent chain must have no zero scale, as its matrix then has no inverse.
void Transform::SetPosition(const glm::vec3& world) {
    if (const Transform* p = parent())
        localPosition = p->InverseTransformPoint(world);
    else
        localPosition = world;
}

glm::quat Transform::rotation() const {
    if (const Transform* p = parent()) return p->rotation() * localRotation;
    return localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    if (const Transform* p = parent())
        localRotation = glm::inverse(p->rotation()) * world;
    else
        localRotation = world;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// Multiplies per axis and ignores rotation: under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports (2, 1, 1).
glm::vec3 Transform::lossyScale() const {
    if (const Transform* p = parent()) return p->lossyScale() * localScale;
    return localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

}  // namespace rl
