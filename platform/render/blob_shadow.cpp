/*
 * Draws a fake shadow as a flat disc, with one lazily built mesh and one material shared among the
 * instances. Create sets up the disc object, and LateUpdate then turns the target's height above
 * the ground into a factor from 0 to 1 that drives both size and opacity. A disc keeps the shared
 * material until it first fades; from then on it recolours its renderer's own material.
 */
#include "platform/render/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace rl {

MeshPtr BlobShadow::DiscMesh() {
    static MeshPtr disc = [] {
        // Two rings: a solid core and a fading rim give the soft edge without a texture.
        MeshBuilder b;
        const glm::vec4 core(1.0f, 1.0f, 1.0f, 1.0f), mid(1.0f, 1.0f, 1.0f, 0.7f), rim(1.0f, 1.0f, 1.0f, 0.0f);
        b.AddDisc(glm::vec3(0.0f), 0.3f, 20, core, mid);
        constexpr int kSegments = 20;
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = 6.2831853f * i / kSegments, a1 = 6.2831853f * (i + 1) / kSegments;
            const glm::vec3 i0(0.3f * std::cos(a0), 0, -0.3f * std::sin(a0)), i1(0.3f * std::cos(a1), 0, -0.3f * std::sin(a1));
            const glm::vec3 o0(0.5f * std::cos(a0), 0, -0.5f * std::sin(a0)), o1(0.5f * std::cos(a1), 0, -0.5f * std::sin(a1));
            b.AddFace(i0, o0, o1, i1, mid);
        }
        MeshPtr m = b.Build("BlobShadowDisc");
        // AddFace gives a whole quad one colour, so the outer ring is made transparent afterwards;
        // 0.45 separates radius 0.3 from 0.5.
        for (MeshVertex& v : m->vertices)
            if (glm::length(glm::vec2(v.position.x, v.position.z)) > 0.45f) v.color.a = 0.0f;
        m->MarkDirty();
        return m;
    }();
    return disc;
}

MaterialPtr BlobShadow::ShadowMaterial() {
    static MaterialPtr mat = [] {
        auto m = Material::Create("BlobShadow", Material::Shader::Unlit, glm::vec4(0.05f, 0.04f, 0.10f, 0.55f));
        m->blend = Material::Blend::Alpha;
        m->renderQueue = 2900;  // over the ground, under other blended things
        return m;
    }();
    return mat;
}

BlobShadow* BlobShadow::Create(GameObject* parent, GameObject* followed, float discRadius) {
    GameObject* go = MeshRenderer::CreateObject("BlobShadow", parent, DiscMesh(), ShadowMaterial());
    auto* s = go->AddComponent<BlobShadow>();
    s->target = followed;
    s->radius = discRadius;
    return s;
}

void BlobShadow::LateUpdate() {
    GameObject* t = target.get();
    auto* r = gameObject()->GetComponent<MeshRenderer>();
    if (!t || !t->activeInHierarchy()) {
        if (r) r->SetEnabled(false);
        return;
    }
    const glm::vec3 p = t->transform().position();
    float ground = groundY;
    if (probeGround && groundProbe) {
        float hit = 0.0f;
        // Starts half a unit above the target's position, so a target level with the ground or
        // slightly below it can still find it.
        if (groundProbe(p + glm::vec3(0.0f, 0.5f, 0.0f), maxProbeDistance, groundMask, hit)) ground = hit;
    }
    // With fadeHeight 12 and the target 6 up, k is 0.5; the other defaults then give s = 2.4 *
    // 0.775 = 1.86 and an opacity factor of 0.675. A fadeHeight of 0 or less turns the effect off.
    const float k = fadeHeight > 0.0f ? std::clamp((p.y - ground) / fadeHeight, 0.0f, 1.0f) : 0.0f;
    // Doubled because the disc mesh has radius 0.5.
    const float s = 2.0f * radius * (1.0f + (minScale - 1.0f) * k);
    transform().SetPosition({p.x, ground + lift, p.z});
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().localScale = glm::vec3(s, 1.0f, s);
    if (r) {
        r->SetEnabled(true);
        const float alpha = 1.0f + (minAlpha - 1.0f) * k;
        // Once the renderer has its own material this runs at full opacity too, or a landed target
        // would keep the faded colour.
        if (alpha < 0.999f || r->sharedMaterial() != ShadowMaterial()) {
            Material* own = r->material();
            glm::vec4 c = ShadowMaterial()->color();
            c.a *= alpha;
            if (own && own->color() != c) own->SetColor(c);
        }
    }
}

}  // namespace rl
