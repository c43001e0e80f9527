#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class zeroGravityRoomSystem;

/// Marks an object as held, and says by whom. Every grabbing tool finds it on the object or adds it when it takes
/// hold, and removes it again on the drop, unless the object belongs to a zero-gravity room, which keeps reading it.
class grabbedObjectState : public Component {
public:
    bool removeComponentOnDropObject = true;  ///< The marker lives exactly as long as the hold.

    // Zero-gravity room
    bool insideZeroGravityRoom = false;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;

    // State
    bool grabbed = false;
    bool carryingObjectPhysically = false;  ///< Carried in the hands rather than held in front of the camera.
    Ref<SceneObject> currentHolder;  ///< The character, or the owner of the tool, that holds it.

    // Events
    bool useEventsOnGrabbedState = false;
    Event<> eventOnGrabObject;
    Event<> eventOnDropObject;

    void setGrabbedState(bool state);
    bool isGrabbed() const { return grabbed; }

    void setCurrentHolder(Ref<SceneObject> current) { currentHolder = current; }
    Ref<SceneObject> getCurrentHolder() const { return currentHolder; }

    void setInsideZeroGravityRoomState(bool state) { insideZeroGravityRoom = state; }
    bool isInsideZeroGravityRoom() const { return insideZeroGravityRoom; }
    void setCurrentZeroGravityRoom(Ref<zeroGravityRoomSystem> gravityRoom) { currentZeroGravityRoom = gravityRoom; }
    Ref<zeroGravityRoomSystem> getCurrentZeroGravityRoom() const { return currentZeroGravityRoom; }

    /// Registers the object in its zero-gravity room again, when it belongs to one.
    void checkGravityRoomState();

    void setCarryingObjectPhysicallyState(bool state) { carryingObjectPhysically = state; }
    bool isCarryingObjectPhysically() const { return carryingObjectPhysically; }

    /// Destroys the marker, when it is one that lives only as long as the hold.
    void removeGrabbedObjectComponent();
};

}
