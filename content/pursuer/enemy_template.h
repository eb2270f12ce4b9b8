#pragma once
// The templates the main page copies for each run: the pursuer (enemyLeft) and the police car
// (policeCar). Keep the holder inactive so templates never run; without a holder a template is
// a root of the active scene and must be moved under an inactive holder before the build scope ends.
namespace rl {
class GameObject;
}

namespace rl::content::pursuer {

// The officer "Pursuer": the figure with every clip, an EnemyController tuned from
// pursuer_tuning.h (near/far depths, sideways place, delay, speeds) and an AudioSource for the
// near and far sounds on the root. Returns the root.
GameObject* BuildEnemyTemplate(GameObject* holder = nullptr);

// The chunky police car "PoliceCar" (white with a navy stripe, a flashing red-blue light bar,
// headlights), its front along +z. Returns the root.
GameObject* BuildPoliceCarTemplate(GameObject* holder = nullptr);

}  // namespace rl::content::pursuer
