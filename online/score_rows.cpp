/*
 * Turns a table answer into ranked rows; Fields also serves the single-record check of the mission
 * and challenge reads.
 */
#include "online/score_rows.h"

#include "core/text_fields.h"

namespace rl {

bool ScoreRows::IsNoData(std::string_view answer) { return answer.empty() || answer == "null"; }

std::vector<std::string_view> ScoreRows::Fields(std::string_view line) { return SplitFields(line, ';'); }

std::vector<ScoreRows::Row> ScoreRows::Parse(std::string_view answer, bool* complete) {
    std::vector<Row> rows;
    if (complete) *complete = true;
    if (IsNoData(answer)) return rows;
    size_t start = 0;
    // A final LF yields one last empty line, which is skipped. index counts blank lines too:
    // "A;x;5", a blank line and "B;y;3" give ranks 1 and 3.
    for (int index = 0; start <= answer.size(); ++index) {
        size_t end = answer.find('\n', start);
        if (end == std::string_view::npos) end = answer.size();
        const std::string_view line = answer.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() < 3) {
            if (complete) *complete = false;
            break;
        }
        // The fields are views into answer, so each row takes copies; fields past the third are
        // dropped.
        rows.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), index + 1});
    }
    return rows;
}

}  // namespace rl
