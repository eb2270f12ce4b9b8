#pragma once
// The `--demo ui` showcase: a stretch of track under the curved world with fog, a turning sky,
// particles, a blob shadow and a render-to-texture thumbnail, with the UI widgets and one line per
// language on top. The 3D part lives in showcase_scene.cpp; the UI and the text lines are built by
// BuildShowcaseUi (showcase_ui.cpp) and BuildShowcaseText (showcase_text.cpp).
#include "platform/render/texture.h"

namespace rl {
class GameObject;
}

namespace rl::content::demo {

inline constexpr const char* kShowcaseScene = "DemoUi";
inline constexpr const char* kTrackShowcaseScene = "DemoTrack";  // the 3D part alone (`--demo track`)

// Registers both showcase scenes with the world (load one with World::LoadScene).
void RegisterShowcase();
// Builds the showcase under a new root "Showcase" and returns the root; without UI, the widget
// and text builders are not called.
GameObject* BuildShowcase(bool withUi = true);

// Every UI widget, built under `canvasParent` ("Showcase/ShowcaseCanvas", on the UI layer).
void BuildShowcaseUi(GameObject* canvasParent);
// One line of text in each language in its own font, built under the same parent after the widgets.
void BuildShowcaseText(GameObject* canvasParent);

// What the showcase's thumbnail camera renders (a turning runner, 256 × 256), for an image widget;
// null before the showcase is built.
TexturePtr ShowcaseThumbnail();

}  // namespace rl::content::demo
