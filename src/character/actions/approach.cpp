// Bringing the character into place, starting the animation, and moving the character while it plays.
#include "character/actions/playerActionSystem.h"

#include "character/controller/playerController.h"
#include "core/utilities/gliding.h"

namespace Torvane {

namespace {

constexpr int mostTurnFrames = 100'000;
constexpr float longestTransitionWait = 5;
constexpr float crossFadeTime = 0.1f;
constexpr float wallClearance = 0.6f;  ///< Metres left between a moved character's middle and what blocks it.

}

// Turning and gliding are awaited one after the other, so each begins where the last one ended.
// The move along a direction is only started here and runs on beside the delay and the animation.
// The shared pointer keeps the step alive across all these waits.
Routine playerActionSystem::approachAndAnimate(Shared<Step> step)
{
    debugPrint("{} {}", playerTransform->name(), Time::now());
    if (step->setPlayerFacingDirection) {
        if (!step->adjustRotationAtOnce)
            co_await turnToFacingDirection(step);
        else if (step->playerFacingDirectionTransform)
            playerTransform->setRotation(step->playerFacingDirectionTransform->rotation());
    }

    debugPrint("check to adjust position {}", Time::now());
    if (step->usePositionToAdjustPlayer && step->positionToAdjustPlayer) co_await glideOntoMark(*step);
    if (step->movePlayerOnDirection) restart(moveOnDirectionRoutine, moveOnDirection(step));

    debugPrint("{} {} activating delay {}", Time::now(), playerTransform->name(), step->delayToPlayAnimation);
    // The delay counts from the moment the character is in place, so a long turn or glide pushes
    // the animation back further.
    if (step->delayToPlayAnimation > 0) co_await Wait::seconds(step->delayToPlayAnimation);
    if (!step->ignoreAnimationTransitionCheck) co_await waitForAnimatorTransition();
    startAnimation(step);
}

Routine playerActionSystem::turnToFacingDirection(Shared<Step> step)
{
    rotatingTowardFacingDirection = true;
    // Read before strafing is switched off, so that the mode can be put back after the turn. With
    // pauseStrafeState it stays off.
    const bool strafingBefore = mainPlayerController->isStrafeModeActive();
    mainPlayerController->activateOrDeactivateStrafeModeDuringActionSystem(false);

    const Ref<Transform> facing = step->playerFacingDirectionTransform;
    if (!facing) {
        rotatingTowardFacingDirection = false;
        co_return;
    }

    // The facing transform itself is moved onto the character and aimed at the point, so its
    // forward becomes the direction from here to there. This changes the scene object, not a copy.
    if (step->adjustFacingDirectionBasedOnPlayerPosition && step->facingDirectionPositionTransform) {
        facing->setPosition(playerTransform->position());
        facing->lookAt(step->facingDirectionPositionTransform->position());
    }

    // The angle is measured afresh in each frame, because the controller does the turning and this
    // loop only asks for it. It ends within minRotationAngle, when the transform is gone, or at
    // the frame limit, which stops a character that cannot turn from waiting forever.
    for (int frames = 0; facing; ++frames) {
        const float angle = Vec3::signedAngle(playerTransform->forward(), facing->forward(), playerTransform->up());
        if (Math::abs(angle) <= step->minRotationAngle) break;
        if (frames == mostTurnFrames) {
            debugPrint("too much loops, ending rotation");
            break;
        }

        // The turn slows down near the goal but does not fade out. With the default bounds, -90
        // degrees is 1.57 radians, cut to 1 and sent as -1, while 10 degrees is 0.17, raised to
        // 0.3. If the bounds cross, the minimum wins.
        const float amount = Math::min(Math::abs(angle) * Math::degToRad, step->maxRotationAmount);
        mainPlayerController->setOverrideTurnAmount(Math::sign(angle) * Math::max(amount, step->minRotationAmount),
                                                    true);
        co_await Wait::nextFrame();
    }

    // However the loop ended, the override must be released, or the controller would keep the last
    // turn amount.
    mainPlayerController->setOverrideTurnAmount(0, false);
    if (!step->pauseStrafeState) mainPlayerController->activateOrDeactivateStrafeModeDuringActionSystem(strafingBefore);
    rotatingTowardFacingDirection = false;
}

// Not a coroutine itself: it reads the step at once and hands back the glide's routine, so the
// reference is not needed during the glide. The mark is dropped first because the distance is
// measured to its final place.
Routine playerActionSystem::glideOntoMark(const Step& step)
{
    const Ref<Transform> mark = step.positionToAdjustPlayer;
    if (step.useRaycastToAdjustPositionToAdjustPlayer) dropOntoGround(mark, step, 0.01f);

    return glideEased(playerTransform, {.mark = mark,
                                        .space = Space::world,
                                        .spherical = true,
                                        .distance = Vec3::distance(playerTransform->position(), mark->position()),
                                        .speed = step.adjustPlayerPositionSpeed,
                                        .overtime = 0.3f});
}

// The wait comes after the test, so at least one frame passes even when no transition is running.
// After five seconds the animation starts regardless, so a stuck transition cannot block the
// action.
Routine playerActionSystem::waitForAnimatorTransition()
{
    float waited = 0;
    for (bool ready = false; !ready;) {
        waited += Time::delta();
        ready = !mainAnimator->isInTransition(actionsLayerIndex) || waited > longestTransitionWait;
        co_await Wait::nextFrame();
    }
}

void playerActionSystem::startAnimation(Shared<Step> step)
{
    debugPrint("{} set last time animation played for {} {}", playerTransform->name(), step->actionName, Time::now());
    checkActionEventInfoList(*step);
    if (step->setObjectParent) restart(objectParentRoutine, attachObjectToBody(step));

    lastTimeAnimationPlayed = Time::now();
    startAction = true;
    checkSetActionState();
    // The match target is moved before the animation begins, so that matching aims at the adjusted
    // point from the start.
    if (step->useRaycastToAdjustMatchTransform) dropOntoGround(step->matchTargetTransform, *step, 0.05f);
    if (step->disableAnyStateConfiguredWithExitTime) checkDisableHasExitTimeAnimator();

    // A step without an ID writes 0, so that no ID from an earlier step is left. The ID is set
    // before the active flag, so it is in place once the animator sees the action as active.
    mainAnimator->setInteger(actionIDAnimatorID, step->useActionID ? step->actionID : 0);
    setActionActiveOnAnimator(true);
    if (step->useActionName) {
        if (step->useCrossFadeAnimation)
            mainAnimator->crossFadeInFixedTime(step->actionName, crossFadeTime);
        else
            mainAnimator->play(step->actionName);
        if (showDebugPrintCustomActionActivated) Log::info(step->actionName);
    }

    playingAnimation = true;
    if (step->useMovementInput) actionMovementInputActive = true;
}

/// Looks for ground from a metre above the mark to a metre below it.
void playerActionSystem::dropOntoGround(Ref<Transform> mark, const Step& step, float height)
{
    RaycastHit hit;
    // An empty mark is ignored, and without a hit the mark stays where it is. If the ground is 0.3
    // m above the mark, a height of 0.05 raises it by 0.35 m.
    if (mark &&
        Physics::raycast(mark->position() + Vec3::up, Vec3::down, hit, 2, step.layerForRaycast, Triggers::ignore))
        mark->setPosition(hit.point + Vec3::up * height);
}

// Carrying the character to a point

void playerActionSystem::movePlayerToPositionTarget(Ref<Transform> target)
{
    // Stopping first means that two carries never pull at the character together. With an empty
    // target the call amounts to a stop.
    stopMovePlayerToPositionTarget();
    if (target && currentActionInfo) carryRoutine = startRoutine(carryToTarget(currentActionInfo, target));
}

void playerActionSystem::stopMovePlayerToPositionTarget()
{
    stopRoutine(carryRoutine);
    // A stopped routine does not reach its own last line, so the flag has to be cleared here.
    movingPlayerToPositionTargetActive = false;
}

Routine playerActionSystem::carryToTarget(Shared<Step> step, Ref<Transform> target)
{
    constexpr float arrivalDistance = 0.07f;

    movingPlayerToPositionTargetActive = true;
    GlideClock clock(Vec3::distance(playerTransform->position(), target->position()),
                     step->movingPlayerToPositionTargetSpeed);
    if (step->movingPlayerToPositionTargetDelay > 0) co_await Wait::seconds(step->movingPlayerToPositionTargetDelay);

    for (bool done = false; !done && target;) {
        // Blends from the current position, not from the starting point, so each frame covers a
        // share of what is left: 0.5 with 2 m to go moves 1 m. The target is read every time, so
        // it may move.
        playerTransform->setPosition(Vec3::lerp(playerTransform->position(), target->position(), clock.advance()));
        // The clock's limit ends the carry when the character cannot come within 0.07 m, for
        // instance because the target keeps moving away.
        done = Vec3::distance(playerTransform->position(), target->position()) < arrivalDistance || clock.isLateBy(1);
        co_await Wait::nextFrame();
    }
    movingPlayerToPositionTargetActive = false;
}

// Moving it along a direction

void playerActionSystem::stopMovePlayerOnDirectionCorotuine()
{
    stopRoutine(moveOnDirectionRoutine);
    movePlayerOnDirectionActive = false;
}

Routine playerActionSystem::moveOnDirection(Shared<Step> step)
{
    movePlayerOnDirectionActive = true;
    // Worked out once, so turning the character during the move does not bend its path.
    const Vec3 target = findMoveTarget(*step);
    const auto hasArrived = [&] { return Vec3::distance(playerTransform->position(), target) < 0.01f; };

    GlideClock clock(Vec3::distance(playerTransform->position(), target), step->movePlayerOnDirectionSpeed);
    for (bool done = false; !done;) {
        const float progress = clock.advance();
        if (step->usePhysicsForceOnMovePlayer) {
            // The longest way allowed in this frame: 3 metres a second over 0.02 s gives 0.06 m.
            // The body does not go past the target.
            const float reach = Time::delta() * step->physicsForceOnMovePlayer;
            mainRigidbody->setPosition(Vec3::moveTowards(mainRigidbody->position(), target, reach));
            mainPlayerController->currentVelocity = mainRigidbody->velocity();
            // Time alone ends the physics move unless the arrival check is on. For 4 m at a
            // movePlayerOnDirectionSpeed of 2 the plan is 2 s, so a share of 0.5 stops it after 1
            // s, wherever the body is.
            done = progress >= step->physicsForceOnMovePlayerDuration ||
                   (step->checkIfPositionReachedOnPhysicsForceOnMovePlayer && hasArrived());
        } else {
            playerTransform->setPosition(Vec3::lerp(playerTransform->position(), target, progress));
            done = hasArrived() || clock.isLateBy(0.3f);
        }
        co_await Wait::nextFrame();
    }
    movePlayerOnDirectionActive = false;
}

/// The step's direction in the world, pitched to follow a slope.
Vec3 playerActionSystem::findMoveDirection(const Step& step) const
{
    const Vec3 up = playerTransform->up();
    float slope = mainPlayerController->hitAngle;
    Vec3 direction = step.movePlayerDirection;

    // Beyond one degree the slope is measured again along the character's right axis, since what
    // counts is the pitch in its own heading. If the ray finds no ground, the controller's angle
    // stands.
    if (Math::abs(slope) > 1) {
        RaycastHit ground;
        if (Physics::raycast(playerTransform->position(), -up, ground, 3, step.movePlayerOnDirectionLayermask,
                             Triggers::ignore))
            slope = Vec3::signedAngle(up, ground.normal, playerTransform->right());
    }
    // The pitch is applied while the direction is still in the character's space, where x is its
    // right axis. After the conversion to world space it would turn about the world's x axis
    // instead.
    direction = Quat::euler(slope, 0, 0) * direction;

    direction = playerTransform->transformDirection(direction);
    debugPrint("{} ({}, {}, {})", slope, direction.x, direction.y, direction.z);
    return direction;
}

Vec3 playerActionSystem::findMoveTarget(const Step& step) const
{
    const Vec3 start = playerTransform->position();
    const Vec3 direction = findMoveDirection(step);
    float length = step.movePlayerOnDirectionRaycastDistance;

    RaycastHit wall;
    // The ray starts one unit above the character's position, which keeps it off the ground and
    // low edges, but the target is measured from the position itself. With a length of 3, a wall
    // at 2 m shortens the move to 1.4 m.
    if (Physics::raycast(start + playerTransform->up(), direction, wall, length, step.movePlayerOnDirectionLayermask,
                         Triggers::ignore))
        length = wall.distance - wallClearance;
    return start + direction * length;
}

}
