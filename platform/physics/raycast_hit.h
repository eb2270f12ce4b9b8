#pragma once
// What a ray query found. The pointers are valid until the end of the frame at least.
#include <glm/glm.hpp>

namespace rl {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};   // world position of the hit
    glm::vec3 normal{0.0f};  // surface normal there, facing the ray
    float distance = 0.0f;   // from the ray's origin
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace rl
