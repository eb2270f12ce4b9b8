#pragma once
// A label: UTF-8 text laid out by the TextEngine in the font list A (titles, buttons, labels) or B
// (longer texts) of a language, with size, colour, alignment, wrapping and line breaks, and
// <color=…>…</color> rich text. Glyphs are rasterised at the on-screen pixel size so text stays
// sharp on any screen. Add Outline, Shadow or Gradient on the same object for those effects.
// Unlike images, texts do not stop presses by default (raycastTarget false), so HUD labels never
// swallow swipes.
#include <string>
#include <vector>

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
    // Best fit: a text that does not fit its rect at fontSize (a word broken inside, more lines than
    // the rect is tall, or with wrap off a line wider than the rect) is drawn at the largest whole
    // pixel size down to minFontSize that fits; fontSize itself is kept.
    bool bestFit = false;
    float minFontSize = 0.0f;  // canvas units; 0: half of fontSize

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
    // Where a caret can stand in the text on one line: one stop per character and one after the
    // last, x in canvas units from the text's start (shaped advances; TextEngine::CaretStops).
    void CaretStops(std::vector<CaretStop>& out);
    // Lines and missing glyphs of the last layout drawn.
    int lineCount() const { return layout_.lineCount; }
    int missingGlyphs() const { return layout_.missingGlyphs; }
    // The size the last layout was drawn at (canvas units; below fontSize when best fit shrank it).
    float drawnFontSize() const { return drawnFontSize_; }

    // The language texts use when their own `language` is -1 (0 English … 10 Vietnamese).
    static void SetCurrentLanguage(int language);
    static int currentLanguage();

    void PopulateMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) override;

private:
    TextRequest MakeRequest(glm::vec2 size, float pixelsPerUnit) const;
    bool LayoutMatches(const TextRequest& r) const;
    // The request shrunk until the text fits (best fit), `r` itself when it already does.
    TextRequest FitRequest(const TextRequest& r, float pixelsPerUnit) const;

    std::string text_;
    TextLayout layout_;
    // What layout_ was made from.
    std::string laidText_;
    TextRequest laidRequest_;
    bool laid_ = false;
    float laidMinSize_ = -1.0f;  // minFontSize of the best fit the layout was made with; -1 without
    float drawnFontSize_ = 0.0f;
};

}  // namespace rl
