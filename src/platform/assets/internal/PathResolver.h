#pragma once
#include "platform/assets/Yaml.h"
#include "platform/scene/SceneObject.h"

namespace Torvane {

/// The keys, such as `Crate#2`, by which a file knows the objects and components that it builds.
using Labels = std::unordered_map<uint64_t, std::string>;

/// The objects of a built tree by the names that paths know them by, and by the classes of their components, with
/// where each lies, so that neither is found by a search of the tree. It stands for the tree as it was when made:
/// objects made or moved later, and components added or removed later, are not in it.
class TreeIndex {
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

    TreeIndex(const SceneObject& root, const Labels& labels);

    const SceneObject& root() const { return *root_; }
    /// In the order of the walk; empty for a name that nothing in the tree has.
    std::span<const Entry> named(std::string_view name) const;
    /// The objects that `getComponent(wanted)` finds something on, in the order of the walk.
    std::span<const Entry> holdersOf(const ClassInfo& wanted) const;
    /// Missing for an object that was not in the tree.
    const Span* spanOf(const SceneObject& object) const;

private:
    /// The objects with a component of exactly one class, and one such component, to ask what it is.
    struct ClassHolders {
        Ref<Component> sample;
        std::vector<Entry> objects;
    };

    void add(const SceneObject& object, const Labels& labels, int depth);

    Ref<SceneObject> root_;
    int count_ = 0;
    std::unordered_map<std::string_view, std::vector<Entry>> named_;
    std::unordered_map<const ClassInfo*, ClassHolders> byExactClass_;
    /// By the class asked for, gathered from `byExactClass_` the first time that it is asked for.
    mutable std::unordered_map<const ClassInfo*, std::vector<Entry>> holders_;
    std::unordered_map<uint64_t, Span> spans_;
};

/// Follows the paths of asset files. Mistakes are blamed on the node that the path came from.
class PathResolver {
public:
    /// Searches start at `origin` and do not leave `root`. With no origin, they take in the whole scene. An index of
    /// `root`'s tree stands in for searches of it, while that tree is neither added to nor moved about.
    PathResolver(Ref<SceneObject> origin, Ref<SceneObject> root, const Labels* labels = nullptr,
                 const TreeIndex* index = nullptr)
        : origin_(origin), root_(root), labels_(labels), index_(index)
    {}

    /// The same, for a reading that may be tried and given up: an unknown name is not compared with all known ones.
    PathResolver tentative() const;

    /// "Path", "Path:Component", "auto" or a template's "$path", as something of the wanted class.
    Ref<Object> reference(const YamlNode& node, const ClassInfo& wanted) const;

    /// "Path:Component.member" or "Component.member": the receiver, and the member's name.
    std::pair<Ref<Object>, std::string> member(const YamlNode& node, std::string_view text) const;

    /// A path below the origin; each of its names may lie at any depth.
    Ref<SceneObject> descendant(const YamlNode& node, std::string_view path) const;

    /// Missing when the origin has no such child or component of its own.
    Ref<SceneObject> child(std::string_view key) const;
    Ref<Component> ownComponent(const ClassInfo& info, std::string_view key) const;
    /// The one unlabelled component of the origin whose class derives from `base`, for a key that names `base` where
    /// the origin has none of it; missing if there is none, an error if there are two.
    Ref<Component> variantInPlaceOf(const YamlNode& node, const ClassInfo& base) const;

    /// The class that a key such as `BoxCollider#feet` names.
    static const ClassInfo& componentClass(const YamlNode& node, std::string_view key);
    static std::string_view withoutLabel(std::string_view key);

private:
    using Test = std::function<bool(const SceneObject&)>;

    PathResolver from(Ref<SceneObject> origin) const
    {
        PathResolver moved = *this;
        moved.origin_ = origin;
        return moved;
    }

    Ref<Object> inTemplate(const YamlNode& node, std::string_view text, const ClassInfo& wanted) const;
    Ref<Object> resolve(const YamlNode& node, std::string_view text, const ClassInfo& wanted) const;
    Ref<SceneObject> object(const YamlNode& node, std::string_view path) const;
    Ref<SceneObject> step(const YamlNode& node, std::string_view name, bool outwards) const;
    /// The nearest object of that name, or null.
    Ref<SceneObject> search(const YamlNode& node, std::string_view name, bool outwards) const;
    Ref<Object> part(const YamlNode& node, std::string_view key) const;
    Ref<SceneObject> holderOf(const YamlNode& node, const ClassInfo& wanted) const;
    Ref<SceneObject> nearest(const YamlNode& node, std::string_view what, bool outwards, const Test& test) const;
    std::optional<Ref<SceneObject>> nearestIndexed(const YamlNode& node, std::string_view what,
                                                   std::span<const TreeIndex::Entry> candidates, bool outwards) const;
    bool isCalled(const Object& thing, std::string_view name, std::string_view key) const;
    /// For the name of a bone of the humanoid, such as "Hips", the name of the object that the nearest avatar maps
    /// it to; missing for other names, and where no avatar maps it.
    std::optional<std::string> mappedBone(std::string_view name) const;
    std::vector<std::string> knownNames() const;

    Ref<SceneObject> origin_;
    Ref<SceneObject> root_;
    const Labels* labels_;
    const TreeIndex* index_;
    bool suggests_ = true;
};

}
