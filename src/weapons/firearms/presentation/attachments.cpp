/*
 * Moves the weapon and the left hand into and out of the pose for editing attachments, and
 * forwards attachment requests to the weapon's attachment system. One routine moves the weapon and
 * then its mesh, while a second moves the hand; both depend on editingAttachments. The weapon's
 * routine sets that flag, so it is started before the hand's. The quick variant places everything
 * in one call, and stopEditAttachment ends both routines.
 */
#include "character/ik/IKSystem.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"

namespace Torvane {

namespace {

/// The edit pose's glides are cut short this long after their planned duration.
constexpr float editPatience = 0.5f;

}

// ---- The edit pose ----

void IKWeaponSystem::enableOrDisableEditAttachment(bool state)
{
    stopWeaponMovement();
    weaponMovement = startRoutine(enableOrDisableEditAttachmentRoutine(state));
    // In third person, a weapon that hangs from the drawing hand while not aimed skips this move;
    // its hands are handled through the weapon routine's weights instead.
    if (firstPersonNow() || !checkIfDeactivateIKIfNotAimingActive()) moveHandForAttachment();
    lastTimeMoved = Time::now();
}

Ref<Transform> IKWeaponSystem::editPoseTarget(bool opening, bool firstPerson)
{
    // Opening uses the active view's edit pose. Closing returns to the crouch or walk pose in
    // first person, but to the walk pose alone in third person, where crouching comes in through
    // the offsets.
    if (opening) {
        const IKWeaponInfo& view = activeView();
        return poseOf(view, &dualWeaponInfo::editAttachmentPosition, &IKWeaponInfo::editAttachmentPosition);
    }
    if (firstPerson) {
        const IKWeaponInfo& view = *firstPersonWeaponInfo;
        return crouchingActive ? poseOf(view, &dualWeaponInfo::crouchPosition, &IKWeaponInfo::crouchPosition)
                               : poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
    }
    checkIfAddFBAWalkPositionOffset();
    checkIfAddFBACrouchPositionOffset();
    return poseOf(*thirdPersonWeaponInfo, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
}

Routine IKWeaponSystem::enableOrDisableEditAttachmentRoutine(bool state)
{
    disableOtherWeaponsStates();
    // The flag must be set before checkIfIKHandsIsActive is asked below, because editing alone
    // makes that check true.
    editingAttachments = state;
    const bool firstPerson = firstPersonNow();
    const IKWeaponInfo& thirdPerson = *thirdPersonWeaponInfo;

    // Dual weapons have the single hand of their record; otherwise it is each hand marked as
    // drawing. The list may be empty, and the loops over it then do nothing.
    auto drawingHands = [&]() {
        List<Shared<IKWeaponsPosition>> hands;
        if (isUsingDualWeapon()) {
            if (const Shared<IKWeaponsPosition> hand = handRecordHand()) hands.add(hand);
        } else {
            for (const Shared<IKWeaponsPosition>& hand : thirdPerson.handsInfo) {
                if (hand->usedToDrawWeapon) hands.add(hand);
            }
        }
        return hands;
    };

    // The hands take the weapon by inverse kinematics at once.
    if (!firstPerson && state && checkIfDeactivateIKIfNotAimingActive()) {
        for (const Shared<IKWeaponsPosition>& hand : drawingHands()) {
            // setHandDeactivateIKStateToDisable takes no argument, so the hand is passed to it
            // through this member.
            currentIKWeaponsPosition = hand;
            setHandDeactivateIKStateToDisable();
        }
        // The weapon leaves the hand before the glide, since the target pose is local to the
        // parent it has from here on.
        setWeaponTransformParent(transform());
    }

    // Opening always passes this check. Closing in third person fails it for a weapon that hangs
    // from the hand, which then skips the glide and goes straight back to its mount point below.
    if (checkIfIKHandsIsActive()) {
        moving = true;
        const float speed = activeView().editAttachmentMovementSpeed;
        currentEditAttachmentPositionTransform = editPoseTarget(state, firstPerson);
        if (currentEditAttachmentPositionTransform) {
            setPoseTarget(currentEditAttachmentPositionTransform);
            // The world position serves only to work out how long the glides take; the poses
            // themselves are local. It is read before the offsets are added, so they do not alter
            // the duration.
            const Vec3 worldTarget = currentEditAttachmentPositionTransform->position();
            if (!state && fullBodyAwarenessActive) {
                if (crouchingActive)
                    checkIfAddFBACrouchPositionOffset();
                else
                    checkIfAddFBAWalkPositionOffset();
                applyWalkOrCrouchFBAOffsets();
            }

            const float duration = glides::durationFor(Vec3::distance(weaponTransform->position(), worldTarget), speed);
            float t = 0;
            for (float timer = 0;; timer += Time::delta()) {
                t += glides::stepOf(duration);
                weaponTransform->setLocalPose(Vec3::lerp(weaponTransform->localPosition(), weaponPositionTarget, t),
                                              Quat::lerp(weaponTransform->localRotation(), weaponRotationTarget, t));
                // The weapon stops as soon as it arrives. If something keeps it from arriving, the
                // time limit ends the loop: a planned 0.4 seconds is given up after 0.9.
                if (glides::reached(*weaponTransform, weaponPositionTarget, weaponRotationTarget) ||
                    timer > duration + editPatience)
                    break;
                co_await Wait::nextFrame();
            }

            if (const Ref<SceneObject> mesh = weaponSystemManager->weaponSettings.weaponMesh) {
                // The mesh starts only once the weapon has finished, and returns to its parent's
                // origin, so that the weapon's transform alone decides the final pose. The member
                // moving stays set through both phases.
                const Ref<Transform> meshTransform = mesh->transform();
                const float meshDuration =
                    glides::durationFor(Vec3::distance(meshTransform->position(), worldTarget), speed);
                // Unlike the weapon's, the mesh's phase runs its whole time, arrived or not.
                float progress = 0;
                for (float timer = 0; timer <= meshDuration + editPatience; timer += Time::delta()) {
                    progress += glides::stepOf(meshDuration);
                    meshTransform->setLocalPose(Vec3::lerp(meshTransform->localPosition(), Vec3::zero, progress),
                                                Quat::lerp(meshTransform->localRotation(), Quat::identity, progress));
                    // Without a speed the mesh gets a single step and no waiting.
                    if (!glides::hasSpeed(speed)) break;
                    co_await Wait::nextFrame();
                }
            }
        }
        moving = false;
    }

    // Back into the drawing hand
    if (!firstPerson && !editingAttachments && checkIfDeactivateIKIfNotAimingActive()) {
        for (const Shared<IKWeaponsPosition>& hand : drawingHands()) {
            const bool rightHand = isUsingDualWeapon() ? usingRightHandDualWeapon : hand->isRightHand();
            newWeaponParent = mountPointOf(*hand, rightHand);
            // The follower is put on the grip before the hand is told to follow it, so the hand's
            // target does not jump while its weight fades to 0.
            if (hand->waypointFollower && hand->position)
                hand->waypointFollower->setPose(hand->position->position(), hand->position->rotation());
            if (hand->waypointFollower) hand->transformFollowByHand = hand->waypointFollower;
            setWeaponTransformParent(newWeaponParent);
        }
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
    }
}

bool IKWeaponSystem::checkIfIKHandsIsActive() const
{
    // For a weapon that hangs from the hand in third person, this is true during editing and false
    // otherwise; in first person it is always true.
    return firstPersonNow() || !checkIfDeactivateIKIfNotAimingActive() || editingAttachments;
}

// ---- The left hand ----

void IKWeaponSystem::moveHandForAttachment()
{
    // A view without a left hand mesh has nothing to move, and a hand routine already under way is
    // then left alone.
    if (!activeView().leftHandMesh) return;
    restart(handAttachmentRoutine, moveHandForAttachnmentRoutine());
}

void IKWeaponSystem::setElbowsOnWeaponAndCharacter(float value)
{
    // The weapon's own elbow weights and those of the character's inverse kinematics must agree,
    // so both get the same value: 0 when the hand goes to the edit pose, 1 when it returns.
    setElbowsIKTargetValue(value, value);
    if (weaponsManager && weaponsManager->IKManager) weaponsManager->IKManager->setElbowsIKTargetValue(value, value);
}

Routine IKWeaponSystem::moveHandForAttachnmentRoutine()
{
    const bool firstPerson = firstPersonNow();
    const IKWeaponInfo& view = activeView();
    const Ref<Transform> hand = view.leftHandMesh->transform();
    // Zero means the origin of the hand's parent, which is why the branches that give the hand a
    // new parent need no target of their own. The world target only sets the duration, and its
    // default of the hand's own position means no distance.
    Vec3 targetPosition = Vec3::zero;
    Vec3 worldTarget = hand->position();
    const float speed = view.editAttachmentHandSpeed;

    const Ref<Transform> editPosition = view.leftHandEditPosition;
    if (editingAttachments && firstPerson) {
        if (editPosition) {
            targetPosition = editPosition->localPosition();
            worldTarget = editPosition->position();
        }
        // The extra mesh hangs from the hand so that it travels along; it goes back to its own
        // parent after the closing move.
        if (view.extraLeftHandMesh) view.extraLeftHandMesh->transform()->setParent(hand);
    } else if (editingAttachments) {
        setElbowsOnWeaponAndCharacter(0);
        if (editPosition) {
            worldTarget = editPosition->position();
            hand->setParent(editPosition);
        }
    } else if (!firstPerson) {
        // A second grip needs both the flag and a transform. Without them the hand returns to its
        // parent's origin.
        if (view.usingSecondPositionForHand && view.secondPositionForHand) {
            targetPosition = view.secondPositionForHand->localPosition();
            worldTarget = view.secondPositionForHand->position();
        } else if (view.leftHandParent) {
            worldTarget = view.leftHandParent->position();
        }
        setElbowsOnWeaponAndCharacter(1);
        if (view.leftHandParent) hand->setParent(view.leftHandParent);
    } else if (view.usingSecondPositionForHand && view.secondPositionForHand) {
        targetPosition = view.secondPositionForHand->localPosition();
        worldTarget = view.secondPositionForHand->position();
    } else if (editPosition && editPosition->parent()) {
        // Only the duration depends on this position; the hand still moves to local zero.
        worldTarget = editPosition->parent()->position();
    }

    // The hand's move runs its whole time and the second after it, arrived or not.
    const float duration = glides::durationFor(Vec3::distance(hand->position(), worldTarget), speed);
    float t = 0;
    for (float timer = 0; timer <= duration + glides::patience; timer += Time::delta()) {
        t += glides::stepOf(duration);
        hand->setLocalPosition(Vec3::slerp(hand->localPosition(), targetPosition, t));
        // Rotation is reset in third person only; the first-person hand keeps the one it has.
        if (!firstPerson) hand->setLocalRotation(Quat::slerp(hand->localRotation(), Quat::identity, t));
        if (!glides::hasSpeed(speed)) break;
        co_await Wait::nextFrame();
    }

    // This waits for the end of the move, since an earlier change of parent would leave the extra
    // mesh behind.
    if (firstPerson && !editingAttachments && view.extraLeftHandMesh && view.extraLeftHandMeshParent)
        view.extraLeftHandMesh->transform()->setParent(view.extraLeftHandMeshParent);
}

// ---- At once ----

void IKWeaponSystem::quickEnableOrDisableEditAttachment(bool state)
{
    editingAttachments = state;
    const bool firstPerson = firstPersonNow();

    currentEditAttachmentPositionTransform = editPoseTarget(state, firstPerson);
    // Without a pose the weapon stays put, but its mesh and the left hand are still placed.
    if (currentEditAttachmentPositionTransform)
        weaponTransform->setLocalPose(currentEditAttachmentPositionTransform->localPosition(),
                                      currentEditAttachmentPositionTransform->localRotation());
    if (const Ref<SceneObject> mesh = weaponSystemManager->weaponSettings.weaponMesh)
        mesh->transform()->resetLocalPose();

    const IKWeaponInfo& view = activeView();
    if (!view.leftHandMesh) return;
    const Ref<Transform> hand = view.leftHandMesh->transform();
    Vec3 targetPosition = Vec3::zero;

    if (state) {
        if (firstPerson) {
            if (view.leftHandEditPosition) targetPosition = view.leftHandEditPosition->localPosition();
        } else {
            // The elbow weights and the hand's parent change in third person only, as in the
            // gliding version.
            setElbowsOnWeaponAndCharacter(0);
            if (view.leftHandEditPosition) hand->setParent(view.leftHandEditPosition);
        }
    } else {
        if (!firstPerson) {
            setElbowsOnWeaponAndCharacter(1);
            if (view.leftHandParent) hand->setParent(view.leftHandParent);
        }
        // The second grip applies in both perspectives when editing ends, and otherwise the hand
        // goes to its parent's origin.
        if (view.usingSecondPositionForHand && view.secondPositionForHand)
            targetPosition = view.secondPositionForHand->localPosition();
    }

    hand->setLocalPosition(targetPosition);
    if (!firstPerson) hand->setLocalRotation(Quat::identity);
}

void IKWeaponSystem::stopEditAttachment()
{
    if (!editingAttachments) return;

    stopWeaponMovement();
    stopRoutine(handAttachmentRoutine);
    // A stopped routine no longer reaches the line that clears this, so it is cleared here.
    moving = false;
    lastTimeMoved = Time::now();
    editingAttachments = false;
    // Both views are reset, whichever one is active, so a change of perspective does not bring up
    // a hand still at its edit position.
    for (const Shared<IKWeaponInfo>& view : {thirdPersonWeaponInfo, firstPersonWeaponInfo}) {
        if (view->leftHandMesh) view->leftHandMesh->transform()->setLocalPosition(Vec3::zero);
    }
}

Ref<Transform> IKWeaponSystem::getThirdPersonAttachmentCameraPosition() const
{
    return poseOf(*thirdPersonWeaponInfo, &dualWeaponInfo::attachmentCameraPosition,
                  &IKWeaponInfo::attachmentCameraPosition);
}

// ---- The second grip ----

void IKWeaponSystem::setUsingSecondPositionHandState(bool state)
{
    // Both views get the flag, so the choice of grip survives a change of perspective.
    thirdPersonWeaponInfo->usingSecondPositionForHand = state;
    firstPersonWeaponInfo->usingSecondPositionForHand = state;
}

void IKWeaponSystem::setNewSecondPositionHandTransformFirstPerson(Ref<Transform> newTransform)
{
    firstPersonWeaponInfo->secondPositionForHand = newTransform;
    // While editing, the hand belongs to the edit pose. The new grip is stored all the same, and
    // the closing move reads it from the view.
    if (!editingAttachments) checkHandsPosition();
}

void IKWeaponSystem::setNewSecondPositionHandTransformThirdPerson(Ref<Transform> newTransform)
{
    thirdPersonWeaponInfo->secondPositionForHand = newTransform;
    if (!editingAttachments) checkHandsPosition();
}

void IKWeaponSystem::checkHandsPosition()
{
    // Both views must have a left hand mesh, although only the active one is moved.
    if (!thirdPersonWeaponInfo->leftHandMesh || !firstPersonWeaponInfo->leftHandMesh) return;

    const bool firstPerson = firstPersonNow();
    const IKWeaponInfo& view = activeView();
    const Ref<Transform> hand = view.leftHandMesh->transform();
    const bool secondGrip = view.usingSecondPositionForHand && view.secondPositionForHand;
    // The hand jumps here without a glide. With the flag set but no transform assigned, it falls
    // back to local zero.
    hand->setLocalPosition(secondGrip ? view.secondPositionForHand->localPosition() : Vec3::zero);
    if (!firstPerson) hand->setLocalRotation(Quat::identity);
}

// ---- The attachment system ----

bool IKWeaponSystem::pickupAttachment(std::string attachmentName)
{
    // False means either that there is no attachment system or that the attachment is already
    // active. The check has to come before the name is moved away in the next call.
    if (!mainWeaponAttachmentSystem || isAttachmentAlreadyActiveOnWeapon(attachmentName)) return false;
    return mainWeaponAttachmentSystem->pickupAttachment(std::move(attachmentName));
}

bool IKWeaponSystem::isAttachmentAlreadyActiveOnWeapon(std::string attachmentName) const
{
    return mainWeaponAttachmentSystem && mainWeaponAttachmentSystem->isAttachmentAlreadyActiveOnWeapon(attachmentName);
}

void IKWeaponSystem::setWeaponAttachmentSystem(Ref<weaponAttachmentSystem> attachmentSystem)
{
    mainWeaponAttachmentSystem = attachmentSystem;
    // A null argument unlinks the system and clears the flag with it, so the two always agree
    // after this call.
    weaponUsesAttachment = attachmentSystem != nullptr;
    if (attachmentSystem) attachmentSystem->assignWeaponToAttachment(this);
}

bool IKWeaponSystem::checkAttachmentsHUD()
{
    if (!mainWeaponAttachmentSystem) return false;
    mainWeaponAttachmentSystem->checkAttachmentsHUD();
    // The result tells whether the weapon has an attachment system, not what the HUD check found.
    return true;
}

void IKWeaponSystem::enableAllAttachments()
{
    if (mainWeaponAttachmentSystem) mainWeaponAttachmentSystem->enableAllAttachments();
}

void IKWeaponSystem::checkSniperSightUsedOnWeapon(bool state)
{
    weaponsManager->checkSniperSightUsedOnWeapon(state);
}

void IKWeaponSystem::checkIfWeaponAttachmentAssigned()
{
    // Before start-up has linked the weapon's object, this component's own children stand in for it.
    if (!mainWeaponAttachmentSystem) {
        // Inactive objects are searched too, so a system on a switched-off object is found. One
        // that is already assigned is kept and not looked up again.
        mainWeaponAttachmentSystem =
            weaponObject ? weaponObject->getComponentInChildren<weaponAttachmentSystem>(Inactive::include)
                         : getComponentInChildren<weaponAttachmentSystem>(Inactive::include);
    }

    // The flag is derived anew on each call, so it also becomes right for a system that was
    // assigned beforehand.
    weaponUsesAttachment = mainWeaponAttachmentSystem != nullptr;
    if (weaponUsesAttachment) {
        mainWeaponAttachmentSystem->assignWeaponToAttachment(this);
        Log::info("Weapon Attachment found on the weapon " + getWeaponSystemName());
    } else {
        Log::info("No Weapon Attachment found on the weapon " + getWeaponSystemName());
    }
    updateComponent();
}

}
