#include "frontend/dialog_texts.h"

#include <utility>

#include "frontend/main_page_texts.h"

namespace rl {
namespace {

constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
    {"playSaveMe", "SAVE ME!"},
    {"playSetting", "SETTINGS"},
    {"playGoHome", "HOME"},
    {"playStartIn", "START IN"},
    {"menuRate", "RATE US"},
    {"menuNoteRate", "<color=green>Rate</color> and review."},
    {"menuButtonRate", "RATE NOW"},
    {"otherNewHighScore", "NEW HIGH SCORE!"},
    {"otherTapContinue", "Tap to continue"},
    {"topLoading", "Loading"},
};

}  // namespace

std::string DialogTexts::Get(std::string_view key, int indexLanguage) {
    for (const auto& [k, text] : kEnglish)
        if (k == key) return std::string(text);
    return std::string(MainPageTexts::Get(key, indexLanguage));
}

}  // namespace rl
