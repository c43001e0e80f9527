#pragma once
#include "weapons/firearms/presentation/IKWeaponsPosition.h"

namespace Torvane {

/// How one hand holds a weapon that is one of a pair. Fields named as in `IKWeaponInfo` mean the same.
struct dualWeaponInfo {
    Ref<Transform> aimPosition;
    Ref<Transform> aimRecoilPosition;
    Ref<Transform> walkPosition;
    Ref<Transform> walkRecoilPosition;
    Ref<Transform> keepPosition;
    Ref<Transform> crouchPosition;
    Ref<Transform> crouchRecoilPosition;
    float collisionRayDistance = 0.54f;  ///< Metres; the pair's surface ray.
    Ref<Transform> surfaceCollisionPosition;
    Ref<Transform> surfaceCollisionRayPosition;
    Ref<Transform> lowerWeaponPosition;
    Ref<Transform> runPosition;
    Ref<Transform> jumpStartPosition;
    Ref<Transform> jumpEndPosition;
    Ref<Transform> meleeAttackPosition;
    Ref<Transform> meleeAttackRaycastPosition;
    Ref<SceneObject> firstPersonHandMesh;  ///< Shown in first person instead of the arms.
    Ref<Transform> editAttachmentPosition;
    Ref<Transform> attachmentCameraPosition;
    bool deactivateIKIfNotAiming = false;
    List<Ref<Transform>> deactivateIKDrawPath;
    Ref<Transform> weaponPositionInHandForDeactivateIK;
    bool placeWeaponOnWalkPositionBeforeDeactivateIK = true;
    bool useDualRotationPoint = false;
    Ref<Transform> weaponRotationPoint;
    Ref<Transform> weaponRotationPointHolder;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f;
    float lookDirectionSpeed = 11;
    List<Ref<Transform>> keepPath;
    List<Shared<IKWeaponsPosition>> handsInfo;  ///< The first is that hand.
    bool handsInPosition = false;
    bool useQuickDrawKeepWeapon = false;
    bool placeWeaponOnKeepPositionSideBeforeDraw = false;
    bool useReloadMovement = false;
    Ref<BezierSpline> reloadSpline;
    float reloadDuration = 1;
    float reloadLookDirectionSpeed = 11;

    /// Empty when there is none.
    Shared<IKWeaponsPosition> holdingHand() const { return handsInfo.empty() ? nullptr : handsInfo.first(); }
};

}
