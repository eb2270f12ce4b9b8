/*
 * Tints two optional materials by the race outcome; one that is unset is skipped.
 */
#include "online/color_bg_win_lose.h"

namespace rl {

void ColorBGWinLose::SetColor(bool winStatus) {
    if (matBackground) matBackground->SetColor(winStatus ? winBackground : loseBackground);
    if (matGlow) matGlow->SetColor(winStatus ? winGlow : loseGlow);
}

}  // namespace rl
