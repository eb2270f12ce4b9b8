#include "content/demo/showcase.h"

namespace rl::content::demo {

// One line per language for the showcase.
void BuildShowcaseText(GameObject* canvasParent) { (void)canvasParent; }

}  // namespace rl::content::demo
