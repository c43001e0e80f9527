#pragma once
#include "platform/rendering/internal/gl/GlContext.h"
#include "platform/rendering/internal/gl/ShaderSource.h"

namespace Torvane {

enum class VertexKind { mesh, skinned, geometry };
enum class ShaderPass { color, colorWithWideShadows, shadow };

/// Where the engine binds its own textures. A material's follow them.
enum TextureUnit { scratchUnit, shadowMapUnit, bonePaletteUnit, backgroundUnit, firstMaterialUnit };

/// One compiled variant of a shader.
class ShaderProgram {
public:
    struct Uniform {
        const ShaderSource::Property* property = nullptr;
        GLint location = -1;
        int textureUnit = 0;
    };

    static constexpr GLuint viewBlockBinding = 0;

    /// Compiles on first use. False, with one error logged, when the source does not compile.
    bool use(const ShaderSource& source, VertexKind vertices, ShaderPass pass, const std::string& shaderName);

    /// The material properties that this variant reads.
    const std::vector<Uniform>& uniforms() const { return uniforms_; }
    void setReceivesShadows(bool receives) const { glUniform1f(receivesShadowsLocation_, receives); }
    void setBackPass(int pass) const { glUniform1f(backPassLocation_, float(pass)); }

private:
    /// The driver's complaints; empty when all went well.
    std::string build(const std::string& code);
    void findUniforms(const ShaderSource& source);

    GlObject program_{GlObject::Kind::program};
    bool broken_ = false;
    std::vector<Uniform> uniforms_;
    GLint receivesShadowsLocation_ = -1;
    GLint backPassLocation_ = -1;
};

/// A shader's source with all its variants.
struct ShaderVariants {
    /// Null when the variant does not compile.
    const ShaderProgram* use(VertexKind vertices, ShaderPass pass);

    std::string name;
    ShaderSource source;
    ShaderProgram programs[3][3];  ///< By kind of vertex, then by pass.
};

}
