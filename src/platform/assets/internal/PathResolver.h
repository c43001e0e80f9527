#pragma once
#include "platform/assets/Yaml.h"
#include "platform/scene/SceneObject.h"

namespace Torvane {

/// The keys, such as `Crate#2`, by which a file knows the objects and components that it builds.
using Labels = std::unordered_map<uint64_t, std::string>;

/// The objects of a built tree by the names that paths know them by, with where each lies, so that a name is found
/// without a search of the tree. It stands for the tree as it was when made: objects made or moved later are not in it.
class NameIndex {
public:
    /// An object, numbered in the order that a walk of the tree meets it.
    struct Entry {
        int order = 0;
        int depth = 0;  ///< Below the root.
        Ref<SceneObject> object;
    };

    /// The numbers of an object and of the last of its descendants.
    struct Span {
        int first = 0;
        int last = 0;
        int depth = 0;
    };

    NameIndex(const SceneObject& root, const Labels& labels);

    const SceneObject& root() const { return *root_; }
    /// In the order of the walk; empty for a name that nothing in the tree has.
    std::span<const Entry> find(std::string_view name) const;
    /// Missing for an object that was not in the tree.
    const Span* spanOf(const SceneObject& object) const;

private:
    void add(const SceneObject& object, const Labels& labels, int depth);

    Ref<SceneObject> root_;
    int count_ = 0;
    std::unordered_map<std::string_view, std::vector<Entry>> objects_;
    std::unordered_map<uint64_t, Span> spans_;
};

/// Follows the paths of asset files. Mistakes are blamed on the node that the path came from.
class PathResolver {
public:
    /// Searches start at `origin` and do not leave `root`. With no origin, they take in the whole scene. An index of
    /// `root`'s tree stands in for searches of it, while that tree is neither added to nor moved about.
    PathResolver(Ref<SceneObject> origin, Ref<SceneObject> root, const Labels* labels = nullptr,
                 const NameIndex* index = nullptr)
        : origin_(origin), root_(root), labels_(labels), index_(index)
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

    PathResolver from(Ref<SceneObject> origin) const { return {origin, root_, labels_, index_}; }

    Ref<Object> inTemplate(const YamlNode& node, std::string_view text, const ClassInfo& wanted) const;
    Ref<Object> resolve(const YamlNode& node, std::string_view text, const ClassInfo& wanted) const;
    Ref<SceneObject> object(const YamlNode& node, std::string_view path) const;
    Ref<SceneObject> step(const YamlNode& node, std::string_view name, bool outwards) const;
    Ref<Object> part(const YamlNode& node, std::string_view key) const;
    Ref<SceneObject> holderOf(const YamlNode& node, const ClassInfo& wanted) const;
    Ref<SceneObject> nearest(const YamlNode& node, std::string_view what, bool outwards, const Test& test) const;
    std::optional<Ref<SceneObject>> nearestIndexed(const YamlNode& node, std::string_view name, bool outwards) const;
    bool isCalled(const Object& thing, std::string_view name, std::string_view key) const;
    std::vector<std::string> knownNames() const;

    Ref<SceneObject> origin_;
    Ref<SceneObject> root_;
    const Labels* labels_;
    const NameIndex* index_;
};

}
