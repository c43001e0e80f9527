/*
 * Turns the hit triggers' reports into what a melee blow causes: remote events, cutting, pushing,
 * healing, surface effects and a weapon durability check. The trigger methods note whether the
 * second weapon struck, then run checkSurfaceFoundOnAttack. That takes the struck object from the
 * hit combat, locates the blow, cuts, pushes and heals, then picks surface name and durability
 * values from a marker on the object or its owner. Cutting mode instead works through the slice
 * system's list. The dual wield flags and currentLayerMaskToCheck carry state between methods, so
 * they must be set before the call that reads them.
 */
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/healthManagement.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/dualWieldMeleeWeaponObjectSystem.h"
#include "melee/hits/hitCombat.h"
#include "melee/slicing/sliceSystem.h"
#include "melee/surfaces/internal/surfaceEffects.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"

namespace Torvane {

namespace {

// How far past the struck collider's bounds the rays that confirm the struck surface reach.
constexpr float surfaceRayMargin = 0.5f;

// How far past an object cut in cutting mode the ray that finds its surface reaches.
constexpr float cuttingRayMargin = 1;

// Does nothing for a null target or one without a remoteEventSystem, so callers may pass an object
// that takes no remote events. The names are called in list order.
void sendRemoteEvents(Ref<SceneObject> target, const List<std::string>& eventNames)
{
    if (!target) return;
    if (const auto events = target->getComponent<remoteEventSystem>())
        for (const auto& eventName : eventNames) events->callRemoteEvent(eventName);
}

}

// ---- Reports from the hit triggers ----

void grabbedObjectMeleeAttackSystem::setDamageDetectedOnTriggerById(int attackID)
{
    // Without a carried object the report ends here, before any event or surface check.
    if (!carryingObject) return;

    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventsOnDamageDetected) {
        const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
        // The first entry whose ID matches is the one used: the break below ends the search, so a
        // later entry with the same ID has no effect.
        for (const auto& info : type.eventOnDamageInfoList) {
            if (info->damageInfoID != attackID) continue;
            info->eventOnDamageDetected();
            // The struck object has to be read here, before checkSurfaceFoundOnAttack below,
            // because that call clears the hit combat's last detected surface.
            const Ref<hitCombat> reporter =
                checkingDamageDetectionOnDualWieldTriggerActive ? dualWieldHitCombat : currentHitCombat;
            const Ref<SceneObject> struck = reporter ? reporter->getLastSurfaceDetected() : Ref<SceneObject>{};
            // The local event above has already run whatever was struck. The remote events need a
            // struck object, and its layer counts only when the weapon asks for the layer check.
            if (info->useRemoteEvent && struck &&
                (!type.checkObjectsToUseRemoteEventsOnDamage ||
                 type.layerToUseRemoteEventsOnDamage.contains(struck->layer()))) {
                if (showDebugPrint) Log::info("object detected to set remote event {}", struck->name());
                sendRemoteEvents(struck, info->remoteEventNameList);
            }
            break;
        }
    }

    checkSurfaceFoundOnAttack(true);
    checkingDamageDetectionOnDualWieldTriggerActive = false;
}

// A hit without damage still counts as a located surface, hence true. The object is taken from the
// hit combat inside the check, not from objectDetected.
void grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected)
{
    checkSurfaceFoundOnAttack(true);
}

void grabbedObjectMeleeAttackSystem::setDamageDetectedOnDualWieldTriggerById(int attackID)
{
    // Two flags are needed because two methods read them: this one picks the hit combat for the
    // damage events, the next picks it for the surface check. Both must be set before the shared
    // handler runs.
    checkingDamageDetectionOnDualWieldTriggerActive = true;
    checkingNoDamageDetectionOnDualWieldTriggerActive = true;
    setDamageDetectedOnTriggerById(attackID);
    checkingDamageDetectionOnDualWieldTriggerActive = false;
}

void grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnDualWieldTriggerById(Ref<SceneObject> objectDetected)
{
    // The damage flag stays untouched, since this path runs no damage events and only the surface
    // check has to know that the second weapon struck.
    checkingNoDamageDetectionOnDualWieldTriggerActive = true;
    setNoDamageDetectedOnTriggerById(objectDetected);
}

// ---- The surface check ----

