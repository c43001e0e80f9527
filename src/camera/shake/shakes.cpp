// Shots and shakes, which take over one of the head bob's states for a while.
#include "camera/shake/headBob.h"

#include "camera/shake/externalShakeListManager.h"
#include "character/controller/playerController.h"

namespace Torvane {

/// Makes the shake state current and gives it these amplitudes. Tells whether a shake may play.
bool headBob::enterShakeState(Vec3 rotation, Vec3 position, float positionSmooth)
{
    if (!headBobEnabled || !externalShakeEnabled) return false;

    // The state has to be current before the reference below is taken, because the amplitudes are
    // written through playerBobState and must land on the shake state.
    setState(externalForceStateName);
    bobStates& state = *playerBobState;
    // In third person the shake turns the view without moving it, so the position amplitude and
    // its smoothing are zeroed as well.
    state.bobTransformStyle = firstPersonMode ? bobTransformType::both : bobTransformType::onlyRotation;
    state.eulAmount = rotation;
    state.posAmount = firstPersonMode ? position : Vec3::zero;
    state.posSmooth = firstPersonMode ? positionSmooth : 0;
    return true;
}

// Position and rotation share one smoothing value and one speed here, the speed being the shot's
// force on all three axes. Nothing is written when enterShakeState refuses, so the running state
// keeps its values.
void headBob::setShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shot)
{
    if (!enterShakeState(shot.shakeRotation, shot.shakePosition, shot.shakeSmooth)) return;

    playerBobState->eulSmooth = shot.shakeSmooth;
    playerBobState->posSpeed = Vec3::one * shot.shotForce;
    playerBobState->eulSpeed = Vec3::one * shot.shotForce;
    externalShakeDuration = shot.shakeDuration;
    setExternalShakeDuration();
}

void headBob::setExternalShakeStateByName(std::string_view shakeName, float multiplier)
{
    if (!headBobEnabled || playerControllerManager->driving) return;

    Shared<externalShakeInfo> shake;
    // The search goes on after a match, so among entries of the same name the last one wins. A
    // match whose flag for this view is off ends the call at once and nothing plays.
    for (const auto& element : externalShakeInfoList) {
        if (element->name != shakeName) continue;

        // An entry with sameValueBothViews is treated as third person even in first person, for
        // its flag as well as its values.
        const bool firstPerson = firstPersonMode && !element->sameValueBothViews;
        if (!(firstPerson ? element->useDamageShakeInFirstPerson : element->useDamageShakeInThirdPerson)) return;
        shake = share(*element->variant(firstPerson));
    }
    if (!shake) {
        return Log::warning("WARNING: the shake type called {} wasn't found, make sure the name exist in the external "
                            "shake list manager and it is assigned in the head bod manager",
                            shakeName);
    }

    // Amplitudes and speeds scale together, while smoothing, duration and repeats stay as listed.
    // A multiplier of 2 makes a shake twice as wide and twice as fast, not longer.
    shake->shakePosition *= multiplier;
    shake->shakePositionSpeed *= multiplier;
    shake->shakeRotation *= multiplier;
    shake->shakeRotationSpeed *= multiplier;
    setExternalShakeState(shake);
    damageShakeActive = true;
}

// The caller picks the variant here; the damage flags that the lookup by name obeys are not
// consulted.
void headBob::setExternalShakeStateByIndex(int index, bool isFirstPerson)
{
    if (!headBobEnabled) return;
    if (!externalShakeInfoList.hasIndex(index)) return Log::warning("WARNING: there is no camera shake {}", index);

    setExternalShakeState(externalShakeInfoList[index]->variant(isFirstPerson));
}

// Entry point for a new shake. It clears the repeat count and keeps the shake for timeShake, which
// replays it through setExternalShakeStateToRepeat so that the count survives.
void headBob::setExternalShakeState(Shared<externalShakeInfo> shake)
{
    if (!headBobEnabled || !externalShakeEnabled) return;

    currentExternalShakeInfo = shake;
    currentNumberOfRepeatShake = 0;
    setExternalShakeStateToRepeat(shake);
}

