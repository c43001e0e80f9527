/*
 * Keeps a list of the characters around, picks one as the target of an attack, and slides and
 * turns the player's transform toward it over several frames. A call with only an offset passes
 * the enabled and paused checks, chooses a target and hands it to the overload that takes one,
 * which replaces any move in progress. Choosing also prunes dead and missing characters, so it can
 * empty the list and lead to the removal events. The move is planned once from the poses at its
 * start, with its end shortened where the fixed world is in the way.
 */
#include "melee/targeting/matchPlayerToTargetSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

// A move counts as done within these of its target pose.
constexpr float reachedAngle = 0.2f;
constexpr float reachedDistance = 0.01f;

// A move gives up this long after its planned duration.
constexpr float extraMoveTime = 1;

// Shorter input than this counts as none.
constexpr float minInputLength = 0.00001f;

// Drops the part of the difference that lies along `up`, so a target on higher or lower ground
// does not tilt the direction.
Vec3 flatDirection(Vec3 from, Vec3 to, Vec3 up)
{
    return Vec3::projectOnPlane(to - from, up).normalized();
}

}

void matchPlayerToTargetSystem::stopMovement()
{
    stopRoutine(matchRoutine);
    // A routine stopped midway never reaches its own last line, so the flag has to be cleared
    // here.
    movementActive = false;
}

void matchPlayerToTargetSystem::removeMissingCharacters()
{
    charactersAround.removeIf([](const Ref<Transform>& character) { return !character; });
}

void matchPlayerToTargetSystem::checkEventsOnTargetsRemoved()
{
    if (useEventsOnTargetsChange) eventOnTargetsRemoved();
    if (useEventOnLastTargetRemoved) eventOnLastTargetRemoved();
}

void matchPlayerToTargetSystem::addCharacterAround(Ref<Transform> newCharacter)
{
    // Null and repeated characters are ignored, so several triggers may report the same one
    // without firing the events twice.
    if (!newCharacter || charactersAround.contains(newCharacter)) return;
    charactersAround.add(newCharacter);
    // Pruning comes before the count: if the only other entry has gone missing, the size falls
    // from 2 to 1 and the newcomer counts as the first target.
    removeMissingCharacters();
    if (showDebugPrint) Log::info("{} added to the characters around {}", newCharacter->name(), name());
    if (charactersAround.size() == 1 && useEventOnFirstTargetDetected) eventOnFirstTargetDetected();
    if (useEventsOnTargetsChange) eventOnTargetsDetected();
}

void matchPlayerToTargetSystem::removeCharacterAround(Ref<Transform> newCharacter)
{
    if (!newCharacter || !charactersAround.contains(newCharacter)) return;
    charactersAround.remove(newCharacter);
    removeMissingCharacters();
    if (showDebugPrint) Log::info("{} removed from the characters around {}", newCharacter->name(), name());
    // Removing one of several characters fires nothing; the removal events wait until the list is
    // empty.
    if (charactersAround.empty()) checkEventsOnTargetsRemoved();
}

void matchPlayerToTargetSystem::findPlayerOnScene()
{
    addCharacterAround(TVN_Utils::findMainPlayerTransformOnScene());
}

void matchPlayerToTargetSystem::activateMatchPosition(float customOffset)
{
    // Only this overload checks these flags; a caller that passes its own target moves the
    // character regardless of them.
    if (!matchSystemEnabled || matchPositionPaused) return;

    // The player is looked up once, at the first activation that gets this far. The flag is set
    // even when the setting is off, so turning the setting on later adds nobody here.
    if (!playerCheckInitialized) {
        playerCheckInitialized = true;
        if (addMainPlayerOnListForAI) findPlayerOnScene();
    }

    // The debug target bypasses the list, so neither pruning nor the removal events happen.
    if (debugTargetToMatchTransform) {
        activateMatchPosition(debugTargetToMatchTransform, customOffset);
        return;
    }

    // Without a target, a move already in progress is left running.
    if (const Ref<Transform> target = chooseTarget()) activateMatchPosition(target, customOffset);
    // `chooseTarget` may just have dropped the last character. The events also fire on each
    // activation that finds the list already empty.
    if (charactersAround.empty()) checkEventsOnTargetsRemoved();
}

