#pragma once
// How an item model sits on heroes of one body code: the bone it hangs from and its local pose.
#include <glm/glm.hpp>
#include <string>

namespace rl {

struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    glm::vec3 localPoint{0.0f};
    glm::vec3 localAngle{0.0f};  // Euler angles, degrees
    glm::vec3 localScale{1.0f};  // factors applied to the model's own scale

    SetupItemBody() = default;
    SetupItemBody(std::string codeBody, std::string nameBoneAdd, glm::vec3 localPoint, glm::vec3 localAngle,
                  glm::vec3 localScale)
        : codeBody(std::move(codeBody)),
          nameBoneAdd(std::move(nameBoneAdd)),
          localPoint(localPoint),
          localAngle(localAngle),
          localScale(localScale) {}
};

}  // namespace rl
