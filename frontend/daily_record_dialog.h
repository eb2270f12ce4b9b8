#pragma once
// What the missions and the challenge dialogs share: they ask the score server for today's record,
// offer it ("Apply") and let the player drop the one in use ("Cancel"). The first record fetched
// after start-up is taken without a click; a record finished today is not offered again until a
// start-up on a later day. The button's state is read back from its text; while there is no
// record to take it is greyed (the close button and the back key still close the dialog).
// A request that brings no record (no server, no answer, no record today) is made again when the
// dialog opens, and every retryTime seconds meanwhile, until one does or a record is in use; never
// while one is still on its way.
// A dialog sits on its root, which is hidden most of the time, so its requests run on the nearest
// active object above it (the canvas) and report back through a handle.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {

class DailyRecordDialog : public Component {
public:
    Handle<GameObject> messageBox;     // the dialog root (animator triggers "TriOpen" / "TriClose")
    Handle<GameObject> parentContent;  // the group that shows a record
    Handle<Image> imageButApplyCancel;
    Handle<Button> butApplyCancel;     // the same button: greyed while there is nothing to apply
    glm::vec4 colorApply{0.2f, 0.78f, 0.36f, 1.0f};
    glm::vec4 colorCancel{0.92f, 0.24f, 0.26f, 1.0f};
    float requestTime = 0.1f;
    float maxTime = 10.0f;
    float retryTime = 15.0f;  // seconds between asks while the latest brought no record
    Handle<Text> textTitle, textInfo, textNote, textNoContent, textApplyCancel;

    // Prepares the dialog (called each time the main page returns to the menu): the record in use,
    // or a request for today's one.
    void StartShowMessage(bool updateLanguages);
    // The five texts and their fonts in the current language.
    void UpdateLanguage();
    // Drops the record in use and asks again, accepts the one offered, or closes when there is none.
    void ButtonApplyCancelClick();
    void ButtonCloseClick();
    // The look without a record: "No …" and the button in its accept state, greyed.
    void HandleFailLoad();

    // Whether a request is on its way.
    bool RequestInFlight() const { return requestId_ != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override;
    // Registers "StartShowMessage" (without the language update) and "UpdateLanguages" for every
    // such dialog; repeatable.
    static void RegisterOperations();

    // Whether `text` is the drop word in one of the eleven languages.
    static bool IsCancelText(std::string_view text);
    // Where a dialog's request runs: the dialog itself while shown, else the nearest active object
    // above it; null when there is none.
    static Component* RequestHost(Component* dialog);

protected:
    // The shared state a dialog keeps its record in, and its texts.
    struct Record {
        std::string* inUse;     // saved; "" = none
        std::string* offered;   // last fetched
        std::string* finished;  // last completed, saved
        bool* newDay;           // the game started on a new calendar day
        bool* autoAccept;       // take a fetched record without a click
        void (*save)();         // saves inUse
        void (*reset)();        // the run's counters from inUse
        const char *titleKey, *infoKey, *noteKey, *noneKey;
    };
    using RecordFn = std::function<void(std::optional<std::string> record)>;

    virtual const Record& record() const = 0;
    // The request for today's record (the shape checked: no data reads as nullopt).
    virtual Routine Fetch(RecordFn onRecord) = 0;
    // Shows a record's content.
    virtual void SetValueContent(std::string_view dataString) = 0;

    // Takes the offered record into use (saved) with the button in its drop state.
    void TakeOffered();
    // Starts the request for today's record (an earlier one still under way is dropped).
    void Request();

private:
    void TakeAnswer(const std::optional<std::string>& answer);
    void SetButton(const char* key, glm::vec4 color);
    void DropRequest();
    void RetryRecord();
    static Routine Track(Handle<DailyRecordDialog> self, unsigned serial, Routine fetch);

    Handle<Component> requestHost_;
    RoutineId requestId_ = 0;
    unsigned requestSerial_ = 0;  // answers of a dropped request are ignored
    bool missing_ = false;        // the latest request has brought no record (yet)
};

}  // namespace rl
