/*
 * Puts a physical object into the character's hands, keeps it there and lets it go. A grab records
 * the object, picks a parent transform and a reference position from the active view, the hand
 * settings and the melee state, and poses the object under that parent. While it is carried,
 * updateCarrying moves the helpers that follow by world pose instead of by parenting. A drop has
 * two stages: releaseCarriedObject undoes movement limits and parenting at once, and after a wait
 * weapons and body collisions come back. The stages share currentPhysicalObjectGrabbed and
 * carryingPhysicalObject, so the order in which these are set and cleared matters.
 */
#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/internal/shown.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/gravity/zeroGravityRoomSystem.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

using grabbing::setShown;

namespace {

/// Seconds before an object in the hands counts as settled, so that the press that took it does not drop it.
constexpr float carrySettleTime = 0.2f;

/// Seconds after the grab before the stand-in collider starts pushing things aside.
constexpr float clonnedColliderDelay = 0.6f;

/// Seconds after a drop before firearms come back and the dropped object collides with the character again.
constexpr float dropRecoveryTime = 0.5f;

}

// ---- Beginning to carry ----

void grabObjects::grabPhysicalObject(Shared<grabPhysicalObjectSystem::grabPhysicalObjectInfo> newGrabPhysicalObjectInfo)
{
    if (!newGrabPhysicalObjectInfo) return;

    // On an inactive character the grab is done on the spot, without starting a routine;
    // setGrabbedObjectClonnedColliderEnabledState makes the same choice for its delay.
    if (!object()->activeInHierarchy()) {
        grabPhysicalObjectDirectly(newGrabPhysicalObjectInfo);
        return;
    }
    restart(grabPhysicalRoutine, grabPhysicalObjectRoutine(newGrabPhysicalObjectInfo));
}

// The whole grab happens before the first suspension, so the wait delays no part of it and merely
// keeps the routine alive for one more frame.
Routine grabObjects::grabPhysicalObjectRoutine(Shared<grabPhysicalObjectSystem::grabPhysicalObjectInfo> info)
{
    grabPhysicalObjectDirectly(info);
    co_await Wait::nextFrame();
}

