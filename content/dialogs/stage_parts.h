#pragma once
// Pieces of the 3D stages the full-screen pages stand their figures on.
#include <string>

#include <glm/glm.hpp>

namespace rl {
class Camera;
class GameObject;
}

namespace rl::content::dialogs {

// `rays` light rays fanning out from `center` in the x/y plane, facing a camera that looks along
// +z, every other wedge in `color` over the stage's background; unlit and never fogged.
GameObject* AddRayFan(GameObject* root, const std::string& name, glm::vec3 center, int rays, float radius,
                      glm::vec4 color);

// A full-screen page's own camera on `camObj`, drawn over the main one: a solid `sky` behind a
// straight (not curved) world; `fov` in degrees, 0 keeps the camera's own.
Camera* AddStageCamera(GameObject* camObj, glm::vec4 sky, float fov = 0.0f);

// A round podium at `root`'s origin for a figure to stand on; its collider gives the figure's blob
// shadow a floor.
GameObject* AddPodium(GameObject* root, float radius);

}  // namespace rl::content::dialogs
