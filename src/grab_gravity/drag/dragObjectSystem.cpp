/*
 * Slides an object into place in front of a character, then keeps it there as the character walks
 * and turns. setCurrentPlayer comes first; grabObject then starts two routines, one for the slide
 * and one that calls dragObject after physics steps. The flag adjustingObjectPosition divides the
 * work: while the slide runs, dragObject returns at once, so the two do not move the object
 * against each other. The slide picks extraAngle, and the drag adds it to the character's yaw from
 * then on. dropObject stops both routines.
 */
#include "grab_gravity/drag/dragObjectSystem.h"

#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

/// How far the target in front of the character leans toward where the body already is, on each level axis.
constexpr float bodyPull = 0.1f;

}

void dragObjectSystem::setCurrentPlayer(Ref<SceneObject> newPlayer)
{
    currentPlayerTransform = newPlayer ? newPlayer->transform() : nullptr;
    playerInput = newPlayer ? newPlayer->getComponent<playerInputManager>() : nullptr;
}

void dragObjectSystem::grabObject()
{
    // mainTransform has to be set before the slide starts, as targetInFrontOfPlayer reads it
    // without a check.
    if (!mainTransform) mainTransform = transform();
    if (!currentPlayerTransform) {
        Log::warning("WARNING: {} was taken hold of with no character: call setCurrentPlayer first", path());
        return;
    }
    translateObjectToGrabPosition();
    objectGrabbed = true;
    restart(dragRoutine, dragObjectRoutine());
}

void dragObjectSystem::dropObject()
{
    objectGrabbed = false;
    stopTranslateObjectToGrabPosition();
    stopDragObjectCoroutine();
}

void dragObjectSystem::setObstacleFoundState(bool state)
{
    obstacleFound = state;
    if (mainRigidbody) mainRigidbody->setKinematic(obstacleFound);
}

void dragObjectSystem::translateObjectToGrabPosition()
{
    restart(adjustRoutine, translateObjectToGrabPositionRoutine());
}

void dragObjectSystem::stopTranslateObjectToGrabPosition()
{
    stopRoutine(adjustRoutine);
    // A stopped slide does not reach its own last lines, so the flag is cleared here; left set, it
    // would block dragObject.
    adjustingObjectPosition = false;
}

Vec3 dragObjectSystem::targetInFrontOfPlayer() const
{
    Vec3 target = currentPlayerTransform->position() + currentPlayerTransform->forward() * distanceToPlayer;
    target.y = mainTransform->position().y;
    const Vec3 body = mainRigidbody ? mainRigidbody->position() : mainTransform->position();
    // The body pulls the target by at most 0.1 on an axis: a body 0.5 away shifts it by 0.1, while
    // one 0.04 away becomes the target itself, and that axis stands still.
    target.x += Math::clamp(body.x - target.x, -bodyPull, bodyPull);
    target.z += Math::clamp(body.z - target.z, -bodyPull, bodyPull);
    return target;
}

// The sign is kept apart and put back at the end: -100 becomes -90, and 30 becomes 0. An exact 45,
// 135 or 235 matches no branch and comes back unchanged.
float dragObjectSystem::snapToQuarterTurn(float angle)
{
    const float sign = angle > 0 ? 1.0f : -1.0f;
    const float magnitude = std::abs(angle);
    float snapped = magnitude;
    if (magnitude > 235)
        snapped = 270;
    else if (magnitude > 135 && magnitude < 235)
        snapped = 180;
    else if (magnitude > 45 && magnitude < 135)
        snapped = 90;
    else if (magnitude < 45)
        snapped = 0;
    return sign * snapped;
}