void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttack(bool surfaceLocated)
{
    if (!checkSurfaceInfoEnabled || objectThrown) return;

    // The defaults describe a swing that met nothing: the air surface name, no position, and
    // durability ignored. The branches below overwrite only what they find out, so whatever they
    // leave alone keeps these values.
    std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vec3 attackPosition;
    Vec3 attackNormal;
    bool ignoreDurability = true;
    float durabilityMultiplier = 0;

    // The second weapon's hit combat is used only if the flag is set and that hit combat exists;
    // otherwise the main one reports. The flag is then cleared so that it serves a single check
    // and the next one starts from the main weapon.
    const bool usingMainHitCombat = !(checkingNoDamageDetectionOnDualWieldTriggerActive && dualWieldHitCombat);
    checkingNoDamageDetectionOnDualWieldTriggerActive = false;
    const Ref<hitCombat> reporter = usingMainHitCombat ? currentHitCombat : dualWieldHitCombat;
    if (showDebugPrint) Log::info("Surface located {} using main hit combat {}", surfaceLocated, usingMainHitCombat);

    if (surfaceLocated) {
        Ref<SceneObject> struck;
        if (reporter) {
            struck = reporter->getLastSurfaceDetected();
            // Taking the object also clears it, so a later check cannot handle the same blow again
            // unless the hit combat has detected a surface anew.
            reporter->setLastSurfaceDetected({});
            // findBlowPoint casts its rays with this mask, so it must be set before that call.
            currentLayerMaskToCheck = reporter->layerMask;
        }

        if (struck) {
            // The rays from the weapon find where on the object the blow landed.
            const dualWieldMeleeWeaponObjectSystem* second = usingMainHitCombat || !mainDualWieldMeleeWeaponObjectSystem
                                                                 ? nullptr
                                                                 : &*mainDualWieldMeleeWeaponObjectSystem;
            RaycastHit confirmedHit;
            // The return value tells whether confirmedHit is filled. When it is false,
            // attackPosition and attackNormal may already hold the fallback point, which is why
            // they are overwritten below only on a confirmed hit.
            const bool confirmed = findBlowPoint(struck, second, confirmedHit, attackPosition, attackNormal);

            cutStruckObject(second);

            pushStruckObject(struck);
            healFromHit();

            if (confirmed) {
                if (showDebugPrint) Log::info("SURFACE FOUND {}", confirmedHit.collider->object()->name());
                attackPosition = confirmedHit.point;
                attackNormal = confirmedHit.normal;
            } else if (showDebugPrint) {
                Log::info("SURFACE NOT FOUND BY RAYCAST!!!!!!!!!!");
            }

            if (showDebugPrint) Log::info("lastSurfaceDetected {}", struck->name());
            if (const auto marker = struck->getComponent<meleeAttackSurfaceInfo>()) {
                // A disabled marker turns the blow into a swing on air: the air name stays and
                // surfaceLocated becomes false, yet the effects and the durability check at the
                // end still run.
                if (marker->isSurfaceEnabled()) {
                    surfaceName = marker->surfaceName;
                    // The marker on the struck object can fire events on the weapon that hit it,
                    // without the weapon opting in.
                    if (marker->useRemoteEventOnWeapon && currentMeleeWeapon) {
                        if (showDebugPrint) Log::info("remote event on weapon detected");
                        sendRemoteEvents(currentMeleeWeapon->object(), marker->remoteEventOnWeaponNameList);
                    }
                    // Events on the struck object need consent from both sides: the weapon and the
                    // marker must each enable them, and each name must also be accepted by the
                    // weapon.
                    if (currentMeleeWeapon && currentMeleeWeapon->useRemoteEventOnSurfacesDetected &&
                        marker->useRemoteEvent) {
                        if (showDebugPrint) Log::info("remote event on object detected");
                        if (const auto events = struck->getComponent<remoteEventSystem>())
                            for (const auto& eventName : marker->remoteEventNameList)
                                if (currentMeleeWeapon->isRemoteEventIncluded(eventName))
                                    events->callRemoteEvent(eventName);
                    }
                    marker->checkEventOnSurfaceDetected();
                } else {
                    surfaceLocated = false;
                }
                // This sits outside the enabled test, so a disabled marker still decides whether
                // the blow affects durability and by what multiplier.
                if (checkDurabilityOnAttackEnabled && !marker->ignoreDurability) {
                    ignoreDurability = false;
                    durabilityMultiplier = marker->extraDurabilityMultiplier;
                }
            } else {
                // With no marker of its own, the struck object is judged by the character or
                // vehicle it belongs to. If it belongs to none, the check ends with no surface
                // effects and no durability call, though cut, push and heal have already happened.
                const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(struck);
                if (!owner) return;
                if (const auto ownerMarker = owner->getComponent<meleeAttackSurfaceInfo>()) {
                    if (ownerMarker->isSurfaceEnabled()) {
                        surfaceName = ownerMarker->surfaceName;
                        ownerMarker->checkEventOnSurfaceDetected();
                    } else {
                        surfaceLocated = false;
                    }
                    if (checkDurabilityOnAttackEnabled && !ownerMarker->ignoreDurability) {
                        ignoreDurability = false;
                        durabilityMultiplier = ownerMarker->extraDurabilityMultiplier;
                    }
                } else if (!surfaceInfoOnMeleeAttackNameForNotFound.empty()) {
                    // An owner without a marker gets the general fallback name, and the blow
                    // counts for durability at multiplier 1. If that name is empty, the air name
                    // and the ignored durability stay.
                    surfaceName = surfaceInfoOnMeleeAttackNameForNotFound;
                    ignoreDurability = false;
                    durabilityMultiplier = 1;
                }
                // Unlike a disabled marker on the struck object itself, a disabled one on the
                // owner stops here, so neither effects nor durability follow.
                if (!surfaceLocated) return;
            }
        } else if (showDebugPrint) {
            Log::info("SURFACE NOT FOUND BY TRIGGER!!!!!!!!!!");
        }
    }

    // Sound is dropped only when the attack began in the air and its own settings ask for that;
    // without a current attack it is kept.
    const bool ignoreSound = attackActivatedOnAir && currentAttackInfo && currentAttackInfo->pauseSoundIfAttackOnAir;
    checkSurfaceFoundOnAttackToProcess(surfaceName, surfaceLocated, attackPosition, attackNormal,
                                       !currentAttackCanBeBlocked, ignoreSound);
    // Swings on air reach this call too, with ignoreDurability true and multiplier 0.
    checkDurabilityOnAttackOnCurrentWeapon(ignoreDurability, durabilityMultiplier);
}

