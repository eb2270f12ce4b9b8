#pragma once
// Keeps a one-line label inside its box: whenever its text changes (a new language, a new count)
// the font shrinks from its own size just enough for the line to fit the label's width.
#include <string>

#include "platform/core/component.h"

namespace rl::content::ui {

class FitLabelWidth : public Behaviour<FitLabelWidth> {
public:
    float baseSize = 0.0f;  // the label's own size; taken from the label when 0

    void LateUpdate() override;

private:
    std::string fitted_;
    bool done_ = false;
};

}  // namespace rl::content::ui
