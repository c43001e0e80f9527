/*
 * Moves a firearm between its kept place on the body and the character's hands in third person,
 * either gliding over time or letting a character action carry it. Two entry points set the
 * carrying flag, stop the running movement, start a coroutine and then reset the run, jump, cursor
 * and speed states. The coroutines spread their work over frames: they choose a parent for the
 * weapon, move it in that parent's local space, and set the IK targets of hands and elbows. Both
 * share the members moving, carryingWeapon and currentIKWeaponsPosition, so one weapon movement
 * runs at a time. carrying is the requested state, while carryingWeapon changes only when a
 * coroutine finishes.
 */
#include "character/ik/IKSystem.h"
#include "core/spline/BezierSpline.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"

namespace Torvane {

namespace {

/// A keep played by an action waits this long before the drawing hand takes the weapon.
constexpr float keepActionHandOver = 0.5f;

// Works on a copy, because the list passed in belongs to the weapon's settings and the next draw
// needs it in its stored order. A path A, B, C is walked as A, B, C on a draw and as C, B, A on a
// keep.
List<Ref<Transform>> reversed(const List<Ref<Transform>>& path)
{
    List<Ref<Transform>> result = path;
    result.reverse();
    return result;
}

// Copies the pose once and creates no link between the two transforms, so the follower does not
// track the source afterwards. A hand without a follower, or a null pose, leaves everything as it
// was.
void followPose(IKWeaponsPosition& hand, Ref<Transform> pose)
{
    if (hand.waypointFollower && pose) hand.waypointFollower->setPose(pose->position(), pose->rotation());
}

}

// ---- Entry ----

void IKWeaponSystem::drawOrKeepWeaponThirdPerson(bool state)
{
    // Must be set before anything below runs: the animator settings, the movement values and the
    // routine all read carrying to tell a draw from a keep.
    carrying = state;
    if (carrying) {
        checkIfSetNewAnimatorWeaponID();
        setWeaponParent(true);
    }

    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    const List<Ref<Transform>>& keepPath = isUsingDualWeapon() ? handRecord(view).keepPath : view.keepPath;
    if (carrying) {
        currentKeepPath = keepPath;
        stopWeaponMovement();
        weaponMovement = startRoutine(drawOrKeepWeaponThirdPersonRoutine());
    } else if (carryingWeapon || moving) {
        // moving is tested beside carryingWeapon because a keep can be asked for in the middle of
        // a draw. At that point carryingWeapon is still false, yet the weapon has already left its
        // place and has to be brought back.
        inverseKeepPath = reversed(keepPath);
        currentKeepPath = inverseKeepPath;
        aiming = false;
        stopWeaponMovement();
        weaponMovement = startRoutine(drawOrKeepWeaponThirdPersonRoutine());
    } else {
        stopWeaponMovement();
    }

    resetDrawOrKeepStates();
}

/// What every draw and keep ends with, whether or not it moves the weapon.
void IKWeaponSystem::resetDrawOrKeepStates()
{
    // This call has to come before disableOtherWeaponsStates. It reads playerRunning and
    // cursorHidden to decide what to undo in the hub, and the next call clears both; in the other
    // order the hub would keep its running state and the hidden cursor.
    resetOtherWeaponsStates();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
    // On a draw the animator settings were already applied before the movement began; a keep
    // applies them here, last, where carrying is false and the hub goes back to its default
    // values.
    if (!carrying) checkIfSetNewAnimatorWeaponID();
}

// ---- Settings applied to the character ----

void IKWeaponSystem::checkIfSetNewAnimatorWeaponID()
{
    playerWeaponsManager& hub = *weaponsManager;
    if (hub.ignoreNewAnimatorWeaponIDSettings) return;
    // With two weapons in use, only the right-hand one writes to the hub. The left one leaves
    // here, so it cannot overwrite the shared IDs and angle limits with its own.
    if (usingDualWeapon && !usingRightHandDualWeapon) return;

    // False for a keep and also for a weapon carried in first person, so both take the resetting
    // branches below: ID 0, crouch ID 0 and the original angle limits.
    const bool drawnInThirdPerson = !hub.firstPersonActive && carrying;
    if (setNewAnimatorWeaponID) {
        if (drawnInThirdPerson) {
            hub.setCurrentWeaponID(usingDualWeapon && setNewAnimatorDualWeaponID ? newAnimatorDualWeaponID
                                                                                 : newAnimatorWeaponID);
            hub.setUsingNewWeaponID(true);
        } else {
            hub.setCurrentWeaponID(0);
            hub.setUsingNewWeaponID(false);
        }
    }
    if (setNewAnimatorCrouchID) hub.setCurrentCrouchID(drawnInThirdPerson ? newAnimatorCrouchID : 0);
    if (useNewMaxAngleDifference) {
        if (drawnInThirdPerson) {
            hub.setHorizontalMaxAngleDifference(horizontalMaxAngleDifference);
            hub.setVerticalMaxAngleDifference(verticalMaxAngleDifference);
        } else {
            hub.setOriginalHorizontalMaxAngleDifference();
            hub.setOriginalVerticalMaxAngleDifference();
        }
    }
    hub.ignoreCrouchWhileWeaponActive = ignoreCrouchWhileWeaponActive;
    hub.pivotPointRotationActiveOnCurrentWeapon = pivotPointRotationActive;
}

void IKWeaponSystem::setPlayerControllerMovementValues()
{
    playerWeaponsManager& hub = *weaponsManager;
    // The original movement values return only when the weapon is neither aimed nor carried.
    // Otherwise the members are refreshed from the active view first, and aiming takes precedence
    // over carrying: a weapon that is both gets the aim speed and the aim run permission.
    if (!aiming && !carrying) {
        hub.setPlayerControllerMovementOriginalValues();
        return;
    }

    const IKWeaponInfo& view = activeView();
    useNewCarrySpeed = view.useNewCarrySpeed;
    newCarrySpeed = view.newCarrySpeed;
    useNewAimSpeed = view.useNewAimSpeed;
    newAimSpeed = view.newAimSpeed;
    canRunWhileCarrying = view.canRunWhileCarrying;
    canRunWhileAiming = view.canRunWhileAiming;

    if (aiming) {
        hub.setPlayerControllerMovementValues(useNewAimSpeed, newAimSpeed);
        hub.setPlayerControllerCanRunValue(canRunWhileAiming);
    } else {
        hub.setPlayerControllerMovementValues(useNewCarrySpeed, newCarrySpeed);
        hub.setPlayerControllerCanRunValue(canRunWhileCarrying);
    }
}

void IKWeaponSystem::resetOtherWeaponsStates()
{
    playerWeaponsManager& hub = *weaponsManager;
    if (jumpingOnProcess) hub.disableWeaponJumpState();
    if (playerRunning) hub.resetPlayerRunningState();
    jumpingOnProcess = false;
    if (cursorHidden) hub.enableOrDisableGeneralWeaponCursor(true);
    hub.checkIfAnyReticleActive();
}

void IKWeaponSystem::disableOtherWeaponsStates()
{
    surfaceDetected = false;
    weaponInRunPosition = false;
    playerRunning = false;
    cursorHidden = false;
    meleeAtacking = false;
    setCurrentSwayInfo(true);
}

bool IKWeaponSystem::isUseDrawKeepWeaponAnimationActive() const
{
    // The action is played only for a single weapon. As soon as the hub reports dual weapons, the
    // result is false and the weapon travels by curve or waypoints, even if its settings ask for
    // the animation.
    return thirdPersonWeaponInfo->useDrawKeepWeaponAnimation && !weaponsManager->ignoreUseDrawKeepWeaponAnimation &&
           !weaponsManager->usingDualWeapon;
}

// Snaps the weapon to its keep position without a glide, if the settings ask for that. A dual
// weapon follows the flag of its own hand record. A single weapon moves when either side's record
// has the flag, so both records must exist, and it then uses the keep position of the view, not
// that of a record.
void IKWeaponSystem::checkWeaponSidePosition()
{
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    Ref<Transform> target;
    if (usingDualWeapon) {
        if (handRecord(view).placeWeaponOnKeepPositionSideBeforeDraw) target = handRecord(view).keepPosition;
    } else if (view.rightHandDualWeaopnInfo->placeWeaponOnKeepPositionSideBeforeDraw ||
               view.leftHandDualWeaponInfo->placeWeaponOnKeepPositionSideBeforeDraw) {
        target = view.keepPosition;
    }
    if (!target) return;

    currentDrawPositionTransform = target;
    weaponTransform->setPose(target->position(), target->rotation());
}

// ---- Hands ----

Ref<Transform> IKWeaponSystem::mountPointOf(const IKWeaponsPosition& hand, bool rightHand) const
{
    const Ref<Transform> mount = rightHand ? rightHandMountPoint : leftHandMountPoint;
    return mount ? mount : hand.handTransform;
}

void IKWeaponSystem::parentWeaponToHand(Shared<IKWeaponsPosition> hand, bool rightHand)
{
    currentIKWeaponsPosition = hand;
    newWeaponParent = rightHand ? rightHandMountPoint : leftHandMountPoint;
    // The follower takes the grip pose before the weapon gets its new parent, so the pose is read
    // while the weapon is still where it was. The hand then follows the follower instead of the
    // grip point.
    followPose(*hand, hand->position);
    if (hand->waypointFollower) hand->transformFollowByHand = hand->waypointFollower;
    if (!newWeaponParent) newWeaponParent = hand->handTransform;
    setWeaponTransformParent(newWeaponParent);
}

/// The hand stays where it grips while the weapon travels with it.
void IKWeaponSystem::parentWeaponToDrawingHand()
{
    if (isUsingDualWeapon()) {
        if (const Shared<IKWeaponsPosition> hand = handRecordHand()) parentWeaponToHand(hand, usingRightHandDualWeapon);
        return;
    }
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo) {
        if (hand->usedToDrawWeapon) parentWeaponToHand(hand, hand->isRightHand());
    }
}