/// Where on the struck object the blow landed: the first ray from the weapon's ray origins toward the point of the
/// object nearest the damage point that meets something other than the wielder; without one, that point itself.
bool grabbedObjectMeleeAttackSystem::findBlowPoint(Ref<SceneObject> struck,
                                                   const dualWieldMeleeWeaponObjectSystem* second,
                                                   RaycastHit& confirmedHit, Vec3& attackPosition, Vec3& attackNormal)
{
    // The second weapon takes precedence when given. With neither weapon the damage point and the
    // ray origins are null, and the method returns false without touching its outputs.
    const Ref<Transform> damagePoint = second               ? second->mainDamagePositionTransform
                                       : currentMeleeWeapon ? currentMeleeWeapon->mainDamagePositionTransform
                                                            : Ref<Transform>{};
    const List<Ref<Transform>>* rayOrigins = second               ? &second->raycastCheckTransfromList
                                             : currentMeleeWeapon ? &currentMeleeWeapon->raycastCheckTransfromList
                                                                  : nullptr;

    bool confirmed = false;
    const Ref<Collider> struckCollider = struck->getComponent<Collider>();
    if (struckCollider && damagePoint) {
        const Vec3 closest = struckCollider->closestPointOnBounds(damagePoint->position());
        if (rayOrigins) {
            for (const auto& origin : *rayOrigins) {
                if (!origin) continue;
                const Vec3 start = origin->position();
                RaycastHit hit;
                // The ray is aimed at the nearest point on the bounds and runs a little past it,
                // because the real surface can lie inside the bounds: at a distance of 2 it is 2.5
                // long. The hit is not compared with the struck object, so another collider on the
                // mask can confirm the blow. A ray that meets the wielder first is dropped and the
                // next origin is tried.
                if (Physics::raycast(start, closest - start, hit, Vec3::distance(start, closest) + surfaceRayMargin,
                                     currentLayerMaskToCheck) &&
                    hit.collider && hit.collider->object() != playerControllerGameObject) {
                    confirmed = true;
                    confirmedHit = hit;
                    if (showDebugPrint)
                        Log::info("detected {} and raycast {}", struck->name(), hit.collider->object()->name());
                    break;
                }
            }
        }
        if (!confirmed) {
            if (showDebugPrint) Log::info("detected {} no raycast found", struck->name());
            // A point equal to the default vector is treated as no point, leaving the caller's
            // position and normal as they were.
            if (closest != Vec3{}) {
                attackPosition = closest;
                attackNormal = (struckCollider->transform()->position() - closest).normalized();
            }
        }
    }
    return confirmed;
}

