// Choosing the bob state, bobbing, the jump tilts and the return to rest.
#include "camera/shake/headBob.h"

#include "camera/shake/externalShakeListManager.h"
#include "character/controller/playerController.h"
#include "core/utilities/gliding.h"

namespace Torvane {

namespace {

constexpr float settlingTime = 1;  ///< Seconds at the start of play in which the character finds its feet.

/// z runs a quarter cycle ahead, so that a roll or surge swings out of step with the other two axes.
Vec3 wave(Vec3 amount, Vec3 speed, float time)
{
    // At time 0 the sines are 0 and the cosine is 1, so an amount of (1, 2, 3) gives (0, 0, 3). A
    // z speed of 0 therefore holds that axis at its full amount instead of stilling it.
    return Vec3::scale(amount, {Math::sin(time * speed.x), Math::sin(time * speed.y), Math::cos(time * speed.z)});
}

}

void headBob::onCreate()
{
    mainCameraTransform = transform();
}

void headBob::onStart()
{
    if (!headBobEnabled) return;

    initialTargetEul = Vec3::zero;
    initialTargetPos = Vec3::zero;
    playerBobState = makeShared<bobStates>();
    // Saved first, because each accepted state overwrites `currentState`.
    defaultState = currentState;
    // Refused while play is under a second old. The blank state made above then stays, and its
    // zero smoothing leaves the camera where it is.
    setState(defaultState);

    const auto manager = externalShakeListManager::findOrCreate(mainManagerName);
    if (manager && externalShakeInfoList.empty()) updateExternalShakeInfoList(manager->externalShakeInfoList);
}

void headBob::onUpdate()
{
    if (!headBobEnabled || !headBobCanBeUsed) return;

    // `stateChanged` is a latch: a `none` state starts the return to rest once, not on every
    // frame, and a frame that can bob opens the latch again.
    if (playerBobState->bobTransformStyle == bobTransformType::none) {
        if (!stateChanged && !headBobPaused) stopBobTransform();
        stateChanged = true;
    } else if (canBeUsed()) {
        movementBob(*playerBobState);
        stateChanged = false;
    }
}

// States

void headBob::setState(std::string_view stateName)
{
    if (!headBobEnabled || !acceptsState(stateName)) return;

    for (const Shared<bobStates>& state : bobStatesList) {
        state->isCurrentState = state->Name == stateName;
        if (!state->isCurrentState) continue;

        playerBobState = state;
        currentState = state->Name;
    }

    // The tilts go by the name asked for, so they need no entry of that name in `bobStatesList`.
    if (!firstPersonMode) return;
    if (stateName == jumpStartStateName) jumpStarted();
    if (stateName == jumpEndStateName) jumpEnded();
}

// The order of the checks matters. The shake state passes before the test for a running shake, so
// one shake can replace another, while other states wait until it ends. Asking again for the
// current state is refused, except for the dynamic idle.
bool headBob::acceptsState(std::string_view stateName)
{
    if (Time::now() > settlingTime) headBobCanBePlayed = true;
    if (!headBobCanBePlayed) return false;

    if (stateName == externalForceStateName) return true;
    if (externalShakingActive) return false;
    if (stateName != playerBobState->Name) return true;
    return useDynamicIdle && stateName == dynamicIdleName && !damageShakeActive;
}

void headBob::setDefaultState()
{
    if (!headBobEnabled) return;

    setState(defaultState);
    playerControllerManager->resetHeadBodState();
}

void headBob::playerAliveOrDead(bool isDead)
{
    if (!headBobEnabled) return;

    dead = isDead;
    // With this off `onUpdate` does nothing, so the bob stops at once. Coming back to life lifts
    // the switch but asks for no new state.
    headBobCanBeUsed = !isDead;
    if (!isDead) return;

    stateChanged = true;
    headBobPaused = false;
    setState(staticIdleName);
}

void headBob::setFirstOrThirdHeadBobView(bool state)
{
    if (!headBobEnabled) return;

    firstPersonMode = state;
    if (!state) stopBobRotation();
}

// Bobbing

bool headBob::canBeUsed() const
{
    // First person needs the rig's view and the head bob's own to agree; third person looks at the
    // rig's alone.
    switch (playerBobState->enableBobIn) {
    case viewTypes::firstPerson: return firstPersonActive && firstPersonMode && !headBobPaused;
    case viewTypes::thirdPerson: return !firstPersonActive && !headBobPaused;
    case viewTypes::both: return true;
    }
    return false;
}

void headBob::movementBob(const bobStates& state)
{
    if (!cameraLockedAllowsShake() || stopHeadMovementsActive) return;

    // Under slow motion such a state keeps its usual pace. At a scale of 1 the game clock is used.
    const bool realTime = state.useUnscaledTime && Time::scale() != 1;
    currentTimeTime = realTime ? Time::unscaledNow() : Time::now();
    currentDeltaTime = realTime ? Time::unscaledDelta() : Time::delta();

    Transform& camera = *mainCameraTransform;
    if (state.bobTransformStyle != bobTransformType::onlyRotation) {
        posTarget = wave(state.posAmount, state.posSpeed, currentTimeTime);
        // Each frame closes part of the gap to the wave: a smoothing of 10 and a frame of 0.02
        // seconds cover 0.2 of it. This also eases the camera from one state's wave into the next.
        camera.setLocalPosition(Vec3::lerp(camera.localPosition(), posTarget, currentDeltaTime * state.posSmooth));
    }
    if (state.bobTransformStyle != bobTransformType::onlyPosition) {
        eulTarget = wave(state.eulAmount, state.eulSpeed, currentTimeTime);
        camera.setLocalRotation(
            Quat::lerp(camera.localRotation(), Quat::euler(eulTarget), currentDeltaTime * state.eulSmooth));
    }
}

// Stopping

void headBob::stopAllHeadbobMovements()
{
    if (!headBobEnabled) return;

    for (const RoutineHandle routine : {restRoutine, jumpStartRoutine, jumpEndRoutine, fadeRoutine, shakeRoutine})
        stopRoutine(routine);

    // A tilt that is cut short never lifts its own pause.
    headBobPaused = false;
    // Has to fall before the `setState` below, which is refused while a shake is active.
    externalShakingActive = false;
    damageShakeActive = false;
    stopHeadMovementsActive = false;
    // Closes the latch, so that a static idle of style `none` does not set off a glide to rest
    // from `onUpdate`.
    stateChanged = true;
    setState(staticIdleName);
}

void headBob::pauseHeadBodWithDelay(float delayAmount)
{
    if (!headBobEnabled) return;

    // Comes before the hold, because it lowers `stopHeadMovementsActive` and would otherwise end
    // the hold at once.
    stopAllHeadbobMovements();
    restart(holdRoutine, holdStill(delayAmount));
}

Routine headBob::holdStill(float seconds)
{
    stopHeadMovementsActive = true;
    co_await Wait::seconds(seconds);
    stopHeadMovementsActive = false;
}

void headBob::stopBobTransform()
{
    if (!headBobEnabled) return;

    stopRoutine(restRoutine);
    // For a bobbing state outside first person, the call only stops a return that is under way.
    if (firstPersonMode || playerBobState->bobTransformStyle == bobTransformType::none)
        restRoutine = startRoutine(returnToRest());
}

Routine headBob::returnToRest()
{
    co_await glideEvenly(mainCameraTransform, initialTargetPos, Quat::euler(initialTargetEul), resetSpeed);
    headBobPaused = false;
}

void headBob::stopBobRotation()
{
    // Shares its handle with `returnToRest`, so the two never pull at the camera together.
    if (headBobEnabled) restart(restRoutine, turnTo(initialTargetEul, resetSpeed));
}

Routine headBob::turnTo(Vec3 localAngles, float speed)
{
    // Only the rotation gets a target. The speed does not depend on the angle: 4 takes a quarter
    // of a second for a small tilt or a large one.
    return glideEvenly(transform(), std::nullopt, Quat::euler(localAngles), speed);
}

// Jump tilts

void headBob::jumpStarted()
{
    if (!headBobEnabled || stopHeadMovementsActive) return;

    stopRoutine(jumpEndRoutine);
    restart(jumpStartRoutine, tiltOnJump());
}

Routine headBob::tiltOnJump()
{
    headBobPaused = true;
    // The target is fixed as the tilt starts: from 5 degrees with an increase of 3, the camera
    // turns to 2. Nothing here turns it back; that falls to the bob once the pause lifts, or to
    // the landing.
    co_await turnTo(mainCameraTransform->localEulerAngles() - jumpStartMaxIncrease, jumpStartSpeed);
    headBobPaused = false;
}

void headBob::jumpEnded()
{
    if (!headBobEnabled || stopHeadMovementsActive || !firstPersonMode || dead) return;

    // A jump tilt cut off here leaves `headBobPaused` set; the landing tilt lifts it at its end.
    stopRoutine(jumpStartRoutine);
    restart(jumpEndRoutine, tiltOnLanding());
}

Routine headBob::tiltOnLanding()
{
    headBobPaused = true;
    co_await turnTo(mainCameraTransform->localEulerAngles() + jumpEndMaxDecrease, jumpEndSpeed);
    // Goes to the resting angles, not back by `jumpEndMaxDecrease`, so what is left of the jump
    // tilt is undone too.
    co_await turnTo(initialTargetEul, jumpResetSpeed);
    headBobPaused = false;
}

}
