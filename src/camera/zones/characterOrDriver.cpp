/*
 * Tells characters from vehicles by their components, and hands back the object it was given when
 * no driver is found.
 */
#include "camera/zones/characterOrDriver.h"

#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

Ref<SceneObject> characterOrDriver(Ref<SceneObject> entering)
{
    // Callers must rule out null first, since this dereferences the object.
    if (entering->getComponent<playerComponentsManager>()) return entering;

    const Ref<vehicleHUDManager> vehicle = applyDamage::getVehicleHUDManager(entering);
    const Ref<SceneObject> driver = vehicle && vehicle->isBeingDriven ? vehicle->getCurrentDriver() : nullptr;
    return driver ? driver : entering;
}

}