void IKWeaponSystem::setHandDeactivateIKStateToDisable()
{
    // The hand may be null here, since callers assign currentIKWeaponsPosition straight from
    // handRecordHand. Weight and target are both set to 1, so the hand is fully on the weapon at
    // once and has nothing left to blend.
    if (!currentIKWeaponsPosition) return;
    IKWeaponsPosition& hand = *currentIKWeaponsPosition;
    followPose(hand, hand.position);
    hand.transformFollowByHand = hand.position;
    hand.HandIKWeight = 1;
    hand.targetValue = 1;
}

void IKWeaponSystem::setWeaponParent(bool state)
{
    if (!parentWeaponOutsidePlayerBodyWhenNotActive || !weaponsManager ||
        weaponsManager->ignoreParentWeaponOutsidePlayerBodyWhenNotActive)
        return;
    restart(setParentRoutine, setWeaponParentRoutine(state));
}

// ---- The draw and keep routine ----

Routine IKWeaponSystem::glideTo(Vec3 position, Quat rotation, float duration, float patience)
{
    float progress = 0;
    float timer = 0;
    for (bool arrived = false; !arrived;) {
        progress += glides::stepOf(duration);
        weaponTransform->setLocalPose(Vec3::slerp(weaponTransform->localPosition(), position, progress),
                                      Quat::slerp(weaponTransform->localRotation(), rotation, progress));
        timer += Time::delta();
        arrived = glides::reached(*weaponTransform, position, rotation) || timer > duration + patience;
        co_await Wait::nextFrame();
    }
}

