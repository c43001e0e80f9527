/*
 * Moves the current weapon between its third-person walk pose and its aim pose. The public call
 * chooses the pose and its offsets, stops the running weapon movement and starts a routine. That
 * routine parents the weapon, hands it over to inverse kinematics, glides it and settles the hand
 * and elbow weights. The two halves share members such as aiming and the pose targets, so these
 * must be set before the routine starts.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"

namespace Torvane {

void IKWeaponSystem::aimOrDrawWeaponThirdPerson(bool state)
{
    if (!currentWeapon) return;

    aiming = state;
    if (carrying) checkIfSetNewAnimatorWeaponID();
    aimingWeaponInProcess = true;

    if (surfaceDetected) {
        surfaceDetected = false;
        setWeaponRegularCursorState(firstPersonNow());
    }

    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    if (aiming) {
        currentAimPositionTransform = poseOf(view, &dualWeaponInfo::aimPosition, &IKWeaponInfo::aimPosition);
        checkIfAddFBAAimPositionOffset();
        checkIfAddFBAWalkPositionOffset();
    } else {
        currentAimPositionTransform = poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
    }
    setPoseTarget(currentAimPositionTransform);

    // An aim without the aim input pressed still takes the walk or crouch offsets, on top of the
    // aim pose chosen above.
    if (fullBodyAwarenessActive) {
        if (aiming && weaponsManager->aimModeInputPressed)
            applyFBAOffsets(currentFBAAimPositionOffset, currentFBAAimRotationOffset);
        else
            applyWalkOrCrouchFBAOffsets();
    }

    // The old movement ends even while aim movement is paused. The weapon then stays where it is,
    // with none of the routine's changes of parent or weight.
    stopWeaponMovement();
    if (!weaponsManager->pauseWeaponAimMovementActive)
        weaponMovement = startRoutine(aimOrDrawWeaponThirdPersonRoutine());

    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();

    if (view.useSwayInfo) {
        setCurrentSwayInfo(true);
        if (aiming) resetSwayValue();
    }
}

Routine IKWeaponSystem::aimOrDrawWeaponThirdPersonRoutine()
{
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    const bool dualState = isUsingDualWeapon();

    // A record's own holder counts only with dual weapons and its flag set. If the chosen holder
    // is null, this component's transform stands in, so the weapon gets a parent either way.
    auto rotationPointHolder = [&]() -> Ref<Transform> {
        const dualWeaponInfo& record = handRecord(view);
        Ref<Transform> holder = dualState && record.useDualRotationPoint ? record.weaponRotationPointHolder
                                                                         : view.weaponRotationPointHolder;
        return holder ? holder : transform();
    };

    if (checkIfDeactivateIKIfNotAimingActive() || IKPausedOnHandsActive) {
        // The weapon hangs from one hand while it is not aimed.
        if (IKPausedOnHandsActive) {
            // Clearing actionActive here lets the glide below run, since it is skipped while an
            // action is active.
            IKPausedOnHandsActive = false;
            actionActive = false;
        }

        List<Shared<IKWeaponsPosition>> drawingHands;
        bool rightSide = false;
        if (dualState) {
            if (const Shared<IKWeaponsPosition> hand = handRecordHand()) {
                drawingHands.add(hand);
                rightSide = hand->isRightHand();
            }
        } else {
            for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
                if (!hand->usedToDrawWeapon) continue;
                drawingHands.add(hand);
                rightSide |= hand->isRightHand();
            }
        }
        if (aiming) {
            for (const Shared<IKWeaponsPosition>& hand : drawingHands) {
                // The follower goes to the grip too, so the hand takes hold at full weight without
                // travelling along its way points.
                if (hand->waypointFollower && hand->position)
                    hand->waypointFollower->setPose(hand->position->position(), hand->position->rotation());
                hand->transformFollowByHand = hand->position;
                hand->HandIKWeight = 1;
            }
            setWeaponTransformParent(view.useWeaponRotationPoint ? rotationPointHolder() : transform());
        }

        // A right drawing hand gives 0 and 1, a left one 1 and 0. The other hand joins only after
        // the glide, when aiming sets both to 1.
        setHandsIKTargetValue(rightSide ? 0 : 1, rightSide ? 1 : 0);
        setElbowsIKTargetValue(rightSide ? 0 : 1, rightSide ? 1 : 0);
    } else if (view.useWeaponRotationPoint) {
        setWeaponTransformParent(aiming ? rotationPointHolder() : transform());
    }

    const bool placeFirst = dualState ? handRecord(view).placeWeaponOnWalkPositionBeforeDeactivateIK
                                      : view.placeWeaponOnWalkPositionBeforeDeactivateIK;
    const bool reloadingWithAnimation = weaponSystemManager && weaponSystemManager->reloadingWithAnimationActive;
    // A weapon being lowered into the hand glides first only if placeFirst is set; otherwise it
    // goes straight to its parent below.
    if (!actionActive && !reloadingWithAnimation && (placeFirst || aiming || !checkIfDeactivateIKIfNotAimingActive())) {
        moving = true;
        const Vec3 startPosition = weaponTransform->localPosition();
        for (float t = 0; t < 1;) {
            t += glides::rateStep(view.aimMovementSpeed, Time::smoothDelta());
            // Position runs from a fixed start, but rotation starts from the current one and so
            // gets ahead. With steps of 0.25 the position has covered 0.25, 0.5, 0.75 and 1 of its
            // way, while roughly 0.75, 0.375, 0.09 and 0 of the turn remain.
            weaponTransform->setLocalPose(
                Vec3::lerp(startPosition, weaponPositionTarget, Math::clamp01(t)),
                Quat::lerp(weaponTransform->localRotation(), weaponRotationTarget, Math::clamp01(t)));
            co_await Wait::nextFrame();
        }
        moving = false;
    }

    // The weapon changes parent only after the glide, whose local targets are relative to the
    // parent it had until now.
    if (checkIfDeactivateIKIfNotAimingActive()) {
        if (!aiming) {
            parentWeaponToDrawingHand();
            setHandsIKTargetValue(0, 0);
            setElbowsIKTargetValue(0, 0);
        } else {
            setHandsIKTargetValue(1, 1);
            setElbowsIKTargetValue(1, 1);
        }
    }

    aimingWeaponInProcess = false;

    if (carrying && !aiming && !ignoreCrouchWhileWeaponActive && hubCrouching() && !fullBodyAwarenessActive)
        enableOrDisableIKOnHands(false);
}

void IKWeaponSystem::resetSwayValue()
{
    // The mesh pose move keeps its handle in this same member, so a sway reset ends that move as
    // well.
    stopRoutine(swayValueRoutine);
    resetingWeaponSwayValue = false;
    swayValueRoutine = startRoutine(resetSwayValueRoutine());
}

}
