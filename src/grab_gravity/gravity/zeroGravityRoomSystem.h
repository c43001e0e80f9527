#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A room in which characters and objects float, or fall in a direction of its own.
class zeroGravityRoomSystem : public Component {
public:
    // TODO(grab_gravity): bring the object under the room's gravity
    void addObjectToRoom(Ref<SceneObject> objectToAdd) {}
    // TODO(grab_gravity): apply the room's gravity to the object
    void setObjectInsideState(Ref<SceneObject> objectToCheck) {}
};

}
