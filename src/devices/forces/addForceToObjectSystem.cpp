/*
 * Keeps one record for each body inside the zone and pushes the recorded bodies every frame.
 * `addNewObject` filters what arrives, resolves a part to its vehicle and looks up the glider and
 * wind state once, so that `onUpdate` only has to choose a force. Leaving goes through `release`,
 * which undoes what the entry told the glider and the wind state. `objectsDetected` mirrors
 * whether the list has entries and lets `onUpdate` stop early, so code that changes the list must
 * refresh it.
 */
#include "devices/forces/addForceToObjectSystem.h"

#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"
#include "devices/forces/windOnObjectState.h"
#include "movement/modes/paragliderSystem.h"

namespace Torvane {

// ---- Entering and leaving ----

bool addForceToObjectSystem::passesLayerAndTag(Ref<SceneObject> candidate) const
{
    // Tests the object that was reported, before it is resolved to a vehicle: the layer of the
    // part counts, not that of the vehicle's root.
    if (useLayerToCheck && !layerToCheck.contains(candidate->layer())) return false;
    return checkPlayerEnabled || !candidate->hasTag(playerTag);
}

// Falls back to the candidate itself when vehicles are off or none is found. `isVehicle` is
// written on every path, so callers need not rely on its earlier value.
Ref<SceneObject> addForceToObjectSystem::vehicleOrSelf(Ref<SceneObject> candidate, bool& isVehicle) const
{
    isVehicle = false;
    if (!checkVehiclesEnabled) return candidate;
    const Ref<SceneObject> vehicle = applyDamage::getVehicle(candidate);
    if (!vehicle) return candidate;
    isVehicle = true;
    return vehicle;
}

void addForceToObjectSystem::addNewObject(Ref<SceneObject> newObject)
{
    if (!newObject || !passesLayerAndTag(newObject)) return;
    bool isVehicle = false;
    const Ref<SceneObject> target = vehicleOrSelf(newObject, isVehicle);

    const Ref<Rigidbody> body = target->getComponent<Rigidbody>();
    if (!body) return;
    // One record per target. If four parts of a vehicle are reported, the first makes the record
    // and the other three stop here; otherwise the vehicle would be pushed four times a frame.
    for (const Shared<rigidbodyInfo>& info : rigidbodyInfoList)
        if (info->mainObject == target) return;

    auto info = makeShared<rigidbodyInfo>();
    info->mainObject = target;
    info->mainRigidbody = body;
    info->isVehicle = isVehicle;
    if (target->hasTag(playerTag)) {
        // Set even when no paraglider is found; such a character can still take the direct push.
        info->isPlayer = true;
        if (const Ref<playerComponentsManager> components = target->getComponent<playerComponentsManager>()) {
            if (const Ref<paragliderSystem> glider = components->getParagliderSystem()) {
                info->mainExternalControllerBehavior = glider;
                glider->setExternalForceActiveState(true);
            }
        }
    }

    if (checkWindObjectStateEnabled) {
        if (const Ref<windOnObjectState> wind = target->getComponent<windOnObjectState>()) {
            info->mainWindOnObjectState = wind;
            wind->setWindDetectedState(true);
            if (windDirectionTransform) wind->setWindDirectionValues(windDirectionTransform->forward());
            wind->setWindForceValue(windForce);
            info->applyWindOnObject = true;
            // Needs a wind state on the vehicle: one without it keeps getting the push, even with
            // the zone's setting on.
            if (isVehicle && ignoreForcesOnVehicleIfWindActive) info->ignoreForcesOnVehicleIfWindActive = true;
        }
    }

    rigidbodyInfoList.add(info);
    objectsDetected = true;
}

void addForceToObjectSystem::removeObject(Ref<SceneObject> objectToRemove)
{
    if (!objectToRemove) return;
    // The player tag is not tested here. An object that the tag kept out has no record, so the
    // search below finds nothing.
    if (useLayerToCheck && !layerToCheck.contains(objectToRemove->layer())) return;
    bool isVehicle = false;
    // Must resolve in the same way as on entry, since records are stored under the vehicle and not
    // under the part.
    const Ref<SceneObject> target = vehicleOrSelf(objectToRemove, isVehicle);

    dropMissingObjects();
    for (int index = 0; index < rigidbodyInfoList.size(); index++) {
        rigidbodyInfo& info = *rigidbodyInfoList[index];
        if (info.mainObject != target) continue;
        release(info);
        rigidbodyInfoList.removeAt(index);
        break;
    }
    objectsDetected = !rigidbodyInfoList.empty();
}

// Every entry told the paraglider that a wind began, so every exit tells it that one ended, whether or not the zone
// hands its push to the glider: the glider counts the zones that it is in.
void addForceToObjectSystem::release(rigidbodyInfo& info)
{
    if (info.isPlayer && info.mainExternalControllerBehavior)
        info.mainExternalControllerBehavior->setExternalForceActiveState(false);
    if (checkWindObjectStateEnabled && info.applyWindOnObject && info.mainWindOnObjectState) {
        windOnObjectState& wind = *info.mainWindOnObjectState;
        wind.setWindDetectedState(false);
        wind.setWindDirectionValues(Vec3());
        wind.setWindForceValue(0);
    }
}

void addForceToObjectSystem::dropMissingObjects()
{
    // Runs backwards because a removal shifts the later entries down. With entry 1 of 0 to 2 gone,
    // going forwards would move entry 2 into place 1 and skip it.
    for (int index = rigidbodyInfoList.size() - 1; index >= 0; index--)
        if (!rigidbodyInfoList[index]->mainObject) rigidbodyInfoList.removeAt(index);
    objectsDetected = !rigidbodyInfoList.empty();
}

void addForceToObjectSystem::removeAllObjects()
{
    dropMissingObjects();
    for (const Shared<rigidbodyInfo>& info : rigidbodyInfoList) release(*info);
    rigidbodyInfoList.clear();
    objectsDetected = false;
}

void addForceToObjectSystem::setWindDetectedStateOnAllObjects(bool state)
{
    // Does nothing in a zone whose updates are off. Direction and force stay as they are; only the
    // detected flag changes.
    if (!updateWindDirectionOnUpdate) return;
    for (const Shared<rigidbodyInfo>& info : rigidbodyInfoList)
        if (info->applyWindOnObject && info->mainWindOnObjectState)
            info->mainWindOnObjectState->setWindDetectedState(state);
}

// ---- Each frame ----

void addForceToObjectSystem::onUpdate()
{
    // A pause stops the wind refresh as well as the push. The wind states inside keep their last
    // values, as nothing is released here.
    if (pauseUpdateForces || !updateWindDirectionOnUpdate || !objectsDetected || !forceDirection) return;
    forceDirectionForward = forceDirection->forward();
    const Vec3 direction = forceDirectionForward;

    for (const Shared<rigidbodyInfo>& record : rigidbodyInfoList) {
        currentRigidbodyInfo = record;
        rigidbodyInfo& info = *record;
        if (!info.mainRigidbody) continue;
        Rigidbody& body = *info.mainRigidbody;

        if (info.isPlayer) {
            // With `affectToPlayerOnlyOnAIr` on, the glider answers whether the character is on
            // the ground, so one without a glider gets no push in that mode.
            if (!affectToPlayerOnlyOnAIr) {
                body.addForce(direction * forceAmountCharacters, forceModeCharacters);
            } else if (info.mainExternalControllerBehavior &&
                       !info.mainExternalControllerBehavior->isCharacterOnGround()) {
                if (affectOnlyOnParagliderActive)
                    info.mainExternalControllerBehavior->updateExternalForceActiveState(direction,
                                                                                        forceAmountOnParaglider);
                else
                    body.addForce(direction * forceAmountCharacters, forceModeCharacters);
            }
        } else if (!info.isVehicle) {
            // The force is the unit direction times the amount: a forward of (0, 0, 1) and an
            // amount of 20 give (0, 0, 20).
            body.addForce(direction * forceAmountRegularObjects, forceModeRegularObjects);
        } else if (!info.ignoreForcesOnVehicleIfWindActive) {
            body.addForce(direction * forceAmountVehicles, forceModeVehicles);
        }

        // Separate from the choice above, so a vehicle that is spared the push still gets fresh
        // wind. Without a direction transform, the wind state keeps its earlier direction.
        if (info.applyWindOnObject && info.mainWindOnObjectState) {
            windOnObjectState& wind = *info.mainWindOnObjectState;
            if (windDirectionTransform) wind.setWindDirectionValues(windDirectionTransform->forward());
            wind.setWindForceValue(windForce);
        }
    }
}

}
