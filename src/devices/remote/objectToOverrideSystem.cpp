/*
 * Starts or stops a player's control of an object on request from other code, through that
 * player's own override control. A request does nothing without a player or that control, or when
 * the control is already in the wanted state.
 */
#include "devices/remote/objectToOverrideSystem.h"

#include "character/playerComponentsManager.h"
#include "devices/remote/overrideElementControlSystem.h"

namespace Torvane {

Ref<SceneObject> objectToOverrideSystem::getObjectToOverride()
{
    // Defaults to this component's own object and remembers it.
    if (!objectToOverride) objectToOverride = object();
    return objectToOverride;
}

void objectToOverrideSystem::setOverrideControlExternally(bool state)
{
    if (!currentPlayer) return;
    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    const auto control = components ? components->getOverrideElementControlSystem() : nullptr;
    if (!control) return;

    if (state && !control->usingOverride) {
        const bool rideableSearch = control->isCheckForExternalObjectsToDriveOrRideEnabled();
        // Switched off just while the override starts; the earlier setting is put back afterwards,
        // so a search that was off stays off.
        control->setCheckForExternalObjectsToDriveOrRideEnabledState(false);
        control->overrideElementControl(getObjectToOverride());
        control->setCheckForExternalObjectsToDriveOrRideEnabledState(rideableSearch);
        control->setInputStopOverrideControlPausedState(state);
    } else if (!state && control->usingOverride) {
        control->stopCurrentOverrideControl();
        control->setInputStopOverrideControlPausedState(state);
    }
}

}
