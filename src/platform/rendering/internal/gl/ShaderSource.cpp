#include "platform/rendering/internal/gl/ShaderSource.h"

#include "platform/rendering/Shader.h"

#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>

namespace Torvane {

namespace {

class ShaderReader {
public:
    ShaderReader(ShaderSource& shader, const ShaderSource::FileReader& readFile) : shader_(shader), readFile_(readFile)
    {}

    void include(const std::filesystem::path& path)
    {
        // Each file is taken once, which also ends circular includes. Normalizing makes
        // `a/../b.glsl` and `b.glsl` count as the same file.
        if (!included_.insert(path.lexically_normal()).second) return;

        std::istringstream lines(readFile_(path.lexically_normal()));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string directive;
            std::string subject;
            words >> directive >> std::quoted(subject);
            if (directive == "#include")
                include(path.parent_path() / subject);
            else if (directive != "#pragma")
                shader_.code += line + '\n';
            else if (!readProperty(subject, words) && !readSetting(subject, words))
                throw std::runtime_error("cannot understand \"" + line + '"');
        }
    }

private:
    bool readProperty(const std::string& kind, std::istream& words)
    {
        using Type = ShaderSource::Property::Type;
        // Returns before touching the stream, because `readSetting` goes on from the same place.
        if (kind != "float" && kind != "color" && kind != "vector" && kind != "texture") return false;

        ShaderSource::Property& property = shader_.properties.emplace_back();
        property.type = kind == "float" ? Type::number : kind == "texture" ? Type::texture : Type::vector;
        words >> property.name;
        // Numbers missing at the end of the line fail to extract and leave those axes as `Vec4`
        // set them.
        for (int axis = 0; axis < 4; ++axis) words >> property.defaultValue[axis];
        property.id = Shader::propertyId(property.name);

        const std::string glslType = kind == "float" ? kind : kind == "texture" ? "sampler2D" : "vec4";
        shader_.code += "uniform " + glslType + ' ' + property.name + ";\n";
        return true;
    }

    bool readSetting(const std::string& name, std::istream& words)
    {
        if (name == "queue") return bool(words >> shader_.queue);
        if (name == "backPasses") return bool(words >> shader_.backPasses);

        std::string value;
        words >> value;
        // A missing value leaves `blend ` with nothing after it, which matches no setting and so
        // ends in the reader's exception.
        return applySetting(name + ' ' + value);
    }

    bool applySetting(const std::string& setting)
    {
        // clang-format off
        if (setting == "blend alpha") makeTransparent(ShaderSource::Blend::alpha);
        else if (setting == "blend add") makeTransparent(ShaderSource::Blend::add);
        else if (setting == "blend keep") shader_.blend = ShaderSource::Blend::keep;
        else if (setting == "depth test") shader_.depth = ShaderSource::Depth::test;
        else if (setting == "depth off") shader_.depth = ShaderSource::Depth::off;
        else if (setting == "shadows own") shader_.shadows = ShaderSource::Shadows::own;
        else if (setting == "shadows off") shader_.shadows = ShaderSource::Shadows::off;
        else if (setting == "cull off") shader_.cullsBackFaces = false;
        else if (setting == "background on") shader_.readsBackground = true;
        else return false;
        // clang-format on
        return true;
    }

    // Overwrites depth, shadows and queue too, so a shader that wants others must set them after
    // its blend line: `queue 2500` placed before `blend alpha` ends up as 3000.
    void makeTransparent(ShaderSource::Blend blend)
    {
        shader_.blend = blend;
        shader_.depth = ShaderSource::Depth::test;
        shader_.shadows = ShaderSource::Shadows::off;
        shader_.queue = ShaderSource::transparentQueue;
    }

    ShaderSource& shader_;
    const ShaderSource::FileReader& readFile_;
    std::set<std::filesystem::path> included_;
};

}

ShaderSource ShaderSource::read(const std::string& path, const FileReader& readFile)
{
    ShaderSource shader;
    ShaderReader(shader, readFile).include(path);
    return shader;
}

const ShaderSource::Property* ShaderSource::findProperty(int id) const
{
    for (const Property& property : properties)
        if (property.id == id) return &property;
    // A pointer that was found stays valid only while `properties` is unchanged.
    return nullptr;
}

}
