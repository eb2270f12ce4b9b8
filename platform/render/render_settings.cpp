/*
 * Supplies the scene-wide look: builds the default gradient sky material and puts the static
 * settings back to their starting values.
 */
#include "platform/render/render_settings.h"

namespace rl {

MaterialPtr RenderSettings::CreateDefaultSky() {
    auto sky = std::make_shared<Material>("Sky", Material::Shader::Sky);
    sky->SetColor("_TopColor", {0.30f, 0.56f, 0.92f, 1.0f});
    sky->SetColor("_HorizonColor", {1.00f, 0.78f, 0.58f, 1.0f});
    sky->SetColor("_BottomColor", {0.93f, 0.70f, 0.60f, 1.0f});
    sky->SetColor("_SunColor", {1.00f, 0.93f, 0.70f, 1.0f});
    sky->SetColor("_CloudColor", {1.00f, 0.95f, 0.92f, 1.0f});
    sky->SetFloat("_Rotation", 0.0f);
    return sky;
}

// The values repeat the initialisers in the header, so a changed default has to be changed in both
// places.
void RenderSettings::Reset() {
    fog = true;
    fogColor = {0.98f, 0.80f, 0.66f, 1.0f};
    fogStartDistance = 70.0f;
    fogEndDistance = 130.0f;
    sunDirection = {-0.45f, 0.80f, -0.40f};
    sunColor = {0.55f, 0.52f, 0.48f};
    ambientLight = {0.58f, 0.58f, 0.64f};
    skybox.reset();
}

}  // namespace rl