/// An attack in cut mode slices the struck object along the weapon's cutting plane, or the second weapon's.
void grabbedObjectMeleeAttackSystem::cutStruckObject(const dualWieldMeleeWeaponObjectSystem* second)
{
    // The main weapon is required even when the second one cuts, because the size of the cutting
    // box is always taken from it.
    if (!ignoreCutModeOnMeleeWeaponAttack && currentAttackInfo && currentAttackInfo->useCutModeOnAttack &&
        mainSliceSystem && currentMeleeWeapon) {
        const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
        if (second)
            mainSliceSystem->setCustomCutTransformValues(weapon.cutOverlapBoxSize, second->cutPositionTransform,
                                                         second->cutDirectionTransform, second->planeDefiner1,
                                                         second->planeDefiner2, second->planeDefiner3);
        else
            mainSliceSystem->setCustomCutTransformValues(weapon.cutOverlapBoxSize, weapon.cutPositionTransform,
                                                         weapon.cutDirectionTransform, weapon.planeDefiner1,
                                                         weapon.planeDefiner2, weapon.planeDefiner3);
        // The cut runs on the transforms handed over just above, so those must be set first.
        mainSliceSystem->activateCutExternally();
    }
}

void grabbedObjectMeleeAttackSystem::pushStruckObject(Ref<SceneObject> struckObject)
{
    if (!currentAttackInfo || !struckObject) return;
    const attackInfo& attack = *currentAttackInfo;
    // The push is delivered by calling a method by name on the struck object, so an empty name
    // leaves nothing to call.
    if (!attack.pushCharactersOnDamage || attack.messageNameToSend.empty()) return;

    if (attack.useProbabilityToPushCharacters) {
        const int draw = Random::range(1, 100);
        // The probability is a fraction from 0 to 1. With 0.3, a draw of 20 gives 0.20 and pushes,
        // while a draw of 45 gives 0.45 and returns. The lowest draw is 0.01, so a probability of
        // 0 never pushes.
        if (attack.probability < draw / 100.0f) return;
    }
    if (attack.useIgnoreTagsToPush && attack.tagsToIgnorePush.contains(struckObject->tag())) return;

    const Ref<Transform> character = transform();
    const Ref<Transform> damagePoint =
        currentMeleeWeapon ? currentMeleeWeapon->mainDamagePositionTransform : Ref<Transform>{};
    // The push follows the weapon's damage point, so its direction varies with the swing, unless
    // the attack ignores it or there is no such point; then the character's facing is used.
    const Vec3 forward =
        attack.ignoreMeleeWeaponAttackDirection || !damagePoint ? character->forward() : damagePoint->forward();
    Vec3 push = forward * attack.pushForceAmount;
    // The extra direction is given in the character's own axes, and extraPushForce scales the
    // whole sum, not just the addition. With pushForceAmount 10, an extra direction of (0, 1, 0)
    // and a force of 2, the result is 20 forward and 2 up.
    if (attack.useExtraPushDirection)
        push = (push + character->right() * attack.extraPushDirection.x +
                character->up() * attack.extraPushDirection.y + character->forward() * attack.extraPushDirection.z) *
               attack.extraPushForce;
    struckObject->callByName(attack.messageNameToSend, push);
}