// Makes one pass over the list. With move input in use, the smallest angle to the input direction
// wins, however far the candidate is; otherwise the shortest distance wins.
Ref<Transform> matchPlayerToTargetSystem::chooseTarget()
{
    if (!playerTransform) {
        Log::warning("WARNING: {} has no player transform to move; assign one.", path());
        return nullptr;
    }

    const Vec2 center = mainPlayerCamera ? mainPlayerCamera->getScreenCenter() : Vec2{};
    centerScreen = Vec3{center.x, center.y, 0};
    characterPosition = playerTransform->position();
    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
    const bool cameraFree = mainPlayerCamera && mainPlayerCamera->isCameraTypeFree();
    // Input is read relative to the view: the camera's own transform when it is free, its locked
    // position otherwise. With no reference, the choice falls back to distance.
    const Ref<Transform> inputReference = !mainPlayerCamera ? nullptr
                                          : cameraFree      ? mainPlayerCamera->transform()
                                                            : mainPlayerCamera->lockedCameraPosition;

    // The move input's direction in the world, when it is to choose the target.
    Vec3 inputDirection;
    bool useInput = false;
    if (useMoveInputAsDirectionToClosestTarget && mainPlayerInputManager && inputReference) {
        const Vec2 input = mainPlayerInputManager->rawMovementAxis;
        if (input != Vec2{}) {
            useInput = true;
            // Input (0, 1) gives the reference's forward and (1, 0) its right; both together give
            // the diagonal, brought to length 1 below.
            inputDirection = inputReference->forward() * input.y + inputReference->right() * input.x;
            inputDirection = inputDirection.length() < minInputLength ? Vec3{} : inputDirection.normalized();
        }
    }

    Ref<Transform> bestByInput;
    float bestAngle = Math::infinity;
    Ref<Transform> bestByDistance;
    float bestDistance = Math::infinity;
    const Vec3 up = playerTransform->up();

    // Runs backwards so that `removeAt` shifts only entries already visited. As the comparisons
    // are strict, the later entry in the list wins a tie.
    for (int index = charactersAround.size() - 1; index >= 0; index--) {
        const Ref<Transform> candidate = charactersAround[index];
        if (!candidate || applyDamage::checkIfDead(candidate->object())) {
            charactersAround.removeAt(index);
            continue;
        }
        const Vec3 candidatePosition = candidate->position();
        if (mainCamera) screenPoint = mainCamera->worldToScreenPoint(candidatePosition);
        const float screenDistance = Vec3::distance(screenPoint, centerScreen);

        if (useInput) {
            // A candidate 10 degrees off the input at 8 units beats one 30 degrees off at 2 units.
            // The limit on distance from the screen centre is not applied on this path.
            const float angle = Vec3::angle(inputDirection, flatDirection(characterPosition, candidatePosition, up));
            if (angle < bestAngle) {
                bestAngle = angle;
                bestByInput = candidate;
            }
            continue;
        }

        if (useMaxDistanceToCameraCenter && cameraFree && screenDistance >= maxDistanceToCameraCenter) continue;
        const float distance = Vec3::distance(characterPosition, candidatePosition);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestByDistance = candidate;
        }
    }
    return useInput ? bestByInput : bestByDistance;
}

void matchPlayerToTargetSystem::activateMatchPosition(Ref<Transform> targetToUse, float customOffset)
{
    // Stops first, so a null target simply cancels the current move.
    stopMovement();
    if (targetToUse) restart(matchRoutine, movePlayerToTarget(targetToUse, customOffset));
}

/// The slide moves the character by his transform, which nothing solid stops: a railing or a wall between him and his
/// target let him through, into the water beyond. The fixed world's first shape along the way ends it before it, the
/// walls that the camera passes through among them, such as the one along the harbour lane's water side.
Vec3 matchPlayerToTargetSystem::stopShortOfTheWorld(Vec3 start, Vec3 end, Vec3 up, float radius) const
{
    constexpr float minProbeRadius = 0.2f;
    constexpr float clearOfTheGround = 0.3f;  ///< Over kerbs and steps, which the legs take.
    constexpr float clearOfTheShape = 0.05f;
    const Vec3 travel = end - start;
    const float length = travel.length();
    // A zero length would make the division below meaningless.
    if (length <= 0) return end;

    const float probe = Math::max(radius, minProbeRadius);
    const Vec3 way = travel / length;
    // From a probe's width behind him: a cast passes through what it starts in, and one pressed against the railing
    // already touches it.
    const Vec3 from = start + up * (probe + clearOfTheGround) - way * probe;
    RaycastHit hit;
    const LayerMask fixedWorld = LayerMask::only(Layers::defaultLayer) | LayerMask::named({"See Through"});
    // The extra `probe` of length makes up for starting that far behind him, so the cast still
    // covers the whole slide.
    if (!Physics::sphereCast(from, probe, way, hit, length + probe, fixedWorld, Triggers::ignore)) return end;
    if (showDebugPrint) Log::info("{}: the slide stops at {}", name(), hit.collider->object()->name());
    // The hit distance counts from behind him, so the probe's width comes off again. A hit at 2
    // with a probe of 0.5 lets him travel 1.45. The floor of 0 keeps a close obstacle from pushing
    // him backwards.
    return start + way * Math::max(hit.distance - probe - clearOfTheShape, 0);
}

