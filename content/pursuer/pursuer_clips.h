#pragma once
// The officer's pose clips over the bones of pursuer_bones.h: run, jump, fall, the two catch
// clips and the menu idle. Built once and shared by every copy.
namespace rl {
class EnemyController;
}

namespace rl::content::pursuer {

// Fills aniRun, aniJump, aniFall, aniStan, aniAttack and aniIdleStart of `enemy`.
void AssignPursuerClips(EnemyController& enemy);

}  // namespace rl::content::pursuer
