#pragma once
// The missions dialog: asks the score server for today's mission, offers it ("Apply") and lets the
// player drop the one in use ("Cancel"). The first record fetched after start-up is taken without
// a click; a record finished today is not offered again until a start-up on a later day.
// It sits on the dialog root, which is hidden most of the time, so its requests run on the nearest
// active object above it (the canvas) and report back through a handle.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {

class MissionsController : public Behaviour<MissionsController> {
public:
    Handle<GameObject> messageBox;     // the dialog root (animator triggers "TriOpen" / "TriClose")
    Handle<GameObject> parentContent;  // the group that shows a mission
    Handle<Image> iconRequire, iconResult;
    Handle<Text> numRequire, numResult;  // "x" + count, "x" + reward amount
    Handle<Image> imageButApplyCancel;
    glm::vec4 colorApply{0.2f, 0.78f, 0.36f, 1.0f};
    glm::vec4 colorCancel{0.92f, 0.24f, 0.26f, 1.0f};
    float requestTime = 0.1f;
    float maxTime = 10.0f;
    Handle<Text> textTitle, textInfo, textNote, textNoContent, textApplyCancel;

    // Prepares the dialog (called each time the main page returns to the menu): the mission in use,
    // or a request for today's one.
    void StartShowMessage(bool updateLanguages);
    // The five texts and their fonts in the current language.
    void UpdateLanguage();
    // Drops the mission in use and asks again, accepts the one offered, or closes when there is none.
    void ButtonApplyCancelClick();
    void ButtonCloseClick();
    // Takes the offered record into use (saved) with the button in its drop state.
    void GetNewMissions();
    // The look without a mission: "No missions" and the button in its accept state.
    void HandleFailLoad();
    // Shows a record's item icon and count and its reward icon and amount.
    void SetValueContent(std::string_view dataString);
    // Starts the request for today's mission (an earlier one still under way is dropped).
    void GetValueMissions();

    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override;
    // Registers "StartShowMessage" (without the language update) and "UpdateLanguages"; repeatable.
    static void RegisterOperations();

    // Whether `text` is the drop word in one of the eleven languages (how both dialogs read back
    // their button's state).
    static bool IsCancelText(std::string_view text);
    // Where a dialog's request runs: the dialog itself while shown, else the nearest active object
    // above it; null when there is none.
    static Component* RequestHost(Component* dialog);

private:
    void TakeAnswer(const std::optional<std::string>& answer);
    void SetButton(const char* key, glm::vec4 color);
    void DropRequest();

    Handle<Component> requestHost_;
    RoutineId requestId_ = 0;
    unsigned requestSerial_ = 0;  // answers of a dropped request are ignored
};

}  // namespace rl
