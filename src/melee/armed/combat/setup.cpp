/*
 * Takes a melee weapon into the hand, applies the settings of its type to the character, and
 * undoes both when it goes. setNewGrabPhysicalObjectMeleeAttackSystem leads the taking: it fills
 * the shared current fields, prepares the hit trigger, looks up the type by name, places the
 * weapon and picks the first attack template. Called with an empty weapon, it leads to
 * removeGrabPhysicalObjectMeleeAttackSystem, which ends attacks and blocks before it clears those
 * fields. The grab component has to be handed over through setNewGrabPhysicalObjectSystem first,
 * because placing the weapon reads it. resumeState returns the hit triggers to rest.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/healthManagement.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/dualWieldMeleeWeaponObjectSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/hits/hitCombat.h"
#include "melee/surfaces/internal/surfaceEffects.h"
#include "weapons/projectiles/armor/armorSurfaceSystem.h"

namespace Torvane {

void grabbedObjectMeleeAttackSystem::onStart()
{
    // The elements are built before the loop below, so the loop reaches the new ones as well as
    // those set up by hand.
    meleeSurfaces::buildSoundElements(surfaceInfoOnMeleeAttackList, mainAudioSource);
    // Sound elements set on a surface without clips play through the same source as the ones just built.
    if (mainAudioSource)
        for (const auto& surface : surfaceInfoOnMeleeAttackList)
            for (const auto& element : surface->soundsAudioElements) element->audioSource = mainAudioSource;
    // Notes the configured value at start, before play can change the flag.
    originalIgnoreUseDrawKeepWeaponAnimation = ignoreUseDrawKeepWeaponAnimation;
    // Without a separate controller object, this object stands for the character. The hit trigger
    // and the weapon are later given this reference as their owner and current character.
    if (!playerControllerGameObject) playerControllerGameObject = object();
}

// Stops the timed work of attacks, damage triggers and input pauses, so that none of it goes on
// after the component is disabled. The weapon is not removed here.
void grabbedObjectMeleeAttackSystem::onDisable()
{
    stopAttackCoroutine();
    stopActivateDamageTriggerCoroutine();
    stopActivateDualWieldDamageTriggerCoroutine();
    stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    stopRoutine(blockInputPauseRoutine);
    stopRoutine(hasExitTimeRoutine);
}

// ---- Taking the weapon ----

void grabbedObjectMeleeAttackSystem::setNewGrabPhysicalObjectSystem(
    Ref<grabPhysicalObjectSystem> newGrabPhysicalObjectSystem)
{
    // Call this before setNewGrabPhysicalObjectMeleeAttackSystem: placeTakenWeapon reads the pose
    // before the grab from this component, and its last parent is cleared in the same pass.
    currentGrabPhysicalObjectSystem = newGrabPhysicalObjectSystem;
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->setNewGrabPhysicalObjectSystem(newGrabPhysicalObjectSystem);
}

void grabbedObjectMeleeAttackSystem::setNewGrabPhysicalObjectMeleeAttackSystem(
    Ref<grabPhysicalObjectMeleeAttackSystem> newGrabPhysicalObjectMeleeAttackSystem)
{
    // While the feature is disabled, the call has no effect at all, also when it is made with an
    // empty weapon.
    if (!grabbedObjectMeleeAttackEnabled) return;
    const bool throwSystemUsed = useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem;

    currentMeleeWeapon = newGrabPhysicalObjectMeleeAttackSystem;
    if (!currentMeleeWeapon) {
        // An empty weapon means that the hand is being emptied. The throw system is told
        // afterwards, even if nothing was being carried and the removal returned at once.
        removeGrabPhysicalObjectMeleeAttackSystem();
        if (throwSystemUsed) mainMeleeCombatThrowReturnWeaponSystem->setNewGrabPhysicalObjectMeleeAttackSystem({});
        return;
    }
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    if (mainPlayerController) mainPlayerController->setPlayerUsingMeleeWeaponsState(true);
    currentGrabbedObjectTransform = weapon.transform();
    currentObjectRigidbody = weapon.getComponent<Rigidbody>();
    objectRotationPoint = weapon.objectRotationPoint;
    grabbedObjectMeleeAttackActive = true;
    currentAttackByIndex = 0;

    // Runs early because the later steps rely on isDualWieldWeapon being true only when the second
    // part exists.
    takeDualWieldPart(weapon);

    prepareHitTrigger(weapon);

    attackListCount = weapon.getAttackListCount();
    capsuleCastRadius = weapon.capsuleCastRadius;
    capsuleCastDistance = weapon.capsuleCastDistance;
    // Set before the type lookup, which runs the grab events: a handler that calls back into this
    // class then finds the weapon in hand. Removal also depends on this flag and does nothing
    // without it.
    carryingObject = true;

    if (weapon.disableMeleeObjectCollider && mainGrabObjects)
        mainGrabObjects->setGrabbedObjectClonnedColliderEnabledState(false);

    // Passing true leaves the character's stance and strafing alone if the weapon is still in its
    // thrown state.
    checkGrabbedWeaponInfoStateAtStart(weapon.weaponInfoName, true);

    // Every later step relies on a weapon type; without one the weapon is held as it is, and the designer told.
    const bool typeFound = static_cast<bool>(currentGrabbedWeaponInfo);
    if (!typeFound)
        Log::warning("WARNING: {} names the weapon type \"{}\", which {} lacks; add it to grabbedWeaponInfoList.",
                     weapon.path(), weapon.weaponInfoName, path());

    // Comes after the lookup because the type decides whether hits are reported to this object.
    reportDamageFromTrigger(typeFound);

    if (typeFound)
        weapon.setUseCustomReferencePositionToKeepObjectMesh(
            currentGrabbedWeaponInfo->useCustomReferencePositionToKeepObjectMesh,
            currentGrabbedWeaponInfo->customReferencePositionToKeepObjectMesh);

    if (hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon) eventOnHideInventoryQuickAccessSlots();
    if (useEventsOnGrabDropObject) eventOnGrabObject();

    raycastCheckTransfrom = weapon.raycastCheckTransfrom;
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->checkWeaponToStore(weapon.weaponName, weapon.object());

    // Grab input is paused for a type that merely stands in for a weapon while a shield is used.
    // In other cases, an unknown type included, the call lifts the pause.
    if (mainGrabObjects)
        mainGrabObjects->setGrabObjectsInputPausedState(typeFound &&
                                                        currentGrabbedWeaponInfo->isEmptyWeaponToUseOnlyShield);

    // Needs the type for its hand pose, and the grab component if the weapon is still thrown.
    placeTakenWeapon(weapon, typeFound, throwSystemUsed);

    if (currentGrabPhysicalObjectSystem) currentGrabPhysicalObjectSystem->setLastParentAssigned({});

    countAttackTypes(weapon);

    setShieldActiveState(carryingShield);

    if (weapon.useAbilitiesListToEnableOnWeapon)
        TVN_Utils::enableOrDisableAbilityGroupByName(transform(), true, weapon.abilitiesListToEnableOnWeapon);
    if (disableGrabObjectsInputWhenCarryingMeleeWeapon && mainGrabObjects)
        mainGrabObjects->setGrabObjectsInputDisabledState(true);

    // The second part is used here without a null check, on the strength of takeDualWieldPart.
    if (isDualWieldWeapon)
        mainDualWieldMeleeWeaponObjectSystem->enableDualWieldMeleeweapobObject(
            this, typeFound && currentGrabbedWeaponInfo->useEventsOnDamageDetected);

    // The flags are copied from the weapon and cleared again on removal. The armor object is made
    // active if either kind of deflection is in use; its armor state is switched separately by the
    // checkSetArmor methods.
    deflectProjectilesEnabled = weapon.deflectProjectilesEnabled;
    deflectProjectilesOnBlockEnabled = weapon.deflectProjectilesOnBlockEnabled;
    if ((deflectProjectilesEnabled || deflectProjectilesOnBlockEnabled) && weapon.mainArmoreSurfaceSystem)
        weapon.mainArmoreSurfaceSystem->object()->setActive(true);

    lastTimeDrawMeleeWeapon = Time::now();

    if (weapon.useExtraActions && showExtraActionIconTexture)
        setCurrentExtraActionTexture(weapon.getActionIconTexture());

    // Follows the type's stance settings, so that a template with its own movement values
    // overrides them. It also replaces the attack count read further up with that of the template.
    setInitialAttackTemplate(typeFound);

    weapon.setCurrentCharacter(playerControllerGameObject);
    weapon.addObjectStatsToMainManager();

    // The choice is remembered in a field, so that removal lifts the setting on the health
    // component only if this weapon had set it.
    ignoreParryOnPerfectBlock = typeFound && currentGrabbedWeaponInfo->ignoreParryOnPerfectBlock;
    if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(true);

    // The throw system receives the weapon last, when its trigger, type and template are in place.
    if (throwSystemUsed)
        mainMeleeCombatThrowReturnWeaponSystem->setNewGrabPhysicalObjectMeleeAttackSystem(currentMeleeWeapon);
}

void grabbedObjectMeleeAttackSystem::takeDualWieldPart(const grabPhysicalObjectMeleeAttackSystem& weapon)
{
    // Both conditions are joined here, so a true flag guarantees a second part. A dual-wield
    // weapon without one is reported and then used as a single weapon.
    isDualWieldWeapon = weapon.isDualWieldWeapon && weapon.mainDualWieldMeleeWeaponObjectSystem;
    if (weapon.isDualWieldWeapon && !weapon.mainDualWieldMeleeWeaponObjectSystem)
        Log::warning("WARNING: {} is a dual-wield weapon without its second part; set "
                     "mainDualWieldMeleeWeaponObjectSystem.",
                     weapon.path());
    mainDualWieldMeleeWeaponObjectSystem =
        isDualWieldWeapon ? weapon.mainDualWieldMeleeWeaponObjectSystem : Ref<dualWieldMeleeWeaponObjectSystem>{};
    dualWieldHitCombat = isDualWieldWeapon ? mainDualWieldMeleeWeaponObjectSystem->mainHitCombat : Ref<hitCombat>{};
}

void grabbedObjectMeleeAttackSystem::prepareHitTrigger(const grabPhysicalObjectMeleeAttackSystem& weapon)
{
    currentHitCombat = weapon.mainHitCombat;
    if (currentHitCombat) {
        hitCombat& trigger = *currentHitCombat;
        if (useCustomLayerToDetectSurfaces) trigger.setCustomLayerMask(customLayerToDetectSurfaces);
        // With the option off, an empty list is sent rather than nothing, so the trigger is given
        // a defined list each time a weapon is taken.
        trigger.setCustomTagsToIgnore(useCustomIgnoreTags ? customTagsToIgnoreList : List<std::string>{});
        trigger.setCustomDamageCanBeBlockedState(true);

        // The cast gives an empty reference for a collider that is not a box. Centre and size are
        // then not recorded, and the fields keep their previous values.
        currentHitCombatBoxCollider = trigger.getMainCollider().as<BoxCollider>();
        if (currentHitCombatBoxCollider) {
            originalHitCombatColliderCenter = currentHitCombatBoxCollider->center();
            originalHitCombatColliderSize = currentHitCombatBoxCollider->size();
        }
        // Recorded while the trigger still sits where the weapon's setup put it.
        // returnTriggerToWeaponPivot uses this offset after an attack has moved the trigger to
        // another parent.
        originalHitCombatLocalPosition = trigger.transform()->localPosition();

        trigger.getOwner(playerControllerGameObject);
        trigger.setMainColliderEnabledState(true);
    } else {
        Log::warning("WARNING: {} has no hit trigger; set mainHitCombat, or its attacks will strike nothing.",
                     weapon.path());
    }
}

void grabbedObjectMeleeAttackSystem::reportDamageFromTrigger(bool typeFound)
{
    if (currentHitCombat) {
        // The state is written in both directions, so a trigger that reported hits under an
        // earlier type stops when the new type does not ask for it. The receiver is set only when
        // reports are wanted.
        const bool reportDamage = typeFound && currentGrabbedWeaponInfo->useEventsOnDamageDetected;
        currentHitCombat->setSendMessageOnDamageDetectedState(reportDamage);
        if (reportDamage) {
            currentHitCombat->useCustomObjectToSendMessage = true;
            currentHitCombat->setCustomObjectToSendMessage(object());
        }
    }
}

void grabbedObjectMeleeAttackSystem::placeTakenWeapon(const grabPhysicalObjectMeleeAttackSystem& weapon, bool typeFound,
                                                      bool throwSystemUsed)
{
    if (throwSystemUsed && weapon.objectThrown) {
        // Taken while still thrown: it flies back rather than appearing in the hand.
        meleeCombatThrowReturnWeaponSystem& throwing = *mainMeleeCombatThrowReturnWeaponSystem;
        // The thrown and surface states are set before the input call, because that one call
        // serves both throwing and returning and has to find the weapon already thrown.
        throwing.setObjectThrownState(true);
        if (mainPlayerController) mainPlayerController->setPlayerMeleeWeaponThrownState(true);
        throwing.setSurfacecNotFoundState(true);
        // The weapon goes back to its world pose from before the grab, so that its flight starts
        // where it lay and not at the hand.
        if (currentGrabPhysicalObjectSystem)
            currentGrabbedObjectTransform->setPose(currentGrabPhysicalObjectSystem->getLastPositionBeforeGrabbed(),
                                                   currentGrabPhysicalObjectSystem->getLastRotationBeforeGrabbed());
        throwing.inputThrowOrReturnObject();
    } else if (typeFound && currentGrabbedWeaponInfo->useCustomGrabbedWeaponReferencePosition &&
               currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition) {
        const Ref<Transform> pose = currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition;
        // This pose is local, unlike the world pose above, and so refers to the parent the weapon
        // has at this moment. If the type has no custom pose, the weapon stays where the grab put
        // it.
        currentGrabbedObjectTransform->setLocalPose(pose->localPosition(), pose->localRotation());
    }
}

void grabbedObjectMeleeAttackSystem::countAttackTypes(const grabPhysicalObjectMeleeAttackSystem& weapon)
{
    // The result runs parallel to meleeAttackTypes. For types A, B and C and attacks of type A, A
    // and C, it holds 2, 0 and 1. An attack whose type is not in the list is not counted.
    meleeAttackTypesAmount.clear();
    for (const auto& typeName : meleeAttackTypes) {
        int amount = 0;
        for (const auto& attack : weapon.attackInfoList)
            if (attack->attackType == typeName) amount++;
        meleeAttackTypesAmount.add(amount);
    }
}

void grabbedObjectMeleeAttackSystem::setInitialAttackTemplate(bool typeFound)
{
    currentAttackInfoTemplateIndex = 0;
    // A weapon that is still thrown keeps its own attacks for now, as does one whose type does not
    // ask for a first template.
    if (!objectThrown && typeFound && currentGrabbedWeaponInfo->useMeleeWeaponAttackInfoList &&
        currentGrabbedWeaponInfo->setInitialWeaponAttackInfoList) {
        const int count = currentGrabbedWeaponInfo->meleeWeaponAttackInfoList.size();
        const int index = currentGrabbedWeaponInfo->initialWeaponAttackInfoListIndex;
        // An index past the end falls back to the first template: with three templates, 2 is used
        // as it is, while 5 becomes 0. For an empty list the result is 0 as well, and
        // setAttackInfoTemplateByIndex then warns and changes nothing.
        setAttackInfoTemplateByIndex(index < count ? index : 0);
    }
}

// ---- The weapon type ----

void grabbedObjectMeleeAttackSystem::checkGrabbedWeaponInfoStateAtStart(std::string weaponInfoName,
                                                                        bool checkIfWeaponThrown)
{
    // Cleared first, so that an unknown name ends with no type instead of the previous weapon's.
    // The caller tests for this.
    currentGrabbedWeaponInfo = {};
    const bool weaponThrown = currentMeleeWeapon && currentMeleeWeapon->objectThrown;
    // The character is left alone only if the caller asked for the check and the weapon is thrown.
    // With checkIfWeaponThrown false, even a thrown weapon applies its type.
    const bool changeCharacterState = !checkIfWeaponThrown || !weaponThrown;

    for (const auto& type : grabbedWeaponInfoList) {
        // Type names should be unique: the loop goes on after a match, so of two entries with the
        // same name both are applied and the later one remains current.
        if (type->Name != weaponInfoName) continue;
        currentGrabbedWeaponInfo = type;
        if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
            mainMeleeCombatThrowReturnWeaponSystem->setCurrentGrabbedWeaponInfo(type);
        if (!changeCharacterState || !mainPlayerController) continue;

        grabbedWeaponInfo& info = *type;
        playerController& controller = *mainPlayerController;

        // The strafe state has to be read before the lines below change it, since removal may
        // restore it. If weapons stay with the roster, nothing is remembered, and strafing is
        // switched off as a clean starting point.
        if (removeWeaponsFromManager) {
            if (currentMeleeWeapon) currentMeleeWeapon->setPreviousStrafeModeState(controller.strafeModeActive);
            info.previousStrafeMode = controller.strafeModeActive;
        } else {
            if (currentMeleeWeapon) currentMeleeWeapon->setPreviousStrafeModeState(false);
            info.previousStrafeMode = false;
            controller.activateOrDeactivateStrafeMode(false);
            setStrafeModeOnAISystemState(false);
        }

        if (info.useStrafeMode && controller.isPlayerMovingOn3dWorld()) {
            controller.activateOrDeactivateStrafeMode(true);
            setStrafeModeOnAISystemState(true);
        } else if (!checkIfWeaponThrown) {
            if (currentMeleeWeapon) currentMeleeWeapon->setPreviousStrafeModeState(false);
            info.previousStrafeMode = false;
            controller.activateOrDeactivateStrafeMode(false);
        }

        // Only switched on here; takeOffWeaponType switches it off again for the same types.
        if (info.toggleStrafeModeIfRunningActive)
            controller.setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(true);

        controller.setCurrentStrafeIDValue(info.strafeIDUsed);
        if (info.setNewIdleID) controller.setCurrentIdleIDValue(info.idleIDUsed);
        if (info.setNewCrouchID) controller.setCurrentCrouchIDValue(info.crouchIDUsed);
        if (info.setNewMovementID) controller.setPlayerStatusIDValue(info.movementIDUsed);

        if (info.setSprintEnabledStateWithWeapon) {
            if (controller.isPlayerRunning() && !info.sprintEnabledStateWithWeapon) controller.stopSprint();
            controller.sprintEnabled = info.sprintEnabledStateWithWeapon;
        }

        if (info.useEventsOnGrabDropObject) info.eventOnGrabObject();
        if (info.useRemoteEventsOnGrabObject && currentMeleeWeapon)
            setRemoteEventsOnCurrentMeleeWeapon(info.remoteEventOnGrabObject, currentMeleeWeapon->object());
    }
}

// ---- Removing the weapon ----

void grabbedObjectMeleeAttackSystem::removeGrabPhysicalObjectMeleeAttackSystem()
{
    // Makes a second removal harmless: the flag is cleared below, so events and resets run once
    // for each weapon carried.
    if (!carryingObject) return;
    if (mainPlayerController) mainPlayerController->setPlayerUsingMeleeWeaponsState(false);
    const bool throwSystemUsed = useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem;

    // The weapon can already be empty here, because setNewGrabPhysicalObjectMeleeAttackSystem
    // assigns the new value before it calls this method. Each use of it is therefore guarded.
    if (currentMeleeWeapon) {
        if (removeWeaponsFromManager && mainMeleeWeaponsGrabbedManager)
            mainMeleeWeaponsGrabbedManager->checkToDropWeaponFromList(currentMeleeWeapon->weaponName);
        if (objectThrown) {
            currentMeleeWeapon->checkDisableTrail();
            if (removeWeaponsFromManager) currentMeleeWeapon->setObjectThrownState(false);
        }
    }

    stopAttackCoroutine();
    stopActivateDamageTriggerCoroutine();
    // The reset has to run while the weapon, its trigger and objectRotationPoint are still set; it
    // uses them to switch deflection off and to put the trigger back under the pivot.
    resumeState();
    if (currentHitCombat) currentHitCombat->setMainColliderEnabledState(false);

    drawOrSheatheShield(false);
    // Cleared before the cutting mode is ended, so that enableOrDisableCuttingMode finds no active
    // shield and leaves its parent alone.
    shieldActive = false;
    if (blockActive) disableBlockState();
    enableOrDisableCuttingMode(false);

    if (meleeAttackInputPaused) {
        stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
        meleeAttackInputPaused = false;
        if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(false);
    }

    previousStrafeMode = false;
    if (currentMeleeWeapon) {
        grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
        // Copied into the member before the weapon's own value is cleared; takeOffWeaponType reads
        // it further down, when the weapon can no longer be reached through currentMeleeWeapon.
        previousStrafeMode = weapon.wasStrafeModeActivePreviously();
        weapon.setPreviousStrafeModeState(false);
        if (weapon.useAbilitiesListToDisableOnWeapon)
            TVN_Utils::enableOrDisableAbilityGroupByName(transform(), false, weapon.abilitiesListToDisableOnWeapon);
        if (weapon.mainArmoreSurfaceSystem) weapon.mainArmoreSurfaceSystem->object()->setActive(false);
        deflectProjectilesEnabled = false;
        deflectProjectilesOnBlockEnabled = false;
        if (weapon.useExtraActions) {
            // The weapon goes back to its first extra action, so the next time it is taken it does
            // not start with the one selected last.
            weapon.setNewExtraActionByIndex(0, mainRemoteEventSystem);
            disableCurrentExtraActionTexture();
        }
        weapon.setCurrentCharacter({});
        weapon.setLastTimeWeaponDropped();
        if (ignoreParryOnPerfectBlock) {
            if (mainHealth) mainHealth->setIgnoreParryActiveState(false);
            ignoreParryOnPerfectBlock = false;
        }
    }

    // Kept in a local for the remote drop events, which are sent to the weapon's object after the
    // shared fields have been cleared.
    const Ref<grabPhysicalObjectMeleeAttackSystem> removedWeapon = currentMeleeWeapon;
    currentMeleeWeapon = nullptr;
    currentGrabPhysicalObjectSystem = nullptr;
    currentGrabbedObjectTransform = nullptr;
    currentObjectRigidbody = nullptr;
    currentHitCombat = nullptr;
    currentHitCombatBoxCollider = nullptr;
    objectRotationPoint = nullptr;
    raycastCheckTransfrom = nullptr;
    grabbedObjectMeleeAttackActive = false;
    carryingObject = false;
    blockActive = false;
    cuttingModeActive = false;
    if (throwSystemUsed) mainMeleeCombatThrowReturnWeaponSystem->stopThrowStateOnRemoveMeleeWeapon();

    // The type is still set at this point, because both this call and the remote drop events read
    // it. It is cleared only after them.
    takeOffWeaponType();
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useRemoteEventsOnDropObject && removedWeapon)
        setRemoteEventsOnCurrentMeleeWeapon(currentGrabbedWeaponInfo->remoteEventOnDropObject, removedWeapon->object());
    if (currentGrabbedWeaponInfo) currentGrabbedWeaponInfo->previousStrafeMode = false;
    currentGrabbedWeaponInfo = {};

    if (hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon) eventOnShowInventoryQuickAccessSlots();
    if (useEventsOnGrabDropObject) eventOnDropObject();
    refreshCurrentShieldActive();

    if (disableGrabObjectsInputWhenCarryingMeleeWeapon && mainGrabObjects)
        mainGrabObjects->setGrabObjectsInputDisabledState(false);
    currentAttackInfoTemplateIndex = 0;
    // The second part is released late because resumeState has to reset its trigger first. Its
    // damage routine is stopped before the part is disabled, and the reference is dropped last.
    if (mainDualWieldMeleeWeaponObjectSystem) {
        stopActivateDualWieldDamageTriggerCoroutine();
        mainDualWieldMeleeWeaponObjectSystem->disableDualWieldMeleeweapobObject();
    }
    mainDualWieldMeleeWeaponObjectSystem = nullptr;
    dualWieldHitCombat = nullptr;
    isDualWieldWeapon = false;
    // The value -1 marks that no weapon is drawn; taking one writes the current time here.
    lastTimeDrawMeleeWeapon = -1;
    throwWeaponActionPaused = false;
    if (throwSystemUsed) {
        mainMeleeCombatThrowReturnWeaponSystem->setThrowWeaponActionPausedState(false);
        mainMeleeCombatThrowReturnWeaponSystem->setNewGrabPhysicalObjectMeleeAttackSystem({});
    }
    cancellingBlockStateToAttackInProcess = false;
}

/// What the weapon type changed on the character goes back.
void grabbedObjectMeleeAttackSystem::takeOffWeaponType()
{
    if (!currentGrabbedWeaponInfo || !mainPlayerController) return;
    const grabbedWeaponInfo& info = *currentGrabbedWeaponInfo;
    playerController& controller = *mainPlayerController;

    // previousStrafeMode must already hold the state from before the weapon was taken. Types
    // without this option leave strafing as it is at the moment of the drop.
    if (info.setPreviousStrafeModeOnDropObject) {
        controller.activateOrDeactivateStrafeMode(previousStrafeMode);
        setStrafeModeOnAISystemState(previousStrafeMode);
    }
    // The strafe ID is reset without a condition because taking a weapon sets it without one. The
    // idle, crouch, movement and sprint values are reset only for types that set them.
    controller.setCurrentStrafeIDValue(0);
    if (info.setNewIdleID) controller.setCurrentIdleIDValue(0);
    if (info.setNewCrouchID) controller.setCurrentCrouchIDValue(0);
    if (info.setNewMovementID) controller.resetPlayerStatusID();
    if (info.setSprintEnabledStateWithWeapon) controller.setOriginalSprintEnabledValue();
    if (info.useEventsOnGrabDropObject) info.eventOnDropObject();
    if (info.toggleStrafeModeIfRunningActive)
        controller.setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(false);
}

// ---- The attack-state reset ----

void grabbedObjectMeleeAttackSystem::resumeState()
{
    // Usable with or without an attack in progress, as when a weapon is removed. The end event
    // then runs all the same if useEventsOnAttack is set.
    attackInProcess = false;
    damageTriggerInProcess = false;

    if (currentHitCombat) {
        currentHitCombat->setCurrentState(false);
        setOriginalHitCombatScale();
        setOriginalHitCombatOffset();
        // The parent is changed back only if an attack had moved the trigger, as recorded in
        // hitCombatParentChanged.
        if (hitCombatParentChanged) returnTriggerToWeaponPivot();
    }
    if (isDualWieldWeapon && dualWieldHitCombat) {
        dualWieldHitCombat->setCurrentState(false);
        mainDualWieldMeleeWeaponObjectSystem->setOriginalHitCombatScale();
        mainDualWieldMeleeWeaponObjectSystem->setOriginalHitCombatOffset();
    }
    checkSetArmorActiveState(false);

    if (useEventsOnAttack) eventOnAttackEnd();
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(false);
    // Without a remaining wait, the next attack is not held back by the one that was just reset.
    currentWaitTimeToNextAttack = 0;
}

void grabbedObjectMeleeAttackSystem::returnTriggerToWeaponPivot()
{
    if (currentHitCombat) {
        const Ref<Transform> trigger = currentHitCombat->transform();
        // The parent is set before the local pose, because the offset is measured from the pivot.
        // The trigger returns to its recorded offset, while the ray points go to the pivot itself
        // with a zero offset.
        trigger->setParent(objectRotationPoint);
        trigger->setLocalPose(originalHitCombatLocalPosition, Quat::identity);
    }
    if (currentMeleeWeapon && currentMeleeWeapon->raycastCheckTransformParent) {
        const Ref<Transform> rays = currentMeleeWeapon->raycastCheckTransformParent;
        rays->setParent(objectRotationPoint);
        rays->setLocalPose(Vec3{}, Quat::identity);
    }
    hitCombatParentChanged = false;
}

// ---- Queries ----

bool grabbedObjectMeleeAttackSystem::isActionActive() const
{
    return mainPlayerController && mainPlayerController->isActionActive();
}

// Repeats the two general grab events for a weapon already in hand, under the same switches as
// when it was taken. The events of the weapon type are not repeated.
void grabbedObjectMeleeAttackSystem::checkEventsIfObjectGrabbed()
{
    if (!carryingObject) return;
    if (hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon) eventOnHideInventoryQuickAccessSlots();
    if (useEventsOnGrabDropObject) eventOnGrabObject();
}

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponName() const
{
    // The name is empty if the weapon has no known type, even though a weapon may be in hand.
    if (!currentGrabbedWeaponInfo || !currentMeleeWeapon) return {};
    return currentMeleeWeapon->getWeaponName();
}

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponTypeName() const
{
    return currentGrabbedWeaponInfo ? currentGrabbedWeaponInfo->Name : std::string{};
}

bool grabbedObjectMeleeAttackSystem::isSecondaryAbilityActiveOnCurrentWeapon() const
{
    return currentGrabbedWeaponInfo && currentMeleeWeapon && currentMeleeWeapon->isSecondaryAbilityActive();
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCharacterHumanBone(HumanBone boneToFind) const
{
    return mainPlayerController ? mainPlayerController->getCharacterHumanBone(boneToFind) : Ref<Transform>{};
}

}
