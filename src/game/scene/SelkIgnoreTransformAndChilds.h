/*
 * Keeps the chosen roots apart from the flattened list, so that clearing the list leaves the roots
 * for a later rebuild.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Collects whole transform hierarchies into one list.
class SelkIgnoreTransformAndChilds : public Component {
public:
    List<Ref<Transform>> childsToIgnore;
    List<Ref<Transform>> objectsToIgnoreChildren;
    int numberOfChilds = 0;

    void setChildrenList();
    List<Ref<Transform>> getChildrenList() const { return objectsToIgnoreChildren; }
    void removeChildList();
};

}
