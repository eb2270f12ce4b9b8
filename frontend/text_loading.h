#pragma once
// An animated "Loading" label: the text, then one, two, three dots and none again, once a second.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class TextLoading : public Behaviour<TextLoading> {
public:
    Handle<Text> textLoading;
    std::string originText = "Loading";
    int numDots = 0;

    void CallStart();
    void RemapRefs(const RefRemapper& r) override { r(textLoading); }
    static void RegisterOperations();

private:
    void UpdateText();
};

}  // namespace rl
