#pragma once
// Upper case for names and labels in any of the game's scripts: UTF-8 in, UTF-8 out. Latin (with the
// accents of French, German, Spanish, Portuguese and Vietnamese) and Cyrillic letters are raised;
// scripts without case (Arabic, CJK, Hangul) and malformed bytes pass through unchanged.
#include <string>
#include <string_view>

namespace rl {

class TextCase {
public:
    static std::string Upper(std::string_view text);
};

}  // namespace rl
