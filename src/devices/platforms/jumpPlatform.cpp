/*
 * Launches objects that touch a trigger. A collider is first tried as a character; when that path
 * declines it, it is resolved to a body, an assigned parent or the character or vehicle it belongs
 * to. Both paths share objectToImpulse and objectToImpulseList: an object is listed on entry and
 * stays listed until the exit handler removes it, so a second collider of the same object does not
 * launch it twice. The push follows the pad's up axis or, with a target set, the arc worked out by
 * getParableVelocity.
 */
#include "devices/platforms/jumpPlatform.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "character/states/playerStatesManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

/// Metres a second of the straight line from the launch to the landing; it sets the flight time of an arc.
constexpr float arcPace = 20;

}

void jumpPlatform::onStart()
{
    if (playJumpPlatformAnimation) mainAnimation = getComponent<ClipPlayer>();
    objectToImpulseList.reserve(4);
}

void jumpPlatform::onUpdate()
{
    if (platformEnabled && playJumpPlatformAnimation && mainAnimation && !platformAnimation.empty())
        mainAnimation->play(platformAnimation);
}

Vec3 jumpPlatform::getParableVelocity(Vec3 origin, Vec3 target) const
{
    // The line to the target is split into a height along the pad's up axis and a level part
    // across it, so a tilted pad works too, as long as gravity pulls against that axis.
    const Vec3 up = transform()->up();
    const Vec3 toTarget = target - origin;
    const float height = Vec3::dot(toTarget, up);
    const Vec3 level = toTarget - up * height;
    const float levelDistance = level.length();
    const Vec3 levelDirection = levelDistance > 0.00001f ? level / levelDistance : Vec3::zero;

    // Already on the target: there is no flight to time.
    const float flightTime = toTarget.length() / arcPace;
    if (flightTime <= 0) return Vec3::zero;

    const Vec3 levelVelocity = Vec3::projectOnPlane(levelDirection * (levelDistance / flightTime), up);
    // Gravity costs half of g times t squared in height over the flight, so half of g times t is
    // added to the upward speed. With a target 40 m away on the level and gravity of 10, the
    // flight lasts 40 / 20 = 2 s, the level speed is 20 and the vertical speed is 0 + 0.5 * 10 * 2
    // = 10.
    const float verticalSpeed = height / flightTime + 0.5f * Physics::gravity().length() * flightTime;
    return levelVelocity + up * verticalSpeed;
}

void jumpPlatform::onTriggerEnter(Ref<Collider> other)
{
    if (!platformEnabled) return;
    // True means that the character path has dealt with the collider, even if it launched nothing,
    // so a character already listed or driving is not pushed as a plain body.
    if (!launchCharacter(other)) launchOtherObject(other);
}

/// False when the collider is not a character that this platform launches.
bool jumpPlatform::launchCharacter(Ref<Collider> other)
{
    const auto candidate = other->object();
    const auto& tag = candidate->tag();
    const bool character = (tag == playerTag && useWithPlayer) || ((tag == friendTag || tag == enemyTag) && useWithNPC);
    if (!character) return false;

    // Set before the list test, since the exit handler acts on this field: a repeated contact also
    // makes its object the one handled last.
    objectToImpulse = candidate;
    if (objectToImpulseList.contains(objectToImpulse)) return true;
    objectToImpulseList.add(objectToImpulse);

    playerControllerManager = candidate->getComponent<playerController>();
    if (!playerControllerManager || playerControllerManager->isPlayerDriving()) return true;

    if (useKeyToJumpWithPlayer) {
        playerControllerManager->useJumpPlatformWithKeyButton(true, jumpForce);
        return true;
    }

    if (!playerControllerManager->isPlayerOnFirstPerson()) {
        const auto components = candidate->getComponent<playerComponentsManager>();
        if (const auto states = components ? components->getPlayerStatesManager() : nullptr)
            states->checkPlayerStates();
    }

    // A jumpForce of 1 leaves the arc aimed at the target; other values scale the whole velocity
    // and move the landing point.
    if (useParableLaunch && targetPosition)
        playerControllerManager->useJumpPlatform(
            getParableVelocity(candidate->transform()->position(), targetPosition->position()) * jumpForce,
            ForceMode::velocityChange);
    else
        playerControllerManager->useJumpPlatform(transform()->up() * jumpForce, ForceMode::impulse);

    callRemoteEvents(candidate);
    return true;
}

