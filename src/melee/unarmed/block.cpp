/*
 * Raises and lowers the block, and times the pauses of attack and block input. A request passes
 * the input gates, then `setBlockActiveState` hands the protection values to the health component
 * and starts the block's action, and `disableBlockState` undoes this. `blockActivePreviously`
 * remembers a block that has to wait, and `blockResumeCoroutine` is its delayed start, so the
 * paths that change the block by request stop that routine first.
 */
#include "character/controller/playerController.h"
#include "damage/health/healthManagement.h"
#include "input/player/playerInputManager.h"
#include "melee/unarmed/closeCombatSystem.h"

namespace Torvane {

namespace {

// A block that waited for a pause of its input starts this long after the pause ends.
constexpr float blockResumeDelay = 0.3f;

}

void closeCombatSystem::inputSetBlockState(bool state)
{
    if (canUseCombat()) setBlockStateWithoutInputCheck(state);
}

void closeCombatSystem::setBlockStateWithoutInputCheck(bool state)
{
    // While block input is paused, presses and releases alike are ignored and the remembered block
    // stays as it was.
    if (!blockEnabled || blockInputPaused) return;
    // A block on its way back after an attack is started now, or let go.
    stopRoutine(blockResumeCoroutine);
    if (currentPlayerMode) {
        if (combatPlaying) {
            // The block waits for the attack to end.
            blockActivePreviously = state;
            return;
        }
        blockActive = state;
        setBlockActiveState(state);
    } else {
        // Outside the combat mode a request is not kept for later.
        blockActivePreviously = false;
    }
}

void closeCombatSystem::setBlockActiveState(bool state)
{
    if (!blockEnabled) return;
    if (!state) {
        disableBlockState();
        return;
    }
    if (playerControllerManager) playerControllerManager->activateCustomAction(blockActionName);
    if (mainHealth) {
        mainHealth->setBlockDamageActiveState(true);
        const float amount =
            reducedBlockDamageProtectionActive ? reducedBlockDamageProtectionAmount : blockDamageProtectionAmount;
        // A multiplier of 0.5 and an amount of 0.8 give a protection of 0.4.
        mainHealth->setBlockDamageProtectionAmount(generalBlockProtectionMultiplier * amount);
        mainHealth->setBlockDamageRangleAngleState(useMaxBlockRangeAngle, maxBlockRangeAngle);
        mainHealth->setHitReactionBlockIDValue(blockID);
    }
    // Set here too, because some callers come straight to this method.
    blockActive = true;
    checkEventsOnBlockDamage(true);
}

void closeCombatSystem::disableBlockState()
{
    if (playerControllerManager) playerControllerManager->stopCustomAction(blockActionName);
    if (mainHealth) mainHealth->setBlockDamageActiveState(false);
    blockActive = false;
    checkEventsOnBlockDamage(false);
    // Replaces the `blockID` that was set when the block started.
    if (mainHealth) mainHealth->setHitReactionBlockIDValue(-1);
}

void closeCombatSystem::disableBlockStateInProcess()
{
    // Stopped even when no block is up, since one may be about to start.
    stopRoutine(blockResumeCoroutine);
    if (!blockActive) return;
    blockActivePreviously = false;
    if (blockEnabled) disableBlockState();
}

void closeCombatSystem::checkIfBlockActive()
{
    // Sends all the block's values to the health component again; this also restarts the action
    // and fires the activation event again.
    if (blockActive) setBlockActiveState(true);
}

void closeCombatSystem::checkIfBlockInputIsCurrentlyInUse()
{
    // Without an input link the key cannot be read, so the block is left as it is.
    if (!playerInput) return;
    const bool held =
        playerInput->isKeyboardButtonPressed(mainMeleeCombatBlockInputName, mainMeleeCombatBlockInputName);
    if (held) {
        if (showDebugPrint) Log::info("block is being pressed");
        return;
    }
    if (showDebugPrint) Log::info("block is not being pressed, disabling block.");
    stopRoutine(blockResumeCoroutine);
    if (!blockActive) return;
    blockActivePreviously = false;
    if (blockEnabled) disableBlockState();
}

void closeCombatSystem::setBlockDamageProtectionValue(bool reduced)
{
    // Stored even with no block up, so the next one starts with the chosen amount; a block already
    // up gets the new amount at once below.
    reducedBlockDamageProtectionActive = reduced;
    if (blockActive && currentPlayerMode && blockEnabled && mainHealth) {
        const float amount = reduced ? reducedBlockDamageProtectionAmount : blockDamageProtectionAmount;
        mainHealth->setBlockDamageProtectionAmount(generalBlockProtectionMultiplier * amount);
    }
}

void closeCombatSystem::checkOnAttackBlocked()
{
    if (!blockActive || !getHealthFromBlocks || !mainHealth) return;
    // Heals only below full health, and an amount of 0 or less does nothing.
    if (healthAmountFromBlocks > 0 && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(healthAmountFromBlocks);
}

void closeCombatSystem::checkOnAttackBlockedPerfectly()
{
    if (!blockActive || !getHealthFromPerfectBlocks || !mainHealth) return;
    if (healthAmountFromPerfectBlocks > 0 && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(healthAmountFromPerfectBlocks);
}

void closeCombatSystem::checkEventsOnBlockDamage(bool state)
{
    if (!useEventsOnBlockDamage) return;
    if (state)
        eventOnBlockActivate();
    else
        eventOnBlockDeactivate();
}

// ---- Input pauses ----

void closeCombatSystem::disableMeleeAttackInputPausedStateWithDuration(float pauseDuration)
{
    // A new pause replaces the one running rather than adding to it: a 1-second call made 0.5
    // seconds into a 2-second pause ends it at 1.5 seconds.
    restart(attackInputPauseCoroutine, attackInputPauseRoutine(pauseDuration));
}

void closeCombatSystem::stopDisableMeleeAttackInputPausedStateWithDurationCoroutine()
{
    // Stops the countdown, not the pause: `attackInputPaused` keeps its value until another call
    // changes it.
    stopRoutine(attackInputPauseCoroutine);
}

Routine closeCombatSystem::attackInputPauseRoutine(float pauseDuration)
{
    attackInputPaused = true;
    co_await Wait::seconds(pauseDuration);
    attackInputPaused = false;
}

void closeCombatSystem::disableBlockInputPausedStateWithDuration(float pauseDuration)
{
    restart(blockInputPauseCoroutine, blockInputPauseRoutine(pauseDuration));
}

void closeCombatSystem::stopDisableBlockInputPausedStateWithDurationCoroutine()
{
    // As the same routine also restarts a remembered block, stopping it during the resume delay
    // cancels that block as well.
    stopRoutine(blockInputPauseCoroutine);
}

Routine closeCombatSystem::blockInputPauseRoutine(float pauseDuration)
{
    blockInputPaused = true;
    co_await Wait::seconds(pauseDuration);
    blockInputPaused = false;
    if (!blockActivePreviously) co_return;
    // Cleared before the wait, so the remembered block is used only once. After a pause of 1
    // second, the block starts 1.3 seconds after the call.
    blockActivePreviously = false;
    co_await Wait::seconds(blockResumeDelay);
    setBlockActiveState(true);
}

}