float IKWeaponSystem::drawDurationTo(Ref<Transform> target) const
{
    if (!target) return 0;
    // Measured in world space from where the weapon is now, so it has to be asked for just before
    // each glide, after any change of parent or earlier movement. A null target gives 0.
    return glides::durationFor(Vec3::distance(weaponTransform->position(), target->position()),
                               thirdPersonWeaponInfo->drawWeaponMovementSpeed);
}

Routine IKWeaponSystem::drawOrKeepWeaponThirdPersonRoutine()
{
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    playerWeaponSystem& firing = *weaponSystemManager;
    // The direction and the dual state are copied because the members can change while the routine
    // waits. dualOrFormerly covers a weapon that was dual until recently: it still goes back to
    // the keep position of its hand record, although it now counts as single.
    const bool drawing = carrying;
    const bool dualState = isUsingDualWeapon();
    const bool dualOrFormerly = dualState || weaponConfiguredAsDualWeaponPreviously;

    // Set-up
    moving = true;
    const bool useAnimation = isUseDrawKeepWeaponAnimationActive();
    const bool handsOffWhileNotAimed = isDeactivateIKIfNotAimingActive();

    if (drawing) {
        // A draw played by an action hands the weapon over at its own moment.
        if (!useAnimation) setWeaponTransformParent(firing.originalParent);
        if (hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(true);
        firing.changeHUDPosition(true);
    }
    // Replaces the path that drawOrKeepWeaponThirdPerson has chosen, so it must run before the
    // waypoint loop reads currentKeepPath.
    if (checkIfDeactivateIKIfNotAimingActive() || IKPausedOnHandsActive)
        setDrawOrKeepPathWithoutIK(view, drawing, dualState);
    setElbowsBeforeDrawOrKeep(view, drawing, dualState);
    readDrawCurve(view, dualState);

    if (!useAnimation && useBezierCurve && spline) {
        co_await followDrawCurve(drawing, dualOrFormerly);
    } else if (!useAnimation) {
        // Along the waypoints
        for (const Ref<Transform> waypoint : List<Ref<Transform>>(currentKeepPath)) {
            // The loop walks a copy of currentKeepPath, since the member can be reassigned while a
            // glide is waiting. Empty entries in the path are skipped.
            if (!waypoint) continue;
            co_await glideTo(waypoint->localPosition(), waypoint->localRotation(), drawDurationTo(waypoint),
                             glides::patience);
        }
        if (drawing && fullBodyAwarenessActive) {
            // A pose of the walk or crouch offsets alone
            checkIfAddFBAWalkPositionOffset();
            checkIfAddFBACrouchPositionOffset();
            Vec3 position = Vec3::zero;
            Quat rotation = Quat::identity;
            if (hubCrouching())
                offsetPose(position, rotation, currentFBACrouchPositionOffset, currentFBACrouchRotationOffset);
            else
                offsetPose(position, rotation, currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
            // The distance is taken between local positions here, because the goal is made of
            // offsets and has no transform that drawDurationTo could measure to.
            const float duration = glides::durationFor(Vec3::distance(weaponTransform->localPosition(), position),
                                                       view.drawWeaponMovementSpeed);
            co_await glideTo(position, rotation, duration, glides::patience);
        }
    } else {
        co_await playDrawOrKeepAction(drawing, handsOffWhileNotAimed);
        // In this routine's own step: the carry glide that it starts stops this routine, which then runs on to its
        // end without waiting again.
        takeWeaponAfterDrawOrKeepAction(drawing, handsOffWhileNotAimed);
    }

    // Ending
    if (drawing) {
        // From here to the end, a draw must not wait. After an action the routine may already have
        // been stopped, so a wait added here would be the point where it ends, with moving still
        // true and carryingWeapon never updated.
        raiseElbowsAfterDraw(view, dualState);
    } else if (!useAnimation && !aiming) {
        // The parent changes before the glide because glideTo works in the space of the current
        // parent; the keep position's local pose would mean another place under the old one.
        // Without a keep position the glide is left out, but the hands are still released.
        setWeaponTransformParent(firing.weaponSettings.weaponParent);
        const Ref<Transform> target = dualOrFormerly ? handRecord(view).keepPosition : view.keepPosition;
        currentDrawPositionTransform = target;
        if (target)
            co_await glideTo(target->localPosition(), target->localRotation(), drawDurationTo(target),
                             glides::patience);
        releaseHandsAfterKeep(view, dualOrFormerly);
    }
    finishDrawOrKeepThirdPerson(view, dualState, useAnimation);
}

void IKWeaponSystem::setDrawOrKeepPathWithoutIK(const IKWeaponInfo& view, bool drawing, bool dualState)
{
    const List<Ref<Transform>>& drawPath =
        dualState ? handRecord(view).deactivateIKDrawPath : view.deactivateIKDrawPath;
    if (drawing) {
        currentKeepPath = drawPath;
        return;
    }
    // A keep walks the same path backwards. The drawing hands are first locked to their grip
    // poses, and then the weapon is hung from this object's own transform, so it moves along the
    // path without depending on a hand.
    inverseKeepPath = reversed(drawPath);
    currentKeepPath = inverseKeepPath;
    if (!dualState || usingWeaponAsOneHandWield) {
        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
            if (!hand->usedToDrawWeapon) continue;
            currentIKWeaponsPosition = hand;
            setHandDeactivateIKStateToDisable();
        }
    } else if (const Shared<IKWeaponsPosition> hand = handRecordHand()) {
        currentIKWeaponsPosition = hand;
        setHandDeactivateIKStateToDisable();
    }
    setWeaponTransformParent(transform());
}

void IKWeaponSystem::setElbowsBeforeDrawOrKeep(const IKWeaponInfo& view, bool drawing, bool dualState)
{
    if (drawing) {
        resetElbowIKPositions();
    } else if (dualState) {
        if (const Shared<IKWeaponsPosition> hand = handRecordHand()) hand->elbowInfo.targetValue = 0;
    } else {
        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
            // Every elbow lets go, but only the elbow of a hand that does not draw is hung from
            // this object's transform; the drawing hand's elbow target keeps the parent it has.
            hand->elbowInfo.targetValue = 0;
            if (!hand->usedToDrawWeapon && hand->elbowInfo.position) hand->elbowInfo.position->setParent(transform());
        }
    }
}

