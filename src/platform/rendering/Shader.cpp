/*
 * Finds and loads shaders by name, and numbers the names of their properties. `find` looks in its
 * cache, then checks that the file exists, then loads by short name, which the registered loader
 * turns back into a file through the same `fileOf`.
 */
#include "platform/rendering/Shader.h"

#include "platform/assets/loading.h"
#include "platform/rendering/internal/gl/ShaderProgram.h"

namespace Torvane {

namespace {

std::string fileOf(std::string_view name)
{
    if (name == "Sprites/Default") name = "sprite";
    if (name == "Legacy Shaders/Transparent/Diffuse") name = "transparent";
    return name.ends_with(".glsl") ? std::string(name) : fmt::format("shaders/{}.glsl", name);
}

std::unique_ptr<Asset> loadShader(const std::string& name)
{
    auto variants = std::make_unique<ShaderVariants>();
    variants->name = name;
    variants->source = ShaderSource::read(fileOf(name), Assets::readFile);
    return std::make_unique<Shader>(std::move(variants));
}

const AssetLoader loader(classOf<Shader>, AssetLoader::Lifetime::program, loadShader);

}

Shader::Shader(std::unique_ptr<ShaderVariants> variants) : variants_(std::move(variants)) {}

Shader::~Shader() = default;

Ref<Shader> Shader::find(std::string_view name)
{
    // Remembered, as looking for the file is slow and materials are made in play.
    static std::map<std::string, Ref<Shader>, std::less<>> found;
    // An entry whose shader is gone tests false and is loaded again.
    if (const auto known = found.find(name); known != found.end() && known->second) return known->second;

    const std::string file = fileOf(name);
    if (Assets::locate(file).empty()) return nullptr;

    // Loaded by the short name that asset files use, so that both get the same shader.
    const size_t start = file.find('/') + 1;
    // For "shaders/outline.glsl" the start is 8 and the dot is at 15, which leaves "outline".
    return found[std::string(name)] = Assets::load<Shader>(file.substr(start, file.rfind('.') - start));
}

int Shader::propertyId(std::string_view name)
{
    static std::map<std::string, int, std::less<>> ids;
    const auto known = ids.find(name);
    // The size is taken before the insertion, so the first name gets 0 and the second 1; a known
    // name keeps its number.
    return known != ids.end() ? known->second : ids.emplace(name, int(ids.size())).first->second;
}

}
