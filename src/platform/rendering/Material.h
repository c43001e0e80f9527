#pragma once
#include "platform/rendering/Shader.h"
#include "platform/rendering/Texture.h"

namespace Torvane {

class Renderer;
struct ShaderSource;

/// A shader with values for its properties. Values that the shader does not use are kept, so shaders can be swapped
/// and swapped back. A property that was never set reads as the shader's default.
class Material : public Asset, public std::enable_shared_from_this<Material> {
public:
    // Entries of the lists in asset files: `floats: [[_Glossiness, 0.8]]`.
    struct NamedFloat {
        std::string name;
        float value = 0;
    };
    struct NamedColor {
        std::string name;
        Color value;
    };
    struct NamedTexture {
        std::string name;
        Ref<Texture> value;
    };

    // Made at run time; `destroy` it when done.

    static Ref<Material> create(Ref<Shader> shader);
    Ref<Material> copy() const;

    /// "lit" unless another is set.
    Ref<Shader> shader() const;
    void setShader(Ref<Shader> shader) { shader_ = shader; }

    /// "_Color".
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// "_MainTex".
    Ref<Texture> mainTexture() const { return texture_; }
    void setMainTexture(Ref<Texture> texture) { texture_ = texture; }
    Vec2 textureScale() const { return textureScale_; }
    void setTextureScale(Vec2 scale) { textureScale_ = scale; }
    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 offset) { textureOffset_ = offset; }

    bool twoSided() const { return twoSided_; }
    void setTwoSided(bool twoSided) { twoSided_ = twoSided; }

    // Any property, by name or id

    /// Whether the shader uses it.
    bool hasProperty(PropertyId property) const;
    float getFloat(PropertyId property) const { return getVector(property).x; }
    void setFloat(PropertyId property, float value) { setVector(property, {value, 0, 0, 0}); }
    Color getColor(PropertyId property) const { return Color(getVector(property)); }
    void setColor(PropertyId property, Color value) { setVector(property, value.toVec4()); }
    Vec4 getVector(PropertyId property) const;
    void setVector(PropertyId property, Vec4 value);
    Ref<Texture> getTexture(PropertyId property) const;
    void setTexture(PropertyId property, Ref<Texture> texture);

    /// Takes the other's shader and all its values.
    void copyFrom(const Material& other);

    /// For the renderer.
    const ShaderSource& shaderSource() const;

    void afterLoad() override;

private:
    friend Reflection;
    friend Renderer;

    struct Setting {
        int id = 0;
        Vec4 vector;
        Ref<Texture> texture;
    };

    const Setting* findSetting(int id) const;
    Setting& setting(int id);

    STORED Ref<Shader> shader_;
    STORED Color color_ = Color::white;
    STORED Color emission_ = Color::black;  ///< "_EmissionColor".
    STORED Ref<Texture> texture_;
    STORED Vec2 textureScale_{1, 1};
    STORED Vec2 textureOffset_;
    STORED bool twoSided_ = false;

    // As read from an asset file; they end up in `settings_`.
    STORED List<NamedFloat> floats_;
    STORED List<NamedColor> colors_;
    STORED List<NamedTexture> textures_;

    std::vector<Setting> settings_;
    Ref<Renderer> owner_;  ///< The renderer whose own instance this is.
};

}
