/*
 * Brings the built screens into the current language: Apply sets the text engine first, then walks
 * the object tree from each world root and invokes two named operations on every object it
 * reaches.
 */
#include "localization/language_switch.h"

#include "core/modules.h"
#include "frontend/message_list_language.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace rl {
namespace {

void RefreshTree(GameObject* g) {
    if (!g) return;
    OperationRegistry::Invoke(g, "ChangeAllLanguage");
    OperationRegistry::Invoke(g, "UpdateLanguages");
    // The object's own operations have run before its children are counted, so a child they add is
    // visited too.
    for (size_t i = 0; i < g->childCount(); ++i) RefreshTree(g->child(i));
}

}  // namespace

void LanguageSwitch::Apply() {
    Text::SetCurrentLanguage(Modules::indexLanguage);
    World& world = World::Get();
    for (size_t i = 0; i < world.rootCount(); ++i) RefreshTree(world.root(i));
}

void LanguageSwitch::Install() { MessageListLanguage::applyLanguage = &LanguageSwitch::Apply; }

}  // namespace rl
