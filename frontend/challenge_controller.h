#pragma once
// The challenge dialog: asks the score server for today's word, offers it ("Apply") and lets the
// player drop the one in use ("Cancel"); it behaves like the missions dialog (MissionsController),
// with five-field records and the word instead of icons.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {

class ChallengeController : public Behaviour<ChallengeController> {
public:
    Handle<GameObject> messageBox;     // the dialog root (animator triggers "TriOpen" / "TriClose")
    Handle<GameObject> parentContent;  // the group that shows a challenge
    Handle<Text> textValueText;        // the word
    Handle<Image> imageButApplyCancel;
    glm::vec4 colorApply{0.2f, 0.78f, 0.36f, 1.0f};
    glm::vec4 colorCancel{0.92f, 0.24f, 0.26f, 1.0f};
    float requestTime = 0.1f;
    float maxTime = 10.0f;
    Handle<Text> textTitle, textInfo, textNote, textNoContent, textApplyCancel;

    // Prepares the dialog (called each time the main page returns to the menu): the challenge in
    // use, or a request for today's one.
    void StartShowMessage(bool updateLanguages);
    // The five texts and their fonts in the current language.
    void UpdateLanguage();
    // Drops the challenge in use and asks again, accepts the one offered, or closes when there is none.
    void ButtonApplyCancelClick();
    void ButtonCloseClick();
    // Takes the offered record into use (saved) with the button in its drop state.
    void GetNewChallenge();
    // The look without a challenge: "No challenge" and the button in its accept state.
    void HandleFailLoad();
    // Shows a record's word.
    void SetValueContent(std::string_view dataString);
    // Starts the request for today's challenge (an earlier one still under way is dropped).
    void GetValueChallenge();

    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override;
    // Registers "StartShowMessage" (without the language update) and "UpdateLanguages"; repeatable.
    static void RegisterOperations();

private:
    void TakeAnswer(const std::optional<std::string>& answer);
    void SetButton(const char* key, glm::vec4 color);
    void DropRequest();

    Handle<Component> requestHost_;
    RoutineId requestId_ = 0;
    unsigned requestSerial_ = 0;  // answers of a dropped request are ignored
};

}  // namespace rl
