/*
 * Runs what surrounds the blows of a held melee weapon: draw and sheathe animations, attack
 * templates, strafing, wear, cutting mode, extra actions and projectile deflection. The work
 * centres on currentMeleeWeapon and on currentGrabbedWeaponInfo, the settings of its type, and
 * methods that need them return without effect when they are empty. A draw and a sheathe each have
 * a start step and an end step; the end of a draw records the weapon and its hand pose, and the
 * sheathe works from that record. The relays pass a call on to the roster, the grab system or the
 * throw system when that one is set.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/dualWieldMeleeWeaponObjectSystem.h"
#include "melee/armed/meleeWeaponAttackInfo.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "weapons/projectiles/armor/armorSurfaceSystem.h"

namespace Torvane {

// ---- Draw and sheathe animations ----

void grabbedObjectMeleeAttackSystem::activateStartDrawAnimation()
{
    // The pause flag is one-shot: the step that finds it set clears it and returns, so setting it
    // once suppresses one step. It is tested before the weapon checks and is therefore used up
    // even with nothing in hand.
    if (checkDrawKeepWeaponAnimationPauseState) {
        checkDrawKeepWeaponAnimationPauseState = false;
        return;
    }
    if (!currentGrabbedWeaponInfo || !currentMeleeWeapon) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (!weapon.useDrawKeepWeaponAnimation || ignoreUseDrawKeepWeaponAnimation) return;

    // While the draw action plays, the mesh on the character's body is shown and the mesh of the
    // weapon in hand is hidden; activateEndDrawAnimation swaps the two. The body mesh is found by
    // weaponName, so the roster has to know the weapon by that same name.
    if (mainPlayerController) mainPlayerController->activateCustomAction(weapon.drawWeaponActionName);
    weapon.enableOrDisableWeaponMeshActiveState(false);
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(true, weapon.weaponName);
}

// Swaps the mesh states set by activateStartDrawAnimation, then records what the sheathe needs. If
// the animation is paused or switched off, the method returns before recording, and the earlier
// record stays as it was.
void grabbedObjectMeleeAttackSystem::activateEndDrawAnimation()
{
    if (checkDrawKeepWeaponAnimationPauseState) {
        checkDrawKeepWeaponAnimationPauseState = false;
        return;
    }
    if (!currentGrabbedWeaponInfo || !currentMeleeWeapon) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (!weapon.useDrawKeepWeaponAnimation || ignoreUseDrawKeepWeaponAnimation) return;

    weapon.enableOrDisableWeaponMeshActiveState(true);
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, weapon.weaponName);

    // Remembered for the sheathe, which puts this weapon back where it was drawn from.
    lastMeleeWeaponSystemUsed = currentMeleeWeapon;
    // Position and angles are local to this parent, so the three values belong together:
    // placeLastWeaponOnCharacterHand sets the parent first and the local values after it.
    lastWeaponParent = weapon.transform()->parent();
    lastKeepWeaponActionName = weapon.keepWeaponActionName;
    lastWeaponLocalPosition = weapon.transform()->localPosition();
    lastWeaponLocalEuler = weapon.transform()->localEulerAngles();
}

// Works from lastMeleeWeaponSystemUsed and not from currentMeleeWeapon, which is cleared when the
// weapon is removed. Once the keep action starts, the record is left in place, because
// placeLastWeaponOnCharacterHand and activateEndKeepAnimation still read it. On the paused path
// and the path without animation it is dropped at once.
void grabbedObjectMeleeAttackSystem::activateStartKeepAnimation()
{
    // Without a record the method returns before it looks at the pause flag, so a flag that is set
    // stays set for the next step that tests it.
    if (!lastMeleeWeaponSystemUsed) return;
    if (checkDrawKeepWeaponAnimationPauseState) {
        checkDrawKeepWeaponAnimationPauseState = false;
        removeDrawKeepWeaponAnimationInfo();
        return;
    }
    const grabPhysicalObjectMeleeAttackSystem& weapon = *lastMeleeWeaponSystemUsed;
    // A weapon that is no longer on the roster's list gets no keep action. The same holds when
    // there is no roster, since the expression is then false.
    const bool stillListed =
        mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->isWeaponInGrabbedInfoList(weapon.weaponName);
    if (weapon.useDrawKeepWeaponAnimation && !ignoreUseDrawKeepWeaponAnimation && stillListed) {
        if (mainPlayerController) mainPlayerController->activateCustomAction(lastKeepWeaponActionName);
        return;
    }
    removeDrawKeepWeaponAnimationInfo();
}

// Brings the weapon back into the hand for the sheathe: the recorded pose is restored, the object
// is made active and its mesh on the body is hidden. The main collider and the grab trigger go off
// and the rigidbody becomes kinematic, so that physics does not pull the weapon away from the
// animated hand.
void grabbedObjectMeleeAttackSystem::placeLastWeaponOnCharacterHand()
{
    if (!lastMeleeWeaponSystemUsed) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *lastMeleeWeaponSystemUsed;
    const Ref<Transform> weaponTransform = weapon.transform();
    weaponTransform->setParent(lastWeaponParent);
    weaponTransform->setLocalPosition(lastWeaponLocalPosition);
    weaponTransform->setLocalEulerAngles(lastWeaponLocalEuler);
    weapon.setMainObjectColliderEnabledState(false);
    if (weapon.mainGrabPhysicalObjectSystem) weapon.mainGrabPhysicalObjectSystem->setGrabObjectTriggerState(false);
    weapon.object()->setActive(true);
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, weapon.weaponName);
    if (const auto body = weapon.getComponent<Rigidbody>()) body->setKinematic(true);
}

// Finishes the sheathe: the weapon is detached and made inactive, and its mesh on the body is
// shown instead. The collider and grab trigger that placeLastWeaponOnCharacterHand switched off
// come back on, ready for the next time the object is active. The kinematic state of the rigidbody
// is not changed here.
void grabbedObjectMeleeAttackSystem::activateEndKeepAnimation()
{
    if (!lastMeleeWeaponSystemUsed) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *lastMeleeWeaponSystemUsed;
    weapon.transform()->setParent({});
    weapon.object()->setActive(false);
    weapon.setMainObjectColliderEnabledState(true);
    if (weapon.mainGrabPhysicalObjectSystem) weapon.mainGrabPhysicalObjectSystem->setGrabObjectTriggerState(true);
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(true, weapon.weaponName);
    // The record goes last, once the steps above have finished with the weapon. With it gone, a
    // second call returns at its first test.
    removeDrawKeepWeaponAnimationInfo();
}

// The sheathe steps test lastMeleeWeaponSystemUsed, so clearing it is what ends the sequence. The
// stored position and angles may stay, because they are read only after that test and the next
// completed draw overwrites them.
void grabbedObjectMeleeAttackSystem::removeDrawKeepWeaponAnimationInfo()
{
    lastMeleeWeaponSystemUsed = nullptr;
    lastWeaponParent = nullptr;
    lastKeepWeaponActionName.clear();
}

// A state of true means keeping, false means drawing. Drawing needs carryingObject, while keeping
// goes ahead even if that flag is already false. The weapon's own events run first, then those of
// its type if the type asks for them.
void grabbedObjectMeleeAttackSystem::checkEventWhenKeepingOrDrawingMeleeWeapon(bool state)
{
    if ((!state && !carryingObject) || !currentMeleeWeapon) return;
    currentMeleeWeapon->checkEventWhenKeepingOrDrawingMeleeWeapon(state);
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useEventsOnKeepOrDrawMeleeWeapon) return;
    if (state)
        currentGrabbedWeaponInfo->eventsOnKeepMeleeWeapon();
    else
        currentGrabbedWeaponInfo->eventsOnDrawMeleeWeapon();
}

void grabbedObjectMeleeAttackSystem::checkKeepMeleeWeaponLocalPositionRotationValues()
{
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useCustomReferencePositionToKeepObject ||
        !currentGrabbedWeaponInfo->customReferencePositionToKeepObject || !currentGrabbedObjectTransform)
        return;
    // The local numbers are copied as they stand, without conversion between parents. The weapon
    // therefore lands exactly on the reference only if both hang under the same parent, or under
    // parents with equal transforms.
    const Ref<Transform> pose = currentGrabbedWeaponInfo->customReferencePositionToKeepObject;
    currentGrabbedObjectTransform->setLocalPose(pose->localPosition(), pose->localRotation());
}

void grabbedObjectMeleeAttackSystem::checkGrabbedMeleeWeaponLocalPositionRotationValues()
{
    const Ref<Transform> pose = getCustomGrabbedWeaponReferencePosition();
    if (pose && currentGrabbedObjectTransform)
        currentGrabbedObjectTransform->setLocalPose(pose->localPosition(), pose->localRotation());
}

// The result is empty both when the option is off and when no reference has been set, so a caller
// needs just one test, as in checkGrabbedMeleeWeaponLocalPositionRotationValues.
Ref<Transform> grabbedObjectMeleeAttackSystem::getCustomGrabbedWeaponReferencePosition() const
{
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useCustomGrabbedWeaponReferencePosition) return {};
    return currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition;
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCustomReferencePositionToKeepObject() const
{
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useCustomReferencePositionToKeepObject) return {};
    return currentGrabbedWeaponInfo->customReferencePositionToKeepObject;
}

// ---- Relays to the roster ----

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeapon()
{
    // The three relays that draw, or toggle between drawing and keeping, also need the roster to
    // be active. The relays after them only need it to be set.
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive)
        mainMeleeWeaponsGrabbedManager->inputDrawOrKeepMeleeWeapon();
}

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeaponWithoutCheckingInputActive()
{
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive)
        mainMeleeWeaponsGrabbedManager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
}

void grabbedObjectMeleeAttackSystem::drawMeleeWeaponGrabbedCheckingAnimationDelay()
{
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive)
        mainMeleeWeaponsGrabbedManager->drawMeleeWeaponGrabbedCheckingAnimationDelay();
}

void grabbedObjectMeleeAttackSystem::checkToKeepWeapon()
{
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->checkToKeepWeapon();
}

void grabbedObjectMeleeAttackSystem::checkToKeepWeaponWithoutCheckingInputActive()
{
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->checkToKeepWeaponWithoutCheckingInputActive();
}

void grabbedObjectMeleeAttackSystem::repairObjectFully(std::string weaponName)
{
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->repairObjectFully(weaponName);
}

int grabbedObjectMeleeAttackSystem::getCurrentNumberOfWeaponsAvailable() const
{
    // Without a roster the count is 0, so a caller can treat a missing roster like one that has no
    // weapon to offer.
    return mainMeleeWeaponsGrabbedManager ? mainMeleeWeaponsGrabbedManager->getCurrentNumberOfWeaponsAvailable() : 0;
}

void grabbedObjectMeleeAttackSystem::drawNextWeaponAvailable()
{
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->drawNextWeaponAvailable();
}

bool grabbedObjectMeleeAttackSystem::checkIfCanUseMeleeWeaponPrefabByName(std::string weaponName) const
{
    return mainMeleeWeaponsGrabbedManager &&
           mainMeleeWeaponsGrabbedManager->checkIfCanUseMeleeWeaponPrefabByName(weaponName);
}

void grabbedObjectMeleeAttackSystem::drawRandomWeaponFromPrefabList(std::string previousWeaponName)
{
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->drawRandomWeaponFromPrefabList(previousWeaponName);
}

// ---- Relays to the grab system and the throw system ----

void grabbedObjectMeleeAttackSystem::setGrabbedObjectClonnedColliderEnabledState(bool state)
{
    if (mainGrabObjects) mainGrabObjects->setGrabbedObjectClonnedColliderEnabledState(state);
}

void grabbedObjectMeleeAttackSystem::inputThrowOrReturnObject()
{
    // The input relays need the feature switch as well as the throw system. The setters below test
    // only for the system, so a setting reaches it even while the feature is switched off.
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->inputThrowOrReturnObject();
}

void grabbedObjectMeleeAttackSystem::inputPressDownThrowObject()
{
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->inputPressDownThrowObject();
}

void grabbedObjectMeleeAttackSystem::inputPressUpThrowObject()
{
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->inputPressUpThrowObject();
}

void grabbedObjectMeleeAttackSystem::inputActivateTeleport()
{
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->inputActivateTeleport();
}

void grabbedObjectMeleeAttackSystem::setThrowObjectEnabledState(bool state)
{
    if (mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->setThrowObjectEnabledState(state);
}

void grabbedObjectMeleeAttackSystem::setReturnObjectEnabledState(bool state)
{
    if (mainMeleeCombatThrowReturnWeaponSystem) mainMeleeCombatThrowReturnWeaponSystem->returnObjectEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool state)
{
    if (mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->applyDamageOnSurfaceDetectedOnReturnEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setApplyDamageOnObjectReturnPathEnabledState(bool state)
{
    if (mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->applyDamageOnObjectReturnPathEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageMultiplierOnObjectReturnValue(float newValue)
{
    if (mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->generalDamageMultiplierOnObjectReturn = newValue;
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageMultiplierOnReturnPathValue(float newValue)
{
    if (mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->generalDamageMultiplierOnReturnPath = newValue;
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageOnSurfaceDetectedOnThrowValue(float newValue)
{
    if (mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->generalDamageOnSurfaceDetectedOnThrow = newValue;
}

void grabbedObjectMeleeAttackSystem::setThrowObjectInputPausedForStaminaState(bool state)
{
    if (mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->throwObjectInputPausedForStamina = state;
}

bool grabbedObjectMeleeAttackSystem::isObjectThrownTravellingToTarget() const
{
    return mainMeleeCombatThrowReturnWeaponSystem &&
           mainMeleeCombatThrowReturnWeaponSystem->isObjectThrownTravellingToTarget();
}

float grabbedObjectMeleeAttackSystem::getLastTimeObjectReturn() const
{
    // Here and in getLastTimeObjectThrown, 0 is the answer when there is no throw system.
    return mainMeleeCombatThrowReturnWeaponSystem ? mainMeleeCombatThrowReturnWeaponSystem->getLastTimeObjectReturn()
                                                  : 0;
}

float grabbedObjectMeleeAttackSystem::getLastTimeObjectThrown() const
{
    return mainMeleeCombatThrowReturnWeaponSystem ? mainMeleeCombatThrowReturnWeaponSystem->getLastTimeObjectThrown()
                                                  : 0;
}

bool grabbedObjectMeleeAttackSystem::setDamageTypeAndReactionInfo(std::string consumableName)
{
    // Evaluation stops at the first false term, so the weapon is asked only when one is in hand.
    // Otherwise the result is false and the name has no effect.
    return carryingObject && currentMeleeWeapon && currentMeleeWeapon->setDamageTypeAndReactionInfo(consumableName);
}

void grabbedObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool state)
{
    if (currentGrabbedWeaponInfo && currentMeleeWeapon) currentMeleeWeapon->enableOrDisableWeaponMeshActiveState(state);
}

void grabbedObjectMeleeAttackSystem::enableOrDisableDualWieldMeleeWeaponObject(bool state)
{
    if (isDualWieldWeapon && mainDualWieldMeleeWeaponObjectSystem)
        mainDualWieldMeleeWeaponObjectSystem->enableOrDisableDualWieldMeleeWeaponObject(state);
}

// The flag lives in two places: the copy here opens inputActivateCurrentExtraActionOnMeleeWeapon,
// and the throw system is told separately. Change it through this method so that both stay in
// step.
void grabbedObjectMeleeAttackSystem::setThrowWeaponActionPausedState(bool state)
{
    throwWeaponActionPaused = state;
    if (mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->setThrowWeaponActionPausedState(state);
}

// ---- Dropping and stealing ----

bool grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternally()
{
    // A result of true says that the grab system was asked to drop the weapon; false says that the
    // request was not made at all.
    if (!grabbedObjectMeleeAttackActive || !carryingObject || !mainGrabObjects) return false;
    mainGrabObjects->dropObject();
    return true;
}

// The attack and the running character actions are stopped while the weapon still exists, then it
// is dropped, then destroyed. The result of the drop is not looked at, so the object is destroyed
// even if the drop was refused.
void grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternallyWithoutResultAndDestroyIt()
{
    if (!currentMeleeWeapon) return;
    // Held in a local because removing the weapon clears currentMeleeWeapon; after the drop that
    // field may no longer lead to the object.
    const Ref<SceneObject> weaponObject = currentMeleeWeapon->object();
    disableCurrentAttackInProcess();
    if (mainPlayerController) mainPlayerController->stopAllActionsOnActionSystem();
    dropMeleeWeaponsExternally();
    destroy(weaponObject);
}

// ---- Attack templates ----

void grabbedObjectMeleeAttackSystem::setAttackInfoTemplateByIndex(int templateIndex)
{
    if (!currentGrabbedWeaponInfo || !currentMeleeWeapon) return;
    const List<Ref<meleeWeaponAttackInfo>>& templates = currentGrabbedWeaponInfo->meleeWeaponAttackInfoList;
    // An index outside the list and an empty slot are handled alike. Nothing has been changed at
    // this point, so the template in use stays in force.
    if (!templates.hasIndex(templateIndex) || !templates[templateIndex]) {
        Log::warning("WARNING: the weapon type \"{}\" of {} has no attack template {}; add it to "
                     "meleeWeaponAttackInfoList.",
                     currentGrabbedWeaponInfo->Name, path(), templateIndex);
        return;
    }
    const Ref<meleeWeaponAttackInfo> chosen = templates[templateIndex];

    // The attack index restarts at 0 because a position in the old list may not exist in the new
    // one. The attack count is read after the copy, when the weapon holds the new attacks; read
    // earlier, it would describe the old list.
    currentAttackIndex = 0;
    currentAttackInfoTemplateIndex = templateIndex;
    currentMeleeWeapon->setNewMeleeWeaponAttackInfoTemplate(chosen, false);
    currentMeleeWeapon->copyTemplateToWeaponAttackInfo(false);
    attackListCount = currentMeleeWeapon->getAttackListCount();

    const meleeWeaponInfo& values = chosen->mainMeleeWeaponInfo;
    // A template without movement values changes the attacks alone. Stance, strafing and sprint
    // stay as the weapon type or an earlier template left them.
    if (!values.setNewMovementValues || !mainPlayerController) return;
    playerController& controller = *mainPlayerController;
    // An idle or crouch ID that the template does not set goes to 0 instead of staying. If the
    // last template set crouch ID 3 and this one has setNewCrouchID off, the result is 0, not 3.
    controller.setCurrentIdleIDValue(values.setNewIdleID ? values.idleIDUsed : 0);
    controller.setCurrentCrouchIDValue(values.setNewCrouchID ? values.crouchIDUsed : 0);
    if (values.setNewMovementID)
        controller.setPlayerStatusIDValue(values.movementIDUsed);
    else
        controller.resetPlayerStatusID();
    controller.setCurrentStrafeIDValue(values.strafeIDUsed);
    if (values.useStrafeMode && controller.isPlayerMovingOn3dWorld()) {
        controller.activateOrDeactivateStrafeMode(true);
        setStrafeModeOnAISystemState(true);
    } else {
        currentMeleeWeapon->setPreviousStrafeModeState(false);
        controller.activateOrDeactivateStrafeMode(false);
    }
    // This writes into the type's own entry, which other weapons of the same type share. The
    // choice therefore outlasts this weapon, until another template changes it.
    currentGrabbedWeaponInfo->activateStrafeModeOnLockOnTargetActive = values.activateStrafeModeOnLockOnTargetActive;
    controller.setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(values.toggleStrafeModeIfRunningActive);
    if (!values.setSprintEnabledStateWithWeapon) {
        controller.setOriginalSprintEnabledValue();
    } else {
        // A running character whose new template forbids sprinting is stopped first, and the
        // permission is withdrawn afterwards.
        if (controller.isPlayerRunning() && !values.sprintEnabledStateWithWeapon) controller.stopSprint();
        controller.sprintEnabled = values.sprintEnabledStateWithWeapon;
    }
}

void grabbedObjectMeleeAttackSystem::setNewMeleeWeaponAttackInfoTemplate(std::string templateName)
{
    // The template is not changed during an attack, because the change resets currentAttackIndex
    // and attackListCount under the attack that is running.
    if (!carryingObject || !currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useMeleeWeaponAttackInfoList ||
        attackInProcess)
        return;
    const int index = currentGrabbedWeaponInfo->meleeWeaponAttackInfoList.findIndex(
        [&](const Ref<meleeWeaponAttackInfo>& candidate) { return candidate && candidate->Name == templateName; });
    // A name that matches no template leaves a negative index, and the request is dropped without
    // a warning.
    if (index >= 0) setAttackInfoTemplateByIndex(index);
}

void grabbedObjectMeleeAttackSystem::setNextMeleeWeaponAttackInfoTemplate()
{
    if (!carryingObject || !currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useMeleeWeaponAttackInfoList ||
        attackInProcess)
        return;
    const int count = currentGrabbedWeaponInfo->meleeWeaponAttackInfoList.size();
    if (count == 0) return;
    // Steps round in a ring. With three templates, index 1 leads to 2, and index 2 leads back to 0
    // because 2 + 1 >= 3. With a single template the same one is applied again, which also
    // restarts its attack index.
    setAttackInfoTemplateByIndex(currentAttackInfoTemplateIndex + 1 >= count ? 0 : currentAttackInfoTemplateIndex + 1);
}

// ---- Strafing ----

void grabbedObjectMeleeAttackSystem::checkLookAtTargetActiveState()
{
    if (!carryingObject || !currentGrabbedWeaponInfo || !mainPlayerController) return;
    playerController& controller = *mainPlayerController;
    const bool lookingAtTarget = controller.isPlayerLookingAtTarget();
    const auto camera = controller.getPlayerCameraManager();
    const bool cameraLocked = camera && !camera->isCameraTypeFree();
    const bool targetLocated = camera && camera->istargetToLookLocated();

    // With a free camera, no camera, or a locked camera that has found its target, strafing
    // follows whether the player is looking at a target. With a locked camera that has found none,
    // looking at a target switches strafing off. Both cases apply only to types that strafe on
    // lock-on.
    if (!cameraLocked || targetLocated) {
        if (currentGrabbedWeaponInfo->activateStrafeModeOnLockOnTargetActive) {
            controller.activateOrDeactivateStrafeMode(lookingAtTarget);
            setStrafeModeOnAISystemState(lookingAtTarget);
        }
    } else if (lookingAtTarget && currentGrabbedWeaponInfo->activateStrafeModeOnLockOnTargetActive) {
        controller.activateOrDeactivateStrafeMode(false);
        setStrafeModeOnAISystemState(false);
    }
    // The block state is refreshed whatever the strafe branches decided, also for types that do
    // not strafe on lock-on.
    updateBlockShieldState();
}

void grabbedObjectMeleeAttackSystem::checkLookAtTargetDeactivateState()
{
    if (!carryingObject || !currentGrabbedWeaponInfo || !mainPlayerController) return;
    if (currentGrabbedWeaponInfo->activateStrafeModeOnLockOnTargetActive) {
        mainPlayerController->activateOrDeactivateStrafeMode(false);
        setStrafeModeOnAISystemState(false);
    }
    updateBlockShieldState();
}

void grabbedObjectMeleeAttackSystem::setStrafeModeOnAISystemState(bool state)
{
    if (mainFindObjectivesSystem) mainFindObjectivesSystem->setStrafeModeActive(state);
}

// Changes the controller alone. The strafe flag of the AI is separate and is set through
// setStrafeModeOnAISystemState.
void grabbedObjectMeleeAttackSystem::setStrafeModeState(bool state, int strafeID)
{
    if (!mainPlayerController) return;
    mainPlayerController->activateOrDeactivateStrafeMode(state);
    mainPlayerController->setCurrentStrafeIDValue(strafeID);
}

void grabbedObjectMeleeAttackSystem::setCurrentCrouchIDValue(int crouchID)
{
    if (mainPlayerController) mainPlayerController->setCurrentCrouchIDValue(crouchID);
}

bool grabbedObjectMeleeAttackSystem::isStrafeModeActive() const
{
    return mainPlayerController && mainPlayerController->isStrafeModeActive();
}

int grabbedObjectMeleeAttackSystem::getCurrentStrafeID() const
{
    return mainPlayerController ? mainPlayerController->currentStrafeID : 0;
}

int grabbedObjectMeleeAttackSystem::getCurrentCrouchID() const
{
    return mainPlayerController ? mainPlayerController->currentCrouchID : 0;
}

// ---- Wear ----

void grabbedObjectMeleeAttackSystem::checkDurabilityOnAttackOnCurrentWeapon(bool ignoreDurability,
                                                                            float extraMultiplier)
{
    if (!checkDurabilityOnAttackEnabled || ignoreDurability || !currentMeleeWeapon) return;
    // An extra multiplier of 0 means that none was given; it does not cancel the wear. With a
    // general multiplier of 2, an extra value of 0 gives 2 and an extra value of 1.5 gives 3.
    const float multiplier =
        extraMultiplier == 0 ? generalAttackDurabilityMultiplier : generalAttackDurabilityMultiplier * extraMultiplier;
    // The events below run only if the weapon's own check answers true: first the general one,
    // then the one of the weapon type.
    if (!currentMeleeWeapon->checkDurabilityOnAttack(multiplier)) return;
    if (useEventOnDurabilityEmptyOnMeleeWeapon) eventOnDurabilityEmptyOnMeleeWeapon();
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventOnEmptyDurability)
        currentGrabbedWeaponInfo->eventOnEmptyDurability();
}

// ---- Cutting mode ----

void grabbedObjectMeleeAttackSystem::enableOrDisableCuttingMode(bool state)
{
    // While the feature is off, a request to leave the mode is ignored as well. Otherwise the
    // start or end event runs on each call, even if the mode was already in the requested state.
    if (!cuttingModeEnabled) return;
    cuttingModeActive = state;
    if (state)
        eventOnCuttingModeStart();
    else
        eventOnCuttingModeEnd();
    // The shield gets the opposite state: false when cutting starts and true when it ends. Without
    // an active shield its parent is left alone.
    if (shieldActive) setShieldParentState(!state);
}

void grabbedObjectMeleeAttackSystem::inputEnableOrDisableCuttingMode()
{
    // The mode can be toggled only with the weapon in hand and idle: not thrown, not blocking and
    // not in the middle of an attack. The same conditions hold for leaving the mode by input.
    if (!carryingObject || !canUseWeaponsInput() || objectThrown || blockActive || attackInProcess ||
        !currentMeleeWeapon || !currentMeleeWeapon->canActivateCuttingMode)
        return;
    enableOrDisableCuttingMode(!cuttingModeActive);
}

// ---- Extra actions ----

void grabbedObjectMeleeAttackSystem::inputSetNextExtraActionOnMeleeWeapon()
{
    if (!carryingObject || objectThrown || meleeAttackInputPaused || !canUseWeaponsInput() || cuttingModeActive ||
        !currentMeleeWeapon || !currentMeleeWeapon->useExtraActions)
        return;
    currentMeleeWeapon->setNextExtraActionOnMeleeWeapon(mainRemoteEventSystem);
    // The icon is read after the weapon has moved to its next action, so it shows the action that
    // is now selected.
    if (showExtraActionIconTexture) setCurrentExtraActionTexture(currentMeleeWeapon->getActionIconTexture());
}

void grabbedObjectMeleeAttackSystem::inputActivateCurrentExtraActionOnMeleeWeapon()
{
    // The extra action answers only while the throw action is paused.
    // setThrowWeaponActionPausedState sets this flag, and removing the weapon clears it.
    if (!throwWeaponActionPaused) return;
    if (!carryingObject || meleeAttackInputPaused || !canUseWeaponsInput() || objectThrown || cuttingModeActive ||
        !currentMeleeWeapon || !currentMeleeWeapon->useExtraActions)
        return;
    if (currentMeleeWeapon->checkIfCarryingMeleeWeaponToActivateAction() && !carryingObject) return;
    currentMeleeWeapon->activateCurrentExtraActionOnMeleeWeapon(mainRemoteEventSystem);
}

void grabbedObjectMeleeAttackSystem::enableOrDisableExtraActionByName(std::string actionName, bool state)
{
    if (carryingObject && currentMeleeWeapon && currentMeleeWeapon->useExtraActions)
        currentMeleeWeapon->enableOrDisableExtraActionByName(actionName, state);
}

void grabbedObjectMeleeAttackSystem::setCurrentExtraActionTexture(Ref<Texture> newTexture)
{
    // A texture shows the icon and an empty texture hides it. The current active state is checked
    // first, so the object is not switched to a state it already has.
    if (!showExtraActionIconTexture || !extraActionIconGameObject) return;
    if (newTexture) {
        if (!extraActionIconGameObject->activeSelf()) extraActionIconGameObject->setActive(true);
        if (extraActionRawImage) extraActionRawImage->setTexture(newTexture);
    } else if (extraActionIconGameObject->activeSelf()) {
        extraActionIconGameObject->setActive(false);
    }
}

// Hides the icon even when showExtraActionIconTexture is off, a case in which
// setCurrentExtraActionTexture returns without touching it.
void grabbedObjectMeleeAttackSystem::disableCurrentExtraActionTexture()
{
    if (extraActionIconGameObject && extraActionIconGameObject->activeSelf())
        extraActionIconGameObject->setActive(false);
}

// ---- Projectile deflection ----

void grabbedObjectMeleeAttackSystem::checkSetArmorActiveState(bool state)
{
    if (!deflectProjectilesEnabled || !currentMeleeWeapon || !currentMeleeWeapon->mainArmoreSurfaceSystem) return;
    currentMeleeWeapon->mainArmoreSurfaceSystem->setArmorActiveState(state);
    // Ordinary deflection and deflection on a block each have their own trigger scale. Each sets
    // its scale when it switches on, so a size left by the other does not carry over; switching
    // off leaves the scale alone.
    if (state) currentMeleeWeapon->setRegularDeflectProjectilesTriggerScaleValues();
}

void grabbedObjectMeleeAttackSystem::checkSetArmorActiveOnBlockState(bool state)
{
    if (!deflectProjectilesOnBlockEnabled || !currentMeleeWeapon || !currentMeleeWeapon->mainArmoreSurfaceSystem)
        return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // A weapon with a set duration hands the time to the armor surface along with the state.
    // Otherwise the surface simply takes the state and keeps it until the next call.
    if (weapon.useDurationToDeflectProjectilesOnBlock)
        weapon.mainArmoreSurfaceSystem->setEnableArmorSurfaceStateWithDuration(
            weapon.durationToDeflecltProjectilesOnBlock, state, false);
    else
        weapon.mainArmoreSurfaceSystem->setArmorActiveState(state);
    if (state) weapon.setBlockDeflectProjectilesTriggerScaleValues();
}

void grabbedObjectMeleeAttackSystem::activateReturnProjectilesOnContact()
{
    if (!carryingObject || !currentMeleeWeapon) return;
    currentMeleeWeapon->sendReturnProjectilesOnContactInfo(transform(), mainCameraTransform);
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventsOnDeflectProjectile)
        currentGrabbedWeaponInfo->eventsOnDeflectProjectile();
}

// ---- Remote events on the weapon ----

void grabbedObjectMeleeAttackSystem::setRemoteEventOnCurrentMeleeWeapon(std::string eventName)
{
    if (!carryingObject || !currentMeleeWeapon) return;
    if (const auto events = currentMeleeWeapon->getComponent<remoteEventSystem>()) {
        if (showDebugPrint) Log::info("remote event on weapon activated");
        events->callRemoteEvent(eventName);
    }
}

// Takes the object as a parameter instead of reading currentMeleeWeapon, so it also serves
// removal, where that field is already empty by the time the drop events are sent.
void grabbedObjectMeleeAttackSystem::setRemoteEventsOnCurrentMeleeWeapon(const List<std::string>& eventNames,
                                                                         Ref<SceneObject> weaponObject)
{
    if (!weaponObject) return;
    if (const auto events = weaponObject->getComponent<remoteEventSystem>())
        for (const auto& eventName : eventNames) events->callRemoteEvent(eventName);
}

// ---- Design-time tools ----

void grabbedObjectMeleeAttackSystem::setCustomIgnoreTagsForCharacterFromEditor()
{
    useCustomIgnoreTags = true;
    // The list is replaced, not extended: tags entered earlier are lost and the character's own
    // tag is the single entry left.
    customTagsToIgnoreList.clear();
    customTagsToIgnoreList.add(std::string(object()->tag()));
}

}
