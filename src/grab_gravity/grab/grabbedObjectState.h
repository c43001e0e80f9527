#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class zeroGravityRoomSystem;

/// Marks an object as held, and says by whom.
class grabbedObjectState : public Component {
public:
    bool grabbed = false;
    bool carryingObjectPhysically = false;  ///< Carried in the hands.
    Ref<SceneObject> currentHolder;

    bool insideZeroGravityRoom = false;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;

    // TODO(grab_gravity): register the object with its zero-gravity room
    void checkGravityRoomState() {}
    // TODO(grab_gravity): fire the grab or drop events
    void setGrabbedState(bool state) {}
};

}
