#pragma once
// Closes the fog in and fades the city backdrop out while the runner rises on a balloon: both
// follow the runner's height, the fog closest and the backdrop gone at maxHeight.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace rl {

class ChangeHeightFog : public Behaviour<ChangeHeightFog> {
public:
    float maxHeight = 50.0f;             // runner height at which the fog is closest
    glm::vec2 fogOrigin{70.0f, 130.0f};  // normal fog start and end distance
    glm::vec2 fogMinValue{0.0f, 30.0f};  // closest fog start and end distance
    MaterialPtr matBGFakeCity;           // the city backdrop (alpha blended)
    glm::vec4 colorOrigin{1.0f};         // its normal colour

    ChangeHeightFog();
    // Fog distances back to fogOrigin and the backdrop to colorOrigin ("ResetValue" operation).
    void ResetValue();
    // Only while the state is flyScene and the runner exists.
    void FixedUpdate() override;

    static void RegisterOperations();
};

}  // namespace rl
