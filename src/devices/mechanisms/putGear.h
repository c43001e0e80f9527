#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectState;

/// A slot for a gear: a gear dropped into its trigger is taken from the hands, turned to the seat and slid in, first to
/// the slot's entry and then into the seat.
class putGear : public Component {
public:
    // Settings
    Ref<SceneObject> initPos;  ///< The slot's entry.
    Ref<SceneObject> finalPos;  ///< The seated position and rotation.
    Ref<SceneObject> parent;  ///< What the seated gear is attached to.
    Event<> eventOnGearPlaced;

    // State
    Ref<SceneObject> gear;
    Vec3 movePos;
    bool disposed = false;
    bool engaged = false;
    Ref<grabbedObjectState> currentGrabbedObject;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;

private:
    /// Metres a second at which the gear slides into the slot.
    static constexpr float slideSpeed = 5;
    Routine seatGear();
    RoutineHandle seatRoutine;
};

}
