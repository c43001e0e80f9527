#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class hoverBoardController;
class upperBodyRotationSystem;

/// The stance of a rider on a hoverboard while it is driven: the rider's gravity centre tilts against the board's
/// tilt on the surface, the body and spine stand sideways (mirrored when riding backwards), the upper body pitches
/// through a pivot, the upper arms swing with the board's roll, the head looks back when reversing, and the upper
/// body aims at a point on the board. It moves transforms only.
class hoverBoardAnimationSystem : public Component {
public:
    // Settings
    float extraBodyRotation = -20;  ///< Sideways yaw of the rider's gravity centre, degrees.
    float extraSpineRotation = 30;  ///< Sideways twist of the upper body, degrees.
    float limitBodyRotationX = 30;
    float limitBodyRotationZ = 30;
    float minSpineRotationX = 20;  ///< Upper limit of a forward spine pitch.
    float maxSpineRotationX = 330;  ///< Lower limit of a backward spine pitch, 0 to 360.
    float maxArmsRotation = 25;
    bool addMovementToBody = false;  ///< Aim the upper body at `bodyLookCenter`.
    bool addExtraMovementToBody = false;  ///< Pitch and twist the body pivot.
    bool addMovementToArms = false;
    bool addMovementToHead = false;  ///< Look back when reversing.
    float maxHeadRotationBackward = 0;  ///< Head yaw when reversing, degrees.
    float headRotationSpeed = 0;  ///< A second, the share of the way that the head turns back and forth.
    float minBackwardVelocityToHeadRotation = 0;  ///< m/s in reverse beyond which the head looks back.
    Ref<Transform> headLookCenter;
    Ref<Transform> bodyLookCenter;
    Ref<Transform> bodyLookPivot;
    Ref<Rigidbody> mainRigidbody;
    Ref<hoverBoardController> mainHoverBoardController;
    Ref<Transform> hoverBoardTransform;  ///< The rider is among its children while riding.
    Ref<Transform> playerGravityCenter;

    // State
    Ref<upperBodyRotationSystem> mainUpperBodyRotationSystem;
    Vec3 currentNormal;
    float gravityCenterAngleX = 0;
    float gravityCenterAngleZ = 0;
    float angleZ = 0;  ///< The board's roll against the surface, degrees.
    float currentExtraBodyRotation = 0;
    float currentExtraSpineRotation = 0;
    float headLookCenterCurrentRotation = 0;
    bool driving = false;
    Ref<Animator> animator;
    Ref<Transform> rightArm;
    Ref<Transform> leftArm;
    bool firstPersonActive = false;
    bool animationActive = false;

    /// Switched on as the board's driving starts, off as it ends or the board is disabled.
    void changeVehicleState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
};

}
