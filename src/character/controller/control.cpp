// Who steers the character, if anyone: the player, an AI, navigation or nobody.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "character/body/characterStateIconSystem.h"
#include "damage/health/healthManagement.h"
#include "input/player/playerInputManager.h"
#include "movement/bodies/customCharacterControllerBase.h"

namespace Torvane {

// Decides whether the player's input may steer the character, and moves control between the
// player, an AI and navigation. The two queries read flags such as canMove, usedByAI and
// playerNavMeshEnabled, which the setters further down change. Setters that give control back to
// the player also zero the overridden input, so no old steering value carries over. Movement can
// be frozen at once with changeScriptState or faded out with smoothChangeScriptState. Death,
// ragdoll and removal of the character are handled at the end.
bool playerController::canUseInput() const
{
    return isUnderPlayerControlOnFoot() && !closeCombatAttackInProcess;
}

bool playerController::isUnderPlayerControlOnFoot() const
{
    const bool steeredByOthers = usedByAI || playerNavMeshEnabled;
    const bool offFoot = jetPackEquiped || flyModeActive || swimModeActive || driving;
    return canMove && !steeredByOthers && !offFoot;
}

// Freezing

void playerController::setCanMoveState(bool state)
{
    canMove = state;
    if (showDebugPrint) Log::info("setting can move state to {}", toText(state));
    // The custom controller is told separately, so it has to hear of each change made here.
    if (customCharacterControllerActive) currentCustomCharacterControllerBase->updateCanMoveState(canMove);
}

void playerController::setCanMoveAIState(bool state)
{
    canMoveAI = state;
    if (showDebugPrint) Log::info("setting can move AI state to {}", toText(state));
}

// Clears the movement input and the jump and fall flags whether movement is being allowed or
// stopped, so the character starts from rest both ways.
void playerController::changeScriptState(bool state)
{
    if (usingAnimator && !customCharacterControllerActive) clearForwardAndTurn();
    isMoving = false;
    setCanMoveState(state);
    resetOtherInputFields();
    resetPlayerControllerInput();
}

void playerController::smoothChangeScriptState(bool state)
{
    setCanMoveState(state);
    // A fade still running would keep pulling the returning player's input towards zero.
    if (state)
        stopRoutine(resetInputRoutine);
    else
        smoothResetPlayerControllerInput();
}

void playerController::enableOrDisablePlayerControllerScript(bool state)
{
    setEnabled(state);
    // The cleanup goes by the component's actual state and runs only once it is disabled.
    if (enabled()) return;

    if (!customCharacterControllerActive) clearLocomotionParameters();
    previousValueAimingModeActiveAnimatorState = false;
}

void playerController::smoothResetPlayerControllerInput()
{
    restart(resetInputRoutine, fadeInputOut());
}

Routine playerController::fadeInputOut()
{
    constexpr float fadeSpeed = 2;
    // Each axis shrinks by 2 per second on its own: from 1 and 0.5, the first reaches zero after
    // 0.5 seconds and the second after 0.25. moveTowards stops exactly at its target, so the
    // comparison with 0 does end the loop.
    while (horizontalInput != 0 || verticalInput != 0) {
        const float step = fadeSpeed * getCurrentDeltaTime();
        horizontalInput = Math::moveTowards(horizontalInput, 0, step);
        verticalInput = Math::moveTowards(verticalInput, 0, step);
        co_await Wait::nextFrame();
    }
}

void playerController::resetPlayerControllerInput()
{
    horizontalInput = 0;
    verticalInput = 0;
}

void playerController::resetOtherInputFields()
{
    jump = false;
    jumpInput = false;
    doubleJump = false;
    slowingFall = false;
    slowingFallInput = false;
    slowFallExternallyActive = false;
    // Goes back to the stored multiplier together with the slow-fall flags, so that the next fall
    // starts with normal gravity.
    gravityMultiplier = currentGravityMultiplier;
    setHeadbodStatesPaused = false;
}

// AI and navigation

void playerController::Move(AINavMeshMoveInfo& inputInfo)
{
    // Written back into the caller's struct, since it comes by reference. Only longer vectors
    // change: (3, 0, 4) with length 5 becomes (0.6, 0, 0.8).
    inputInfo.moveInput = Vec3::clampLength(inputInfo.moveInput, 1);
    navMeshMoveInput = inputInfo.moveInput;
    if (inputInfo.jumpInput) setJumpActive(false);

    lookInCameraDirection = inputInfo.lookAtTarget;
    AIStrafeModeActive = inputInfo.strafeModeActive;
    AIEnableInputMovementOnStrafe = inputInfo.AIEnableInputMovementOnStrafe;
}

void playerController::changeControlInputType(bool state)
{
    usedByAI = state;
    // Input left from the player is dropped at the handover, which setUsedByAIState does not do.
    if (usedByAI)
        resetPlayerControllerInput();
    else
        playerInput->overrideInputValues(Vec2::zero, false);
}

void playerController::setUsedByAIState(bool state)
{
    usedByAI = state;
    if (!usedByAI) updateOverrideInputValues(Vec2::zero, false);
}

void playerController::overrideCharacterControlState(bool state)
{
    // The argument has the opposite sense to the setters above: true takes the character away from
    // the AI.
    usedByAI = !state;
    characterControlOverrideActive = state;
    if (state) playerInput->overrideInputValues(Vec2::zero, false);
}

void playerController::setPlayerNavMeshEnabledState(bool state)
{
    playerNavMeshEnabled = state;
    // Reset on entering and on leaving navigation, so neither side inherits the other's input.
    resetPlayerControllerInput();
    if (!state) playerInput->overrideInputValues(Vec2::zero, false);
}

void playerController::setAIElementsEnabledState(bool state)
{
    if (AIElements) AIElements->setActive(state);
}

void playerController::setCharacterStateIcon(const std::string& stateName)
{
    if (characterStateIconManager) characterStateIconManager->setCharacterStateIcon(stateName);
}

void playerController::disableCharacterStateIcon()
{
    if (characterStateIconManager) characterStateIconManager->disableCharacterStateIcon();
}

// Life

void playerController::setPlayerDeadState(bool state)
{
    isDead = state;
    if (isDead && running) stopRun();
    // crouch() is a toggle, so the test keeps a standing character from being crouched by its
    // death.
    if (isDead && crouching) crouch();
    // Zero while dead; otherwise the moment at which the character was last set alive.
    lastTimeResurrect = isDead ? 0 : Time::now();
}

bool playerController::checkIfPlayerDeadFromHealthComponent() const
{
    return healthManager->isDead();
}

void playerController::setRagdollCurrentlyActiveState(bool state)
{
    ragdollCurrentlyActive = state;
    if (customCharacterControllerActive) currentCustomCharacterControllerBase->setRagdollCurrentlyActiveState(state);
    // The head collider gets the opposite state: off during a ragdoll, on again afterwards.
    playerCameraManager->setHeadColliderStateOnFBA(!state);
}

void playerController::destroyCharacterAtOnce()
{
    destroy(playerManagersParentGameObject);
    destroy(playerCameraGameObject);
    // The managers and the camera are destroyed separately. The character's own object comes last,
    // after the members naming the other two have been read.
    destroy(object());
}

}
