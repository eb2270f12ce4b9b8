#pragma once
// The objects that live from the loading screen to the end of the program: the resource lists
// with the sound players ("ListResources"), the track pool ("PoolTerrains" with its piece templates
// under "PoolTerrains/Templates"), the air pickups' pool ("PoolOthers") and the hero catalogue
// ("ListCharacters"). The loading scene makes them; the main scene makes any that are missing,
// so it also works loaded on its own (tools, tests).
#include "content/track/track_catalogue.h"

namespace rl {
class GameObject;
class ListResourcesGame;
class TerrainController;
}  // namespace rl

namespace rl::content::scenes {

// "ListResources": ListResourcesGame with its sound players. Kept across scenes.
ListResourcesGame* BuildListResources();
// Gives the list every clip of the sound bank (synthesized here if it is not yet).
void FillListResources(ListResourcesGame& list);
// "PoolTerrains": the pool component and an inactive, still empty "Templates" holder. Kept.
GameObject* BuildPoolTerrains();
// Builds the track catalogue's templates into the pool's "Templates" and sets up its scenes.
void FillPoolTerrains(GameObject* poolRoot);
// "PoolOthers": the air pickups' controller. Kept.
GameObject* BuildPoolOthers();
// "ListCharacters": ListCharacterUse over an inactive "Templates" holder of every hero and
// hoverboard template, handed to Modules::listHeroUse and listSkisUse at once. Kept.
GameObject* BuildListCharacters();

// Builds whatever of the above Modules does not hold yet: the pool is built at once, the
// resources are handed over at once.
void EnsureKeptObjects();
// Gives the track controller the scene lists of the catalogue the pool was filled with.
void ConfigureTrack(TerrainController& controller);

}  // namespace rl::content::scenes
