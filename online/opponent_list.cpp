/*
 * Remembers the row the player last posted and takes the player's own rows out of the opponent
 * lists in Modules. The posted name and avatar are kept in the form the table's answers use,
 * because DropOwnRows compares them directly with rows read from such answers.
 */
#include "online/opponent_list.h"

#include <algorithm>
#include <cstddef>

#include "core/modules.h"
#include "server/protocol.h"

namespace rl {
namespace {

// One row for the whole program; a new post replaces the one before.
std::optional<OpponentList::Row>& Posted() {
    static std::optional<OpponentList::Row> row;
    return row;
}

// A stored name or avatar the way the server's table answers show it.
std::string AnsweredName(std::string_view name) {
    std::string out;
    protocol::AppendAnsweredName(out, name);
    return out;
}

std::string AnsweredAvatar(std::string_view avatar) {
    std::string out;
    protocol::AppendAnsweredAvatar(out, avatar);
    return out;
}

}  // namespace

void OpponentList::RememberPost(std::string_view name, std::string_view avatar, int score) {
    Posted() = Row{AnsweredName(name), AnsweredAvatar(avatar), static_cast<float>(score)};
}

void OpponentList::ForgetPost() { Posted().reset(); }

const std::optional<OpponentList::Row>& OpponentList::PostedRow() { return Posted(); }

int OpponentList::DropOwnRows() {
    auto& names = Modules::fbNameEnemy;
    auto& scores = Modules::fbHighScore;
    auto& avatars = Modules::fbAvatarEnemy;
    const std::optional<Row>& posted = Posted();
    // Left empty when the player has no picture link, which switches the picture test off below.
    const std::string ownPicture =
        Modules::fbLinkAvatar == protocol::kNullValue ? std::string() : AnsweredAvatar(Modules::fbLinkAvatar);
    // Every list is filled together; an entry missing from one of them is nobody's.
    const size_t count = std::min({names.size(), scores.size(), avatars.size()});
    int dropped = 0;
    // Runs from the back, so an erase shifts only entries already checked.
    for (size_t i = count; i-- > 0;) {
        const bool picture = !ownPicture.empty() && avatars[i] == ownPicture;
        // All three must match, so another player with the same name and score but a different
        // avatar stays.
        const bool row = posted && scores[i] == posted->score && names[i] == posted->name && avatars[i] == posted->avatar;
        if (!picture && !row) continue;
        names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
        scores.erase(scores.begin() + static_cast<std::ptrdiff_t>(i));
        avatars.erase(avatars.begin() + static_cast<std::ptrdiff_t>(i));
        ++dropped;
    }
    return dropped;
}

}  // namespace rl
