/*
 * Starts and ends a character's swim and applies the water's effects to vehicles. Tagged colliders
 * go to checkCharacter, others to checkVehicle if the switch for that direction is on. A flag for
 * entering lets each of the two handle both directions. vehicleDetectedList links a vehicle's
 * entry to its exit, since it may cross the edge as several colliders.
 */
#include "movement/zones/swimTriggerSystem.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "movement/modes/swimSystem.h"

namespace Torvane {

namespace {

// Calls the names in list order; a target without a remoteEventSystem is passed over silently.
void callRemoteEvents(Ref<SceneObject> target, const List<std::string>& names)
{
    const Ref<remoteEventSystem> events = target->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : names) events->callRemoteEvent(name);
}

}

void swimTriggerSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!swimZoneActive || !other) return;
    // The tag decides first: a tagged collider never reaches the vehicle path, even if its layer
    // is in vehicleLayerToCheck.
    if (other->object()->hasTag(tagToCheck))
        checkCharacter(other, true);
    else if (checkVehiclesOnEnteringWater)
        checkVehicle(other, true);
}

void swimTriggerSystem::onTriggerExit(Ref<Collider> other)
{
    if (!swimZoneActive || !other) return;
    if (other->object()->hasTag(tagToCheck))
        checkCharacter(other, false);
    else if (checkVehiclesOnExitingWater)
        checkVehicle(other, false);
}

void swimTriggerSystem::checkCharacter(Ref<Collider> other, bool entering)
{
    currentPlayer = other->object();
    const Ref<playerComponentsManager> components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return;
    const Ref<swimSystem> swim = components->swimExternalControllerBehavior.as<swimSystem>();
    if (!swim) return;

    if (entering) {
        // Zone, trigger and surface are handed over before the mode is switched on, so its start
        // can already use them.
        swim->currentSwimZoneTransform = swimZoneTransform;
        swim->setSwimTrigger(mainTrigger);
        if (updateSurfaceTransformDynamically) swim->setCurrentWaterSurfaceSystem(mainWaterSurfaceSystem);
        swim->setSwimSystemActivestate(true);
    } else {
        // The reverse of entry: the mode is stopped while its references are still set, and only
        // then are they cleared.
        swim->setSwimSystemActivestate(false);
        swim->currentSwimZoneTransform = nullptr;
        swim->setSwimTrigger(nullptr);
        swim->setCurrentWaterSurfaceSystem(nullptr);
    }

    // Reached only when a swim mode was found, so a tagged object without one calls no events.
    if (useRemoteEvents && (entering ? useRemoteEventOnSwimStart : useRemoteEventOnSwimEnd))
        callRemoteEvents(currentPlayer, entering ? remoteEventNameListOnSwimStart : remoteEventNameListOnSwimEnd);
}

void swimTriggerSystem::checkVehicle(Ref<Collider> other, bool entering)
{
    const Ref<SceneObject> part = other->object();
    if (!vehicleLayerToCheck.contains(part->layer())) return;
    const Ref<SceneObject> vehicle = applyDamage::getVehicle(part);

    if (entering) {
        // A vehicle whose parts come in one by one is treated once, until it leaves.
        if (vehicle) {
            // If a car comes in as four colliders, the first one lists it and gets the effects;
            // the other three return here.
            if (vehicleDetectedList.contains(vehicle)) return;
            vehicleDetectedList.add(vehicle);
        }
        // A part for which getVehicle found nothing also gets this far, unlisted, each time it
        // enters.
        if (disableVehiclesInteractionOnEnterWater) applyDamage::setVehicleInteractionTriggerState(part, false);
        if (ejectPassengersOnVehicleOnEnterWater) applyDamage::ejectAllPassengersFromVehicle(part);
        if (explodeVehiclesAfterXTime)
            applyDamage::activateSelfDestructionOnVehicleExternally(part, timeToExplodeVehiclesAfterXTime);
        if (setVehicleGravityForce) applyDamage::setNewVehicleGravityForce(part, newVehicleGravityForce);
        if (reduceVehicleSpeedOnEnterWater) applyDamage::setReducedVehicleSpeed(part, reducedVehicleSpeedMultiplier);
        if (useRemoteEvents && useRemoteEventOnSwimStart) callRemoteEvents(part, remoteEventNameListOnSwimStart);
        return;
    }

    if (vehicle) {
        // The first part out takes the vehicle off the list, and those that follow stop here. A
        // vehicle that was never listed, for instance because the entry check was off, is left
        // alone too.
        if (!vehicleDetectedList.contains(vehicle)) return;
        vehicleDetectedList.remove(vehicle);
    }
    // Of the effects set on entry, gravity is the only one put back here; a self-destruction
    // already started is not called off.
    if (setVehicleGravityForce) applyDamage::setOriginalGravityForce(part);
    if (useRemoteEvents && useRemoteEventOnSwimEnd) callRemoteEvents(part, remoteEventNameListOnSwimEnd);
}

}
