/*
 * Gives code that defines kinds of asset its way to the running world's assets and to the reader
 * of YAML values. Loads by path go through orMissing, which turns a Fault into a log line and a
 * null result; the reads, calls and builds have no such catch here.
 */
#include "platform/assets/loading.h"

#include "platform/assets/internal/TreeBuilder.h"
#include "platform/assets/internal/reporting.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

ValueReader readerAt(Ref<SceneObject> context)
{
    // The reader gets the object and the top of its tree, or two nulls without a context.
    return ValueReader({context, context ? context->transform()->root()->object() : nullptr});
}

template <class Load> auto orMissing(Load load) -> decltype(load())
{
    // Only a Fault is caught; other exceptions pass to the caller.
    try {
        return load();
    } catch (const Fault& cause) {
        Log::fault(cause.what());
        return nullptr;
    }
}

}

Ref<Asset> Assets::load(const ClassInfo& wanted, std::string_view path)
{
    return orMissing([&] { return runtime().assets.load(wanted, std::string(path)); });
}

Ref<SceneObject> Assets::loadTemplate(std::string_view path)
{
    return orMissing([&] { return runtime().assets.loadTemplate(std::string(path)); });
}

Ref<Asset> Assets::adopt(std::unique_ptr<Asset> asset)
{
    return runtime().assets.adopt(std::move(asset));
}

void Assets::readValue(const YamlNode& node, const Type& type, void* destination, Ref<SceneObject> context)
{
    readerAt(context).read(node, type, destination);
}

void Assets::readFields(const YamlNode& mapping, Object& destination, Ref<SceneObject> context)
{
    for (const YamlNode& entry : mapping.entries())
        readerAt(context).readField(entry, destination.classInfo(), &destination);
}

void Assets::call(const YamlNode& target, const YamlNode* argument, Ref<SceneObject> context)
{
    readerAt(context).readListener(target, target.text(), argument, {}).notify({});
}

Ref<SceneObject> Assets::build(std::string_view yaml)
{
    // Parsed before construction starts, so a parse that throws has created no object.
    const YamlNode document = YamlNode::parse(yaml, "text");

    Hierarchy::Construction construction(Hierarchy::Construction::Product::sceneObjects);
    const Ref<SceneObject> root = createObject("Object");
    TreeBuilder(root, "templates").build(document);
    construction.finish();
    return root;
}

}
