#pragma once
#include "platform/math/Vec4.h"

#include <functional>
#include <string>
#include <vector>

namespace Torvane {

/// A shader file with its includes resolved and its `#pragma` lines understood (see docs/rendering.md).
struct ShaderSource {
    enum class Blend { off, alpha, add, keep };
    enum class Depth { write, test, off };
    enum class Shadows { plain, own, off };

    struct Property {
        enum class Type { number, vector, texture };

        std::string name;
        int id = 0;
        Type type = Type::number;
        Vec4 defaultValue;
    };

    static constexpr int opaqueQueue = 2000;
    static constexpr int transparentQueue = 3000;

    using FileReader = std::function<std::string(const std::string& path)>;
    /// Throws std::runtime_error for a line that it does not understand.
    static ShaderSource read(const std::string& path, const FileReader& readFile);

    const Property* findProperty(int id) const;

    std::string code;
    std::vector<Property> properties;
    Blend blend = Blend::off;
    Depth depth = Depth::write;
    Shadows shadows = Shadows::plain;
    bool cullsBackFaces = true;
    bool readsBackground = false;
    int queue = opaqueQueue;
    int backPasses = 0;
};

}
