#pragma once
// A dark, soft-edged disc lying on the ground under another object: it follows the target's x/z,
// stays on the ground (a fixed height, or what the ground probe finds) and shrinks and fades as the
// target rises. Put it on the disc object itself (Create builds one), under an unscaled parent.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace rl {

class GameObject;

class BlobShadow : public Behaviour<BlobShadow> {
public:
    Handle<GameObject> target;  // whose feet it marks; without one it hides
    float groundY = 0.0f;       // ground height when no probe is set or it finds nothing
    float lift = 0.1f;          // above the ground, so the disc never fights with it
    float radius = 1.2f;        // at ground contact
    float fadeHeight = 12.0f;   // height above the ground where it is smallest and faintest
    float minScale = 0.55f;
    float minAlpha = 0.35f;     // opacity factor at fadeHeight
    float maxProbeDistance = 50.0f;
    unsigned groundMask = 0xffffffffu;  // layers the probe may hit
    bool probeGround = true;    // false: groundY is kept up to date by an owner that tests the ground itself

    // Finds the ground below `from` within `maxDistance` (a physics ray cast); false: nothing found.
    using GroundProbe = std::function<bool(const glm::vec3& from, float maxDistance, unsigned layerMask, float& groundY)>;
    static inline GroundProbe groundProbe;

    void LateUpdate() override;
    void RemapRefs(const RefRemapper& r) override { r(target); }

    // A "BlobShadow" object under `parent` (a disc with the shared shadow material) following `target`.
    static BlobShadow* Create(GameObject* parent, GameObject* target, float radius = 1.2f);
    // The unit disc (radius 0.5) and the material every blob shadow uses.
    static MeshPtr DiscMesh();
    static MaterialPtr ShadowMaterial();
};

}  // namespace rl
