#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class BezierSpline;

/// Where one elbow points while its hand is on a weapon.
struct IKWeaponsPositionElbow {
    std::string Name;
    LimbHint elbow = LimbHint::leftElbow;
    Ref<Transform> position;  ///< The hint.
    float elbowIKWeight = 0;
    float targetValue = 0;
    Ref<Transform> elbowOriginalPosition;  ///< The hint's home parent.
};

/// One hand's place on a weapon, and its way there.
struct IKWeaponsPosition {
    std::string Name;
    Ref<Transform> handTransform;  ///< The bone.
    LimbGoal limb = LimbGoal::leftHand;
    Ref<Transform> position;  ///< The grip.
    float HandIKWeight = 0;  ///< 0 to 1; it jumps when set.
    float targetValue = 0;  ///< The weight that the character's inverse kinematics fades towards.
    float handMovementSpeed = 2;  ///< Metres a second.
    Ref<Transform> waypointFollower;
    List<Ref<Transform>> wayPoints;  ///< From the hand's rest to the grip.
    bool handInPositionToAim = false;
    Ref<Transform> transformFollowByHand;  ///< The grip, or the follower on the way to it.
    bool usedToDrawWeapon = false;
    IKWeaponsPositionElbow elbowInfo;
    bool showElbowInfo = false;
    RoutineHandle handMovementRoutine;
    bool handUsedInWeapon = true;
    bool ignoreIKWeight = false;  ///< Its weights only ever fall.
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f;  ///< Seconds.
    float lookDirectionSpeed = 11;
    bool useGrabbingHandID = false;
    int grabbingHandID = 1;

    bool isRightHand() const { return limb == LimbGoal::rightHand; }
};

}
