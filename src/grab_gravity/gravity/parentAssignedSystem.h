#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Names the object that becomes the parent of whatever sticks to this one: a character, a footprint, an arrow.
/// Put it on a scaled collider to keep that scale away from what sticks to it.
class parentAssignedSystem : public Component {
public:
    Ref<SceneObject> parentGameObject;  ///< When empty, this object.
    bool parentAssigned = false;

    Ref<SceneObject> getAssignedParent();
    Ref<Transform> getAssignedParentTransform();
    void assignParent(Ref<SceneObject> newParent);
};

}
