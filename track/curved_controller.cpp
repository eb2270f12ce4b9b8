#include "track/curved_controller.h"

#include "core/modules.h"
#include "platform/core/random.h"
#include "platform/render/curved_world.h"

namespace rl {
namespace {

// One value's walk: a step is drawn on one physics step and applied on the following ones until
// the value crosses a bound, where it stops at the bound and the next step is drawn afresh.
void Drift(Random& dice, float& value, float lo, float hi, const glm::vec2& speed, bool& running, float& change) {
    if (!running) {
        change = dice.Range(speed.x, speed.y) * Modules::speedGame;
        running = true;
        return;
    }
    value += change;
    if (value > hi) {
        value = hi;
        running = false;
    } else if (value < lo) {
        value = lo;
        running = false;
    }
}

}  // namespace

void CurvedController::Start() {
    if (Modules::curvedWorld == 0) SetEnabled(false);
}

void CurvedController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    Drift(dice_, CurvedWorld::xBend, minXBend, maxXBend, speedXBend, mesRunXBend, valueXBend);
    Drift(dice_, CurvedWorld::yBend, minYBend, maxYBend, speedYBend, mesRunYBend, valueYBend);
    Drift(dice_, CurvedWorld::xBias, minXBias, maxXBias, speedXBias, mesRunXBias, valueXBias);
    Drift(dice_, CurvedWorld::yBias, minYBias, maxYBias, speedYBias, mesRunYBias, valueYBias);
}

}  // namespace rl