void jumpPlatform::launchOtherObject(Ref<Collider> other)
{
    const auto candidate = other->object();
    Ref<SceneObject> found;
    currentRigidbody = candidate->getComponent<Rigidbody>();
    if (currentRigidbody) {
        found = candidate;
    } else if ((currentParentAssignedSystem = candidate->getComponent<parentAssignedSystem>())) {
        found = currentParentAssignedSystem->getAssignedParent();
        currentRigidbody = found ? found->getComponent<Rigidbody>() : nullptr;
    }
    // Reached when neither a body nor an assigned parent was found. currentRigidbody is null here,
    // so the object can be pushed further down through its vehicle manager but not as a body.
    if (!found) found = applyDamage::getCharacterOrVehicle(candidate);
    if (!found) return;
    objectToImpulse = found;
    if (objectToImpulseList.contains(found)) return;
    objectToImpulseList.add(found);

    currentGrabbedObject = found->getComponent<grabbedObjectState>();
    if (currentGrabbedObject) TVN_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), found);

    currentVehicleHUDManager = found->tag() == vehicleTag ? applyDamage::getVehicleHUDManager(found) : nullptr;
    if (currentVehicleHUDManager && useWithVehicles) {
        if (useKeyToJumpWithVehicles)
            currentVehicleHUDManager->useJumpPlatformWithKeyButton(true, jumpForce);
        else if (useParableLaunch && targetPosition)
            currentVehicleHUDManager->useJumpPlatformParable(
                getParableVelocity(found->transform()->position(), targetPosition->position()) * jumpForce);
        else
            currentVehicleHUDManager->useJumpPlatform(transform()->up() * jumpForce);
    } else if (useWithAnyRigidbody && currentRigidbody) {
        if (useParableLaunch && targetPosition) {
            // A velocity change adds to the present motion, so the old velocity is cleared first;
            // otherwise the speed the body came in with would bend the arc.
            currentRigidbody->setVelocity(Vec3::zero);
            currentRigidbody->addForce(getParableVelocity(found->transform()->position(), targetPosition->position()) *
                                           jumpForce,
                                       ForceMode::velocityChange);
        } else {
            // An impulse is divided by the mass, so multiplying by it gives light and heavy bodies
            // the same gain in speed: with jumpForce 10 it is 5 metres a second.
            currentRigidbody->addForce(transform()->up() * jumpForce * 0.5f * currentRigidbody->mass(),
                                       ForceMode::impulse);
        }
    }

    callRemoteEvents(found);
}

void jumpPlatform::callRemoteEvents(Ref<SceneObject> target)
{
    if (!useRemoteEventOnObjectsFound) return;
    const auto remote = target->getComponent<remoteEventSystem>();
    if (!remote) return;
    for (const auto& name : removeEventNameList) remote->callRemoteEvent(name);
}

void jumpPlatform::onTriggerExit(Ref<Collider>)
{
    // The pad answers for the object it handled last, whichever collider left: with two on it, the first to leave
    // ends the stay of the second, and the first stays listed, so that it is not launched again on its way back.
    const auto leaving = objectToImpulse;
    if (!leaving || !objectToImpulseList.contains(leaving)) {
        objectToImpulse = nullptr;
        return;
    }

    const auto& tag = leaving->tag();
    if (tag == playerTag && useKeyToJumpWithPlayer && playerControllerManager)
        playerControllerManager->useJumpPlatformWithKeyButton(false, jumpForce);
    if (tag == vehicleTag && useKeyToJumpWithVehicles) {
        if (const auto hub = applyDamage::getVehicleHUDManager(leaving))
            hub->useJumpPlatformWithKeyButton(false, jumpForce);
    }
    objectToImpulseList.remove(leaving);
    objectToImpulse = nullptr;
}

}
