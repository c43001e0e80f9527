#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Where one elbow points while its hand is on a weapon.
struct IKWeaponsPositionElbow {
    LimbHint elbow = LimbHint::leftElbow;
    Ref<Transform> position;
    float elbowIKWeight = 0;
    float targetValue = 0;
};

/// One hand's place on a weapon, and its way there.
struct IKWeaponsPosition {
    Ref<Transform> handTransform;  ///< The bone.
    LimbGoal limb = LimbGoal::leftHand;
    Ref<Transform> position;  ///< The grip.
    float handMovementSpeed = 2;  ///< Metres a second.
    Ref<Transform> waypointFollower;
    List<Ref<Transform>> wayPoints;  ///< From the hand's rest to the grip.
    bool usedToDrawWeapon = false;
    bool handUsedInWeapon = true;
    bool ignoreIKWeight = false;  ///< Its weights only ever fall.
    bool useGrabbingHandID = false;
    int grabbingHandID = 1;
    IKWeaponsPositionElbow elbowInfo;

    // State
    float HandIKWeight = 0;
    float targetValue = 0;
    bool handInPositionToAim = false;
    Ref<Transform> transformFollowByHand;  ///< The grip, or the follower on the way to it.
    RoutineHandle handMovementCoroutine;

    bool isRightHand() const { return limb == LimbGoal::rightHand; }
};

}
