#pragma once
// Two looks of a button: enabled (reacts, enable colours) and disabled (ignores presses, disable
// colours). Label and icon are optional.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/text.h"
#include "platform/ui/image.h"

namespace rl {

class ButtonStatus : public Behaviour<ButtonStatus> {
public:
    Handle<Image> myBackground;
    Handle<Text> myText;
    Handle<Image> myIcon;
    glm::vec4 enableColorBackground{1.0f}, disableColorBackground{0.55f, 0.55f, 0.6f, 1.0f};
    glm::vec4 enableColorText{1.0f}, disableColorText{0.8f, 0.8f, 0.82f, 1.0f};

    void Enable();
    void Disable();
    void RemapRefs(const RefRemapper& r) override { r(myBackground), r(myText), r(myIcon); }

private:
    void SetLook(bool enabled);
};

}  // namespace rl