Routine dragObjectSystem::translateObjectToGrabPositionRoutine()
{
    if (!mainTransform || !currentPlayerTransform) co_return;

    // A slide with no speed would never begin: it lands at once.
    const float playerDistanceNow = Vec3::distance(mainTransform->position(), currentPlayerTransform->position());
    const float duration = adjustObjectPositionSpeed > 0 ? playerDistanceNow / adjustObjectPositionSpeed : 0;
    float t = adjustObjectPositionSpeed > 0 ? 0 : 1;
    float timer = 0;
    adjustingObjectPosition = true;
    const Vec3 target = targetInFrontOfPlayer();

    Vec3 direction = mainTransform->position() - currentPlayerTransform->position();
    // Height is dropped so that the angle is measured on the level. A character standing right at
    // the object's position gives no direction, and the zero vector takes its place.
    direction.y = 0;
    direction = direction.length() > 0.00001f ? direction.normalized() : Vec3::zero;

    const float rawAngle = Vec3::signedAngle(direction, mainTransform->forward(), Vec3::up);
    extraAngle = snapToQuarterTurn(rawAngle);
    const Quat targetRotation = Quat::euler(currentPlayerTransform->eulerAngles() + mainTransform->up() * extraAngle);

    if (showDebugPrint)
        Log::info("{}: direction ({}, {}, {}), angle {}, magnitude {}, snapped to {}", path(), direction.x, direction.y,
                  direction.z, rawAngle, std::abs(rawAngle), extraAngle);

    bool ended = false;
    while (!ended) {
        t += Time::delta() * duration;
        mainTransform->setPosition(Vec3::lerp(mainTransform->position(), target, Math::clamp01(t)));
        mainTransform->setRotation(Quat::slerp(mainTransform->rotation(), targetRotation, t));
        timer += Time::delta();
        // The time limit ends a slide that something keeps from its target, so that
        // adjustingObjectPosition does not stay set and hold up the drag.
        ended = Vec3::distance(mainTransform->position(), target) < 0.01f || timer > duration + 1;
        co_await Wait::nextFrame();
    }

    adjustingObjectPosition = false;
    if (playerDragPosition) playerDragPosition->setPosition(currentPlayerTransform->position());
}

Routine dragObjectSystem::dragObjectRoutine()
{
    while (true) {
        co_await Wait::physicsStep();
        if (objectGrabbed) dragObject();
    }
}

void dragObjectSystem::dragObject()
{
    if (adjustingObjectPosition || !currentPlayerTransform || !mainTransform) return;

    axisValues = playerInput ? playerInput->getPlayerMovementAxis() : Vec2{};
    currentPoint = targetInFrontOfPlayer();

    const Vec3 walkDirection = currentPlayerTransform->rotation() * Vec3{axisValues.x, 0, axisValues.y};
    if (obstacleTrigger) {
        if (walkDirection.length() > 0)
            obstacleTrigger->transform()->setPosition(mainTransform->position() +
                                                      walkDirection.normalized() * checkObstacleRaycastDistance);
        else
            obstacleTrigger->transform()->setLocalPosition(Vec3::zero);
    }

    objectPosition = mainTransform->position();
    // At a physics step of 0.02 s, a dragObjectSpeed of 36 covers 36 * 0.02 = 0.72 of the
    // remaining way; the clamp keeps a larger speed from overshooting.
    rigidbodyPosition = Vec3::lerp(objectPosition, currentPoint, Math::clamp01(dragObjectSpeed * Time::physicsStep()));
    if (mainRigidbody)
        mainRigidbody->setPosition(rigidbodyPosition);
    else
        mainTransform->setPosition(rigidbodyPosition);

    const Vec3 angles = mainTransform->eulerAngles();
    const float playerYaw = currentPlayerTransform->eulerAngles().y;
    mainTransform->setEulerAngles({angles.x, playerYaw + extraAngle, angles.z});

    playerDistance =
        playerDragPosition ? Vec3::distance(playerDragPosition->position(), currentPlayerTransform->position()) : 0;
    // The event leaves the drag running; letting go is up to a listener that calls dropObject.
    if (playerDistance >= minDistanceToDropObject) eventOnFarFromObject();
}

}
