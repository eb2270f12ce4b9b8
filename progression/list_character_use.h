#pragma once
// The two catalogues of the hero page: the hero templates and the hoverboard templates, in display
// order. Its object is kept across scenes; when it starts (and whenever HandOver is called, so a
// builder can use the lists at once) it hands both to Modules::listHeroUse and listSkisUse.
#include "core/modules.h"
#include "platform/core/component.h"

namespace rl {

class ListCharacterUse : public Behaviour<ListCharacterUse> {
public:
    Modules::HandleList listHeroUse;  // templates carrying HeroController
    Modules::HandleList listSkisUse;  // templates carrying SkisController

    void HandOver() const;

    void Start() override;
    void RemapRefs(const RefRemapper& r) override;
};

}  // namespace rl