void grabObjects::grabPhysicalObjectDirectly(Shared<grabPhysicalObjectSystem::grabPhysicalObjectInfo> info)
{
    const bool firstPerson = isFirstPersonActive();

    carryingPhysicalObject = true;
    // Taken before the weapons manager hears of the carry, because the calls below may change the
    // answer. The drop reads it after its wait to decide whether to draw weapons again.
    carryingWeaponsPreviously = weaponsManager && weaponsManager->isUsingWeapons();
    if (weaponsManager) {
        weaponsManager->carryingPhysicalObject = true;
        weaponsManager->checkIfDisableCurrentWeapon();
    }

    currentPhysicalObjectGrabbed = info->objectToGrab;
    if (!currentPhysicalObjectGrabbed) return;
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    removeCurrentPhysicalObjectToGrabFound(currentPhysicalObjectGrabbed);

    if (!firstPerson) {
        if (powersManager && powersManager->isAimingPower()) powersManager->useAimMode();
        setShown(grabbedObjectCursor, false);
    }

    // Needs currentPhysicalObjectGrabbed to be set already, since the method reads it without a
    // check.
    ignoreCarriedObjectColliders();

    const Ref<grabPhysicalObjectSystem> carriedRef =
        currentPhysicalObjectGrabbed->getComponentInChildren<grabPhysicalObjectSystem>();
    if (!carriedRef) return;
    const grabPhysicalObjectSystem& carried = *carriedRef;
    const bool meleeWeapon = carried.hasObjectMeleeAttackSystem();

    // The size must be in place before enabling: on an inactive character the enabling step runs
    // inside the call below, and it leaves a box of zero size switched off.
    if (grabbedObjectClonnedCollider) {
        setShown(grabbedObjectClonnedCollider->object(), true);
        grabbedObjectClonnedCollider->setSize(carried.colliderScale);
        grabbedObjectClonnedCollider->setCenter(carried.colliderOffset);
        setGrabbedObjectClonnedColliderEnabledState(true);
    }

    // Settles currentReferencePosition for the rest of the grab: the third-person pose below and
    // the first-person glide both read it.
    chooseReferencePosition(carried, firstPerson);
    Ref<Transform> parent =
        firstPerson ? placeToCarryPhysicalObjectsFirstPerson : placeToCarryPhysicalObjectsThirdPerson;
    // Since carryingPhysicalObject is already true, this call asks for transparency only under
    // full body awareness and only if the object allows it.
    checkEnableOrDisableTransparencyOnPhysicalObject(true);

    // The flag has to be set first, because placeFollowerForView tests it. That call may swap the
    // local parent for the follower, and carryParentWithoutIK below may in turn replace the
    // follower with a hand or a mount point.
    carryObjectOutOfPlayerBody = carried.carryObjectOutOfPlayerBody && !firstPerson;
    placeFollowerForView(parent);

    IKSystemEnabledOnCurrentGrabbedObject = info->IKSystemEnabled;
    if (IKSystemEnabledOnCurrentGrabbedObject) {
        // Fills handInfoList before it is handed to IKManager below; in the other order the hands
        // would be given the targets of an earlier carry.
        placeHandsOnCarriedObject(*info);
    } else if (!firstPerson) {
        parent = carryParentWithoutIK(carried, parent);
    }

    if (IKManager) IKManager->setGrabedObjectState(true, info->IKSystemEnabled, handInfoList);

    const Ref<Transform> carriedTransform = currentPhysicalObjectGrabbed->transform();
    // Parenting comes before posing, as the reference values are local to the new parent. In first
    // person no pose is set here: the glide started further down brings the object to it.
    carriedTransform->setParent(parent);
    if (!firstPerson) {
        if (currentReferencePosition)
            carriedTransform->setLocalPose(currentReferencePosition->localPosition(),
                                           currentReferencePosition->localRotation());
        else
            carriedTransform->resetLocalPose();
    }

    carriedRef->assignObjectParent(parent);
    if (meleeWeapon && mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->checkGrabbedMeleeWeaponLocalPositionRotationValues();

    if (playerControllerManager) limitMovementWhileCarrying(*info);

    // A kinematic body is not moved by forces or gravity, so physics does not fight the pose that
    // the parent gives it. releaseCarriedObject turns this off again.
    if (const auto body = currentPhysicalObjectGrabbed->getComponent<Rigidbody>()) body->setKinematic(true);

    if (firstPerson && parent) translatePhysicalObject(parent->position());

    if (gravityManager && gravityManager->isPlayerInsiderGravityRoom()) {
        if (const auto room = gravityManager->getCurrentZeroGravityRoom())
            room->removeObjectFromRoom(currentPhysicalObjectGrabbed);
    }
}

void grabObjects::ignoreCarriedObjectColliders()
{
    // The object's own colliders would push the carrier about; the box on the character stands in for them.
    for (const auto& collider : currentPhysicalObjectGrabbed->getComponentsInChildren<Collider>(Inactive::include)) {
        // Inactive children are included, so a collider that is switched on during the carry
        // already ignores the body. The list is what the drop later uses to restore collisions
        // with mainCollider.
        grabeObjectColliderList.add(collider);
        if (mainCollider) Physics::ignoreCollision(collider, mainCollider, true);
        if (grabbedObjectClonnedCollider) Physics::ignoreCollision(collider, grabbedObjectClonnedCollider, true);
        if (playerControllerManager)
            playerControllerManager->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(collider, true);
    }
}

void grabObjects::placeHandsOnCarriedObject(const grabPhysicalObjectSystem::grabPhysicalObjectInfo& info)
{
    // Any goal other than rightHand is filled with the left-hand values, so an entry for another
    // limb would be treated as a left hand.
    for (const auto& hand : handInfoList) {
        if (hand->IKGoal == LimbGoal::rightHand) {
            hand->handTransform = info.rightHandPosition;
            hand->useHand = info.useRightHand;
            hand->elbowTransform = info.rightElbowPosition;
            hand->useElbow = info.useRightElbow;
            hand->grabbingHandID = info.rightGrabbingHandID;
        } else {
            hand->handTransform = info.lefHandPosition;
            hand->useHand = info.useLeftHand;
            hand->elbowTransform = info.lefElbowPosition;
            hand->useElbow = info.useLeftElbow;
            hand->grabbingHandID = info.leftGrabbingHandID;
        }
        hand->useAnimationGrabbingHand = info.useAnimationGrabbingHand;
    }
}

// The caller must have checked playerControllerManager, which is dereferenced here. Each change
// made here has its undo in releaseCarriedObject, in both of its branches; a new limit needs one
// in each, or it outlasts the carry.
void grabObjects::limitMovementWhileCarrying(const grabPhysicalObjectSystem::grabPhysicalObjectInfo& info)
{
    playerController& controller = *playerControllerManager;
    if (info.changeAnimationSpeed) controller.setWalkSpeedValue(info.animationSpeed);
    if (info.setNewMovementTreeID) controller.setPlayerStatusIDValue(info.newMovementTreeID);
    if (info.applyAnimatorVelocityWithoutMoving) controller.setApplyAnimatorVelocityWithoutMovingState(true);
    if (info.disableJumpOnGrabbedObject) controller.setJumpInputPausedState(true);
    if (info.disableRunOnGrabbedObject) controller.setRunInputPausedState(true);
    if (info.disableCrouchOnGrabbedObjet) controller.setCrouchInputPausedState(true);
}

void grabObjects::chooseReferencePosition(const grabPhysicalObjectSystem& carried, bool firstPerson)
{
    // One shared reference serves both views unless the object asks for one per view. The full
    // body variant applies only in third person, to objects without a melee attack system, and
    // only if it is set. The result may be null, which callers treat as the parent's own origin.
    if (!carried.useReferencePositionForEveryView) {
        currentReferencePosition = carried.referencePosition;
    } else if (firstPerson) {
        currentReferencePosition = carried.referencePositionFirstPerson;
    } else {
        currentReferencePosition = carried.referencePositionThirdPerson;
        const bool fullBody = playerCameraManager && playerCameraManager->isFullBodyAwarenessActive();
        if (fullBody && !carried.hasObjectMeleeAttackSystem() && carried.referencePositionFBA)
            currentReferencePosition = carried.referencePositionFBA;
    }
}

/// Outside the body in third person, the object hangs from a follower of the carry place rather than from the place.
void grabObjects::placeFollowerForView(Ref<Transform>& parent)
{
    if (!carryObjectOutOfPlayerBody || !parent) return;

    // The follower is created on first need and then reused by later carries. It starts at the
    // pose of the place it stands in for, and updateCarrying moves it from then on.
    if (!transformParentToCarryObjectOutOfPlayerBody)
        transformParentToCarryObjectOutOfPlayerBody = createObject("Carried Object Follower")->transform();
    transformParentToCarryObjectOutOfPlayerBody->setPose(parent->position(), parent->rotation());
    parent = transformParentToCarryObjectOutOfPlayerBody;
}

/// In third person without hands placed on it: a hand bone, a melee weapon's hand mount, or a body mount point.
Ref<Transform> grabObjects::carryParentWithoutIK(const grabPhysicalObjectSystem& carried, Ref<Transform> place) const
{
    const bool meleeWeapon = carried.hasObjectMeleeAttackSystem();
    const auto melee = mainGrabbedObjectMeleeAttackSystem;
    Ref<Transform> parent = place;

    // Left hand is the choice when the right is not asked for; the right hand also needs a
    // rightHandPosition. With the right hand asked for but no such position, the object stays at
    // the given place unless a mount point is found below.
    if (!carried.useRightHandForObjectParent) {
        parent = meleeWeapon && melee      ? melee->leftHandMountPoint
                 : playerControllerManager ? playerControllerManager->getCharacterHumanBone(HumanBone::leftHand)
                                           : place;
    } else if (carried.rightHandPosition) {
        parent = meleeWeapon && melee      ? melee->rightHandMountPoint
                 : playerControllerManager ? playerControllerManager->getCharacterHumanBone(HumanBone::rightHand)
                                           : place;
    }

    // Runs last so that a named mount point overrides the hand chosen above. Melee weapons skip
    // it, and a name that finds nothing leaves the hand in force.
    if (!meleeWeapon && carried.useMountPointToKeepObject) {
        if (const auto mountPoint =
                TVN_Utils::getMountPointTransformByName(carried.mountPointTokeepObjectName, transform()))
            parent = mountPoint;
    }
    // A missing bone or melee mount falls back to the carry place, so the result is null only if
    // that place is null too.
    return parent ? parent : place;
}

// ---- While carrying ----

void grabObjects::updateCarrying()
{
    // Counts frame time until it exceeds carrySettleTime. With frames of 0.06 s the sums are 0.06,
    // 0.12, 0.18 and 0.24, so the object settles on the fourth call.
    if (!grabbed) {
        timer += Time::delta();
        if (timer > carrySettleTime) {
            grabbed = true;
            // As the floating hold does: the next carry waits its own settling time.
            timer = 0;
        }
    }

    if (grabbedObjectClonnedColliderTransformLocated && grabbedObjectClonnedColliderTransform &&
        grabbedObjectClonnedColliderTransform->object()->activeSelf() && currentPhysicalObjectGrabbed) {
        const Ref<Transform> carried = currentPhysicalObjectGrabbed->transform();
        grabbedObjectClonnedColliderTransform->setPose(carried->position(), carried->rotation());
    }

    if (carryObjectOutOfPlayerBody && transformParentToCarryObjectOutOfPlayerBody &&
        placeToCarryPhysicalObjectsThirdPerson)
        transformParentToCarryObjectOutOfPlayerBody->setPose(placeToCarryPhysicalObjectsThirdPerson->position(),
                                                             placeToCarryPhysicalObjectsThirdPerson->rotation());
}

void grabObjects::translatePhysicalObject(Vec3 worldPosition)
{
    restart(translateRoutine, translatePhysicalObjectRoutine(worldPosition));
}

Routine grabObjects::translatePhysicalObjectRoutine(Vec3 worldPosition)
{
    // Everything is captured when the glide starts: a later change of currentReferencePosition
    // does not redirect it. worldPosition only serves to measure the distance; the target itself
    // is a local pose under the current parent.
    const Ref<Transform> carried = currentPhysicalObjectGrabbed ? currentPhysicalObjectGrabbed->transform() : nullptr;
    if (!carried) co_return;

    const Vec3 targetPosition = currentReferencePosition ? currentReferencePosition->localPosition() : Vec3::zero;
    const Quat targetRotation = currentReferencePosition ? currentReferencePosition->localRotation() : Quat::identity;
    const float distance = Vec3::distance(carried->position(), worldPosition);
    // Without a speed, or already there, the object takes its pose at once rather than never.
    if (translatePhysicalObjectSpeed <= 0 || distance <= 0) {
        carried->setLocalPose(targetPosition, targetRotation);
        co_return;
    }
    const float duration = distance / translatePhysicalObjectSpeed;

    float t = 0;
    while (t < 1 && !(carried->localPosition() == targetPosition && carried->localRotation() == targetRotation)) {
        t += Time::delta() / duration;
        // Each step starts from the pose reached so far while t keeps growing, so the glide runs
        // ahead of a straight line. At speed 4 with 2 m to go, duration is 0.5 s; frames of 0.1 s
        // give t of 0.2, 0.4, 0.6, 0.8 and 1, leaving about 1.6, 0.96, 0.38, 0.08 and 0 m.
        carried->setLocalPose(Vec3::lerp(carried->localPosition(), targetPosition, t),
                              Quat::lerp(carried->localRotation(), targetRotation, t));
        co_await Wait::nextFrame();
        // The object can be destroyed during the wait, and the loop condition would then read a
        // dead transform.
        if (!carried) co_return;
    }
}

void grabObjects::setGrabbedObjectClonnedColliderEnabledState(bool state)
{
    // A pending delayed enable is stopped first, whatever the new state; otherwise an earlier
    // request could switch the box on after it had been turned off.
    stopEnableClonnedColliderCoroutine();
    if (!grabbedObjectClonnedCollider) return;

    if (!state) {
        grabbedObjectClonnedCollider->setEnabled(false);
        return;
    }
    if (!object()->activeInHierarchy())
        enableClonnedColliderStep();
    else
        clonnedColliderRoutine = startRoutine(enableClonnedColliderAfterDelay());
}

Routine grabObjects::enableClonnedColliderAfterDelay()
{
    co_await Wait::seconds(clonnedColliderDelay);
    enableClonnedColliderStep();
}

void grabObjects::enableClonnedColliderStep()
{
    if (grabbedObjectClonnedCollider)
        grabbedObjectClonnedCollider->setEnabled(grabbedObjectClonnedCollider->size() != Vec3::zero);
}

// ---- Views, keeping and melee weapons ----

void grabObjects::checkPhysicalObjectGrabbedPosition(bool firstPersonActive)
{
    // Works out parent and pose afresh for a carry already under way, from the view passed in and
    // the kept state stored on the object. With nothing carried it does nothing.
    if (!currentPhysicalObjectGrabbed) return;
    const Ref<grabPhysicalObjectSystem> carriedRef =
        currentPhysicalObjectGrabbed->getComponentInChildren<grabPhysicalObjectSystem>();
    if (!carriedRef) return;
    const grabPhysicalObjectSystem& carried = *carriedRef;
    const bool meleeWeapon = carried.hasObjectMeleeAttackSystem();
    const auto melee = mainGrabbedObjectMeleeAttackSystem;

    Ref<Transform> carryParent =
        firstPersonActive ? placeToCarryPhysicalObjectsFirstPerson : placeToCarryPhysicalObjectsThirdPerson;
    if (!firstPersonActive && !carried.IKSystemEnabled) carryParent = carryParentWithoutIK(carried, carryParent);

    carryObjectOutOfPlayerBody = carried.carryObjectOutOfPlayerBody && !firstPersonActive;
    placeFollowerForView(carryParent);

    const bool kept = carried.keepGrabbedObjectState;
    Ref<Transform> parent = carryParent;
    // A kept object goes to the first of these that exists: the named mount point, the melee
    // system's bone, then positionToKeepObject. Without positionToKeepObject the bone and mount
    // settings are not looked at, and the object stays with its carry parent.
    if (kept && positionToKeepObject) {
        parent = positionToKeepObject;
        if (carried.useBoneToKeepObject) {
            Ref<Transform> bone;
            if (carried.useMountPointToKeepObject)
                bone = TVN_Utils::getMountPointTransformByName(carried.mountPointTokeepObjectName, transform());
            if (!bone && melee) bone = melee->getCharacterHumanBone(carried.boneToKeepObject);
            if (bone) parent = bone;
        }
    }

    const Ref<Transform> carriedTransform = currentPhysicalObjectGrabbed->transform();
    carriedTransform->setParent(parent);
    carriedRef->checkNewParentAssignedState(parent);
    carriedRef->assignObjectParent(parent);

    if (!currentReferencePosition) {
        carriedTransform->resetLocalPose();
        return;
    }

    if (carried.useReferencePositionForEveryView) chooseReferencePosition(carried, firstPersonActive);
    checkEnableOrDisableTransparencyOnPhysicalObject(playerCameraManager &&
                                                     playerCameraManager->isFullBodyAwarenessActive());
    // Later choices override earlier ones: the view's reference, then the keeping reference, then
    // the melee system's custom one. A kept melee weapon that has both of the last two ends up at
    // the custom one.
    if (kept && carried.referencePositionToKeepObject) currentReferencePosition = carried.referencePositionToKeepObject;
    if (meleeWeapon && melee) {
        const Ref<Transform> custom =
            kept ? melee->getCustomReferencePositionToKeepObject() : melee->getCustomGrabbedWeaponReferencePosition();
        if (custom) currentReferencePosition = custom;
        melee->checkEventWhenKeepingOrDrawingMeleeWeapon(kept);
    }
    if (currentReferencePosition)
        carriedTransform->setLocalPose(currentReferencePosition->localPosition(),
                                       currentReferencePosition->localRotation());
}

void grabObjects::keepOrCarryGrabbebObject(bool keepGrabbedObject)
{
    if (!objectHeld || !carryingPhysicalObject || !currentGrabPhysicalObjectSystem) return;

    // The component is told before the object is placed, because the placement reads the kept
    // state from the object's component.
    currentGrabPhysicalObjectSystem->setKeepOrCarryGrabbebObjectState(keepGrabbedObject);
    checkPhysicalObjectGrabbedPosition(isFirstPersonActive());
}

bool grabObjects::isCarryingMeleeWeapon() const
{
    return mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->carryingObject;
}

bool grabObjects::isCarryingRegularPhysicalObject() const
{
    // A melee weapon is recognised by the melee system's own carryingObject flag, so the two kinds
    // are exclusive even though both can have carryingPhysicalObject set.
    return carryingPhysicalObject && !isCarryingMeleeWeapon();
}

void grabObjects::checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon()
{
    if (isCarryingMeleeWeapon())
        mainGrabbedObjectMeleeAttackSystem->checkToKeepWeaponWithoutCheckingInputActive();
    else
        dropObject();
}

void grabObjects::activateReturnProjectilesOnContact()
{
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->activateReturnProjectilesOnContact();
}

void grabObjects::checkEnableOrDisableTransparencyOnPhysicalObject(bool state)
{
    if (!state) {
        setHeldObjectTransparency(false);
        return;
    }

    // Passing true is a request, not an order. A carried object must have full body awareness
    // active and enableTransparencyOnFBA set; when nothing is carried physically,
    // enableTransparency alone decides.
    currentObjectUsingTransparency = false;
    bool qualifies = true;
    if (carryingPhysicalObject) {
        const auto carried = currentPhysicalObjectGrabbed
                                 ? currentPhysicalObjectGrabbed->getComponentInChildren<grabPhysicalObjectSystem>()
                                 : nullptr;
        const bool fullBody = playerCameraManager && playerCameraManager->isFullBodyAwarenessActive();
        qualifies = fullBody && carried && carried->enableTransparencyOnFBA;
    }
    if (qualifies && enableTransparency) setHeldObjectTransparency(true);
}

// ---- Dropping ----

void grabObjects::dropPhysicalObject()
{
    // An unfinished grab or an earlier drop still in its wait is stopped first, so that just one
    // drop routine runs at a time.
    stopGrabPhysicalObjectCoroutine();
    stopDropPhysicalObjectCoroutine();
    dropPhysicalRoutine = startRoutine(dropPhysicalObjectRoutine());
}

void grabObjects::releaseCarriedObject()
{
    playerController* controller = playerControllerManager ? &*playerControllerManager : nullptr;

    // The object's own settings say which limits to lift, so this must come before
    // currentPhysicalObjectGrabbed is cleared below.
    if (currentPhysicalObjectGrabbed) {
        const auto carried = currentPhysicalObjectGrabbed->getComponentInChildren<grabPhysicalObjectSystem>();
        if (carried && controller) {
            if (carried->changeAnimationSpeed) controller->setOriginalWalkSpeed();
            if (carried->setNewMovementTreeID) controller->resetPlayerStatusID();
            if (carried->applyAnimatorVelocityWithoutMoving)
                controller->setApplyAnimatorVelocityWithoutMovingState(false);
            if (carried->disableJumpOnGrabbedObject) controller->setJumpInputPausedState(false);
            if (carried->disableRunOnGrabbedObject) controller->setRunInputPausedState(false);
            if (carried->disableCrouchOnGrabbedObjet) controller->setCrouchInputPausedState(false);
        }
        // The glide has to stop before the object loses its parent. Without a parent, local values
        // are world values, so a running glide towards (0, 0, 0.5) would pull the object to that
        // point of the world.
        stopTranslatePhysicalObject();
        if (const auto body = currentPhysicalObjectGrabbed->getComponent<Rigidbody>()) body->setKinematic(false);
        currentPhysicalObjectGrabbed->transform()->setParent(nullptr);
    } else if (controller) {
        // The object was destroyed in the hands, so its settings are gone: undo all that a carry may have changed,
        // crouching included, which would otherwise stay paused for good.
        controller->setOriginalWalkSpeed();
        controller->resetPlayerStatusID();
        controller->setApplyAnimatorVelocityWithoutMovingState(false);
        controller->setJumpInputPausedState(false);
        controller->setRunInputPausedState(false);
        controller->setCrouchInputPausedState(false);
    }

    carryingPhysicalObject = false;
    if (weaponsManager) weaponsManager->carryingPhysicalObject = false;
    if (IKManager) IKManager->setGrabedObjectState(false, false, {});
    IKSystemEnabledOnCurrentGrabbedObject = false;
    currentPhysicalObjectGrabbed = nullptr;
    currentReferencePosition = nullptr;
    if (grabbedObjectClonnedCollider) {
        setShown(grabbedObjectClonnedCollider->object(), false);
        grabbedObjectClonnedCollider->setEnabled(false);
    }
}

Routine grabObjects::dropPhysicalObjectRoutine()
{
    // Both tests are needed: an object destroyed in the hands leaves the reference empty while the
    // carrying flag is still true, and that carry must be released too.
    if (!currentPhysicalObjectGrabbed && !carryingPhysicalObject) co_return;
    releaseCarriedObject();
    // Taken now: an object picked up during the wait adds colliders of its own, which must keep ignoring the body.
    const List<Ref<Collider>> droppedColliders = std::move(grabeObjectColliderList);
    // A list that has been moved from is not sure to be empty, so it is cleared for the next grab.
    grabeObjectColliderList.clear();

    co_await Wait::seconds(dropRecoveryTime);

    if (carryingWeaponsPreviously && weaponsManager) weaponsManager->checkIfDrawSingleOrDualWeapon();
    for (const auto& collider : droppedColliders) {
        // Only collisions with mainCollider are turned back on here. The collider is tested
        // because the dropped object may have been destroyed during the wait.
        if (collider && mainCollider) Physics::ignoreCollision(collider, mainCollider, false);
    }
}

}
