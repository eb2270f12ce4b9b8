#pragma once
// A player's picture for the social service: the initials of a display name in white on a round
// badge of a colour picked from the player's id (transparent around it), as PNG bytes. Letters outside A-Z and 0-9 show as a dot.
#include <string>
#include <string_view>

namespace rl::server {

class InitialsAvatar {
public:
    // Up to two initials: the first letters of the first two words of `name`, upper case.
    static std::string Initials(std::string_view name);
    // PNG bytes, size x size pixels (clamped to 16..256), the same for the same id and name.
    static std::string Draw(std::string_view id, std::string_view name, int size = 128);
};

}  // namespace rl::server
