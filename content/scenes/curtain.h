#pragma once
// The dark curtain between the loading screen and the main scene: two halves that meet over the
// screen from the top and the bottom. The loading screen closes it ("TriClose") before it switches
// scenes; the main scene opens it again over its first moment, so the game fades in rather than
// popping up out of the dark.
namespace rl {
class GameObject;
}

namespace rl::content::scenes {

// Open and inactive, under `canvas` ("EffectPanel"); "TriClose" shuts it.
GameObject* BuildClosingCurtain(GameObject* canvas);
// A canvas of its own above everything, shut at first; it opens at once and then goes away.
GameObject* BuildOpeningCurtain();

}  // namespace rl::content::scenes
