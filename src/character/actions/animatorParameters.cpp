// The animator parameters of actions, and the movement input that feeds some of them.
#include "character/actions/playerActionSystem.h"

#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

constexpr float exitTimePulseLength = 0.1f;

// Zero and small negative values count as positive: -0.3 gives -1, but -0.005 gives 1. There is no
// neutral result, so callers first check that the raw axis is not zero.
int directionOf(float input)
{
    return input < -0.01f ? -1 : 1;
}

}

// Hashes the names once, so that later calls pass numbers instead of text. It must run before
// anything sets a parameter, and a name changed afterwards has no effect.
void playerActionSystem::onCreate()
{
    actionActiveAnimatorID = Animator::stringToHash(actionActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    actionActiveUpperBodyAnimatorID = Animator::stringToHash(actionActiveUpperBodyAnimatorName);
    disableHasExitTimeAnimatorID = Animator::stringToHash(disableHasExitTimeAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
    rawHorizontalAnimatorID = Animator::stringToHash(rawHorizontalAnimatorName);
    rawVerticalAnimatorID = Animator::stringToHash(rawVerticalAnimatorName);
    lastHorizontalDirectionAnimatorID = Animator::stringToHash(lastHorizontalDirectionAnimatorName);
    lastVerticalDirectionAnimatorID = Animator::stringToHash(lastVerticalDirectionAnimatorName);
}

void playerActionSystem::setNewActionIDExternally(int actionID)
{
    mainAnimator->setInteger(actionIDAnimatorID, actionID);
}

void playerActionSystem::setActionActiveOnAnimator(bool active)
{
    // The flag to change depends on the action that is current at this moment. Ending an
    // upper-body action through its own branch therefore needs currentActionSystem to be still
    // set.
    const Ref<actionSystem> action = currentActionSystem;
    if (action && action->animationUsedOnUpperBody) {
        mainAnimator->setBool(actionActiveUpperBodyAnimatorID, active);
        if (active ? action->disableRegularActionActiveState : action->disableRegularActionActiveStateOnEnd)
            mainAnimator->setBool(actionActiveAnimatorID, false);
        return;
    }

    mainAnimator->setBool(actionActiveAnimatorID, active);

    // An upper-body action that this one interrupted never gets an end of its own.
    if (!active) mainAnimator->setBool(actionActiveUpperBodyAnimatorID, false);
}

void playerActionSystem::checkDisableHasExitTimeAnimator()
{
    // The pulse has a single routine handle, so a second call replaces a running pulse instead of
    // letting the earlier one clear the flag too soon.
    restart(exitTimePulseRoutine, pulseDisableHasExitTime());
}

Routine playerActionSystem::pulseDisableHasExitTime()
{
    mainAnimator->setBool(disableHasExitTimeAnimatorID, true);
    co_await Wait::seconds(exitTimePulseLength);
    mainAnimator->setBool(disableHasExitTimeAnimatorID, false);
}

// Movement input

void playerActionSystem::getInputValuesForActionSystem()
{
    // Without an input manager the fields and the animator keep their last values.
    if (!mainPlayerInputManager) return;

    axisValues = mainPlayerInputManager->getPlayerMovementAxis();
    horizontalInput = axisValues.x;
    verticalInput = axisValues.y;

    rawAxisValues = mainPlayerInputManager->getPlayerRawMovementAxis();
    rawHorizontalInput = Math::toInt(rawAxisValues.x);
    rawVerticalInput = Math::toInt(rawAxisValues.y);

    // Written only while the raw axis is pressed, so the last direction outlives the release of
    // the input.
    if (rawHorizontalInput != 0) lastHorizontalDirection = directionOf(horizontalInput);
    if (rawVerticalInput != 0) lastVerticalDirection = directionOf(verticalInput);
    updateAnimatorParemeters();
}

void playerActionSystem::clearMovementInput()
{
    // The last directions are left out on purpose of this reset: they still tell which way the
    // character was heading.
    axisValues = Vec2::zero;
    horizontalInput = 0;
    verticalInput = 0;
    rawAxisValues = Vec2::zero;
    rawHorizontalInput = 0;
    rawVerticalInput = 0;
    updateAnimatorParemeters();
}

void playerActionSystem::updateAnimatorParemeters()
{
    // While a custom action category is set, the animator keeps its values, though the input
    // fields go on changing. Even clearMovementInput does not reach the animator then.
    if (currentCustomActionCategoryID != 0) return;

    // The two floats are passed with a damping time and the physics step, the integers are set
    // outright. One call may thus leave a float short of its input.
    mainAnimator->setFloat(horizontalAnimatorID, horizontalInput, inputLerpSpeed, Time::physicsStep());
    mainAnimator->setFloat(verticalAnimatorID, verticalInput, inputLerpSpeed, Time::physicsStep());
    mainAnimator->setInteger(rawHorizontalAnimatorID, rawHorizontalInput);
    mainAnimator->setInteger(rawVerticalAnimatorID, rawVerticalInput);
    updateLastDirectionValues();
}

void playerActionSystem::updateLastDirectionValues()
{
    mainAnimator->setInteger(lastHorizontalDirectionAnimatorID, lastHorizontalDirection);
    mainAnimator->setInteger(lastVerticalDirectionAnimatorID, lastVerticalDirection);
}

}

namespace Torvane {

void playerActionSystem::setActionsLayerByName(std::string layerName)
{
    // A missing animator is treated like an unknown layer. Either way actionsLayerIndex keeps its
    // old value, which waitForAnimatorTransition goes on using.
    const int index = mainAnimator ? mainAnimator->layerIndex(layerName) : -1;
    if (index < 0) {
        Log::warning("The animator of {} has no layer called {}", object()->name(), layerName);
        return;
    }
    actionsLayerIndex = index;
}

}
