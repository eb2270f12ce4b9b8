#pragma once
// Keeps a fixed label in the current language: when the language changes (LanguageSwitch) the Text
// on the same object is given `key`'s text again. For labels no screen relabels itself; labels whose
// text changes while shown (counters, the tutorial) are left to their screens.
#include <string>

#include "platform/core/component.h"

namespace rl {

class LocalizedText : public Behaviour<LocalizedText> {
public:
    std::string key;

    // Sets the label to the key's text in the current language (the "UpdateLanguages" operation).
    void Refresh();
    static void RegisterOperations();

    void Awake() override;
    // Labels built before the saved language was read (the loading screen's) catch up here.
    void Start() override { Refresh(); }
};

}  // namespace rl
