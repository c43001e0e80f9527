/*
 * Flattens each chosen root and its descendants, parent before children, into a list that is a
 * snapshot until it is built again.
 */
#include "game/scene/SelkIgnoreTransformAndChilds.h"

namespace Torvane {

namespace {

void appendHierarchy(const Ref<Transform>& root, List<Ref<Transform>>& into)
{
    into.add(root);
    for (const Ref<Transform>& child : root->children()) appendHierarchy(child, into);
}

}

void SelkIgnoreTransformAndChilds::setChildrenList()
{
    objectsToIgnoreChildren.clear();
    numberOfChilds = 0;
    // An entry that also lies under another entry is collected twice.
    for (const Ref<Transform>& entry : childsToIgnore)
        if (entry) appendHierarchy(entry, objectsToIgnoreChildren);
    numberOfChilds = objectsToIgnoreChildren.size();
}

void SelkIgnoreTransformAndChilds::removeChildList()
{
    objectsToIgnoreChildren.clear();
    numberOfChilds = 0;
}

}
