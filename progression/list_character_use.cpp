/*
 * Copies both template lists into Modules, replacing what was there; later changes to the lists
 * here need another HandOver.
 */
#include "progression/list_character_use.h"

namespace rl {

void ListCharacterUse::HandOver() const {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}

void ListCharacterUse::Start() { HandOver(); }

void ListCharacterUse::RemapRefs(const RefRemapper& r) { r(listHeroUse), r(listSkisUse); }

}  // namespace rl
