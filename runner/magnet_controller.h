#pragma once
// On the magnet, sneaker and hoverboard models: every physics step (at most once per 0.1 s of game
// time) it hands the revealed coins around it a MoveToMagnet.
#include <vector>

#include "platform/core/component.h"
#include "runner/type_magnet.h"

namespace rl {

class Collider;

class MagnetController : public Behaviour<MagnetController> {
public:
    float radiusMagnet = 10.0f;  // radius of the sphere searched for coins
    float speedMove = 0.1f;      // distance an attracted coin moves per physics step
    float radiusEnd = 0.1f;      // distance at which an attracted coin counts as collected
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0.0f;        // game time of the last search

    // One search now (regardless of the 0.1 s spacing).
    void Attract();
    void FixedUpdate() override;

private:
    std::vector<Collider*> found_;  // reused between searches
};

}  // namespace rl
