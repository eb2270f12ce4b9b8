/*
 * Animates a loading label: CallStart, registered as an operation under that name, fetches the
 * localized text and starts a repeating timer whose ticks rewrite the label as that text plus
 * numDots dots.
 */
#include "frontend/text_loading.h"

#include "core/modules.h"
#include "frontend/dialog_texts.h"
#include "platform/animation/operation_registry.h"
#include "platform/ui/text.h"

namespace rl {
namespace {
constexpr float kFirstStep = 0.25f;
constexpr float kStep = 1.0f;
}  // namespace

void TextLoading::CallStart() {
    originText = DialogTexts::Get("topLoading", Modules::indexLanguage);
    // Drops the timer of an earlier call, so that calling CallStart again doesn't leave two timers
    // advancing numDots.
    CancelInvoke("UpdateText");
    numDots = 0;
    if (Text* t = textLoading.get()) t->SetText(originText);
    InvokeRepeating("UpdateText", kFirstStep, kStep, [this] { UpdateText(); });
}

void TextLoading::UpdateText() {
    numDots = numDots >= 3 ? 0 : numDots + 1;
    if (Text* t = textLoading.get()) t->SetText(originText + std::string(static_cast<size_t>(numDots), '.'));
}

void TextLoading::RegisterOperations() {
    OperationRegistry::Register<TextLoading>("CallStart", &TextLoading::CallStart);
}

}  // namespace rl
