#include "platform/assets/internal/TreeBuilder.h"

#include "platform/assets/internal/reporting.h"
#include "platform/assets/loading.h"
#include "platform/base/Strings.h"
#include "platform/scene/internal/Runtime.h"
#include "platform/scene/lifetime.h"

namespace Torvane {
namespace {

constexpr std::string_view templateFolder = "templates";

std::span<const YamlNode> entriesOf(const YamlNode& description, std::string_view key)
{
    const YamlNode* section = description.find(key);
    return section ? section->entries() : std::span<const YamlNode>();
}

std::span<const YamlNode> itemsOf(const YamlNode& description, std::string_view key)
{
    const YamlNode* section = description.find(key);
    return section ? section->items() : std::span<const YamlNode>();
}

}

void (*Assets::expandModel)(SceneObject& root, const std::string& assetPath) = nullptr;

void TreeBuilder::build(const YamlNode& document)
{
    reportedAt(document, [&] { applyDocument(document, *root_, {}, {includeFolder_}); });
    inheritLayers(*root_);
    link();
    bake(root_);
}

void TreeBuilder::applyDocument(const YamlNode& document, SceneObject& object, Parameters given, Context context)
{
    Parameters own;
    for (const YamlNode& declared : entriesOf(document, "parameters")) {
        const auto value = given.extract(declared.key());
        own[declared.key()] = value ? value.mapped() : &declared;
    }

    // Whatever this file does not declare is meant for the one that it extends.
    if (!given.empty() && !document.find("extends")) {
        std::vector<std::string> known;
        for (const auto& [name, value] : own) known.push_back(name);
        given.begin()->second->failUnknown("parameter", given.begin()->first, known);
    }

    context.parameters = &own;
    apply(filledIn(document, own), object, context, std::move(given));
}

const YamlNode& TreeBuilder::filledIn(const YamlNode& document, const Parameters& parameters)
{
    return document.usesParameters() ? filledInDocuments_.emplace_back(document.withParameters(parameters)) : document;
}

void TreeBuilder::apply(const YamlNode& description, SceneObject& object, const Context& context, Parameters passedOn)
{
    reportedAt(description, [&] {
        description.allowOnly({"name", "tag", "layer", "active", "position", "rotation", "scale", "abstract",
                               "parameters", "extends", "with", "model", "components", "children", "include", "bake"});
    });

    extend(description, object, std::move(passedOn));
    for (const YamlNode& setting : description.entries())
        reportedAt(setting, [&] { applySetting(setting, object, context.mayName); });
    for (const YamlNode& component : entriesOf(description, "components"))
        reportedAt(component, [&] { applyComponent(component, object); });
    for (const YamlNode& child : entriesOf(description, "children"))
        reportedAt(child, [&] { applyChild(child, object, context); });
    for (const YamlNode& call : itemsOf(description, "bake")) bakeCalls_[object.handle().id()].push_back(&call);
    for (const YamlNode& pattern : itemsOf(description, "include"))
        reportedAt(pattern, [&] { include(pattern, object, context); });
}

template <class Work> void TreeBuilder::withFile(const YamlNode& mention, const std::string& path, Work work)
{
    if (std::ranges::find(openFiles_, path) != openFiles_.end())
        mention.fail(fmt::format("{} is built from itself, by way of {}", path, openFiles_.back()));

    openFiles_.push_back(path);
    reportedAt(mention, [&] { work(YamlNode::load(path)); });
    openFiles_.pop_back();
}

void TreeBuilder::extend(const YamlNode& description, SceneObject& object, Parameters given)
{
    const YamlNode* base = description.find("extends");
    if (!base && description.find("with")) description.require("with").fail("'with' needs an 'extends'");
    if (!base) return;

    for (const YamlNode& value : entriesOf(description, "with")) given.emplace(value.key(), &value);
    withFile(*base, fmt::format("{}/{}.yaml", templateFolder, base->text()), [&](const YamlNode& document) {
        applyDocument(document, object, given, {.includeFolder = templateFolder, .mayName = false});
    });
}

void TreeBuilder::include(const YamlNode& pattern, SceneObject& object, const Context& context)
{
    for (const std::string& path : Assets::expandInclude(context.includeFolder, pattern))
        withFile(pattern, path,
                 [&](const YamlNode& fragment) { apply(filledIn(fragment, *context.parameters), object, context); });
}

void TreeBuilder::applySetting(const YamlNode& setting, SceneObject& object, bool mayName)
{
    const std::string& key = setting.key();
    if (key == "name" && mayName) {
        object.setName(setting.text());
    } else if (key == "tag") {
        object.setTag(ValueReader::readTag(setting));
    } else if (key == "layer") {
        object.setLayer(ValueReader::readLayer(setting));
        withOwnLayer_.insert(object.handle().id());
    } else if (key == "active") {
        object.setActive(setting.toBool());
    } else if (key == "position") {
        object.transform()->setLocalPosition(Assets::read<Vec3>(setting));
    } else if (key == "rotation") {
        object.transform()->setLocalRotation(Assets::read<Quat>(setting));
    } else if (key == "scale") {
        object.transform()->setLocalScale(Assets::read<Vec3>(setting));
    } else if (key == "model") {
        if (!Assets::expandModel) setting.fail("this program cannot load models");
        Assets::expandModel(object, setting.text());
    }
}

void TreeBuilder::applyComponent(const YamlNode& description, SceneObject& object)
{
    const std::string& key = description.key();
    const ClassInfo& info = PathResolver::componentClass(description, key);
    Ref<Component> component = &info == &classOf<Transform>() ? Ref<Component>(object.transform())
                                                              : pathsFrom(&object).ownComponent(info, key);

    if (description.isKeyword("remove")) {
        if (!component) description.fail(fmt::format("there is no {} to remove", key));
        return destroyNow(component);
    }
    if (!component) {
        component = object.addComponent(info);
        if (key != info.name()) labels_[component.id()] = key;
    }
    if (!description.entries().empty()) fieldSets_.emplace_back(component, &description);
}

void TreeBuilder::applyChild(const YamlNode& description, SceneObject& parent, const Context& context)
{
    const std::string& key = description.key();
    const PathResolver paths = pathsFrom(&parent);
    Ref<SceneObject> child = Strings::contains(key, "/") ? paths.descendant(description, key) : paths.child(key);

    if (description.isKeyword("remove")) {
        if (!child) description.fail(fmt::format("there is no child {} to remove", key));
        return destroyNow(child);
    }
    if (!child) {
        child = createObject(std::string(PathResolver::withoutLabel(key)), parent.transform());
        labels_[child.id()] = key;
    }
    apply(description, *child, {context.includeFolder, context.parameters});
}

void TreeBuilder::inheritLayers(SceneObject& object)
{
    for (const Ref<Transform> child : object.transform()->children()) {
        if (!withOwnLayer_.contains(child->object().id())) child->object()->setLayer(object.layer());
        inheritLayers(*child->object());
    }
}

void TreeBuilder::link()
{
    // Reading fields adds no objects and moves none, so the tree's names are looked up rather than searched for.
    const TreeIndex index(*root_, labels_);
    for (const auto& [handle, fields] : fieldSets_) {
        Component* component = handle.get();
        if (!component) continue;

        const ValueReader reader(PathResolver(component->object(), root_, &labels_, &index));
        for (const YamlNode& field : fields->entries())
            reportedAt(field, [&] { reader.readField(field, component->classInfo(), component); });
        if (component->is<Transform>()) component->afterFieldWritten();
    }
}

void TreeBuilder::bake(Ref<SceneObject> object)
{
    for (const Ref<Transform> child : object->transform()->children())
        if (child) bake(child->object());

    // Taken out, so that an object that a bake call moves further on is not baked again there.
    const auto calls = bakeCalls_.extract(object.id());
    if (!calls) return;
    runtime().hierarchy.runDetached(*object, [&] {
        for (const YamlNode* call : calls.mapped())
            reportedAt(*call, [&] { ValueReader(pathsFrom(object)).readListener(*call, {}).notify({}); });
    });
}

}
