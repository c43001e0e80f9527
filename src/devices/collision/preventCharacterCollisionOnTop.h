#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// On a character: pushes it off when it lands on top of another body of the given layers, so that it never stands on
/// a head or a crate's corner.
class preventCharacterCollisionOnTop : public Component {
public:
    // Settings
    bool collisionCheckEnabled = true;
    float minTimeToPushCharacter = 1;  ///< Seconds a push lasts at most.
    float minDistanceToPushCharacter = 1.5f;  ///< Metres from the other's position within which nothing is pushed.
    float pushDownExtraForce = 1;
    LayerMask layerToIgnore;  ///< The layers of the bodies that push.
    float pushForce = 10;
    ForceMode pushForceMode = ForceMode::force;
    bool showDebugPrint = false;
    Ref<Rigidbody> mainRigidbody;
    Ref<playerController> mainPlayerController;

    // State
    bool pushInProcess = false;
    Ref<Transform> lastTransformDetected;
    float lastTimeObjectDetected = 0;

    void stopPushCharacter();

protected:
    void onCollisionEnter(const Collision& collision) override;

private:
    /// Metres from the other's position within which the push ends.
    static constexpr float closeEnough = 0.6f;
    Routine pushCharacter();
    RoutineHandle pushRoutine;
};

}
