/*
 * Makes the surface under the aim the new ground. Both uses begin with aimAtStaticSurface, which
 * leaves its result in the shared hit, so the normal may be read only after it returns true. The
 * second use applies that one normal to each target whose flag is set.
 */
#include "abilities/powers/modules/changeGlobalGravityPower.h"

#include "abilities/powers/otherPowers.h"
#include "character/controller/playerController.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"

namespace Torvane {

namespace {

/// Metres a second squared of the gravity it turns.
constexpr float gravityStrength = 9.8f;

}

bool changeGlobalGravityPower::aimAtStaticSurface()
{
    if (!powerEnabled || !mainCameraTransform) return false;
    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, Math::infinity, layer))
        return false;
    // Only a surface that stays put can be the new ground.
    if (hit.collider->isTrigger() || hit.collider->object()->getComponent<Rigidbody>()) return false;
    if (powersManager) powersManager->createShootParticles();
    return true;
}

void changeGlobalGravityPower::activatePower()
{
    if (!aimAtStaticSurface()) return;
    // The normal points out of the surface, so gravity is its reverse: a wall with normal (1, 0,
    // 0) gives (-9.8, 0, 0).
    Physics::setGravity(hit.normal * -gravityStrength);
}

void changeGlobalGravityPower::activateSecondaryPower()
{
    if (!aimAtStaticSurface()) return;
    if (changeGlobalGravityOnSecondaryPowerActive) Physics::setGravity(hit.normal * -gravityStrength);
    if (changeGravityOnCharacter && gravityManager) gravityManager->changeGravityDirectionDirectly(hit.normal, true);
    if (changeGravityOnVehicles) {
        // Searched again at each use, so vehicles that have appeared since the last one turn too.
        vehicleGravityControlList = findAllInScene<vehicleGravityControl>();
        for (const auto& vehicle : vehicleGravityControlList) vehicle->rotateVehicleToLandSurface(hit.normal);
    }
    if (pushNPCS) {
        for (const auto& character : findAllInScene<playerController>()) {
            const auto characterObject = character->object();
            // The tag list is the only filter: any other object with a playerController gets the
            // message.
            if (ignoreTagList.contains(characterObject->tag())) continue;
            characterObject->callByName(messageNameToSend, hit.normal);
        }
    }
}

}
