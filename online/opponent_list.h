#pragma once
// The player's own row among the opponents of a run (Modules::fbNameEnemy / fbHighScore /
// fbAvatarEnemy). A run races the others only. The opponent reads send the game's user id and the
// score server leaves that player's row out of its answer; a server that predates this lists the
// player's own posted row too, and this is what catches it then. Rows carry no user ids, so the
// row the server keeps for the game's user id is known by what the game last stored under it
// (name, avatar and score as the server answers them; a higher best the server kept from an
// earlier install is not caught this way); once logged in to the social network, the avatar is
// the player's picture address, which names the player's social user id, and identifies the
// player's rows by itself. (Friend opponents carry user ids and are matched by them where they
// are read: FacebookController.)
#include <optional>
#include <string>
#include <string_view>

namespace rl {

class OpponentList {
public:
    struct Row {
        std::string name, avatar;  // as the server answers them
        float score = 0.0f;
    };

    // A post the server stored ("Done") for the game's user id; the values as posted.
    static void RememberPost(std::string_view name, std::string_view avatar, int score);
    // Nothing is known to be stored (no user id to post with; tests).
    static void ForgetPost();
    // The row the server answers for the latest stored post, if there was one.
    static const std::optional<Row>& PostedRow();

    // Removes the player's own entries: those that read exactly like the stored post's row, and
    // those with the player's social picture address. Idempotent; how many went.
    static int DropOwnRows();
};

}  // namespace rl
