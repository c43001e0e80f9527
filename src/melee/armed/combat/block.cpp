/*
 * Raises and drops the character's block with the held weapon or a shield, and keeps the
 * controller, the health component and the shield object in step with it. Input handlers, timed
 * routines and shield changes lead to setBlockActiveState, which starts or stops the pose and
 * hands protection, angle and hit reaction to health. The flags blockActive and shieldActive steer
 * nearly every branch, while blockActivePreviously remembers a block that has to wait. The pose is
 * chosen from shieldActive and the strafe mode, so both must be up to date before a block is
 * switched. The later methods heal, wear or open a parry after a blocked hit.
 */
#include "character/controller/playerController.h"
#include "damage/health/healthManagement.h"
#include "grab_gravity/grab/grabObjects.h"
#include "input/player/playerInputManager.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"

namespace Torvane {

namespace {

// A hit this soon after an attack ended may still open the parry.
constexpr float parryWindowAfterAttack = 0.5f;

// How long the animator flag that cuts a block reaction short stays on.
constexpr float hasExitTimePulseDuration = 0.2f;

// A block held back by the input pause comes back this long after it.
constexpr float blockResumeDelayAfterPause = 0.3f;

}

// ---- The block input ----

void grabbedObjectMeleeAttackSystem::inputActivateBlock()
{
    // A press refused here leaves blockActivePreviously as it was, so a press during the input
    // pause is not remembered.
    if (!blockModeEnabled || blockInputPaused || !canUseWeaponsInput()) return;
    if (!grabbedObjectMeleeAttackActive || !currentMeleeWeapon) {
        // With no weapon in use, a remembered block is dropped so that it cannot come up later
        // with another weapon.
        blockActivePreviously = false;
        return;
    }
    if (objectThrown || cuttingModeActive || currentMeleeWeapon->keepGrabbedObjectState) return;

    // The block must not cut into a running attack, so the wish is noted instead of acted on.
    // Releasing the key during the same attack clears the note again in inputDeactivateBlock.
    if (attackInProcess) {
        blockActivePreviously = true;
        return;
    }
    // A character without a controller counts as standing on the ground. In the air the press is
    // dropped, not remembered.
    const bool onGround = !mainPlayerController || mainPlayerController->isPlayerOnGround();
    if (!blockActive && onGround) setBlockActiveState(true);
}

void grabbedObjectMeleeAttackSystem::inputDeactivateBlock()
{
    if (!grabbedObjectMeleeAttackActive || !canUseWeaponsInput()) return;
    if (attackInProcess) {
        blockActivePreviously = false;
        return;
    }
    if (blockActive && !objectThrown && !cuttingModeActive) setBlockActiveState(false);
}

// ---- Block on and off ----

float grabbedObjectMeleeAttackSystem::currentBlockProtectionAmount() const
{
    // An active shield replaces the weapon's protection entirely; the two are not added. The
    // result is the raw amount, and callers multiply it by generalBlockProtectionMultiplier.
    if (shieldActive)
        return reducedBlockDamageProtectionActive ? shieldReducedBlockDamageProtectionAmount
                                                  : shieldBlockDamageProtectionAmount;
    if (!currentMeleeWeapon) return 0;
    return reducedBlockDamageProtectionActive ? currentMeleeWeapon->reducedBlockDamageProtectionAmount
                                              : currentMeleeWeapon->blockDamageProtectionAmount;
}

// Calling this with true while a block is already up is allowed: it starts the pose, sends the
// health values and fires the activation event again, which checkIfBlockActive relies on. Without
// a weapon nothing changes in either direction.
void grabbedObjectMeleeAttackSystem::setBlockActiveState(bool state)
{
    if (!currentMeleeWeapon) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    if (!state) {
        if (weapon.canUseBlock) disableBlockState();
        // Must follow disableBlockState, which clears blockActive; the controller's shield value
        // then falls from 2 to 1 if the shield stays in the hand.
        refreshCurrentShieldActive();
        return;
    }
    if (!weapon.canUseBlock) return;

    // The shield pose needs a weapon type that permits a shield. The protection values in
    // applyBlockValuesToHealth go by shieldActive alone.
    const bool shieldBlock = shieldActive && currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->weaponCanUseShield;
    if (mainPlayerController) {
        playerController& controller = *mainPlayerController;
        if (shieldBlock) {
            const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
            // A shield block has two forms: while strafing it is a different strafe ID, while
            // moving freely it is a custom action. A strafe block ID of 0 or less, or an empty
            // action name, means that form has no pose, and the block still goes on to protect.
            if (controller.strafeModeActive) {
                if (type.strafeMovementBlockShieldID > 0)
                    controller.setCurrentStrafeIDValue(type.strafeMovementBlockShieldID);
            } else if (!type.regularMovementBlockShieldActionName.empty()) {
                controller.activateCustomAction(type.regularMovementBlockShieldActionName);
            }
        } else {
            if (!weapon.blockActionName.empty()) controller.activateCustomAction(weapon.blockActionName);
            if (currentGrabbedWeaponInfo) controller.setCurrentStrafeIDValue(currentGrabbedWeaponInfo->strafeIDUsed);
        }
    }

    applyBlockValuesToHealth();

    // Set before refreshCurrentShieldActive below, which reads this flag to report 2 instead of 1.
    blockActive = true;
    if (useEventsOnBlockDamage) eventOnBlockActivate();
    checkSetArmorActiveOnBlockState(true);
    refreshCurrentShieldActive();
}

void grabbedObjectMeleeAttackSystem::applyBlockValuesToHealth()
{
    if (!mainHealth || !currentMeleeWeapon) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    healthManagement& health = *mainHealth;

    health.setBlockDamageActiveState(true);
    // With a multiplier of 0.5 and a shield amount of 0.8, health receives 0.4; in the reduced
    // state with an amount of 0.4 it receives 0.2. The product is not clamped here.
    health.setBlockDamageProtectionAmount(generalBlockProtectionMultiplier * currentBlockProtectionAmount());
    if (shieldActive) {
        health.setBlockDamageRangleAngleState(shieldUseMaxBlockRangeAngle, shieldMaxBlockRangeAngle);
        if (currentGrabbedWeaponInfo) {
            // The reaction to a blocked hit has to match the pose, so it depends on strafing too.
            // Without a controller the free movement ID is used.
            const bool strafing = mainPlayerController && mainPlayerController->strafeModeActive;
            health.setHitReactionBlockIDValue(strafing ? currentGrabbedWeaponInfo->shieldIDStrafeMovement
                                                       : currentGrabbedWeaponInfo->shieldIDFreeMovement);
        }
    } else {
        health.setBlockDamageRangleAngleState(weapon.useMaxBlockRangeAngle, weapon.maxBlockRangeAngle);
        health.setHitReactionBlockIDValue(weapon.blockID);
    }
}

// Undoes what setBlockActiveState started, picking the pose to stop from the shield and strafe
// state of this moment, not from a record. Strafing that changes during a shield block is handled
// by updateBlockShieldState, which moves the pose over so that the right one is stopped here.
void grabbedObjectMeleeAttackSystem::disableBlockState()
{
    if (mainPlayerController) {
        playerController& controller = *mainPlayerController;
        const bool shieldBlock =
            shieldActive && currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->weaponCanUseShield;
        if (shieldBlock) {
            const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
            if (controller.strafeModeActive) {
                // The normal strafe ID is put back under the same condition that replaced it; with
                // no strafe block ID there was nothing to swap.
                if (type.strafeMovementBlockShieldID > 0) controller.setCurrentStrafeIDValue(type.strafeIDUsed);
            } else if (!type.regularMovementBlockShieldActionName.empty()) {
                controller.stopCustomAction(type.regularMovementBlockShieldActionName);
            }
        } else if (currentMeleeWeapon && !currentMeleeWeapon->blockActionName.empty()) {
            controller.stopCustomAction(currentMeleeWeapon->blockActionName);
        }
    }
    if (mainHealth) mainHealth->setBlockDamageActiveState(false);
    blockActive = false;
    if (useEventsOnBlockDamage) eventOnBlockDeactivate();
    if (mainHealth) mainHealth->setHitReactionBlockIDValue(-1);
    checkSetArmorActiveOnBlockState(false);
}

void grabbedObjectMeleeAttackSystem::refreshCurrentShieldActive()
{
    if (!mainPlayerController) return;
    // The controller gets 0 without an active shield, 1 with the shield in the hand and 2 while
    // blocking with it. Call this after either flag changes, as the value is not derived anywhere
    // else here.
    mainPlayerController->setCurrentShieldActiveValue(!shieldActive ? 0 : blockActive ? 2 : 1);
}

// ---- Re-checks ----

void grabbedObjectMeleeAttackSystem::checkIfBlockInputIsCurrentlyInUse()
{
    // Brings the block back in line with the key after a release may have been missed. It can drop
    // a block but does not raise one, and without an input manager it leaves the state alone.
    if (!playerInput) return;
    if (playerInput->isKeyboardButtonPressed(mainMeleeCombatAxesInputName, mainMeleeCombatBlockInputName)) {
        if (showDebugPrint) Log::info("block is being pressed");
        return;
    }
    if (showDebugPrint) Log::info("block is not being pressed, disabling block");
    if (blockActive) setBlockActiveState(false);
    blockActivePreviously = false;
}

void grabbedObjectMeleeAttackSystem::disableBlockStateInProcess()
{
    if (blockActive) setBlockActiveState(false);
    // Also forgets a waiting block, which would otherwise come back after the input pause.
    blockActivePreviously = false;
}

void grabbedObjectMeleeAttackSystem::checkIfBlockActive()
{
    // Sends the pose and health values again for a block that is already up, for example after the
    // weapon's or shield's values changed.
    if (blockActive) setBlockActiveState(true);
}

void grabbedObjectMeleeAttackSystem::setBlockDamageProtectionValue(bool reduced)
{
    // Stored before the checks, so a change made with no block up still counts: the next block
    // reads it through currentBlockProtectionAmount. A running block gets the new amount at once,
    // without restarting its pose.
    reducedBlockDamageProtectionActive = reduced;
    if (!blockActive || !carryingObject || !currentMeleeWeapon || !currentMeleeWeapon->canUseBlock || !mainHealth)
        return;
    mainHealth->setBlockDamageProtectionAmount(generalBlockProtectionMultiplier * currentBlockProtectionAmount());
}

// Moves a running shield block between its strafing and free movement forms when the strafe mode
// changes. Protection and angle stay as they are, since they do not depend on strafing.
void grabbedObjectMeleeAttackSystem::updateBlockShieldState()
{
    if (!blockActive || !shieldActive || !currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->weaponCanUseShield ||
        !mainPlayerController)
        return;
    const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
    playerController& controller = *mainPlayerController;

    // The controller's strafe flag is refreshed first, because the branch below reads it and an
    // old value would choose the wrong pose.
    controller.updateStrafeModeActiveState();
    if (controller.strafeModeActive) {
        // The free movement action is stopped before the strafe ID is set, so that the two poses
        // do not overlap.
        if (!type.regularMovementBlockShieldActionName.empty())
            controller.stopCustomAction(type.regularMovementBlockShieldActionName);
        if (type.strafeMovementBlockShieldID > 0) controller.setCurrentStrafeIDValue(type.strafeMovementBlockShieldID);
        if (mainHealth) mainHealth->setHitReactionBlockIDValue(type.shieldIDStrafeMovement);
    } else {
        if (!type.regularMovementBlockShieldActionName.empty())
            controller.activateCustomAction(type.regularMovementBlockShieldActionName);
        if (type.strafeMovementBlockShieldID > 0) controller.setCurrentStrafeIDValue(type.strafeIDUsed);
        if (mainHealth) mainHealth->setHitReactionBlockIDValue(type.shieldIDFreeMovement);
    }
}

// ---- Reactions to a blocked hit ----

void grabbedObjectMeleeAttackSystem::checkOnAttackBlocked()
{
    if (!carryingObject || !currentGrabbedWeaponInfo || !mainHealth) return;
    const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
    if (type.getHealthFromBlocks && type.healthAmountFromBlocks > 0 &&
        !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(type.healthAmountFromBlocks);
}

void grabbedObjectMeleeAttackSystem::checkOnAttackBlockedPerfectly()
{
    if (!carryingObject || !mainHealth) return;
    float amount = 0;
    // The character's own setting takes precedence over the weapon type, even when its amount is
    // 0: with it on at 0 and a type amount of 5, nothing is healed.
    if (getHealthFromPerfectBlocksActive)
        amount = healthAmountFromPerfectBlocksValue;
    else if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->getHealthFromPerfectBlocks)
        amount = currentGrabbedWeaponInfo->healthAmountFromPerfectBlocks;
    if (amount > 0 && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(amount);
}

void grabbedObjectMeleeAttackSystem::checkDurabilityOnBlock()
{
    if (!carryingObject || !checkDurabilityOnBlockEnabled || !currentMeleeWeapon) return;
    // One block wears one item: the shield through the manager if it is active, otherwise the
    // weapon. With an active shield and no manager nothing wears, and the weapon is not worn in
    // its place.
    const bool usedUp =
        shieldActive
            ? mainMeleeWeaponsGrabbedManager &&
                  mainMeleeWeaponsGrabbedManager->checkDurabilityOnBlockWithShield(generalBlockDurabilityMultiplier)
            : currentMeleeWeapon->checkDurabilityOnBlock(generalBlockDurabilityMultiplier);
    if (usedUp && useEventOnDurabilityEmptyOnBlock) eventOnDurabilityEmptyOnBlock();
}

// ---- Parry, animator pulse and the block-input pause ----

void grabbedObjectMeleeAttackSystem::checkIfActivateParryStateIfAttackInProcess()
{
    if (!useEventToActivateParryStateIfAttackInProcess || !carryingObject) return;
    // For an attack that ended at 10.0 s, a hit at 10.3 s still fires the event, while one at
    // exactly 10.5 s does not.
    if (attackInProcess || Time::now() < lastTimeAttackComplete + parryWindowAfterAttack)
        eventToActivateParryStateIfAttackInProcess();
}

void grabbedObjectMeleeAttackSystem::checkDisableHasExitTimeAnimator()
{
    restart(hasExitTimeRoutine, disableHasExitTimeCoroutine());
}

Routine grabbedObjectMeleeAttackSystem::disableHasExitTimeCoroutine()
{
    if (mainAnimator) mainAnimator->setBool(cancelBlockReactionStateName, true);
    co_await Wait::seconds(hasExitTimePulseDuration);
    // The animator is tested again because it may have gone during the wait.
    if (mainAnimator) mainAnimator->setBool(cancelBlockReactionStateName, false);
}

void grabbedObjectMeleeAttackSystem::disableBlockInputPausedStateWithDuration(float pauseDuration)
{
    restart(blockInputPauseRoutine, blockInputPauseCoroutine(pauseDuration));
}

// Blocks and grab input are both held for the pause, then a remembered block returns after a
// further delay. With a pause of 1 s, input works again at 1.0 s and the block rises at 1.3 s.
Routine grabbedObjectMeleeAttackSystem::blockInputPauseCoroutine(float pauseDuration)
{
    blockInputPaused = true;
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(true);
    co_await Wait::seconds(pauseDuration);
    blockInputPaused = false;
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(false);
    if (blockActivePreviously) {
        // Cleared before the second wait so that one remembered block is raised once.
        blockActivePreviously = false;
        co_await Wait::seconds(blockResumeDelayAfterPause);
        // The weapon may have been let go during the wait, so carrying is checked now and not
        // before it.
        if (carryingObject) setBlockActiveState(true);
    }
}

// ---- The shield ----

void grabbedObjectMeleeAttackSystem::setShieldParentState(bool state)
{
    if (!currentShieldGameObject) return;
    const Ref<Transform> shield = currentShieldGameObject->transform();
    const Ref<Transform> parent = state ? shieldLeftHandMountPoint : shieldBackMountPoint;
    const Ref<Transform> pose =
        state ? currentShieldHandMountPointTransformReference : currentShieldBackMountPointTransformReference;
    // The parent is set first because the pose that follows is local to it. Without a pose
    // reference the shield sits exactly at the mount point.
    shield->setParent(parent);
    if (pose)
        shield->setLocalPose(pose->localPosition(), pose->localRotation());
    else
        shield->resetLocalPose();
}

void grabbedObjectMeleeAttackSystem::drawOrSheatheShield(bool state)
{
    if (!carryingShield || !currentShieldGameObject) return;
    // setShieldActiveState hides the shield object when the shield is not active, so it is shown
    // again before it is moved.
    if (!currentShieldGameObject->activeSelf()) currentShieldGameObject->setActive(true);
    if (shieldActive) setShieldParentState(state);
    // The block is dropped whether the shield is drawn or sheathed, and shieldActive is left
    // unchanged, so disableBlockState still finds the shield pose to stop.
    if (blockActive) {
        if (showDebugPrint) Log::info("check disable shield block state");
        setBlockActiveState(false);
    }
}

void grabbedObjectMeleeAttackSystem::setShieldInfo(std::string shieldName, Ref<SceneObject> shieldGameObject,
                                                   Ref<Transform> handMountPointTransformReference,
                                                   Ref<Transform> backMountPointTransformReference, bool state)
{
    currentShieldName = shieldName;
    currentShieldGameObject = shieldGameObject;
    currentShieldHandMountPointTransformReference = handMountPointTransformReference;
    currentShieldBackMountPointTransformReference = backMountPointTransformReference;
    carryingShield = state;
    if (blockActive) setBlockActiveState(false);

    if (!carryingShield && carryingObject && shieldCanBeUsedWithoutMeleeWeapon && currentGrabbedWeaponInfo &&
        currentGrabbedWeaponInfo->isEmptyWeaponToUseOnlyShield) {
        if (mainMeleeWeaponsGrabbedManager)
            mainMeleeWeaponsGrabbedManager->disableCurrentMeleeWeapon(currentGrabbedWeaponInfo->Name);
        Log::info("removing empty weapon used only when carrying just the shield");
    }
}

// The requested state is not final: the checks below can turn it off again, and the object's
// visibility and the controller's value follow the result.
void grabbedObjectMeleeAttackSystem::setShieldActiveState(bool state)
{
    shieldActive = state;

    if (!carryingObject) {
        const bool weaponSelected =
            mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->currentMeleeWeaponSheathedOrCarried;
        if (!weaponSelected && shieldCanBeUsedWithoutMeleeWeapon) {
            if (showDebugPrint) Log::info("not carrying melee weapon, using shield without weapon");
            bool emptyWeaponFound = false;
            for (const auto& type : grabbedWeaponInfoList) {
                if (!type->isEmptyWeaponToUseOnlyShield) continue;
                emptyWeaponFound = true;
                // Without a controller the character counts as not being in melee mode, so the
                // event fires.
                if (!(mainPlayerController && mainPlayerController->playerUsingMeleeWeapons))
                    eventToActivateMeleeModeWhenUsingShieldWithoutMeleeWeapon();
                if (mainMeleeWeaponsGrabbedManager)
                    mainMeleeWeaponsGrabbedManager->checkMeleeWeaponToUse(type->Name, false);
            }
            refreshCurrentShieldActive();
            if (emptyWeaponFound) return;
        } else {
            shieldActive = false;
        }
    }

    // The weapon type has the last word. A request for true with a type that allows no shield ends
    // as false, which hides the object and reports 0 to the controller. No type at all leaves the
    // flag alone.
    if (currentGrabbedWeaponInfo && !currentGrabbedWeaponInfo->weaponCanUseShield) shieldActive = false;

    if (currentShieldGameObject) {
        currentShieldGameObject->setActive(shieldActive);
        if (shieldActive) setShieldParentState(true);
    }
    refreshCurrentShieldActive();
}

void grabbedObjectMeleeAttackSystem::setShieldProtectionValues(float blockDamageProtectionAmount,
                                                               float reducedBlockDamageProtectionAmount,
                                                               bool useMaxBlockRangeAngle, float maxBlockRangeAngle)
{
    // Values are stored for the next time a block is applied; a block already up keeps its old
    // ones until checkIfBlockActive sends them again.
    shieldBlockDamageProtectionAmount = blockDamageProtectionAmount;
    shieldReducedBlockDamageProtectionAmount = reducedBlockDamageProtectionAmount;
    shieldUseMaxBlockRangeAngle = useMaxBlockRangeAngle;
    shieldMaxBlockRangeAngle = maxBlockRangeAngle;
}

void grabbedObjectMeleeAttackSystem::setShieldActiveFieldValueDirectly(bool state)
{
    // Skips the weapon checks of setShieldActiveState and does not show, hide or move the shield
    // object, so the caller answers for those.
    shieldActive = state;
    refreshCurrentShieldActive();
}

std::string grabbedObjectMeleeAttackSystem::getEmptyWeaponToUseOnlyShield() const
{
    for (const auto& type : grabbedWeaponInfoList)
        if (type->isEmptyWeaponToUseOnlyShield) return type->Name;
    // An empty name tells the caller that no type in the list can stand in for a weapon.
    return {};
}

}
