/*
 * Turns what the limb triggers of an unarmed attack report into attack events, healing and surface
 * effects. A hit comes in by trigger id, and the combo and attack indices stored on that trigger
 * select the attack whose events run. Control then passes to the surface check, which picks a
 * surface name and a contact point and hands them to the shared melee surface code. A limb that
 * has just been switched on enters at the surface check as a swing on air. The shared flag
 * currentAttackCanBeBlocked must already be set for the attack, since it decides whether a bounce
 * is ignored.
 */
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/healthManagement.h"
#include "melee/hits/hitCombat.h"
#include "melee/surfaces/internal/surfaceEffects.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"
#include "melee/unarmed/closeCombatSystem.h"

namespace Torvane {

namespace {

// How far past the struck collider's bounds the ray that finds the struck point may reach.
constexpr float surfaceRayMargin = 0.5f;

}

// The id is an index into combatLimbList, handed out by udpateHitCombatInfo. If the list is
// reordered or rebuilt without running that method again, a hit is credited to the wrong limb or
// dropped here with a warning.
void closeCombatSystem::setDamageDetectedOnTriggerById(int triggerId)
{
    if (!combatLimbList.hasIndex(triggerId) || !combatLimbList[triggerId]->hitCombatManager) {
        Log::warning("WARNING: {} got a hit from trigger {}, which is not in its limb list.", path(), triggerId);
        return;
    }
    // The indices come from the trigger, where changeCollidersState stored them when it armed the
    // limb, so the hit is matched to the attack that limb was armed for.
    const hitCombat& trigger = *combatLimbList[triggerId]->hitCombatManager;
    checkEventOnDamage(trigger.currentCombatTypeIndex, trigger.currentAttackIndex, trigger.lastSurfaceDetected,
                       triggerId);
}

void closeCombatSystem::setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected)
{
    // With -1 as the limb there is no position to cast a ray from, so the effect is requested with
    // the default position and normal.
    checkSurfaceFoundOnAttack(true, objectDetected, -1);
}