Routine matchPlayerToTargetSystem::movePlayerToTarget(Ref<Transform> targetToUse, float customOffset)
{
    if (!playerTransform) co_return;
    // The speed divides the length to give the duration, so zero or less is refused before the
    // move is marked active.
    if (matchSpeed <= 0) {
        Log::warning("WARNING: {} has a match speed of {}; give it a speed above 0 to move the character.", path(),
                     matchSpeed);
        co_return;
    }
    movementActive = true;

    const Vec3 start = playerTransform->position();
    const Vec3 up = playerTransform->up();
    // Read once: a target that walks away during the move is not followed.
    const Vec3 targetPosition = targetToUse->position();
    const float distance = Vec3::distance(targetPosition, start);
    const Vec3 direction = flatDirection(start, targetPosition, up);
    const float turnAngle = Vec3::signedAngle(playerTransform->forward(), direction, up);

    // A non-zero custom offset comes first unless it is ignored, then the share of the distance,
    // then `positionOffset`. At a distance of 4, a percentage of 0.25 leaves a gap of 1.
    float gap = positionOffset;
    if (customOffset != 0 && !ignoreCustomPositionOffset)
        gap = customOffset;
    else if (useDistancePercentageAsOffset)
        gap = distance * positionOffsetPercentage;

    const float ownRadius = mainPlayerController ? mainPlayerController->characterRadius : 0;
    const float gapToTarget = gap + TVN_Utils::getCharacterRadius(targetToUse) + ownRadius;
    // At a distance of 5, with a gap of 1.6 and two radii of 0.4, he travels 5 - 2.4 = 2.6, which
    // takes 0.26 seconds at speed 10. At a distance of 2 the result is -0.4, so the end lies
    // behind him and he steps back.
    const Vec3 endPosition = stopShortOfTheWorld(start, start + direction * (distance - gapToTarget), up, ownRadius);
    const Quat endRotation = Quat::euler(playerTransform->rotation().eulerAngles() + up * turnAngle);
    const float duration = Vec3::distance(endPosition, start) / matchSpeed;

    const bool changePosition = minDistanceToMatchPosition < distance && distance < maxDistanceToMatchPosition;
    const bool turnInRange =
        minAngleToMatchRotation < Math::abs(turnAngle) && Math::abs(turnAngle) < maxAngleToMatchRotation;
    const bool turnWithoutMoving =
        adjustRotationEvenIfNotMoved && minDistanceToMatchRotation < distance && distance < maxDistanceToMatchRotation;
    // A turn needs its angle range as well as one of two permissions: that he moves, or that the
    // distance lies in the range for turning alone.
    const bool changeRotation = (changePosition || turnWithoutMoving) && turnInRange;

    float t = 0;
    float timer = 0;
    bool reached = false;
    while (!reached) {
        // A move of no length is over at its first step, whatever the frame's length.
        t = duration > 0 ? t + Time::delta() / duration : 1;
        // Interpolates from the current position rather than the start, so the approach is quicker
        // than linear: steps with t at 0.25 and 0.5 leave 0.375 of the way, not 0.5.
        if (changePosition) playerTransform->setPosition(Vec3::lerp(playerTransform->position(), endPosition, t));
        if (changeRotation) playerTransform->setRotation(Quat::lerp(playerTransform->rotation(), endRotation, t));

        const float remainingAngle = Quat::angle(playerTransform->rotation(), endRotation);
        const float remainingDistance = Vec3::distance(playerTransform->position(), endPosition);
        timer += Time::delta();
        // The time limit ends a move that something else keeps from arriving: one planned for 0.26
        // seconds is given up after 1.26. When neither moving nor turning applies, the loop ends
        // after one pass.
        reached = remainingAngle < reachedAngle || remainingDistance < reachedDistance ||
                  timer > duration + extraMoveTime || (!changePosition && !changeRotation);
        // Also waits after the last step, so `movementActive` stays true for at least one frame.
        co_await Wait::nextFrame();
    }
    movementActive = false;
}

}
