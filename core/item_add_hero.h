#pragma once
// The fittings of an item model or hoverboard template that can be attached to a hero, one per
// hero body code (read by Modules::SetModelUseItem).
#include <string_view>
#include <vector>

#include "core/setup_item_body.h"
#include "platform/core/component.h"

namespace rl {

class ItemAddHero : public Behaviour<ItemAddHero> {
public:
    std::vector<SetupItemBody> setupItem;

    // The first fitting for codeBody, or null.
    const SetupItemBody* Find(std::string_view codeBody) const {
        for (const SetupItemBody& s : setupItem)
            if (s.codeBody == codeBody) return &s;
        return nullptr;
    }
};

}  // namespace rl
