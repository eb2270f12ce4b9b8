#pragma once
// A label: UTF-8 text laid out by the TextEngine in the font list A (titles, buttons, labels) or B
// (longer texts) of a language, with size, colour, alignment, wrapping and line breaks, and
// <color=…>…</color> rich text. Glyphs are rasterised at the on-screen pixel size so text stays
// sharp on any screen. Add Outline, Shadow or Gradient on the same object for those effects.
// Unlike images, texts do not stop presses by default (raycastTarget false), so HUD labels never
// swallow swipes.
#include <string>

#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace rl {

class Text : public Behaviour<Text, Graphic> {
public:
    Text();

    FontRole font = FontRole::A;
    int language = -1;  // -1: the current UI language (SetCurrentLanguage)
    float fontSize = 24.0f;  // canvas units per em
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool richText = true;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    void SetAlignment(TextAlignH h, TextAlignV v) {
        alignH = h;
        alignV = v;
    }

    // Height of the text laid out `width` canvas units wide (layout groups, scroll content).
    float PreferredHeight(float width);
    // Width and height of the text on one line per paragraph (no wrapping).
    glm::vec2 PreferredSize();
    // Lines and missing glyphs of the last layout drawn.
    int lineCount() const { return layout_.lineCount; }
    int missingGlyphs() const { return layout_.missingGlyphs; }

    // The language texts use when their own `language` is -1 (0 English … 10 Vietnamese).
    static void SetCurrentLanguage(int language);
    static int currentLanguage();

    void PopulateMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) override;

private:
    TextRequest MakeRequest(glm::vec2 size, float pixelsPerUnit) const;
    bool LayoutMatches(const TextRequest& r) const;

    std::string text_;
    TextLayout layout_;
    // What layout_ was made from.
    std::string laidText_;
    TextRequest laidRequest_;
    bool laid_ = false;
};

}  // namespace rl
