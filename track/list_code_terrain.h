#pragma once
// One track scene: piece codes in running order.
#include <string>
#include <utility>
#include <vector>

namespace rl {

class ListCodeTerrain {
public:
    ListCodeTerrain() = default;
    // Keeps the given list itself (moved in, never copied element by element).
    explicit ListCodeTerrain(std::vector<std::string> listTerrain) : listTerrain(std::move(listTerrain)) {}

    std::vector<std::string> listTerrain;
};

}  // namespace rl
