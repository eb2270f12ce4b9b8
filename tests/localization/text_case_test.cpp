// Upper case of player names and labels in the game's scripts.
#include <gtest/gtest.h>

#include "localization/text_case.h"

namespace rl {
namespace {

TEST(TextCase, RaisesLatinVietnameseAndCyrillicAndLeavesTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Nilo", "NILO"},
        {"José Müller-Çelik", "JOSÉ MÜLLER-ÇELIK"},
        {"Không tên", "KHÔNG TÊN"},
        {"đường ưu ơi ỳ", "ĐƯỜNG ƯU ƠI Ỳ"},
        {"Без имени ёж", "БЕЗ ИМЕНИ ЁЖ"},
        {"łódź ÿ", "ŁÓDŹ Ÿ"},
        {"بدون اسم", "بدون اسم"},
        {"名前なし 이름", "名前なし 이름"},
        {"a\xff" "b\xc3", "A\xff" "B\xc3"},  // stray bytes stay as they are
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextCase::Upper(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace rl
