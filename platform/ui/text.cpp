#include "platform/ui/text.h"

#include <algorithm>

#include "platform/text/text_engine.h"

namespace rl {
namespace {
int gLanguage = 0;
}

Text::Text() { raycastTarget = false; }

void Text::SetCurrentLanguage(int language) { gLanguage = std::clamp(language, 0, TextEngine::kLanguageCount - 1); }
int Text::currentLanguage() { return gLanguage; }

TextRequest Text::MakeRequest(glm::vec2 size, float ppu) const {
    TextRequest r;
    r.text = text_;
    r.fontSize = std::max(1.0f, fontSize * ppu);
    r.role = font;
    r.language = language >= 0 ? language : gLanguage;
    r.rectSize = glm::max(size * ppu, glm::vec2(0.0f));
    r.wrap = wrap;
    r.alignH = alignH;
    r.alignV = alignV;
    r.lineSpacing = lineSpacing;
    r.color = color;
    r.richText = richText;
    return r;
}

bool Text::LayoutMatches(const TextRequest& r) const {
    const TextRequest& l = laidRequest_;
    return laid_ && laidText_ == text_ && l.fontSize == r.fontSize && l.role == r.role && l.language == r.language &&
           l.rectSize == r.rectSize && l.wrap == r.wrap && l.alignH == r.alignH && l.alignV == r.alignV &&
           l.lineSpacing == r.lineSpacing && l.color == r.color && l.richText == r.richText &&
           laidMinSize_ == (bestFit ? minFontSize : -1.0f) && layout_.atlasGeneration == TextEngine::Get().atlas().generation();
}

namespace {
bool Fits(const TextRequest& r, const TextLayout& l) {
    constexpr float kSlack = 0.5f;  // pixels
    if (l.brokenWords > 0) return false;
    if (!r.wrap && r.rectSize.x > 0.0f && l.size.x > r.rectSize.x + kSlack) return false;
    // One line is never shrunk for height: boxes are often drawn just a line tall.
    return l.lineCount <= 1 || r.rectSize.y <= 0.0f || l.size.y <= r.rectSize.y + kSlack;
}
}  // namespace

TextRequest Text::FitRequest(const TextRequest& r, float ppu) const {
    static TextLayout probe;
    TextRequest m = r;
    m.measureOnly = true;
    TextEngine& engine = TextEngine::Get();
    engine.Layout(m, probe);
    if (Fits(m, probe)) return r;
    // The engine lays out at whole pixel sizes: the largest of them that fits, or the smallest allowed.
    const float minSize = minFontSize > 0.0f ? minFontSize : fontSize * 0.5f;
    int lo = std::max(1, static_cast<int>(std::lround(minSize * ppu)));
    int hi = static_cast<int>(std::lround(r.fontSize)) - 1;
    int best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        m.fontSize = static_cast<float>(mid);
        engine.Layout(m, probe);
        if (Fits(m, probe)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    TextRequest out = r;
    out.fontSize = std::min(r.fontSize, static_cast<float>(best));
    return out;
}

void Text::PopulateMesh(UiMesh& mesh, const UiRect& rect, float ppu) {
    if (text_.empty() || ppu <= 0.0f) return;
    const TextRequest req = MakeRequest(rect.size(), ppu);
    if (!LayoutMatches(req)) {
        const TextRequest drawn = bestFit ? FitRequest(req, ppu) : req;
        TextEngine::Get().Layout(drawn, layout_);
        laidText_ = text_;
        laidRequest_ = req;
        laidRequest_.text = {};
        laid_ = true;
        laidMinSize_ = bestFit ? minFontSize : -1.0f;
        drawnFontSize_ = drawn.fontSize / ppu;
    }
    // Glyph rectangles are pixels from the rect's top-left with y down; the mesh is in canvas
    // units from the pivot with y up.
    const float inv = 1.0f / ppu;
    const float top = rect.y + rect.height;
    bool onePage = true;
    for (const GlyphQuad& g : layout_.glyphs)
        if (g.texture) {
            if (mesh.texture && g.texture != mesh.texture) onePage = false;
            mesh.texture = g.texture;
        }
    for (const GlyphQuad& g : layout_.glyphs) {
        if (!g.texture) continue;
        if (!onePage) mesh.quadTextures.push_back(g.texture);
        const glm::vec2 lo(rect.x + g.rect.x * inv, top - g.rect.w * inv);
        const glm::vec2 hi(rect.x + g.rect.z * inv, top - g.rect.y * inv);
        mesh.AddRect(lo, hi, {g.uv.x, g.uv.y}, {g.uv.z, g.uv.w}, g.color);
    }
}

float Text::PreferredHeight(float width) {
    if (text_.empty()) return 0.0f;
    // Laid out at the reference scale: line heights scale with the font size, so this is close
    // enough for stacking and avoids depending on the screen.
    static TextLayout scratch;
    TextRequest r = MakeRequest({std::max(0.0f, width), 0.0f}, 1.0f);
    TextEngine::Get().Layout(r, scratch);
    return scratch.size.y;
}

glm::vec2 Text::PreferredSize() {
    if (text_.empty()) return glm::vec2(0.0f);
    static TextLayout scratch;
    TextRequest r = MakeRequest({0.0f, 0.0f}, 1.0f);
    r.wrap = false;
    TextEngine::Get().Layout(r, scratch);
    return scratch.size;
}

void Text::CaretStops(std::vector<CaretStop>& out) {
    // Measured at the reference scale like PreferredSize, so the two agree.
    TextRequest r = MakeRequest({0.0f, 0.0f}, 1.0f);
    r.wrap = false;
    TextEngine::Get().CaretStops(r, out);
}

}  // namespace rl
