#pragma once
// How a surface is drawn: a shader kind, a blend mode and named float, colour and texture
// properties ("_Color", "_MainTex", "_Emission", the sky's "_Rotation" ...). Shared through
// MaterialPtr; Renderer::material() gives an object its own copy on first use.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/texture.h"

namespace rl {

class Material {
public:
    enum class Shader {
        Lit,       // flat-shaded by the sun and the ambient light, fogged
        Unlit,     // vertex colour × "_Color" × "_MainTex", fogged unless fog is off
        Sky,       // the backdrop gradient: "_TopColor", "_HorizonColor", "_BottomColor", "_SunColor", "_Rotation"
        Particle,  // camera-facing soft discs (or "_MainTex"), used by ParticleSystem
    };
    enum class Blend { Opaque, Alpha, Additive };

    static constexpr int kQueueOpaque = 2000;
    static constexpr int kQueueTransparent = 3000;

    explicit Material(std::string materialName = {}, Shader shaderKind = Shader::Lit);
    // A material with "_Color" set; an alpha below 1 makes it alpha-blended.
    static std::shared_ptr<Material> Create(std::string name, Shader shader = Shader::Lit,
                                            const glm::vec4& color = glm::vec4(1.0f));
    // A copy with the same properties (its name gets " (Instance)").
    std::shared_ptr<Material> Clone() const;

    std::string name;
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool fog = true;          // false: ignores the fog (backdrops far beyond the fog end)
    bool curved = true;       // false: not bent by the curved world
    int renderQueue = -1;     // < 0: from the blend mode (opaque 2000, blended 3000); lower draws first

    int queue() const { return renderQueue >= 0 ? renderQueue : (blend == Blend::Opaque ? kQueueOpaque : kQueueTransparent); }
    bool transparent() const { return queue() >= 2500 || blend != Blend::Opaque; }

    // Named properties; a missing name reads as the fallback. Setting never fails.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetColor(std::string_view name, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    void SetTexture(std::string_view name, TexturePtr texture);
    const TexturePtr& GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // The main colour "_Color" (white when unset).
    glm::vec4 color() const { return GetColor("_Color"); }
    void SetColor(const glm::vec4& value) { SetColor("_Color", value); }
    const TexturePtr& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }

    // Bumped by every property change (lets callers notice edits cheaply).
    uint64_t version() const { return version_; }

private:
    struct Property {
        std::string name;
        enum class Kind { Float, Color, Texture } kind;
        glm::vec4 value{0.0f};
        TexturePtr texture;
    };
    Property* Find(std::string_view name, Property::Kind kind);
    const Property* Find(std::string_view name, Property::Kind kind) const;

    std::vector<Property> properties_;
    uint64_t version_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace rl
