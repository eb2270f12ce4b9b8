/*
 * Ties a text key to the Text on the same object through an operation registered in Awake, which
 * leads back to Refresh.
 */
#include "localization/localized_text.h"

#include "localization/all_languages.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace rl {

void LocalizedText::RegisterOperations() {
    OperationRegistry::Register<LocalizedText>("UpdateLanguages", &LocalizedText::Refresh);
}

void LocalizedText::Awake() { RegisterOperations(); }

void LocalizedText::Refresh() {
    // Without a key the label keeps its present text.
    if (key.empty()) return;
    if (rl::Text* label = gameObject()->GetComponent<rl::Text>()) label->SetText(std::string(AllLanguages::Text(key)));
}

}  // namespace rl
