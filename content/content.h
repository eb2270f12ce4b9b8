#pragma once
// The game's data built in code: scenes, templates, models, clips, sounds, pictures.
#include <string>

namespace rl::content {

// Registers every scene builder with the world.
void RegisterScenes();
// The scene the program starts in.
std::string FirstScene();

}  // namespace rl::content