void grabbedObjectMeleeAttackSystem::healFromHit()
{
    if (!mainHealth || !currentHitCombat) return;
    const float damage = currentHitCombat->getLastDamageApplied();
    // The attack and the weapon can each heal from the same blow, and the amounts add up: damage
    // 20 with multipliers 0.5 and 0.25 heals 10, then 5. Maximum health is tested before each, so
    // the second is skipped if the first filled it.
    const auto heal = [&](float multiplier) {
        const float amount = damage * multiplier;
        if (amount > 0 && !mainHealth->checkIfMaxHealthWithHealthManagement())
            mainHealth->setHealWithHealthManagement(amount);
    };
    if (!ignoreGetHealthFromDamagingObjectsOnWeaponInfo && currentAttackInfo &&
        currentAttackInfo->getHealthFromDamagingObjects)
        heal(currentAttackInfo->healthFromDamagingObjectsMultiplier);
    if (!ignoreGetHealthFromDamagingObjects && currentGrabbedWeaponInfo &&
        currentGrabbedWeaponInfo->getHealthFromDamagingObjects)
        heal(currentGrabbedWeaponInfo->healthFromDamagingObjectsMultiplier);
}

// ---- The surface's effects ----

void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName,
                                                                        bool surfaceLocated, Vec3 attackPosition,
                                                                        Vec3 attackNormal, bool ignoreBounceEvent,
                                                                        bool ignoreSoundOnSurface)
{
    // Swings and cutting mode both end here, so they share the last surface index and last audio
    // time passed on below.
    if (showDebugPrint) Log::info("surface name {}", surfaceName);
    meleeSurfaces::playSurfaceEffects(surfaceInfoOnMeleeAttackList,
                                      {.surfaceName = surfaceName,
                                       .surfaceLocated = surfaceLocated,
                                       .attackPosition = attackPosition,
                                       .attackNormal = attackNormal,
                                       .ignoreBounceEvent = ignoreBounceEvent,
                                       .ignoreSoundOnSurface = ignoreSoundOnSurface,
                                       .soundsMuted = meleeAttackSoundPaused,
                                       .owner = object()},
                                      {lastSurfaceDetecetedIndex, lastTimeSurfaceAudioPlayed});
}

// ---- Cutting mode ----

void grabbedObjectMeleeAttackSystem::checkObjectsDetectedOnCuttingMode()
{
    if (!cuttingModeActive || !mainSliceSystem) return;
    const List<Ref<SceneObject>>& cut = mainSliceSystem->getLastCollidersListDetected();
    if (cut.empty()) {
        // Having cut nothing counts as a swing on air, so the normal check runs with no surface
        // located.
        checkSurfaceFoundOnAttack(false);
        return;
    }

    const Ref<Transform> character = transform();
    // Without a hit combat to supply a mask, the ray tests all layers.
    const LayerMask layers = currentHitCombat ? currentHitCombat->layerMask : LayerMask::all();
    for (const auto& cutObject : cut) {
        if (!cutObject) continue;
        bool ignoreDurability = true;
        float durabilityMultiplier = 0;

        // The ray starts one unit above the character's position instead of at its origin. It
        // supplies only a position and normal for the effects; whether it hits does not decide if
        // the object counts as cut.
        const Vec3 start = character->position() + character->up();
        const Vec3 target = cutObject->transform()->position();
        RaycastHit hit;
        const bool rayHit =
            Physics::raycast(start, target - start, hit, Vec3::distance(start, target) + cuttingRayMargin, layers);

        if (const auto marker = cutObject->getComponent<meleeAttackSurfaceInfo>()) {
            if (marker->isSurfaceEnabled()) {
                marker->checkEventOnSurfaceDetected();
                // When the ray misses, the effects still play, but with default position and
                // normal. Bounce events and sound are never suppressed in this mode.
                checkSurfaceFoundOnAttackToProcess(marker->surfaceName, true, rayHit ? hit.point : Vec3{},
                                                   rayHit ? hit.normal : Vec3{}, false, false);
            }
            if (checkDurabilityOnAttackEnabled && !marker->ignoreDurability) {
                ignoreDurability = false;
                durabilityMultiplier = marker->extraDurabilityMultiplier;
            }
        }
        // Runs once per cut object, so cutting three marked objects makes three durability checks.
        // An object without a marker passes ignoreDurability true and multiplier 0.
        checkDurabilityOnAttackOnCurrentWeapon(ignoreDurability, durabilityMultiplier);
    }
}

}
