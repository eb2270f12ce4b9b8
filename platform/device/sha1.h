#pragma once
// SHA-1 digests, for deriving stable identifiers (not for anything that must resist an attacker).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rl {

class Sha1 {
public:
    static std::array<uint8_t, 20> Digest(std::string_view data);
    // The digest as 40 lower-case hex digits.
    static std::string Hex(std::string_view data);
};

}  // namespace rl
