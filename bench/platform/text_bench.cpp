// Text layout cost per UI frame: 200 labels in the eleven languages, either changing every frame
// (scores, timers) or the same as the frame before (answered from the layout cache).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/text/text_engine.h"

namespace {

using rl::FontRole;
using rl::TextEngine;
using rl::TextLayout;
using rl::TextRequest;

const char* const kPhrases[TextEngine::kLanguageCount] = {
    "Tap to play",     "Нажмите, чтобы играть", "Touchez pour jouer", "Tippen zum Spielen",
    "Toca para jugar", "Toque para jogar",      "انقر للعب",          "タップしてプレイ",
    "탭하여 플레이",   "点击开始游戏",          "Chạm để chơi",
};

TextEngine& Engine() {
    static TextEngine engine;
    return engine;
}

// Label i of a frame: a phrase, a number that changes with the frame when `changing`, and now and
// then a colour tag or a second line, in a box that wraps the longer ones.
std::string Label(int i, int frame, bool changing) {
    std::string s = kPhrases[i % TextEngine::kLanguageCount];
    s += ' ';
    s += std::to_string(1000 * i + (changing ? frame : 0));
    if (i % 5 == 0) s = "<color=orange>" + s + "</color> coins";
    if (i % 7 == 0) s += "\nSCORE";
    return s;
}

void LayOutFrame(benchmark::State& state, bool changing) {
    TextEngine& engine = Engine();
    std::vector<std::string> labels(200);
    std::vector<TextLayout> outs(200);
    int frame = 0;
    size_t glyphs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 200; ++i) labels[static_cast<size_t>(i)] = Label(i, frame, changing);
        state.ResumeTiming();
        glyphs = 0;
        for (int i = 0; i < 200; ++i) {
            TextRequest r;
            r.text = labels[static_cast<size_t>(i)];
            r.fontSize = 20.0f + static_cast<float>(i % 3) * 4.0f;
            r.role = i % 2 ? FontRole::A : FontRole::B;
            r.language = i % TextEngine::kLanguageCount;
            r.rectSize = {160.0f, 60.0f};
            r.alignH = rl::TextAlignH::Center;
            r.alignV = rl::TextAlignV::Middle;
            engine.Layout(r, outs[static_cast<size_t>(i)]);
            glyphs += outs[static_cast<size_t>(i)].glyphs.size();
        }
        ++frame;
    }
    state.counters["glyphs/frame"] = static_cast<double>(glyphs);
}

void BM_Text200LabelsChangingEveryFrame(benchmark::State& state) {
    LayOutFrame(state, true);
}
void BM_Text200LabelsRepeated(benchmark::State& state) {
    LayOutFrame(state, false);
}

BENCHMARK(BM_Text200LabelsChangingEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Text200LabelsRepeated)->Unit(benchmark::kMicrosecond);

}  // namespace
