#pragma once
// Switches its object off as soon as imageCheck shows a picture (checked every physics step).
#include "platform/core/component.h"
#include "platform/ui/image.h"

namespace rl {

class AutoDisableMe : public Behaviour<AutoDisableMe> {
public:
    Handle<Image> imageCheck;

    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override { r(imageCheck); }
};

}  // namespace rl
