#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// A plunging attack from the air: pushes the character down each frame until the ground is close below.
class airAttackToLandSystem : public Component {
public:
    float downForceAmount = 5;  ///< Change of velocity per frame, units per second.
    LayerMask raycastLayermask;
    float minDistanceToDetectGround = 0;  ///< The landing distance.
    bool attackLandingInProcess = false;
    Event<> eventOnStartAttack;
    Event<> eventOnEndAttack;
    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;

    void activateAirAttackToLand();
    void stopActivateAirAttackToLandCoroutine();
    bool isAttackLandingInProcess() const { return attackLandingInProcess; }

private:
    Routine airAttackToLandCoroutine();

    RoutineHandle airAttackRoutine;
};

}