void IKWeaponSystem::readDrawCurve(const IKWeaponInfo& view, bool dualState)
{
    const dualWeaponInfo& pathRecord = handRecord(view);
    useBezierCurve = dualState ? pathRecord.useBezierCurve : view.useBezierCurve;
    // Leaves spline, bezierDuration and lookDirectionSpeed as an earlier weapon movement set them,
    // so they may be used only after useBezierCurve has been checked.
    if (!useBezierCurve) return;
    spline = dualState ? pathRecord.spline : view.spline;
    bezierDuration = dualState ? pathRecord.bezierDuration : view.bezierDuration;
    lookDirectionSpeed = dualState ? pathRecord.lookDirectionSpeed : view.lookDirectionSpeed;
}

void IKWeaponSystem::raiseElbowsAfterDraw(const IKWeaponInfo& view, bool dualState)
{
    if (dualState) {
        if (const Shared<IKWeaponsPosition> hand = handRecordHand()) hand->elbowInfo.targetValue = 1;
        return;
    }
    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
        if (hand->usedToDrawWeapon) hand->elbowInfo.targetValue = 1;
    }
}

void IKWeaponSystem::releaseHandsAfterKeep(const IKWeaponInfo& view, bool dualOrFormerly)
{
    setHandsIKTargetValue(0, 0);
    setElbowsIKTargetValue(0, 0);

    auto release = [](IKWeaponsPosition& hand) {
        hand.handInPositionToAim = false;
        followPose(hand, hand.position);
        if (hand.waypointFollower) hand.transformFollowByHand = hand.waypointFollower;
    };
    if (dualOrFormerly) {
        if (const Shared<IKWeaponsPosition> hand = handRecordHand()) release(*hand);
        // The former dual state counts for one completed keep. The routine goes on with its own
        // copy, so clearing the member here does not change the keep in progress.
        weaponConfiguredAsDualWeaponPreviously = false;
    } else {
        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
            if (hand->usedToDrawWeapon) release(*hand);
        }
    }
    // Comes last because it may place the weapon somewhere other than where the glide has just
    // left it.
    checkWeaponSidePosition();
}

