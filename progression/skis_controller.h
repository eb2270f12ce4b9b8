#pragma once
// Marks a hoverboard template of the catalogue: its code, price and profile. No behaviour of its
// own; the main page and the hero page find boards by idSkis.
#include <string>

#include "platform/core/component.h"
#include "platform/render/texture.h"

namespace rl {

class SkisController : public Behaviour<SkisController> {
public:
    std::string idSkis = "001";  // hoverboard code
    float costSkis = 10000.0f;   // price in coins
    int noteSkis = 0;            // index of the board's description in heroInfoHoverboard
    TexturePtr iconSale;         // offer badge, or none
};

}  // namespace rl
