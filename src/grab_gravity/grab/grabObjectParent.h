#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// On a child collider: aiming at it grabs the object named here, and its layer goes with that object's.
class grabObjectParent : public Component {
public:
    Ref<SceneObject> objectToGrab;

    Ref<SceneObject> getObjectToGrab() const { return objectToGrab; }
};

}