void IKWeaponSystem::finishDrawOrKeepThirdPerson(const IKWeaponInfo& view, bool dualState, bool useAnimation)
{
    playerWeaponsManager& hub = *weaponsManager;
    // From here on the state counts as settled: carryingWeapon takes over the requested carrying,
    // and a later keep is recognised by it instead of by moving.
    moving = false;
    carryingWeapon = carrying;

    if (carryingWeapon) {
        if (!dualState && !useAnimation) hub.grabWeaponWithNoDrawHand();
        if (usingWeaponAsOneHandWield) {
            for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) hand->handInPositionToAim = true;
            if (hub.IKManager) hub.IKManager->checkHandsInPosition(true);
        }
    } else if (hideWeaponIfKeptInThirdPerson) {
        enableOrDisableWeaponMesh(false);
    }

    // When the hands stay off an unaimed weapon, it is hung from the drawing hand before the IK
    // targets drop to 0, so that it goes along with the animated hand.
    if ((checkIfDeactivateIKIfNotAimingActive() || IKPausedOnHandsActive) && carryingWeapon) {
        parentWeaponToDrawingHand();
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
    }

    if (!carryingWeapon) {
        setWeaponParent(false);
        // Cleared only after a completed keep, because both the set-up of the routine and the test
        // above still read it.
        IKPausedOnHandsActive = false;
    }
}

