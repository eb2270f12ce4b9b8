#pragma once
// A UI element that a scripted run can press and release by its object path.
#include <string>

namespace rl {

class Clickable {
public:
    virtual ~Clickable() = default;
    // Presses and releases the element; false (with a reason) when it cannot take a click now.
    virtual bool ScriptClick(std::string& reason) = 0;

protected:
    // Why an element in this state cannot take a click (null: it can).
    static const char* Refusal(bool activeInHierarchy, bool enabled, bool interactable) {
        if (!activeInHierarchy) return "is not active";
        if (!enabled) return "is disabled";
        if (!interactable) return "is not interactable";
        return nullptr;
    }
};

}  // namespace rl
