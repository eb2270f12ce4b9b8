#pragma once
// Reading the score server's table answers: lines split at LF, empty lines skipped, each other line
// "name;avatar;score[;…]". A line with fewer than three fields ends the reading; the rows before it
// are kept. A row's rank is its line position + 1, so a blank line leaves a gap in the ranks.
#include <string>
#include <string_view>
#include <vector>

namespace rl {

class ScoreRows {
public:
    struct Row {
        std::string name;
        std::string avatar;  // an address, or "Null"
        std::string score;   // as sent (decimal digits from a sound server)
        int rank = 0;        // line index + 1
    };

    // "null" or the empty answer: the server has no data (for every reading request).
    static bool IsNoData(std::string_view answer);
    // The rows in answer order; `complete` (when given) is false when a bad line stopped the reading.
    static std::vector<Row> Parse(std::string_view answer, bool* complete = nullptr);
    // Splits at ';' keeping empty fields ("a;;b" is three fields, "" is one).
    static std::vector<std::string_view> Fields(std::string_view line);
};

}  // namespace rl
