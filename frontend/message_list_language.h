#pragma once
// The language list: one row per supported language (its flag, and its name drawn in its own
// font); a row's button switches the game to that language, redraws the screens that are open
// and closes the list.
#include <cstdint>
#include <functional>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class MessageListLanguage : public Behaviour<MessageListLanguage> {
public:
    Handle<GameObject> settingBox;   // the settings dialog
    Handle<GameObject> pauseBox;     // the pause dialog
    Handle<GameObject> contentList;  // the row container; its child "Item" is the row template
    Handle<Text> textTitle;

    // Sets the text engine and the open screens to the current language; replaceable so the
    // language layer can take over the whole refresh.
    static inline std::function<void()> applyLanguage;

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

    void OnEnable() override;
    void Update() override;  // the back key closes the list
    void RemapRefs(const RefRemapper& r) override { r(settingBox), r(pauseBox), r(contentList), r(textTitle); }

private:
    uint64_t openedFrame_ = ~uint64_t{0};
};

}  // namespace rl
