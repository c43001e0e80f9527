/*
 * Answers scene-wide look-ups in two ways. Components come from the hierarchy's `findComponents`
 * and are put in order by serial number; objects are found by walking the trees from the roots,
 * depth first, with a visitor that returns true to end the walk.
 */
#include "platform/scene/search.h"

#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

bool counts(const SceneObject& object, Inactive inactive)
{
    return inactive == Inactive::include || object.activeInHierarchy();
}

/// Depth first, until the visitor returns true.
template <class Visitor> bool visitTree(const SceneObject& object, Inactive inactive, Visitor& visitor)
{
    // An object that does not count ends its whole branch, so its children are not visited either.
    if (!counts(object, inactive)) return false;
    if (visitor(object)) return true;
    for (const Ref<Transform> child : object.transform()->children())
        if (visitTree(*child->object(), inactive, visitor)) return true;
    return false;
}

template <class Visitor> void visitScene(Inactive inactive, Visitor visitor)
{
    for (const Ref<SceneObject> root : runtime().hierarchy.roots())
        if (visitTree(*root, inactive, visitor)) return;
}

}

Ref<Component> findInScene(const ClassInfo& wanted, Inactive inactive)
{
    // The lowest serial wins, whatever order the components are reported in: burying one moves the
    // last of its class list into the gap, so those lists do not stay in order of making.
    const Component* oldest = nullptr;
    uint64_t oldestSerial = std::numeric_limits<uint64_t>::max();
    runtime().hierarchy.findComponents(wanted, inactive, [&](Component& component, uint64_t serial) {
        if (serial < oldestSerial) std::tie(oldest, oldestSerial) = std::pair(&component, serial);
    });
    return oldest;
}

List<Ref<Component>> findAllInScene(const ClassInfo& wanted, Inactive inactive)
{
    // The map sorts by serial as it fills, which gives the result its order.
    std::map<uint64_t, Ref<Component>> bySerial;
    runtime().hierarchy.findComponents(wanted, inactive,
                                       [&](Component& component, uint64_t serial) { bySerial[serial] = &component; });

    List<Ref<Component>> result;
    for (const auto& [serial, component] : bySerial) result.add(component);
    return result;
}

Ref<SceneObject> findObject(std::string_view path, Inactive inactive)
{
    const bool fromRoots = path.starts_with('/');
    if (fromRoots) path.remove_prefix(1);
    const size_t slash = path.find('/');

    Ref<SceneObject> result;
    // For "Arm/Hand", `slash` is 3: the object must be named "Arm", and "Hand" is then looked up
    // from its transform. Without a slash, `substr(0, npos)` compares the whole path and the
    // object itself is the match.
    const auto matches = [&](const SceneObject& object) {
        if (object.name() != path.substr(0, slash)) return false;
        const Ref<Transform> found =
            slash == path.npos ? object.transform() : object.transform()->find(path.substr(slash + 1));
        // The end of the path may be inactive though its start counts. It is then passed over, and
        // the search goes on to the next object of the first name.
        if (found && counts(*found->object(), inactive)) result = found->object();
        return static_cast<bool>(result);
    };
    if (!fromRoots) {
        visitScene(inactive, matches);
        return result;
    }
    // Only roots can match, so the trees below them are not searched.
    for (const Ref<SceneObject> root : runtime().hierarchy.roots())
        if (counts(*root, inactive) && matches(*root)) break;
    return result;
}

Ref<SceneObject> findObjectWithTag(std::string_view tag)
{
    Ref<SceneObject> result;
    visitScene(Inactive::skip, [&](const SceneObject& object) {
        if (object.hasTag(tag)) result = &object;
        return object.hasTag(tag);
    });
    return result;
}

List<Ref<SceneObject>> findObjectsWithTag(std::string_view tag)
{
    List<Ref<SceneObject>> result;
    visitScene(Inactive::skip, [&](const SceneObject& object) {
        // Returning false even on a match keeps the walk going, so that all are collected.
        if (object.hasTag(tag)) result.add(&object);
        return false;
    });
    return result;
}

List<Ref<SceneObject>> rootObjects()
{
    return runtime().hierarchy.roots();
}

}
