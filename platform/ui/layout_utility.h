#pragma once
// Preferred sizes of UI elements for layout groups: a LayoutElement's setting, else a layout
// group's stacked total, else a Text's laid-out height, else the element's current height.
namespace rl {

class GameObject;

class LayoutUtility {
public:
    // The height `object` wants when it is `width` canvas units wide.
    static float PreferredHeight(const GameObject* object, float width);
    // Whether a layout group should skip it (inactive, or a LayoutElement asks to be ignored).
    static bool Ignored(const GameObject* object);
};

}  // namespace rl
