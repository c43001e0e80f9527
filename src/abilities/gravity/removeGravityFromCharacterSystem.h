#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class ragdollActivator;

/// Makes a character float away helplessly for a while: it falls into its ragdoll, which loses its gravity, is thrown
/// up along the character's up direction and set spinning, may slow to a stop in the air, and falls again when the
/// time is over. The remote event "Remove Gravity From Character" usually starts it.
class removeGravityFromCharacterSystem : public Component {
public:
    float removeGravityDuration = 5;  ///< Seconds of floating; also the ragdoll's time before getting up.
    float extraGravityForce = 5;  ///< m/s given to every body part along the character's up.
    float extraTorqueForce = 8;  ///< Of each of the two spins given to the hips.
    ForceMode torqueForceMode = ForceMode::force;
    bool pauseExtraForceAfterDelay = false;  ///< The upward speed is taken away after `pauseExtraForceDelay` seconds.
    float pauseExtraForceDelay = 0;
    float pauseExtraForceSpeed = 3;  ///< The step toward rest is this times the seconds since the float began.
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<Transform> characterTransform;  ///< Whose up, forward and right are used.

    /// Starts the float again from the knock-down.
    void activateRemoveGravity();

private:
    Routine floatWithoutGravity();
    void setBodyPartsGravity(bool state);
    void setBodyPartsVelocity(Vec3 velocity);

    RoutineHandle floatRoutine;
};

}
