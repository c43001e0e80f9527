#include "platform/assets/internal/TreeBuilder.h"

#include "platform/animation/Avatar.h"
#include "platform/animation/Humanoid.h"

#include "platform/assets/internal/origins.h"
#include "platform/assets/internal/reporting.h"
#include "platform/assets/loading.h"
#include "platform/base/Strings.h"
#include "platform/math/toText.h"
#include "platform/reflection/Copier.h"
#include "platform/scene/internal/Runtime.h"
#include "platform/scene/lifetime.h"

namespace Torvane {
namespace {

constexpr std::string_view templateFolder = "templates";

/// Metres from its parent that a placed object may lie. The scenes span a few hundred; beyond this a float keeps
/// no centimetre, and the physics and the camera cannot follow.
constexpr float farthestPlace = 100000;

Vec3 readPosition(const YamlNode& setting)
{
    const Vec3 position = Assets::read<Vec3>(setting);
    const float farthest = std::max({std::abs(position.x), std::abs(position.y), std::abs(position.z)});
    // Not finite is the transform's to refuse, with its own message.
    if (std::isfinite(farthest) && farthest > farthestPlace)
        setting.fail(fmt::format("the position ({}, {}, {}) lies more than {} m from its parent", toText(position.x),
                                 toText(position.y), toText(position.z), toText(farthestPlace)));
    return position;
}

std::span<const YamlNode> entriesOf(const YamlNode& description, std::string_view key)
{
    const YamlNode* section = description.find(key);
    return section ? section->entries() : std::span<const YamlNode>();
}

/// The copy of something that `TreeBuilder::copyTree` copied.
template <class T> Ref<T> copyOf(const std::unordered_map<uint64_t, Object*>& copies, const Object& original)
{
    return Ref<T>(static_cast<T*>(copies.at(original.handle().id())));
}

std::span<const YamlNode> itemsOf(const YamlNode& description, std::string_view key)
{
    const YamlNode* section = description.find(key);
    return section ? section->items() : std::span<const YamlNode>();
}

/// A bake call of the form `{"Path:Component": {field: value}}`, which sets fields once the calls before it have run,
/// with the keys of `components:`: list entries that an earlier call made are reached by name.
const YamlNode* fieldsSetAfterBaking(const YamlNode& call)
{
    if (!call.isMapping() || call.entries().size() != 1) return nullptr;
    const YamlNode& entry = call.entries().front();
    const std::string_view key = entry.key();
    const size_t colon = key.find(':');
    if (colon == std::string_view::npos || key.substr(colon).starts_with("::")) return nullptr;
    return entry.isMapping() && key.find('.', colon) == std::string_view::npos ? &entry : nullptr;
}

void bakeCall(const YamlNode& call, const PathResolver& paths)
{
    const ValueReader reader(paths);
    const YamlNode* fields = fieldsSetAfterBaking(call);
    if (!fields) return reader.readListener(call, {}).notify({});

    // The component is found as a listener's receiver is, by a member that is not looked at.
    const Ref<Object> component = paths.member(*fields, std::string(fields->key()) + ".fields").first;
    for (const YamlNode& field : fields->entries()) reader.readField(field, component->classInfo(), component.get());
    component->afterFieldWritten();
}

}

void (*Assets::expandModel)(SceneObject& root, const std::string& assetPath) = nullptr;
void (*Assets::checkBuilt)(SceneObject& top) = nullptr;

void TreeBuilder::build(const YamlNode& document)
{
    reportedAt(document,
               [&] { applyDocument(document, *root_, {}, {.includeFolder = includeFolder_, .fresh = true}); });
    inheritLayers(*root_);
    link();
    // Every copy of a template bakes alike, and would write its notes again.
    const Log::EachLineOnce notesOnce;
    bake(root_);
    if (Assets::checkBuilt && root_) Assets::checkBuilt(*root_);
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
    if (!document.usesParameters()) return document;
    return *documents_.emplace_back(std::make_shared<const YamlNode>(document.withParameters(parameters)));
}

void TreeBuilder::apply(const YamlNode& description, SceneObject& object, const Context& context, Parameters passedOn)
{
    reportedAt(description, [&] {
        description.allowOnly({"name", "tag", "layer", "active", "position", "rotation", "scale", "abstract",
                               "parameters", "extends", "with", "model", "components", "children", "include", "bake"});
    });

    extend(description, object, std::move(passedOn), context.fresh);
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

void TreeBuilder::extend(const YamlNode& description, SceneObject& object, Parameters given, bool fresh)
{
    const YamlNode* base = description.find("extends");
    if (!base && description.find("with")) description.require("with").fail("'with' needs an 'extends'");
    if (!base) return;

    for (const YamlNode& value : entriesOf(description, "with")) given.emplace(value.key(), &value);
    withFile(*base, fmt::format("{}/{}.yaml", templateFolder, base->text()),
             [&](const YamlNode& document) { describeTemplate(document, object, given, fresh); });
    Origins::noteTemplate(object, base->text());
}

/// An object that has nothing else yet takes a copy of what the template made of such an object before, if it is
/// known; otherwise what the template makes of it is kept for the next, from the second time on. A description with
/// mistakes, or with children that reach out of it, is not kept, so that each use goes on showing the mistake.
void TreeBuilder::describeTemplate(const YamlNode& document, SceneObject& object, const Parameters& given, bool fresh)
{
    std::string key;
    bool worthKeeping = false;
    if (fresh) {
        // By the document itself, which is never freed while the world lasts, and by what each parameter is and
        // where it was written, as mistakes are shown at that place.
        key = fmt::format("{}", static_cast<const void*>(&document));
        for (const auto& [name, value] : given)
            key += fmt::format("|{}={}{}", name, value->where(), value->fingerprint());
        if (const auto known = runtime().assets.description(key)) return copyDescription(*known, object);
        worthKeeping = runtime().assets.noteDescribing(key);
    }

    const size_t fieldSetsBefore = fieldSets_.size();
    const size_t documentsBefore = documents_.size();
    const int faultsBefore = Log::faultCount();
    const int outwardPathsBefore = outwardPaths_;
    applyDocument(document, object, given, {.includeFolder = templateFolder, .mayName = false, .fresh = fresh});

    if (worthKeeping && Log::faultCount() == faultsBefore && outwardPaths_ == outwardPathsBefore)
        runtime().assets.keepDescription(std::move(key), keepDescription(object, fieldSetsBefore, documentsBefore));
}

std::shared_ptr<TemplateDescription> TreeBuilder::keepDescription(SceneObject& object, size_t fieldSetsBefore,
                                                                  size_t documentsBefore)
{
    auto kept = std::make_shared<TemplateDescription>();
    Hierarchy::Construction construction(Hierarchy::Construction::Product::template_);
    kept->tree = createObject(object.name());
    Copies copies;
    copyTree(object, *kept->tree, copies, madeByModel_);

    // All that the object and what lies below it have was made by the template, but for the object's own name.
    for (const auto& [original, copy] : copies) {
        const uint64_t id = copy->handle().id();
        if (const auto label = labels_.find(original); label != labels_.end() && original != object.handle().id())
            kept->labels[id] = label->second;
        if (withOwnLayer_.contains(original)) kept->withOwnLayer.insert(id);
        if (madeByModel_.contains(original)) kept->madeByModel.insert(id);
    }
    for (size_t index = fieldSetsBefore; index < fieldSets_.size(); ++index) {
        const auto& [component, fields] = fieldSets_[index];
        if (component) kept->fieldSets.emplace_back(copyOf<Component>(copies, *component), fields);
    }
    const auto keepBakeCalls = [&](const auto& self, const SceneObject& original) -> void {
        if (const auto calls = bakeCalls_.find(original.handle().id()); calls != bakeCalls_.end())
            kept->bakeCalls.emplace_back(copyOf<SceneObject>(copies, original), calls->second);
        for (const Ref<Transform> child : original.transform()->children()) self(self, *child->object());
    };
    keepBakeCalls(keepBakeCalls, object);
    kept->documents.assign(documents_.begin() + static_cast<ptrdiff_t>(documentsBefore), documents_.end());

    construction.finish();
    return kept;
}

void TreeBuilder::copyDescription(const TemplateDescription& description, SceneObject& object)
{
    Copies copies;
    copyTree(*description.tree, object, copies, description.madeByModel);

    for (const auto& [original, copy] : copies) {
        const uint64_t id = copy->handle().id();
        if (const auto label = description.labels.find(original); label != description.labels.end())
            labels_[id] = label->second;
        if (description.withOwnLayer.contains(original)) withOwnLayer_.insert(id);
        if (description.madeByModel.contains(original)) madeByModel_.insert(id);
    }
    for (const auto& [component, fields] : description.fieldSets)
        if (component) fieldSets_.emplace_back(copyOf<Component>(copies, *component), fields);
    for (const auto& [original, calls] : description.bakeCalls)
        if (original) std::ranges::copy(calls, std::back_inserter(bakeCalls_[copies.at(original.id())->handle().id()]));
    std::ranges::copy(description.documents, std::back_inserter(documents_));
}

void TreeBuilder::copyTree(const SceneObject& original, SceneObject& copy, Copies& copies,
                           const std::unordered_set<uint64_t>& madeByModel)
{
    const auto setUpByModel = [&](const Component& component) { return madeByModel.contains(component.handle().id()); };
    runtime().hierarchy.copyInto(original, copy, setUpByModel, copies);
}

void TreeBuilder::include(const YamlNode& pattern, SceneObject& object, const Context& context)
{
    // What the object has already does not come from a template.
    Context fragmentContext = context;
    fragmentContext.fresh = false;
    for (const std::string& path : Assets::expandInclude(context.includeFolder, pattern))
        withFile(pattern, path, [&](const YamlNode& fragment) {
            apply(filledIn(fragment, *context.parameters), object, fragmentContext);
        });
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
        object.transform()->setLocalPosition(readPosition(setting));
    } else if (key == "rotation") {
        object.transform()->setLocalRotation(Assets::read<Quat>(setting));
    } else if (key == "scale") {
        object.transform()->setLocalScale(Assets::read<Vec3>(setting));
    } else if (key == "model") {
        if (!Assets::expandModel) setting.fail("this program cannot load models");
        // A model named again, as by a template over the one it extends, takes the place of the one before: its
        // nodes would otherwise lie in the same place, and which of the two shows would be left to chance.
        List<Ref<Transform>> earlierNodes;
        for (const Ref<Transform> child : object.transform()->children())
            if (madeByModel_.contains(child->handle().id())) earlierNodes.add(child);
        for (const Ref<Transform> node : earlierNodes) destroyNow(node->object());
        const int childrenBefore = object.transform()->childCount();
        Assets::expandModel(object, setting.text());
        Origins::noteModel(object, setting.text());
        const auto markMade = [&](const auto& self, const SceneObject& made) -> void {
            for (const Ref<Component> component : made.getComponents<Component>()) madeByModel_.insert(component.id());
            for (const Ref<Transform> child : made.transform()->children()) self(self, *child->object());
        };
        const auto children = object.transform()->children();
        for (int index = childrenBefore; index < object.transform()->childCount(); ++index)
            markMade(markMade, *children[index]->object());
    }
}

void TreeBuilder::applyComponent(const YamlNode& description, SceneObject& object)
{
    const std::string& key = description.key();
    const ClassInfo& info = PathResolver::componentClass(description, key);
    const PathResolver paths = pathsFrom(&object);
    Ref<Component> component =
        &info == &classOf<Transform>() ? Ref<Component>(object.transform()) : paths.ownComponent(info, key);
    if (!component && key == info.name()) component = paths.variantInPlaceOf(description, info);

    if (description.isKeyword("remove")) {
        if (!component) description.fail(fmt::format("there is no {} to remove", key));
        return destroyNow(component);
    }
    if (!component) {
        component = object.addComponent(info);
        if (key != info.name()) labels_[component.id()] = key;
    }
    if (!description.entries().empty()) fieldSets_.emplace_back(component, &description);
    // An avatar, an asset, is read at once: the paths that follow it find bones by it (`./Hips`).
    if (const YamlNode* avatar = component->is<Animator>() ? description.find("avatar") : nullptr)
        ValueReader(paths).readField(*avatar, component->classInfo(), component.get());
}

void TreeBuilder::applyChild(const YamlNode& description, SceneObject& parent, const Context& context)
{
    std::string_view key = description.key();
    const PathResolver paths = pathsFrom(&parent);
    const auto find = [&] {
        return Strings::contains(key, "/") ? paths.descendant(description, key) : paths.child(key);
    };
    // A key that ends in '?' names a part that not every model has, and is passed over where there is none.
    const bool optional = key.ends_with('?');
    if (optional) key.remove_suffix(1);
    Ref<SceneObject> child;
    if (optional) {
        try {
            child = find();
        } catch (const AssetError&) {
        }
        if (!child) return;
    } else {
        child = find();
    }

    if (description.isKeyword("remove")) {
        if (!child) description.fail(fmt::format("there is no child {} to remove", key));
        return destroyNow(child);
    }
    if (Strings::contains(key, "..")) ++outwardPaths_;
    const bool made = !child;
    if (made) {
        child = createObject(std::string(PathResolver::withoutLabel(key)), parent.transform());
        labels_[child.id()] = std::string(key);
    }
    apply(description, *child,
          {.includeFolder = context.includeFolder, .parameters = context.parameters, .fresh = made});
    if (made) poseInHumanAxes(*child);
}

Quat humanAxesOfBone(const Transform& bone)
{
    // The nearest animator above that maps its bones by an avatar: a humanoid made elsewhere. The game's own figures
    // have none, and their bones have the humanoid's axes already.
    for (Ref<Transform> above(&bone); above; above = above->parent()) {
        const Ref<Animator> animator = above->getComponent<Animator>();
        if (!animator || !animator->avatar()) continue;
        for (int index = 0; index < humanBoneCount; ++index) {
            const auto human = static_cast<HumanBone>(index);
            if (animator->boneTransform(human) == &bone) return boneAxes(*animator, human);
        }
        return Quat::identity;
    }
    return Quat::identity;
}

void TreeBuilder::poseInHumanAxes(SceneObject& child)
{
    const Ref<Transform> bone = child.transform()->parent();
    if (!bone) return;
    const Quat undo = humanAxesOfBone(*bone).inverse();
    if (undo == Quat::identity) return;
    Transform& placed = *child.transform();
    placed.setLocalPose(undo * placed.localPosition(), (undo * placed.localRotation()).normalized());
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
        for (const YamlNode* call : calls.mapped()) reportedAt(*call, [&] { bakeCall(*call, pathsFrom(object)); });
    });
}

}
