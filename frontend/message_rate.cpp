/*
 * Runs the rate dialog and opens web addresses for it and for the settings dialog's privacy
 * policy. OpenUrl tries its exits in order: a replacement opener, the address check, the headless
 * log, and last a spawned xdg-open.
 */
#include "frontend/message_rate.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "platform/animation/operation_registry.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/debug/log.h"
#include "platform/ui/text.h"

extern char** environ;

namespace rl {
namespace {

// The prefix match is case-sensitive. Spaces, control characters and DEL are refused, while bytes
// from 0x80 up pass because the cast makes them unsigned.
bool IsWebAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
    return true;
}

}  // namespace

void MessageRate::OpenUrl(const std::string& url) {
    // A replacement receives the address as given, before the check and the headless test below.
    if (openUrl) {
        openUrl(url);
        return;
    }
    if (!IsWebAddress(url)) {
        Log::Warning("store page address is not a web address; not opened");
        return;
    }
    if (Application::isHeadless()) {
        Log::Info("store page: " + url);
        return;
    }
    // The address goes to the opener as one argument, never through a shell; the child is not
    // waited for (ignoring SIGCHLD reaps it).
    std::signal(SIGCHLD, SIG_IGN);
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    // A nonzero result means the opener could not be started; what it does after starting is not
    // reported here.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) Log::Warning("could not open the store page");
}

void MessageRate::StartShowMessage() {
    DialogHelpers::SetText(textTitle.get(), "menuRate");
    DialogHelpers::SetText(textNote.get(), "menuNoteRate");
    if (Text* note = textNote.get()) note->font = FontRole::B;
    DialogHelpers::SetText(textButton.get(), "menuButtonRate");
}

void MessageRate::ButtonRateClick() {
    OpenUrl(Modules::linkChange + Modules::linkStoreGame);
    // Recorded whatever came of the opening, since OpenUrl returns no result.
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    ButtonCloseClick();
}

void MessageRate::ButtonCloseClick() {
    DialogHelpers::Trigger(gameObject(), "TriClose");
    DialogHelpers::PlayButtonSound();
}

void MessageRate::RegisterOperations() {
    OperationRegistry::Register<MessageRate>("StartShowMessage", &MessageRate::StartShowMessage);
}

}  // namespace rl
