/*
 * Turns the active renderers a camera can see into draw batches over flat instance arrays. Build
 * gathers items with their depth, culls meshes by bounding sphere, sorts so that compatible items
 * become neighbours, merges those neighbours into batches, and finally orders opaque batches by
 * distance. Items index into models_ or systems_, while batches hold ranges of the instance
 * arrays. Both keep raw pointers, so meshes and materials must stay alive while the queue is in
 * use.
 */
#include "platform/render/render_queue.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/curved_world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace rl {

// The static keeps a reference for the whole run, so the raw pointers stored in items and batches
// stay valid.
const MaterialPtr& RenderQueue::DefaultParticleMaterial() {
    static MaterialPtr m = std::make_shared<Material>("Default-Particle", Material::Shader::Particle);
    return m;
}

void RenderQueue::Build(const Camera& camera, float aspect) {
    items_.clear();
    models_.clear();
    systems_.clear();
    batches_.clear();
    meshInstances_.clear();
    particleInstances_.clear();
    culled_ = 0;
    view_ = camera.viewMatrix();
    projection_ = camera.projectionMatrix(aspect);

    // Frustum planes (inward normals) from the combined matrix.
    const glm::mat4 m = glm::transpose(projection_ * view_);
    // After the transpose m[i] is a row of the matrix, so m[3] + m[0] expresses the clip test x >=
    // -w and m[3] - m[0] expresses x <= w; y and z follow the same pattern.
    glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the normal's length makes the plane test yield distances in world units,
    // comparable with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    const bool bend = camera.curved && CurvedWorld::enabled;

    for (Renderer* r : Renderer::All()) {
        if (!r->isActiveAndEnabled()) continue;
        const GameObject* go = r->gameObject();
        // The layer is masked to 0..31 to keep the shift within a 32-bit range.
        if (!((camera.cullingMask >> (go->layer() & 31)) & 1u)) continue;
        if (r->kind() == Renderer::Kind::Mesh) {
            const Mesh* mesh = static_cast<MeshRenderer*>(r)->mesh();
            const Material* mat = r->sharedMaterial().get();
            if (!mesh || !mat || mesh->indices.empty()) continue;
            const glm::mat4 model = go->transform().localToWorldMatrix();
            const glm::vec3 center(model * glm::vec4(mesh->boundsCenter(), 1.0f));
            // The largest axis scale keeps the sphere around a stretched mesh: scale (1, 3, 1)
            // triples the radius.
            const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                          glm::length(glm::vec3(model[2]))});
            float radius = mesh->boundsRadius() * scale;
            // The view looks along its negative z, so the sign flip makes depth grow with distance
            // ahead of the camera.
            const float depth = -(view_ * glm::vec4(center, 1.0f)).z;
            if (bend && mat->curved) {
                // The bend moves far geometry sideways; widen the test so nothing bent into view is lost.
                const glm::vec2 off = CurvedWorld::Offset(depth + radius);
                radius += std::fabs(off.x) + std::fabs(off.y);
            }
            bool inside = true;
            // A mesh is dropped only when its sphere lies wholly behind one plane. Near frustum
            // corners this can keep an invisible mesh, but it never drops one whose sphere reaches
            // inside.
            for (const glm::vec4& p : planes)
                if (glm::dot(glm::vec3(p), center) + p.w < -radius) {
                    inside = false;
                    break;
                }
            if (!inside) {
                ++culled_;
                continue;
            }
            // The index is taken before the matrix is pushed, so it names the slot filled on the
            // next line.
            items_.push_back({mat->queue(), mat->transparent(), mat, mesh, depth, static_cast<uint32_t>(models_.size())});
            models_.push_back(model);
        } else {
            const auto* ps = static_cast<const ParticleSystem*>(r);
            if (ps->particleCount() == 0) continue;
            // Unlike a mesh, a system without a material is still drawn, using the default one.
            const Material* mat = r->sharedMaterial() ? r->sharedMaterial().get() : DefaultParticleMaterial().get();
            const glm::vec3 at = go->transform().position();
            // Systems are not culled, and the whole system sorts by its object's position, not by
            // single particles.
            const float depth = -(view_ * glm::vec4(at, 1.0f)).z;
            items_.push_back({mat->queue(), true, mat, nullptr, depth, static_cast<uint32_t>(systems_.size())});
            systems_.push_back(ps);
        }
    }

    // Opaque items group by material and mesh so equal ones can merge; blended items must stay in
    // depth order, whatever that costs in batches. std::sort is not stable, hence the index as
    // tie-breaker.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.blended != b.blended) return !a.blended;
        if (a.blended) {
            if (a.depth != b.depth) return a.depth > b.depth;  // back to front
            return a.index < b.index;
        }
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.depth < b.depth;  // front to back inside a batch
    });

    for (const Item& it : items_) {
        DrawBatch* last = batches_.empty() ? nullptr : &batches_.back();
        // Only direct neighbours merge, so blending order survives. Particle items have a null
        // mesh, so adjacent systems with the same material share a batch.
        const bool merge = last && last->mesh == it.mesh && last->material == it.material;
        if (it.mesh) {
            // The first item of an opaque batch is its closest one, so its depth serves as the
            // batch's nearest distance.
            if (!merge)
                batches_.push_back({it.mesh, it.material, static_cast<uint32_t>(meshInstances_.size()), 0, it.depth});
            meshInstances_.push_back(models_[it.index]);
        } else {
            if (!merge)
                batches_.push_back({nullptr, it.material, static_cast<uint32_t>(particleInstances_.size()), 0, it.depth});
            const ParticleSystem& ps = *systems_[it.index];
            AppendParticles(ps, ps.simulationToWorld());
        }
        DrawBatch& b = batches_.back();
        // Recounted after each item because a merge extends the last batch; a system may add many
        // instances at once.
        b.instanceCount = static_cast<uint32_t>((it.mesh ? meshInstances_.size() : particleInstances_.size()) -
                                                b.firstInstance);
    }

    // Within each queue, opaque batches nearest first; blended ones keep their back-to-front order.
    for (size_t i = 0; i < batches_.size();) {
        size_t j = i;
        const int queue = batches_[i].material->queue();
        // Finds a run of opaque mesh batches in one queue. Particle batches end the run even if
        // their material is not transparent, since they were sorted as blended.
        while (j < batches_.size() && batches_[j].mesh && !batches_[j].material->transparent() &&
               batches_[j].material->queue() == queue)
            ++j;
        if (j > i + 1)
            std::sort(batches_.begin() + static_cast<std::ptrdiff_t>(i), batches_.begin() + static_cast<std::ptrdiff_t>(j),
                      [](const DrawBatch& a, const DrawBatch& b) {
                          // Only the batch records move; firstInstance still points each one at
                          // its untouched range of instances.
                          if (a.nearest != b.nearest) return a.nearest < b.nearest;
                          return a.firstInstance < b.firstInstance;
                      });
        // An empty run means batch i is blended, so it is stepped over to keep the loop advancing.
        i = j > i ? j : i + 1;
    }
}

void RenderQueue::AppendParticles(const ParticleSystem& ps, const glm::mat4& toWorld) {
    const bool local = ps.simulationSpace == ParticleSystem::Space::Local;
    // A particle has a single size, so uneven object scale is averaged: (1, 2, 3) gives 2.
    // World-space particles ignore the object's scale.
    const float scale = local ? (glm::length(glm::vec3(toWorld[0])) + glm::length(glm::vec3(toWorld[1])) +
                                 glm::length(glm::vec3(toWorld[2]))) / 3.0f
                              : 1.0f;
    for (const ParticleSystem::Particle& p : ps.particles()) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const glm::vec3 w = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        // Blends from the start size to endSize times it over the lifetime: size 2 with endSize 0
        // is 1 at half-life. Alpha below fades the same way.
        const float size = p.size * (1.0f + (ps.endSize - 1.0f) * t) * scale;
        glm::vec4 c = p.color;
        c.a *= 1.0f + (ps.endAlpha - 1.0f) * t;
        particleInstances_.push_back({glm::vec4(w, size), c});
    }
}

}  // namespace rl
