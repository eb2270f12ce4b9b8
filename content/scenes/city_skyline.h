#pragma once
// The city on the horizon behind the track: rows of towers in hazy dusk colours with lit windows,
// beyond the fog, neither fogged nor bent, so it stays put while the track sways toward it.
namespace rl {
class GameObject;
}

namespace rl::content::scenes {

// "FakeCity" under `parent` (the backdrop the track shows in normal scenes, Modules::panelFakeCity).
GameObject* BuildCitySkyline(GameObject* parent);

}  // namespace rl::content::scenes
