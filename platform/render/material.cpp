/*
 * Stores a material's properties in a small list searched by name and kind. Setters overwrite the
 * match or append a new entry, and bump the version either way; getters return the fallback, or an
 * empty texture, when nothing matches.
 */
#include "platform/render/material.h"

namespace rl {

Material::Material(std::string materialName, Shader shaderKind) : name(std::move(materialName)), shader(shaderKind) {
    // Set before Create looks at the alpha, so a particle material with alpha 0.5 stays additive
    // there.
    if (shader == Shader::Particle) blend = Blend::Additive;
}

std::shared_ptr<Material> Material::Create(std::string name, Shader shader, const glm::vec4& color) {
    auto m = std::make_shared<Material>(std::move(name), shader);
    m->SetColor(color);
    if (color.a < 1.0f && m->blend == Blend::Opaque) m->blend = Blend::Alpha;
    return m;
}

std::shared_ptr<Material> Material::Clone() const {
    // Property values are copied, but texture entries still point to the same textures.
    auto m = std::make_shared<Material>(*this);
    m->name += " (Instance)";
    m->version_ = 1;
    return m;
}

// The kind is part of the key: a float and a colour of the same name are two separate entries.
Material::Property* Material::Find(std::string_view n, Property::Kind kind) {
    for (Property& p : properties_)
        if (p.kind == kind && p.name == n) return &p;
    return nullptr;
}

const Material::Property* Material::Find(std::string_view n, Property::Kind kind) const {
    for (const Property& p : properties_)
        if (p.kind == kind && p.name == n) return &p;
    return nullptr;
}

void Material::SetFloat(std::string_view n, float value) {
    // Counts even when the new value equals the old one.
    ++version_;
    if (Property* p = Find(n, Property::Kind::Float)) {
        p->value.x = value;
        return;
    }
    properties_.push_back({std::string(n), Property::Kind::Float, glm::vec4(value, 0, 0, 0), nullptr});
}

float Material::GetFloat(std::string_view n, float fallback) const {
    const Property* p = Find(n, Property::Kind::Float);
    return p ? p->value.x : fallback;
}

void Material::SetColor(std::string_view n, const glm::vec4& value) {
    ++version_;
    if (Property* p = Find(n, Property::Kind::Color)) {
        p->value = value;
        return;
    }
    properties_.push_back({std::string(n), Property::Kind::Color, value, nullptr});
}

glm::vec4 Material::GetColor(std::string_view n, const glm::vec4& fallback) const {
    const Property* p = Find(n, Property::Kind::Color);
    return p ? p->value : fallback;
}

void Material::SetTexture(std::string_view n, TexturePtr texture) {
    ++version_;
    if (Property* p = Find(n, Property::Kind::Texture)) {
        p->texture = std::move(texture);
        return;
    }
    properties_.push_back({std::string(n), Property::Kind::Texture, glm::vec4(0.0f), std::move(texture)});
}

const TexturePtr& Material::GetTexture(std::string_view n) const {
    // Gives a missing name something to refer to. A found texture is returned by reference into
    // the list, which a setter that appends may move, so copy the pointer to keep it.
    static const TexturePtr kNone;
    const Property* p = Find(n, Property::Kind::Texture);
    return p ? p->texture : kNone;
}

bool Material::HasProperty(std::string_view n) const {
    for (const Property& p : properties_)
        if (p.name == n) return true;
    return false;
}

}  // namespace rl
