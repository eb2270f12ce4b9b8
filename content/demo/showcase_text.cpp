/*
 * Builds one translucent panel in the bottom-left corner of the canvas and stacks a line of text
 * per language in it from the top down. A line's index in the table sets its object name, its
 * language value, its alignment and its vertical slot. A null parent builds nothing.
 */
#include <array>
#include <string>

#include "content/demo/showcase.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl::content::demo {
namespace {

// Each language's own name and a short line in it, in the game's language order.
constexpr std::array<const char*, 11> kLines = {
    "English: Tap to play",
    "Русский: Нажми, чтобы играть",
    "Français : Touchez pour jouer",
    "Deutsche: Tippen zum Spielen",
    "Español: Toca para jugar",
    "Português: Toque para jogar",
    "عربى: انقر للعب واجمع 300 قطعة",
    "日本語：タップしてプレイ",
    "한국어: 탭하여 플레이",
    "中文：点击开始游戏",
    "Tiếng Việt: Chạm để chơi",
};

}  // namespace

void BuildShowcaseText(GameObject* canvasParent) {
    if (!canvasParent) return;
    constexpr float kWidth = 262.0f, kLine = 25.0f, kPad = 8.0f;
    // Eleven lines of 25 units plus 8 of padding above and below give 291.
    const float height = kLines.size() * kLine + 2 * kPad;
    Image* panel = UiBuilder::AddPanel("LanguageLines", canvasParent, {kWidth, height}, {0.08f, 0.1f, 0.2f, 0.72f}, 14);
    panel->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {8, 8}, {kWidth, height}, {0, 0});
    for (size_t i = 0; i < kLines.size(); ++i) {
        Text* t = UiBuilder::AddLabel("Line" + std::to_string(i), panel->gameObject(), kLines[i], 15,
                                      {kWidth - 2 * kPad, kLine}, glm::vec4(1.0f), FontRole::A);
        t->language = static_cast<int>(i);
        t->wrap = false;
        // Index 6 is tied to the order of kLines, so moving the Arabic entry means changing this
        // number too.
        t->alignH = i == 6 ? TextAlignH::Right : TextAlignH::Left;  // Arabic reads from the right
        t->gameObject()->AddComponent<Outline>();
        t->gameObject()->GetComponent<RectTransform>()->Place(
            {0, 1}, {kPad, -kPad - static_cast<float>(i) * kLine}, {kWidth - 2 * kPad, kLine}, {0, 1});
    }
}

}  // namespace rl::content::demo
