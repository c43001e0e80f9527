/*
 * Tracks the objects inside an area and applies an effect, stat changes and remote events to them.
 * Trigger entries, overlap sweeps and manual checks meet in checkTriggerInfo, which filters
 * through accepts and hands on to admit. With useEffectRate, admitted objects stay on
 * detectedObjectList and onUpdate serves them at intervals; without it, admit applies the effect
 * at once and forgets them. playerStatsSystemList and objectsInside are updated along with that
 * list.
 */
#include "damage/sources/applyEffectOnArea.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void applyEffectOnArea::onStart()
{
    if (activateAreaEffectAtStart && areaEffectDuration > 0)
        setEffectActiveStateWithDuration();
    else if (activateAreaEffectAtStart)
        setEffectActiveState(true);
}

void applyEffectOnArea::onUpdate()
{
    if (!effectActive) return;

    // With a rate of 0.5 and a last pass at 10, the next comes on the first update after 10.5. The
    // sweep below runs later, so what it finds waits for a following update at the earliest.
    if (objectsInside && useEffectRate && Time::now() > lastTime + effectRate) {
        lastTime = Time::now();
        checkEffectToDetectedObjects();
        applyEffectOnStats();
    }
    if (useOverlapOnUpdate) checkObjectsWithOverlap();
}

void applyEffectOnArea::onTriggerEnter(Ref<Collider> other)
{
    if (useColliderTriggerForDetection) checkTriggerInfo(other, true);
}

void applyEffectOnArea::onTriggerExit(Ref<Collider> other)
{
    if (useColliderTriggerForDetection) checkTriggerInfo(other, false);
}

void applyEffectOnArea::setEffectActiveState(bool state)
{
    if (!effectEnabled) return;

    effectActive = state;
    if (mainCollider && (state || disableEffectAreaTriggerOnDisableArea)) {
        mainCollider->setEnabled(state);
        if (showDebugPrint) Log::info("Setting main collider on area effect as {}", toText(state));
    }

    // Emptied before the sweep below, which fills the lists anew. The zeroed lastTime lets the
    // first pass come without waiting out the rate, once the clock itself has passed effectRate.
    detectedObjectList.clear();
    playerStatsSystemList.clear();
    objectsInside = false;
    lastTime = 0;

    (state ? eventOnEffectActive : eventOnEffectDeactivate)();
    if (state && !useOverlapOnUpdate) checkObjectsWithOverlap();
}

Routine applyEffectOnArea::stayOnForDuration()
{
    setEffectActiveState(true);
    co_await Wait::seconds(areaEffectDuration);
    setEffectActiveState(false);
}

void applyEffectOnArea::checkObjectsWithOverlap()
{
    if (!useOverlapSphereForDetection) return;

    const Vec3 center = (overlapCenterPosition ? overlapCenterPosition : transform())->position();
    Physics::overlapSphere(center, overlapSphereRadius, overlapping, layerToAffect, Triggers::ignore);
    for (const Ref<Collider> collider : overlapping)
        if (collider) checkTriggerInfo(collider, true);
}

void applyEffectOnArea::setObjectToCheckManually(Ref<SceneObject> objectToCheck)
{
    // Going through onTriggerEnter keeps this subject to useColliderTriggerForDetection.
    if (const auto collider = objectToCheck->getComponent<Collider>()) onTriggerEnter(collider);
}

void applyEffectOnArea::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    const Ref<SceneObject> candidate = col->object();
    if (isEnter && accepts(candidate)) {
        admit(candidate);
    } else if (!isEnter && detectedObjectList.contains(candidate)) {
        // The exit effect reaches only objects still listed, so not those that admit or
        // applyEffect has already let go.
        checkApplyEffectOnExit(candidate);
        removeDetectedObject(candidate);
    }
}

bool applyEffectOnArea::accepts(Ref<SceneObject> candidate) const
{
    if (useObjectsToIgnoreList && objectsToIgnoreList.contains(candidate)) return false;
    return layerToAffect.contains(candidate->layer()) ||
           tagToAffectList.any([&](const Tag& tag) { return candidate->hasTag(tag); });
}

void applyEffectOnArea::admit(Ref<SceneObject> candidate)
{
    // Colliders that resolve to the same owner count once, because addOnce refuses the second.
    // Only objects without an owner must pass the Rigidbody test.
    const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(candidate);
    if (!owner && checkIfObjectHasRigidbody && !candidate->getComponent<Rigidbody>()) return;

    const Ref<SceneObject> detected = owner ? owner : candidate;
    if (!detectedObjectList.addOnce(detected)) return;
    if (owner && showDebugPrint) Log::info("Object detected {}", owner->name());

    const auto registry = owner ? owner->getComponent<playerComponentsManager>() : nullptr;
    if (registry && registry->mainPlayerStatsSystem) playerStatsSystemList.add(registry->mainPlayerStatsSystem);
    objectsInside = true;

    if (useRemoteEventOnObjectsFound) {
        auto remoteEvents = detected->getComponent<remoteEventSystem>();
        if (!remoteEvents && registry) remoteEvents = registry->mainRemoteEventSystem;
        if (remoteEvents) remoteEvents->callRemoteEvents(removeEventNameList);
    }

    // With a rate, the first application is left to onUpdate. Otherwise forgetting the object lets
    // its next detection apply again, on each update if useOverlapOnUpdate is on.
    if (useEffectRate) return;
    checkEffectToDetectedObjects();
    applyEffectOnStats();
    removeDetectedObject(detected);
}

void applyEffectOnArea::removeDetectedObject(Ref<SceneObject> objectToRemove)
{
    // An object may already have been dropped by applyEffect when admit removes it, so a second
    // removal does nothing.
    if (!detectedObjectList.remove(objectToRemove)) return;

    const auto registry = objectToRemove ? objectToRemove->getComponent<playerComponentsManager>() : nullptr;
    if (registry) playerStatsSystemList.remove(registry->mainPlayerStatsSystem);
    objectsInside = !detectedObjectList.empty();
}

void applyEffectOnArea::checkEffectToDetectedObjects()
{
    for (const Ref<SceneObject> detected : detectedObjectList) {
        // Set again for each object, because an override may replace it with an amount taken from
        // one target.
        valueToAdd = effectAmount;
        currentObject = detected;
        if (detected) applyEffect(detected);
    }
}

// Runs after the effects, so a character dropped by applyEffect misses the stat changes of that
// pass.
void applyEffectOnArea::applyEffectOnStats()
{
    for (const Ref<playerStatsSystem> stats : playerStatsSystemList)
        for (const auto& change : statInfoList)
            if (stats) stats->addOrRemovePlayerStatAmount(change->Name, change->amountToAdd);
}

void applyEffectOnArea::applyEffect(Ref<SceneObject> objectToAffect)
{
    if (sendObjectsDetectedOnEvent) eventToSendObjectsDetected(objectToAffect);
}

}