Routine IKWeaponSystem::followDrawCurve(bool drawing, bool dualOrFormerly)
{
    const BezierSpline& curve = *spline;
    const float duration = bezierDuration;

    // The position is set in world space from the curve, while the rotation turns in local space
    // towards the look direction by a share of the frame time. The rotation therefore trails the
    // curve, and lookDirectionSpeed decides how closely.
    auto stepAlongCurve = [&](float c) {
        weaponTransform->setPosition(curve.GetPoint(c));
        weaponTransform->setLocalRotation(Quat::slerp(weaponTransform->localRotation(),
                                                      Quat::euler(curve.GetLookDirection(c)),
                                                      Time::delta() * lookDirectionSpeed));
    };

    if (drawing) {
        for (float c = 0; c <= 1;) {
            c += glides::stepOf(duration);
            stepAlongCurve(c);
            co_await Wait::nextFrame();
        }

        // The curve brings the weapon only near the body; the rest of the way to the walk position
        // is a glide, with the full-body offsets added to its goal. Without a walk position the
        // draw ends where the curve ends.
        const IKWeaponInfo& view = *thirdPersonWeaponInfo;
        const Ref<Transform> target = dualOrFormerly ? handRecord(view).walkPosition : view.walkPosition;
        currentDrawPositionTransform = target;
        checkIfAddFBAWalkPositionOffset();
        if (!target) co_return;

        Vec3 position = target->localPosition();
        Quat rotation = target->localRotation();
        if (fullBodyAwarenessActive)
            offsetPose(position, rotation, currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
        co_await glideTo(position, rotation, drawDurationTo(target), glides::patience);
        co_return;
    }

    // A keep can begin anywhere, so the weapon first glides to the far end of the curve; otherwise
    // it would jump there on the first step back.
    if (const Ref<Transform> end = curve.GetLookTransform(1))
        co_await glideTo(end->localPosition(), end->localRotation(), drawDurationTo(end), glides::patience);
    for (float c = 1; c >= 0;) {
        c -= glides::stepOf(duration);
        stepAlongCurve(c);
        co_await Wait::nextFrame();
    }
}

// Runs the action in timed phases. A draw starts its action at once and puts the weapon in the
// hand after the draw delay. A keep first gives the weapon to the drawing hand, then starts its
// action and puts the weapon on the body after the keep delay. Quick handling skips the hand-over
// time: with a keep delay of 0.4, the weapon reaches the body after roughly 0.9 seconds normally
// and 0.4 seconds when quick.
Routine IKWeaponSystem::playDrawOrKeepAction(bool drawing, bool handsOffWhileNotAimed)
{
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    playerWeaponsManager& hub = *weaponsManager;
    playerWeaponSystem& firing = *weaponSystemManager;
    const bool quickHandling =
        handsOffWhileNotAimed || view.useQuickDrawKeepWeapon || hub.forceWeaponToUseQuickDrawKeepWeaponActive;
    float phaseStart = Time::now();

    bool rightDraws = false;
    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo)
        rightDraws |= hand->usedToDrawWeapon && hand->isRightHand();

    if (drawing) {
        hub.activateCustomAction(view.drawWeaponActionName);
    } else {
        if (!quickHandling) setWeaponTransformParent(firing.originalParent);
        if (hub.IKManager) hub.IKManager->setDisableWeaponsState(true);
        if (!quickHandling) {
            setHandsIKTargetValue(rightDraws ? 0 : 1, rightDraws ? 1 : 0);
            setElbowsIKTargetValue(rightDraws ? 0 : 1, rightDraws ? 1 : 0);
        }

        const float handOver = quickHandling ? 0 : keepActionHandOver;
        while (Time::now() <= phaseStart + handOver) co_await Wait::nextFrame();

        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
            if (!hand->usedToDrawWeapon) continue;
            newWeaponParent = mountPointOf(*hand, hand->isRightHand());
            setWeaponTransformParent(newWeaponParent);
            followPose(*hand, hand->transformFollowByHand);
            if (hand->waypointFollower) hand->transformFollowByHand = hand->waypointFollower;
        }
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
        hub.activateCustomAction(view.keepWeaponActionName);
        // The clock starts again here, so the keep delay counts from the start of the action and
        // does not include the hand-over.
        phaseStart = Time::now();
    }

    const float delay = drawing ? view.delayToPlaceWeaponOnHandOnDrawAnimation : view.delayToPlaceWeaponOnKeepAnimation;
    while (Time::now() <= phaseStart + delay) co_await Wait::nextFrame();

    if (drawing) {
        hub.stopFreeFireOnDrawWeaponWithAnimation();
        // If several hands are marked as drawing, each sets the parent in turn and the last one in
        // handsInfo keeps the weapon.
        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
            if (!hand->usedToDrawWeapon) continue;
            newWeaponParent = mountPointOf(*hand, hand->isRightHand());
            setWeaponTransformParent(newWeaponParent);
        }
        adjustWeaponPositionToDeactivateIKOnHands();
    } else {
        setWeaponTransformParent(firing.weaponSettings.weaponParent);
        if (view.keepPosition)
            weaponTransform->setLocalPose(view.keepPosition->localPosition(), view.keepPosition->localRotation());
    }

    // Waits at least one frame before asking, then goes on for as long as the hub reports an
    // action on the player.
    do {
        co_await Wait::nextFrame();
    } while (hub.isActionActiveInPlayer());
}

