/*
 * Moves an object from one pad to another. The trigger handler picks the object and stores it in
 * objectInside, activateTeleport hands it to the paired pad, and that pad's sendObject places and
 * turns it by its own settings. objectInside also works as a lock: while it is set, the pad takes
 * no other object, and an arrival found by the landing ray sets it on the receiving pad until the
 * object leaves.
 */
#include "devices/platforms/teleportationPlatform.h"

#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/setGravity.h"

namespace Torvane {

namespace {

/// Metres above the pad from which the landing ray starts.
constexpr float rayStartHeight = 2;
/// Metres above the pad where an object lands when the ray finds nothing.
constexpr float landingHeightWithoutGround = 0.3f;

}

void teleportationPlatform::onTriggerEnter(Ref<Collider> other)
{
    if (!teleportEnabled || objectInside) return;

    const auto touching = other->object();
    if (checkObjectLayerToTeleport && !objectLayerToTeleport.contains(touching->layer())) return;
    if (ignoreVehiclesToTeleport && applyDamage::isVehicle(touching)) return;

    // A touching limb or wheel stands for its whole character or vehicle, so that the whole is
    // moved. The body is then looked for on that object and not on the part touched.
    Ref<SceneObject> candidate = applyDamage::getCharacterOrVehicle(touching);
    if (!candidate) candidate = touching;
    if (!candidate->getComponent<Rigidbody>()) return;

    objectInside = candidate;
    currentGrabbedObject = candidate->getComponent<grabbedObjectState>();
    if (currentGrabbedObject) {
        // Never out of the hands that carry it.
        if (currentGrabbedObject->carryingObjectPhysically) {
            objectInside = nullptr;
            currentGrabbedObject = nullptr;
            return;
        }
        TVN_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), candidate);
    }

    // With the button option the object just waits in objectInside until activateDevice is called.
    if (!useButtonToActivate) activateTeleport();
}

void teleportationPlatform::onTriggerExit(Ref<Collider> other)
{
    if (!objectInside) return;
    const auto touching = other->object();
    // The exit of something else must not release the lock; a part counts as the object inside
    // when it belongs to the same character or vehicle.
    if (touching != objectInside && applyDamage::getCharacterOrVehicle(touching) != objectInside) return;
    objectInside = nullptr;
    currentGrabbedObject = nullptr;
}

void teleportationPlatform::activateDevice()
{
    if (teleportEnabled && useButtonToActivate && objectInside) activateTeleport();
}

void teleportationPlatform::activateTeleport()
{
    if (!objectInside) return;
    // The lookup is repeated on later calls until it succeeds, then its result is kept; changing
    // platformToMove after that has no effect while the flag stays set.
    if (!platformToMoveManagerLocated) {
        platformToMoveManager = platformToMove ? platformToMove->getComponent<teleportationPlatform>() : nullptr;
        platformToMoveManagerLocated = static_cast<bool>(platformToMoveManager);
    }
    if (!platformToMoveManager) return;

    // The arrival is handled by the other pad, so the fields cleared below are those of this one,
    // which is then free for the next object.
    platformToMoveManager->sendObject(objectInside);
    objectInside = nullptr;
    currentGrabbedObject = nullptr;

    // Without callEventOnEveryTeleport the event fires for the first object sent and never again
    // while eventCalled stays set.
    if (callEventOnTeleport && (!eventCalled || callEventOnEveryTeleport)) {
        eventOnTeleport();
        eventCalled = true;
    }
}

void teleportationPlatform::removeObjectInside()
{
    objectInside = nullptr;
    currentGrabbedObject = nullptr;
}

void teleportationPlatform::sendObject(Ref<SceneObject> objectToTeleport)
{
    if (!objectToTeleport) return;
    objectToTeleport->transform()->setPosition(landingPoint(objectToTeleport));
    turnOnArrival(objectToTeleport);

    if (setGravityDirection && setGravityManager) {
        if (const auto collider = objectToTeleport->getComponent<Collider>())
            setGravityManager->checkTriggerType(collider, true);
    }
}

Vec3 teleportationPlatform::landingPoint(Ref<SceneObject> objectToTeleport)
{
    const Ref<Transform> pad = transform();
    Vec3 point;
    // The ray starts 2 m above the pad and runs against its up axis without a limit, so a tilted
    // pad looks for its landing point along its own axis.
    if (Physics::raycast(pad->position() + pad->up() * rayStartHeight, -pad->up(), hit, Math::infinity, layermask)) {
        point = hit.point;
        // So that it is not sent straight back.
        objectInside = objectToTeleport;
    } else {
        point = pad->position() + pad->up() * landingHeightWithoutGround;
    }

    if (applyDamage::isVehicle(objectToTeleport)) {
        const float radius = applyDamage::getVehicleRadius(objectToTeleport);
        // A radius of -1 means that there is none to use. Otherwise the vehicle is lifted along
        // its own up axis: a radius of 0.8 with a multiplier of 0.5 raises it 0.4 m.
        if (radius != -1) point += objectToTeleport->transform()->up() * radius * vehicleRadiusMultiplier;
    }
    return point;
}

void teleportationPlatform::turnOnArrival(Ref<SceneObject> objectToTeleport)
{
    if (!setObjectRotation || !objectRotationTransform) return;
    const Ref<Transform> arriving = objectToTeleport->transform();
    if (setFullObjectRotation) {
        arriving->setRotation(objectRotationTransform->rotation());
    } else {
        const float angle = Vec3::signedAngle(arriving->forward(), objectRotationTransform->forward(), arriving->up());
        arriving->rotate(arriving->up() * angle, Space::self);
    }

    // The camera is set after the object has turned, since it copies the new rotation; when
    // turning is off, the method has returned before this.
    if (!adjustPlayerCameraRotationIfPlayerTeleported) return;
    if (const auto character = objectToTeleport->getComponent<playerController>())
        if (const auto rig = character->getPlayerCameraGameObject())
            rig->transform()->setRotation(arriving->rotation());
}

}
