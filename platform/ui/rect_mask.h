#pragma once
// Clips everything below it (itself included) to its on-screen rectangle: the viewport of a scroll
// view. Presses outside the rectangle do not reach the clipped elements. Assumes no rotation.
#include "platform/core/component.h"

namespace rl {

class RectMask : public Behaviour<RectMask> {};

}  // namespace rl
