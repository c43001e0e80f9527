#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class BezierSpline;

/// Where one elbow points while its hand is on a weapon. What every pass reads of it comes first.
struct IKWeaponsPositionElbow {
    LimbHint elbow = LimbHint::leftElbow;
    float elbowIKWeight = 0;
    float targetValue = 0;
    Ref<Transform> position;  ///< The hint.
    std::string Name;
    Ref<Transform> elbowOriginalPosition;  ///< The hint's home parent.
};

/// One hand's place on a weapon, and its way there. What every pass reads of it comes first: a crowd's guards each
/// read it anew every frame.
struct IKWeaponsPosition {
    LimbGoal limb = LimbGoal::leftHand;
    float HandIKWeight = 0;  ///< 0 to 1; it jumps when set.
    float targetValue = 0;  ///< The weight that the character's inverse kinematics fades towards.
    bool handUsedInWeapon = true;
    bool ignoreIKWeight = false;  ///< Its weights only ever fall.
    Ref<Transform> transformFollowByHand;  ///< The grip, or the follower on the way to it.
    IKWeaponsPositionElbow elbowInfo;

    std::string Name;
    Ref<Transform> handTransform;  ///< The bone.
    Ref<Transform> position;  ///< The grip.
    float handMovementSpeed = 2;  ///< Metres a second.
    Ref<Transform> waypointFollower;
    List<Ref<Transform>> wayPoints;  ///< From the hand's rest to the grip.
    bool handInPositionToAim = false;
    bool usedToDrawWeapon = false;
    bool showElbowInfo = false;
    RoutineHandle handMovementRoutine;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f;  ///< Seconds.
    float lookDirectionSpeed = 11;
    bool useGrabbingHandID = false;
    int grabbingHandID = 1;

    bool isRightHand() const { return limb == LimbGoal::rightHand; }
};

}
