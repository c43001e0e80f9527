/*
 * Casts a ray from the camera and uses the device, switch or pickup whose trigger it hits first,
 * at no limit of distance. The object hit must carry a listed tag.
 */
#include "abilities/powers/modules/useDevicesAtDistancePower.h"

#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/simpleSwitch.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

void useDevicesAtDistancePower::activatePower()
{
    if (!powerEnabled || !mainCameraTransform) return;
    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, Math::infinity, layer,
                          Triggers::hit))
        return;
    // The nearest hit decides: a solid collider in front of a device ends the attempt.
    if (!hit.collider->isTrigger() || !tagToCheck.contains(hit.collider->object()->tag())) return;

    currentDeviceToUse = hit.collider->object();
    const auto use = [&] {
        if (!usingDevicesManager) return;
        usingDevicesManager->useCurrentDevice(currentDeviceToUse);
        usingDevicesManager->setObjectToRemoveAferStopUse(currentDeviceToUse);
    };
    if (const auto device = currentDeviceToUse->getComponent<electronicDevice>()) {
        // The device is given the player's collider before use() runs, since the player need not
        // be standing in its trigger.
        device->checkTriggerInfo(playerCollider, true);
        use();
    }
    if (currentDeviceToUse->getComponent<simpleSwitch>()) use();
    if (currentDeviceToUse->getComponent<inventoryObject>()) {
        // The item is used through the pickup on it or above it; without one, nothing happens
        // here.
        if (const auto pickup = currentDeviceToUse->getComponentInParent<pickUpObject>()) {
            pickup->checkTriggerInfo(playerCollider);
            use();
        }
    }
}

}
