#pragma once
// The rate dialog: the rate button opens the store page (once recorded in clickRate) and closes.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class MessageRate : public Behaviour<MessageRate> {
public:
    Handle<Text> textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonRateClick();
    void ButtonCloseClick();

    // Opens an address in the browser; replaceable (tests, platforms). The default starts the
    // desktop's opener without a shell, for http(s) addresses only, and does nothing headless.
    static inline std::function<void(const std::string& url)> openUrl;
    static void OpenUrl(const std::string& url);

    void RemapRefs(const RefRemapper& r) override { r(textTitle), r(textNote), r(textButton); }
    static void RegisterOperations();
};

}  // namespace rl
