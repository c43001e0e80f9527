#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A room in which characters and objects float, or fall in a direction of its own.
class zeroGravityRoomSystem : public Component {
public:
    // TODO(grab_gravity): bring the object under the room's gravity
    void addObjectToRoom(Ref<SceneObject> objectToAdd) {}
};

}
