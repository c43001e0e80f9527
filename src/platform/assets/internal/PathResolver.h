#pragma once
#include "platform/assets/Yaml.h"
#include "platform/scene/SceneObject.h"

namespace Torvane {

/// The keys, such as `Crate#2`, by which a file knows the objects and components that it builds.
using Labels = std::unordered_map<uint64_t, std::string>;

/// Follows the paths of asset files. Mistakes are blamed on the node that the path came from.
class PathResolver {
public:
    /// Searches start at `origin` and do not leave `root`. With no origin, they take in the whole scene.
    PathResolver(Ref<SceneObject> origin, Ref<SceneObject> root, const Labels* labels = nullptr)
        : origin_(origin), root_(root), labels_(labels)
    {}

    /// "Path", "Path:Component", "auto" or a template's "$path", as something of the wanted class.
    Ref<Object> reference(const YamlNode& node, const ClassInfo& wanted) const;

    /// "Path:Component.member" or "Component.member": the receiver, and the member's name.
    std::pair<Ref<Object>, std::string> member(const YamlNode& node, std::string_view text) const;

    /// A path below the origin; each of its names may lie at any depth.
    Ref<SceneObject> descendant(const YamlNode& node, std::string_view path) const;

    /// Missing when the origin has no such child or component of its own.
    Ref<SceneObject> child(std::string_view key) const;
    Ref<Component> ownComponent(const ClassInfo& info, std::string_view key) const;

    /// The class that a key such as `BoxCollider#feet` names.
    static const ClassInfo& componentClass(const YamlNode& node, std::string_view key);
    static std::string_view withoutLabel(std::string_view key);

private:
    using Test = std::function<bool(const SceneObject&)>;

    PathResolver from(Ref<SceneObject> origin) const { return {origin, root_, labels_}; }

    Ref<Object> inTemplate(const YamlNode& node, std::string_view text, const ClassInfo& wanted) const;
    Ref<Object> resolve(const YamlNode& node, std::string_view text, const ClassInfo& wanted) const;
    Ref<SceneObject> object(const YamlNode& node, std::string_view path) const;
    Ref<SceneObject> step(const YamlNode& node, std::string_view name, bool outwards) const;
    Ref<Object> part(const YamlNode& node, std::string_view key) const;
    Ref<SceneObject> holderOf(const YamlNode& node, const ClassInfo& wanted) const;
    Ref<SceneObject> nearest(const YamlNode& node, std::string_view what, bool outwards, const Test& test) const;
    bool isCalled(const Object& thing, std::string_view name, std::string_view key) const;
    std::vector<std::string> knownNames() const;

    Ref<SceneObject> origin_;
    Ref<SceneObject> root_;
    const Labels* labels_;
};

}