void headBob::setExternalShakeStateToRepeat(Shared<externalShakeInfo> shake)
{
    if (!shake || !enterShakeState(shake->shakeRotation, shake->shakePosition, shake->shakePositionSmooth)) return;

    bobStates& state = *playerBobState;
    state.eulSmooth = shake->shakeRotationSmooth;
    state.posSpeed = shake->shakePositionSpeed;
    state.eulSpeed = shake->shakeRotationSpeed;
    state.repeatShake = shake->repeatShake;
    state.numberOfRepeats = shake->numberOfRepeats;
    state.delayBetweenRepeats = shake->delayBetweenRepeats;

    externalShakeDuration = shake->shakeDuration;
    externalShakeDelay = shake->externalShakeDelay;
    decreaseShakeInTime = shake->decreaseShakeInTime;
    decreaseShakeSpeed = shake->decreaseShakeSpeed;
    useDelayBeforeStartDecrease = shake->useDelayBeforeStartDecrease;
    delayBeforeStartDecrease = shake->delayBeforeStartDecrease;

    // Both routines read the fields copied above, and the fade acts only while
    // externalShakingActive is set, which this first call does.
    setExternalShakeDuration();
    checkDecreaseShake();
}

// How long it lasts

void headBob::setExternalShakeDuration()
{
    externalShakingActive = true;
    restart(shakeRoutine, timeShake());
}

// numberOfRepeats counts the plays after the first: with 2, the counter passes this test at 0 and
// 1 and fails at 2, which makes three plays in all.
bool headBob::hasRepeatsLeft() const
{
    return playerBobState->repeatShake && currentNumberOfRepeatShake < playerBobState->numberOfRepeats;
}

Routine headBob::timeShake()
{
    if (useShakeEvent) currentEventAtStart();
    co_await Wait::seconds(externalShakeDelay);
    co_await Wait::seconds(externalShakeDuration);
    if (useShakeEvent) currentEventAtEnd();

    // Decided before the counter moves. With one repeat allowed, 0 < 1 holds now, but 1 < 1 would
    // fail after the increment and the replay would be lost.
    const bool repeats = hasRepeatsLeft();
    if (repeats)
        ++currentNumberOfRepeatShake;
    else
        useShakeEvent = false;

    stopExternalShake();
    damageShakeActive = false;
    if (!repeats) co_return;

    co_await Wait::seconds(playerBobState->delayBetweenRepeats);
    setExternalShakeStateToRepeat(currentExternalShakeInfo);
}

void headBob::checkDecreaseShake()
{
    // A speed of zero would leave the fade's progress at 0, and its loop could run on without end.
    if (decreaseShakeInTime && decreaseShakeSpeed > 0) restart(fadeRoutine, fadeShakeOut());
}

/// The camera follows the wave ever more loosely, until it stands still.
Routine headBob::fadeShakeOut()
{
    if (useDelayBeforeStartDecrease) co_await Wait::seconds(delayBeforeStartDecrease);

    for (float fade = 0; fade < 1;) {
        // The progress doubles as the step size, so the fade gathers pace. At speed 1 with frames
        // of 0.1 s, a smoothing of 1 goes to 0.9, 0.7, 0.4 and then 0.
        fade += Time::delta() * decreaseShakeSpeed;
        if (externalShakingActive) {
            bobStates& state = *playerBobState;
            // Nothing left to fade: this frame is the last.
            if (state.eulSmooth == 0 && state.posSmooth == 0) fade = 2;

            state.eulSmooth = Math::moveTowards(state.eulSmooth, 0, fade);
            state.posSmooth = Math::moveTowards(state.posSmooth, 0, fade);
        }
        co_await Wait::nextFrame();
    }

    decreaseShakeInTime = false;
    // With repeats still to come, ending this play is left to timeShake, which also counts it.
    if (!hasRepeatsLeft()) stopExternalShake();
}

void headBob::stopExternalShake()
{
    if (!headBobEnabled) return;

    // Tested before the flag is cleared, so a second stop does not renew the time of the last
    // movement.
    if (externalShakingActive) playerControllerManager->setLastTimeMoved();
    externalShakingActive = false;
    if (!firstPersonMode) {
        stopBobRotation();
        stateChanged = true;
    }

    // The controller then names its movement state again.
    playerControllerManager->resetHeadBodState();
}

// Call this before starting the shake: timeShake looks at useShakeEvent as it begins, and clears
// it after the last repeat.
void headBob::setCurrentExternalCameraShakeSystemEvents(const Event<>& atStart, const Event<>& atEnd)
{
    currentEventAtStart = atStart;
    currentEventAtEnd = atEnd;
    useShakeEvent = true;
}

// Design time

void headBob::updateExternalShakeInfoList(const List<Shared<externalShakeInfoListElement>>& shakes)
{
    externalShakeInfoList = shakes;
}

void headBob::setShakeInManagerList(int index)
{
    if (!externalShakeInfoList.hasIndex(index)) return Log::warning("WARNING: there is no camera shake {}", index);

    if (const auto manager = externalShakeListManager::findOrCreate(mainManagerName))
        manager->setShakeInManagerList(externalShakeInfoList[index], index);
}

}
