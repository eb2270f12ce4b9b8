#pragma once
// The resume countdown dialog: shows "START IN" and a counting number made from effectTimeShow.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class MessageTimeCount : public Behaviour<MessageTimeCount> {
public:
    Handle<GameObject> effectTimeShow;       // template of the number (set by the pause dialog)
    glm::vec3 pointShow{0.0f, -35.0f, 0.0f}; // where the number appears, relative to the dialog
    int numberBegin = 3;
    Handle<Text> textStartIn;

    void StartCount();
    void RemapRefs(const RefRemapper& r) override { r(textStartIn); }
};

}  // namespace rl
