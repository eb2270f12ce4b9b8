#pragma once
// On the pool object `poolOthers` of Modules (kept across scenes): the stream of coins high in
// the air, with the odd power-up, while the runner flies (trampoline, jetpack or hoverbike), and
// the pooled pickup effects. Air objects are fixed lists, only shown, moved and hidden.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class PlayParticle;

class HighItemsController : public Behaviour<HighItemsController> {
public:
    float heighItems = 27.0f;            // y of the air stream
    float farMaxItems = 50.0f;           // z at which air objects are placed
    glm::vec2 rangeChange{15.0f, 30.0f};  // bounds of the coin count of one lane run
    int percentItems = 5;                 // chance in percent of air power-ups mid-run
    std::vector<Handle<GameObject>> listCoins;  // air coins (ItemInformation with heightItem), a ring
    std::vector<Handle<GameObject>> listItems;  // air power-ups (ItemInformation)
    std::vector<Handle<PlayParticle>> listParCoins;     // sparkles attached to revealed coins
    std::vector<Handle<PlayParticle>> listParEatCoins;  // played where a coin is taken
    std::vector<Handle<PlayParticle>> listParEatItems;  // played where another pickup is taken
    bool lockAllItem = true;  // the air objects were cleared since the last flight
    int oldIndexCoins = 0;    // the air coin placed last
    int runCoinLane = 0;      // coins placed in the current lane run
    int totalCoinLane = 15;   // length of the current lane run
    int indexLane = 0;        // lane of the current run: -1 left, 0 middle, 1 right
    int oldLane = 0;          // lane of the previous run
    float distance = 5.0f;    // spacing of air coins along z

    // The live controller (on poolOthers), or null.
    static HighItemsController* Find();

    // Hides every air coin and air item.
    void ResetAllItems();
    // Attaches the first idle sparkle to `parent` at its origin and plays it (none idle: nothing).
    void PlayEffectCoin(GameObject* parent);
    // Plays the first idle coin / item effect at a world position (none idle: nothing).
    void PlayEffectEatCoins(const glm::vec3& position);
    void PlayEffectEatItems(const glm::vec3& position);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    void PlaceAir(GameObject* obj, float x);
    void PlaceAirItems();
    void NewLaneRun();
    static PlayParticle* FirstIdle(const std::vector<Handle<PlayParticle>>& list);

    std::vector<int> candidates_;  // reused by PlaceAirItems
};

}  // namespace rl
