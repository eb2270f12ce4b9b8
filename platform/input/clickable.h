#pragma once
// A UI element that a scripted run can press and release by its object path.
#include <string>

namespace rl {

class Clickable {
public:
    virtual ~Clickable() = default;
    // Presses and releases the element; false (with a reason) when it cannot take a click now.
    virtual bool ScriptClick(std::string& reason) = 0;
};

}  // namespace rl
