#pragma once
// One track piece: its code and length, its random substitutes, whether the menu may show it, and
// the obstacles, coins and pickups on it, which Restart puts back to their built state and re-rolls.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class BarrierController;
class ItemInformation;

class TerrainInformation : public Behaviour<TerrainInformation> {
public:
    std::string codeTerrain = "A00";  // scenes refer to pieces by this code
    float lengthTerrain = 5.0f;       // length along z, world units
    std::vector<std::string> listTerrainRan;  // codes that may replace this piece when it is due
    int percentRan = 0;                       // chance in percent that a substitute is used
    bool supportMenu = true;                  // the menu may show the runner standing on this piece
    Handle<GameObject> objectTwoSide;    // decoration shown unless reducedEffect is 2
    Handle<GameObject> containDisplays;  // its direct children: obstacles/pickups shown by default
    Handle<GameObject> containInsteads;  // its direct children: alternatives hidden by default
    Handle<GameObject> coinDisplays;     // its grandchildren: coins shown by default
    Handle<GameObject> coinInsteads;     // its grandchildren: coins hidden by default
    // Obstacles or pickups themselves, or parents whose direct children are.
    std::vector<Handle<GameObject>> listObjectChilds;

    // Collected by GetStart (same index as their recorded local positions).
    std::vector<Handle<GameObject>> listDisplays;
    std::vector<Handle<GameObject>> listInsteads;
    std::vector<glm::vec3> listOriginPointDisplays;
    std::vector<glm::vec3> listOriginPointInsteads;

    // Spread reset state.
    int runReset = 0;
    int typeReset = 0;  // 0 hiding the alternatives, 1 restoring the displays
    bool startReset = false;
    int handelPerTime = 10;  // objects reset per frame during a spread reset

    // Collects the piece's objects and their home positions; once per instance, at build time.
    void GetStart();
    // Back to the built state with every display re-rolled; with handleSafe the work is spread
    // over the next frames (handelPerTime objects a frame), otherwise it is done now.
    void Restart(bool handleSafe = true);

    void Update() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    void HideInstead(size_t i);
    void ShowDisplay(size_t i);

    // The roller of each display, found once by GetStart (empty when it has none).
    std::vector<Handle<BarrierController>> displayBarriers_;
    std::vector<Handle<ItemInformation>> displayItems_;
};

}  // namespace rl
