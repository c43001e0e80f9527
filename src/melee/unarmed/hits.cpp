#include "core/audio/AudioPlayer.h"
#include "core/events/remoteEventSystem.h"
#include "damage/health/healthManagement.h"
#include "damage/hub/applyDamage.h"
#include "melee/hits/hitCombat.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"
#include "melee/unarmed/closeCombatSystem.h"

namespace Torvane {

namespace {

// The same surface struck again within this many seconds makes no new sound.
constexpr float surfaceSoundInterval = 0.5f;

// How far past the struck collider's bounds the ray that finds the struck point may reach.
constexpr float surfaceRayMargin = 0.5f;

// Particles on a surface look this far out along its normal.
constexpr float particleLookDistance = 3;

}

void closeCombatSystem::setDamageDetectedOnTriggerById(int triggerId)
{
    if (!combatLimbList.hasIndex(triggerId) || !combatLimbList[triggerId]->hitCombatManager) {
        Log::warning("WARNING: {} got a hit from trigger {}, which is not in its limb list.", path(), triggerId);
        return;
    }
    const hitCombat& trigger = *combatLimbList[triggerId]->hitCombatManager;
    checkEventOnDamage(trigger.currentCombatTypeIndex, trigger.currentAttackIndex, trigger.lastSurfaceDetected,
                       triggerId);
}

void closeCombatSystem::setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected)
{
    checkSurfaceFoundOnAttack(true, objectDetected, -1);
}

void closeCombatSystem::checkEventOnDamage(int combatTypeIndex, int attackIndex, Ref<SceneObject> objectDetected,
                                           int combatLimbID)
{
    if (!combatTypeInfoList.hasIndex(combatTypeIndex) ||
        !combatTypeInfoList[combatTypeIndex]->combatAttackInfoList.hasIndex(attackIndex))
        return;
    const combatAttackInfo& attack = *combatTypeInfoList[combatTypeIndex]->combatAttackInfoList[attackIndex];

    if (attack.useEventOnDamage) attack.eventOnDamage();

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
    const float amount = combatLimbList[combatLimbID]->hitCombatManager->getLastDamageApplied() *
                         attack.healthFromDamagingObjectsMultiplier;
    if (amount > 0 && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(amount);
}

void closeCombatSystem::checkSurfaceFoundOnAttack(bool surfaceLocated, Ref<SceneObject> lastSurfaceDetected,
                                                  int combatLimbID)
{
    if (!checkSurfaceInfoEnabled) return;
    std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vec3 attackPosition;
    Vec3 attackNormal;

    if (!surfaceLocated) {
        checkSurfaceFoundOnAttackToProcess(surfaceName, false, attackPosition, attackNormal,
                                           !currentAttackCanBeBlocked);
        return;
    }

    if (combatLimbID >= 0 && lastSurfaceDetected && combatLimbList.hasIndex(combatLimbID) &&
        combatLimbList[combatLimbID]->limb) {
        const Vec3 limbPosition = combatLimbList[combatLimbID]->limb->transform()->position();
        if (const auto struck = lastSurfaceDetected->getComponent<Collider>()) {
            const Vec3 closest = struck->closestPointOnBounds(limbPosition);
            RaycastHit hit;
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
            located = marker->isSurfaceEnabled();
            if (located) surfaceName = marker->surfaceName;
        } else {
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
    const int surfaceIndex = surfaceInfoOnMeleeAttackList.findIndex(
        [&](const auto& surface) { return surface->surfaceName == surfaceName; });
    if (surfaceIndex < 0) return;
    auto& surface = *surfaceInfoOnMeleeAttackList[surfaceIndex];

    const int soundCount = surface.soundsAudioElements.size();
    if (soundCount > 0) {
        int soundIndex = 0;
        if (surface.useSoundsListOnOrder) {
            surface.currentSoundIndex++;
            if (surface.currentSoundIndex >= soundCount) surface.currentSoundIndex = 0;
            soundIndex = surface.currentSoundIndex;
        } else {
            soundIndex = Random::range(0, soundCount);
        }
        const bool repeated = lastSurfaceDetecetedIndex == surfaceIndex &&
                              Time::now() <= lastTimeSurfaceAudioPlayed + surfaceSoundInterval;
        if (lastSurfaceDetecetedIndex == -1 || !repeated) {
            AudioPlayer::PlayOneShot(surface.soundsAudioElements[soundIndex], object());
            lastTimeSurfaceAudioPlayed = Time::now();
            lastSurfaceDetecetedIndex = surfaceIndex;
        }
    }

    if (!surfaceLocated) return;

    if (!ignoreBounceEvent && surface.surfaceActivatesBounceOnCharacter) {
        surface.eventOnBounceCharacter();
        if (surface.stopAttackOnBounce) stopAllAttacks();
    }

    if (surface.useParticlesOnSurface && surface.particlesOnSurface && attackPosition != Vec3{}) {
        const auto particles = instantiate(surface.particlesOnSurface, attackPosition, Quat{});
        particles->transform()->lookAt(attackPosition + attackNormal * particleLookDistance);
    }
}

}
