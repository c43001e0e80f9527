/*
 * Keeps property values in two places: fields for the four common properties and a list of
 * settings for the rest. The accessors by id choose between them, so a named setter and its id
 * reach the same value. Loading feeds the lists of an asset file through those same setters, and
 * vectors that were never set fall back on the shader's declared default.
 */
#include "platform/rendering/Material.h"

#include "platform/rendering/internal/gl/ShaderProgram.h"

namespace Torvane {

namespace {

// The properties that have fields of their own.
const int colorId = Shader::propertyId("_Color");
const int emissionId = Shader::propertyId("_EmissionColor");
const int mainTextureId = Shader::propertyId("_MainTex");
const int tilingId = Shader::propertyId("_MainTex_ST");

}

Ref<Material> Material::create(Ref<Shader> shader)
{
    const Ref<Material> material = Assets::create<Material>();
    material->setShader(shader);
    return material;
}

Ref<Material> Material::copy() const
{
    const Ref<Material> material = Assets::create<Material>();
    material->copyFrom(*this);
    return material;
}

Ref<Shader> Material::shader() const
{
    static Ref<Shader> lit;
    if (shader_) return shader_;
    if (!lit) lit = Shader::find("lit");
    return lit;
}

bool Material::hasProperty(PropertyId property) const
{
    return shaderSource().findProperty(property.id) != nullptr;
}

Vec4 Material::getVector(PropertyId property) const
{
    if (property.id == colorId) return color_.toVec4();
    if (property.id == emissionId) return emission_.toVec4();
    // Scale and offset share one vector: scale (2, 2) and offset (0.5, 0) read as (2, 2, 0.5, 0).
    if (property.id == tilingId) return {textureScale_.x, textureScale_.y, textureOffset_.x, textureOffset_.y};
    if (const Setting* own = findSetting(property.id)) return own->vector;

    const ShaderSource::Property* declared = shaderSource().findProperty(property.id);
    // A property that is neither set nor declared reads as zero rather than failing.
    return declared ? declared->defaultValue : Vec4::zero;
}

void Material::setVector(PropertyId property, Vec4 value)
{
    if (property.id == colorId) {
        color_ = Color(value);
    } else if (property.id == emissionId) {
        emission_ = Color(value);
    } else if (property.id == tilingId) {
        textureScale_ = value.xy();
        textureOffset_ = {value.z, value.w};
    } else {
        setting(property.id).vector = value;
    }
}

Ref<Texture> Material::getTexture(PropertyId property) const
{
    if (property.id == mainTextureId) return texture_;

    const Setting* own = findSetting(property.id);
    return own ? own->texture : nullptr;
}

void Material::setTexture(PropertyId property, Ref<Texture> texture)
{
    (property.id == mainTextureId ? texture_ : setting(property.id).texture) = texture;
}

// Leaves owner_ alone, so a copy does not pass for the other renderer's own instance. The lists
// read from a file are not copied either, as afterLoad has already turned them into the values
// that are.
void Material::copyFrom(const Material& other)
{
    setName(other.name());
    shader_ = other.shader_;
    color_ = other.color_;
    emission_ = other.emission_;
    texture_ = other.texture_;
    textureScale_ = other.textureScale_;
    textureOffset_ = other.textureOffset_;
    twoSided_ = other.twoSided_;
    settings_ = other.settings_;
}

const ShaderSource& Material::shaderSource() const
{
    // Goes through shader(), so a material without a shader of its own answers from "lit".
    return shader()->variants().source;
}

void Material::afterLoad()
{
    for (const NamedFloat& entry : floats_) setFloat(entry.name, entry.value);
    for (const NamedColor& entry : colors_) setColor(entry.name, entry.value);
    for (const NamedTexture& entry : textures_) setTexture(entry.name, entry.value);
}

const Material::Setting* Material::findSetting(int id) const
{
    const auto found = std::ranges::find(settings_, id, &Setting::id);
    return found == settings_.end() ? nullptr : &*found;
}

// Adds an empty setting when the id is new. The reference holds only until the next one is added,
// since growth may move the vector's elements.
Material::Setting& Material::setting(int id)
{
    const auto found = std::ranges::find(settings_, id, &Setting::id);
    return found == settings_.end() ? settings_.emplace_back(Setting{id}) : *found;
}

}
