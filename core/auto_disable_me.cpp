/*
 * Waits while the handle is empty or its image has no valid sprite.
 */
#include "core/auto_disable_me.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace rl {

void AutoDisableMe::FixedUpdate() {
    const Image* image = imageCheck.get();
    if (image && image->sprite.valid()) gameObject()->SetActive(false);
}

}  // namespace rl
