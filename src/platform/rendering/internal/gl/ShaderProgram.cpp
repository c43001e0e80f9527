/*
 * Builds shader variants on demand and makes them current. `ShaderVariants::use` picks a program
 * by vertex kind and pass; that program compiles and links on its first request, looks up its
 * uniforms, and later is merely bound. A failed build is remembered, so later requests return at
 * once and log nothing more.
 */
#include "platform/rendering/internal/gl/ShaderProgram.h"

#include "platform/core.h"

namespace Torvane {

namespace {

// GLSL ES wants `#version` before everything else, so this must stay the first piece handed to
// `glShaderSource`.
constexpr const char* preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

std::string definesFor(VertexKind vertices, ShaderPass pass)
{
    std::string defines;
    if (vertices == VertexKind::skinned) defines += "#define SKINNED\n";
    if (vertices == VertexKind::geometry) defines += "#define GEOMETRY\n";
    if (pass == ShaderPass::colorWithWideShadows) defines += "#define WIDE_SHADOW_FILTER\n";
    if (pass == ShaderPass::shadow) defines += "#define SHADOW_PASS\n";
    return defines;
}

/// Gives the compiler's complaints, if it fails.
std::string attachStage(GLuint program, GLenum stage, const std::string& code)
{
    // Centroid sampling keeps multisampled edges from reading colours beyond their triangle.
    const char* stageDefines = stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING centroid out\n"
                                                         : "#define FRAGMENT\n#define VARYING centroid in\n";
    const char* pieces[] = {preamble, stageDefines, code.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    char log[2048] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // Attached even after a failure; the log alone tells the caller to stop.
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

}

bool ShaderProgram::use(const ShaderSource& source, VertexKind vertices, ShaderPass pass, const std::string& shaderName)
{
    if (broken_) return false;
    if (program_.exists()) {
        glUseProgram(program_.name());
        return true;
    }

    const std::string complaints = build(definesFor(vertices, pass) + source.code);
    broken_ = !complaints.empty();
    if (broken_) {
        Log::error("The shader " + shaderName + " does not compile: " + complaints);
        return false;
    }
    // `findUniforms` calls `glUniform1i`, which writes to the current program, so the program must
    // be bound first.
    glUseProgram(program_.name());
    findUniforms(source);
    return true;
}

std::string ShaderProgram::build(const std::string& code)
{
    const GLuint program = program_.name();
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER})
        if (std::string complaints = attachStage(program, stage, code); !complaints.empty()) return complaints;

    GLint linked = GL_FALSE;
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return {};

    char log[2048] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    return std::string("linking failed. ") + log;
}

void ShaderProgram::findUniforms(const ShaderSource& source)
{
    const GLuint program = program_.name();
    if (const GLuint block = glGetUniformBlockIndex(program, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, viewBlockBinding);
    // A variant without one of these samplers gives location -1, which `glUniform1i` silently
    // ignores.
    glUniform1i(glGetUniformLocation(program, "shadowMap"), shadowMapUnit);
    glUniform1i(glGetUniformLocation(program, "bonePalette"), bonePaletteUnit);
    glUniform1i(glGetUniformLocation(program, "background"), backgroundUnit);
    receivesShadowsLocation_ = glGetUniformLocation(program, "receivesShadows");
    backPassLocation_ = glGetUniformLocation(program, "backPass");

    uniforms_.clear();
    int nextUnit = firstMaterialUnit;
    for (const ShaderSource::Property& property : source.properties) {
        const GLint location = glGetUniformLocation(program, property.name.c_str());
        // A property that the linked program does not use has no location; it is left out and
        // takes up no texture unit.
        if (location < 0) continue;

        // Keeps a pointer into `source.properties`, so the source must outlive this program and
        // its property list must not change.
        uniforms_.push_back({&property, location, nextUnit});
        // Only textures advance the unit. With `firstMaterialUnit` at 4, a texture, a colour and
        // another texture leave the textures on units 4 and 5.
        if (property.type == ShaderSource::Property::Type::texture) glUniform1i(location, nextUnit++);
    }
}

const ShaderProgram* ShaderVariants::use(VertexKind vertices, ShaderPass pass)
{
    ShaderProgram& program = programs[int(vertices)][int(pass)];
    return program.use(source, vertices, pass, name) ? &program : nullptr;
}

}