void closeCombatSystem::checkEventOnDamage(int combatTypeIndex, int attackIndex, Ref<SceneObject> objectDetected,
                                           int combatLimbID)
{
    // Either index out of range means no attack is known for the hit, and the events, the surface
    // effect and the healing are then skipped together.
    if (!combatTypeInfoList.hasIndex(combatTypeIndex) ||
        !combatTypeInfoList[combatTypeIndex]->combatAttackInfoList.hasIndex(attackIndex))
        return;
    const combatAttackInfo& attack = *combatTypeInfoList[combatTypeIndex]->combatAttackInfoList[attackIndex];

    // Runs even when no object came with the hit; the remote events, the surface effect and the
    // healing below need one.
    if (attack.useEventOnDamage) attack.eventOnDamage();

    // The layer list counts only when checkObjectsToUseRemoteEventsOnDamage is set; otherwise an
    // object on any layer may receive the events, provided it carries a remoteEventSystem.
    if (attack.useRemoteEvent && objectDetected &&
        (!attack.checkObjectsToUseRemoteEventsOnDamage ||
         attack.layerToUseRemoteEventsOnDamage.contains(objectDetected->layer()))) {
        if (const auto remoteEvents = objectDetected->getComponent<remoteEventSystem>())
            for (const auto& eventName : attack.remoteEventNameList) remoteEvents->callRemoteEvent(eventName);
    }

    if (!objectDetected) return;
    checkSurfaceFoundOnAttack(true, objectDetected, combatLimbID);

    if (ignoreGetHealthFromDamagingObjects || !attack.getHealthFromDamagingObjects || !mainHealth) return;
    if (!combatLimbList.hasIndex(combatLimbID) || !combatLimbList[combatLimbID]->hitCombatManager) return;
    // The attacker heals by a share of the last damage this limb dealt: 20 damage with a
    // multiplier of 0.5 gives back 10. A result of 0 or less heals nothing, and neither does a hit
    // while health is full.
    const float amount = combatLimbList[combatLimbID]->hitCombatManager->getLastDamageApplied() *
                         attack.healthFromDamagingObjectsMultiplier;
    if (amount > 0 && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(amount);
}

void closeCombatSystem::checkSurfaceFoundOnAttack(bool surfaceLocated, Ref<SceneObject> lastSurfaceDetected,
                                                  int combatLimbID)
{
    if (!checkSurfaceInfoEnabled) return;
    // The swing on air name is the starting value and stays in use unless an enabled surface
    // marker replaces it below.
    std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vec3 attackPosition;
    Vec3 attackNormal;

    if (!surfaceLocated) {
        checkSurfaceFoundOnAttackToProcess(surfaceName, false, attackPosition, attackNormal,
                                           !currentAttackCanBeBlocked);
        return;
    }

    // Looks for the exact point struck, by a ray from the limb towards the nearest point of the
    // struck collider's bounds. If that point is 0.2 away, the ray reaches 0.7. When there is no
    // limb, no collider or no hit, position and normal keep their default values.
    if (combatLimbID >= 0 && lastSurfaceDetected && combatLimbList.hasIndex(combatLimbID) &&
        combatLimbList[combatLimbID]->limb) {
        const Vec3 limbPosition = combatLimbList[combatLimbID]->limb->transform()->position();
        if (const auto struck = lastSurfaceDetected->getComponent<Collider>()) {
            const Vec3 closest = struck->closestPointOnBounds(limbPosition);
            RaycastHit hit;
            // A hit on this component's own object is discarded, so the attacker's body does not
            // supply the contact point.
            if (Physics::raycast(limbPosition, closest - limbPosition, hit,
                                 Vec3::distance(closest, limbPosition) + surfaceRayMargin, layerMaskToDamage) &&
                hit.collider && hit.collider->object() != object()) {
                attackPosition = hit.point;
                attackNormal = hit.normal;
            }
        }
    }

    bool located = true;
    if (lastSurfaceDetected) {
        if (const auto marker = lastSurfaceDetected->getComponent<meleeAttackSurfaceInfo>()) {
            // A disabled marker on the struck object itself still leads to the call below, as not
            // located and with the swing name. A disabled marker on the owning character or
            // vehicle ends the method with no effect.
            located = marker->isSurfaceEnabled();
            if (located) surfaceName = marker->surfaceName;
        } else {
            // An unmarked part, such as a body collider, takes its surface from the character or
            // vehicle it belongs to. Scenery with neither a marker nor an owner gives no effect.
            const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(lastSurfaceDetected);
            if (!owner) return;
            if (const auto ownerMarker = owner->getComponent<meleeAttackSurfaceInfo>()) {
                if (!ownerMarker->isSurfaceEnabled()) return;
                surfaceName = ownerMarker->surfaceName;
            }
        }
    }

    checkSurfaceFoundOnAttackToProcess(surfaceName, located, attackPosition, attackNormal, !currentAttackCanBeBlocked);
}

void closeCombatSystem::checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated,
                                                           Vec3 attackPosition, Vec3 attackNormal,
                                                           bool ignoreBounceEvent)
{
    meleeSurfaces::playSurfaceEffects(surfaceInfoOnMeleeAttackList,
                                      {.surfaceName = surfaceName,
                                       .surfaceLocated = surfaceLocated,
                                       .attackPosition = attackPosition,
                                       .attackNormal = attackNormal,
                                       .ignoreBounceEvent = ignoreBounceEvent,
                                       .owner = object()},
                                      {lastSurfaceDetecetedIndex, lastTimeSurfaceAudioPlayed},
                                      [this](const meleeSurfaces::surfaceRecord& surface) {
                                          // The surface record decides whether a bounce ends the
                                          // attack; other surfaces leave it running.
                                          if (surface.stopAttackOnBounce) stopAllAttacks();
                                      });
}

}