void IKWeaponSystem::takeWeaponAfterDrawOrKeepAction(bool drawing, bool handsOffWhileNotAimed)
{
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    playerWeaponsManager& hub = *weaponsManager;
    playerWeaponSystem& firing = *weaponSystemManager;
    if (drawing) {
        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
            hand->handInPositionToAim = true;
            followPose(*hand, hand->position);
            hand->transformFollowByHand = hand->position;
        }
        if (handsOffWhileNotAimed) {
            if (hub.IKManager) hub.IKManager->quickDrawWeaponState(thirdPersonWeaponInfo);
        } else {
            setWeaponTransformParent(firing.originalParent);
            if (hub.IKManager) hub.IKManager->usingWeapons = true;
            setElbowsIKTargetValue(1, 1);
            setHandsIKTargetValue(1, 1);
            // The weapon is marked as being in the run position just before the walk position is
            // requested, so the call finds a state that differs from the one it is asked for.
            weaponInRunPosition = true;
            walkOrRunWeaponPosition(false);
        }
        if (hub.IKManager) hub.IKManager->checkHandsInPosition(true);
    } else {
        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) hand->handInPositionToAim = false;
        if (hub.IKManager) hub.IKManager->checkHandsInPosition(false);
    }
}

// ---- Straight into the drawing hand ----

