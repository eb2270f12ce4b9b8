#pragma once
// The picture shown with a social share: a PNG from the data folder when one is there,
// otherwise drawn here (a three-lane track running into a sunset, with a coin).
#include <string>

namespace rl::server {

class SharePicture {
public:
    // PNG bytes of the drawn picture, size x size pixels.
    static std::string Draw(int size = 256);
    // The bytes of `path` when it can be read, otherwise Draw().
    static std::string Load(const std::string& path);
};

}  // namespace rl::server
