#pragma once
#include "platform/core.h"

namespace Torvane {

struct ShaderVariants;

/// A way to draw surfaces: a file under assets/shaders/. docs/rendering.md lists them and their properties.
class Shader : public Asset {
public:
    explicit Shader(std::unique_ptr<ShaderVariants> variants);
    ~Shader() override;

    /// By file name, such as "outline", or by a long name such as "Sprites/Default". Missing when there is none.
    static Ref<Shader> find(std::string_view name);

    /// A number, never negative, that stands for a property's name and is quicker to use.
    static int propertyId(std::string_view name);

    /// For the renderer.
    ShaderVariants& variants() const { return *variants_; }

private:
    std::unique_ptr<ShaderVariants> variants_;
};

/// A shader property, given by name or by `Shader::propertyId`.
struct PropertyId {
    PropertyId(int id) : id(id) {}
    PropertyId(const char* name) : id(Shader::propertyId(name)) {}
    PropertyId(const std::string& name) : id(Shader::propertyId(name)) {}

    int id = 0;
};

}