void IKWeaponSystem::placeWeaponDirectlyOnDrawHand(bool state)
{
    carrying = state;
    if (carrying) {
        checkIfSetNewAnimatorWeaponID();
        setWeaponParent(true);
        // Chosen before the routine starts, since the routine glides to whatever
        // currentDrawPositionTransform holds after its preparation.
        currentDrawPositionTransform =
            poseOf(*thirdPersonWeaponInfo, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
        stopWeaponMovement();
        weaponMovement = startRoutine(placeWeaponDirectlyOnDrawHandRoutine());
    } else if (carryingWeapon || moving) {
        aiming = false;
        stopWeaponMovement();
        weaponMovement = startRoutine(placeWeaponDirectlyOnDrawHandRoutine());
    } else {
        stopWeaponMovement();
    }

    resetDrawOrKeepStates();
}

Routine IKWeaponSystem::placeWeaponDirectlyOnDrawHandRoutine()
{
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    const bool dualState = isUsingDualWeapon();
    moving = true;

    if (carrying) {
        setWeaponTransformParent(weaponSystemManager->originalParent);
        if (hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(true);

        if (checkIfDeactivateIKIfNotAimingActive()) {
            // The hands stay off the weapon while it is not aimed.
            quickDrawWithHandsOff();
        } else {
            prepareQuickDrawIntoHands(view, dualState);
            const Ref<Transform> target = currentDrawPositionTransform;
            if (target) {
                Vec3 position = target->localPosition();
                Quat rotation = target->localRotation();
                if (fullBodyAwarenessActive) {
                    if (aiming)
                        offsetPose(position, rotation, currentFBAAimPositionOffset, currentFBAAimRotationOffset);
                    else
                        offsetPose(position, rotation, currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
                }
                co_await glideTo(position, rotation, drawDurationTo(target), glides::patience);
            }
            raiseElbowsAfterDraw(view, dualState);
            if (!dualState) weaponsManager->grabWeaponWithNoDrawHand();
        }
    } else {
        // The weapon is hung from the drawing hand first, and then the targets go to 0. The wait
        // below depends on those targets: the hand weights have to fall to zero before the weapon
        // can be put away, and until then it stays with the hand.
        parentWeaponToDrawingHand();
        setElbowsBeforeDrawOrKeep(view, false, dualState);
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);

        // Until the hands have let go
        while (!handsLetGo(view)) co_await Wait::nextFrame();
        quickKeepWeaponThirdPerson();
    }

    moving = false;
    carryingWeapon = carrying;
    if (!carrying) {
        setWeaponParent(false);
        IKPausedOnHandsActive = false;
    }
}

void IKWeaponSystem::quickDrawWithHandsOff()
{
    quickDrawWeaponThirdPerson();
    playerWeaponsManager& hub = *weaponsManager;
    if (!hub.IKManager) return;
    if (usingDualWeapon)
        hub.IKManager->quickDrawWeaponStateDualWeapon(thirdPersonWeaponInfo, usingRightHandDualWeapon);
    else
        hub.IKManager->quickDrawWeaponState(thirdPersonWeaponInfo);
}

void IKWeaponSystem::prepareQuickDrawIntoHands(const IKWeaponInfo& view, bool dualState)
{
    // A quick draw done as if the hands stayed off, then the setting is off again.
    setDeactivateIKIfNotAimingState(true);
    quickDrawWeaponThirdPerson();
    setDeactivateIKIfNotAimingState(false);

    if (dualState) {
        // May be null when the record has no hand; the call below then does nothing.
        currentIKWeaponsPosition = handRecordHand();
        setHandDeactivateIKStateToDisable();
    } else {
        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
            if (!hand->usedToDrawWeapon) continue;
            currentIKWeaponsPosition = hand;
            setHandDeactivateIKStateToDisable();
        }
    }

    Ref<Transform> parent = transform();
    // The rotation point of the hand record wins over that of the view, but only for a dual weapon
    // that asks for it. If the chosen holder is missing, this object's own transform is used, so
    // the weapon always gets a parent.
    if (view.useWeaponRotationPoint) {
        const dualWeaponInfo& record = handRecord(view);
        parent = dualState && record.useDualRotationPoint ? record.weaponRotationPointHolder
                                                          : view.weaponRotationPointHolder;
        if (!parent) parent = transform();
    }
    setWeaponTransformParent(parent);
    resetElbowIKPositions();
}

bool IKWeaponSystem::handsLetGo(const IKWeaponInfo& view) const
{
    // While one of two weapons is being put away, only its own hand counts, because the other hand
    // may still hold its weapon; a missing hand counts as released. Otherwise every hand must be
    // at 0: weights of 0 and 0.3 keep the routine waiting, and an empty list lets it go on at
    // once.
    if (disablingDualWeapon) {
        const Shared<IKWeaponsPosition> hand = handRecordHand();
        return !hand || hand->HandIKWeight <= 0;
    }
    bool released = true;
    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) released &= hand->HandIKWeight == 0;
    return released;
}

}
