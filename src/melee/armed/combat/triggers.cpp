/*
 * Times the damage windows of a melee attack, for the held weapon and for a second one when dual
 * wielding. Each activation starts a coroutine that switches its trigger off, then follows either
 * one on/off slash or a list of timed entries, checking once per frame. Firing an entry can switch
 * the trigger and armor state, reshape or reparent the trigger and raise events. Both routines
 * share damageTriggerInProcess, the start time and detectedObjectsOnReturn, but keep separate
 * fired marks and delays. The current attack and weapon must be set beforehand, or the routine
 * ends right after switching off.
 */
#include "character/controller/playerController.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/dualWieldMeleeWeaponObjectSystem.h"
#include "melee/hits/hitCombat.h"

namespace Torvane {

namespace {

// A restart asked for this soon after the routine began is the same attack's animation starting, and is ignored.
constexpr float minTimeToRestartDamageTrigger = 0.05f;

}

// ---- Which trigger a routine drives ----

Ref<hitCombat> grabbedObjectMeleeAttackSystem::routineTrigger(bool mainTrigger) const
{
    // Either reference may be null, so callers test the result before using it.
    return mainTrigger ? currentHitCombat : dualWieldHitCombat;
}

// The armor state follows the request even when there is no trigger to switch.
void grabbedObjectMeleeAttackSystem::setTriggerAndArmorState(bool mainTrigger, bool state)
{
    if (const auto trigger = routineTrigger(mainTrigger)) trigger->setCurrentState(state);
    checkSetArmorActiveState(state);
}

void grabbedObjectMeleeAttackSystem::setTriggerBoxToOriginal(bool mainTrigger)
{
    // The main weapon's box belongs to this system, while the second weapon's box is reached
    // through its own object system and is left alone when that system is absent.
    if (mainTrigger) {
        setOriginalHitCombatScale();
        setOriginalHitCombatOffset();
    } else if (mainDualWieldMeleeWeaponObjectSystem) {
        mainDualWieldMeleeWeaponObjectSystem->setOriginalHitCombatScale();
        mainDualWieldMeleeWeaponObjectSystem->setOriginalHitCombatOffset();
    }
}

// ---- Starting and stopping ----

void grabbedObjectMeleeAttackSystem::activateDamageTrigger(bool mainTrigger)
{
    if (showDebugPrint) {
        Log::info("activate attack");
        Log::info(attackActivatedOnAir ? "Attack on air " : "Attack on ground");
    }
    // Each trigger has its own routine handle, so the two can be started and stopped separately.
    restart(mainTrigger ? mainDamageTriggerRoutine : dualWieldDamageTriggerRoutine,
            damageTriggerCoroutine(mainTrigger));
}

void grabbedObjectMeleeAttackSystem::stopActivateDamageTriggerCoroutine()
{
    stopRoutine(mainDamageTriggerRoutine);
}

void grabbedObjectMeleeAttackSystem::stopActivateDualWieldDamageTriggerCoroutine()
{
    stopRoutine(dualWieldDamageTriggerRoutine);
}

void grabbedObjectMeleeAttackSystem::resetActivateDamageTriggerCoroutine()
{
    if (showDebugPrint) Log::info("reset activate damage trigger coroutine");
    if (!damageTriggerInProcess || Time::now() <= lastTimeDamageTriggerActivated + minTimeToRestartDamageTrigger)
        return;
    stopActivateDamageTriggerCoroutine();
    activateDamageTrigger(true);
    // The second weapon's routine is restarted along with the main one, so that both timelines
    // count from the same moment.
    if (isDualWieldWeapon) {
        stopActivateDualWieldDamageTriggerCoroutine();
        activateDamageTrigger(false);
    }
}

// ---- The routine ----

Routine grabbedObjectMeleeAttackSystem::damageTriggerCoroutine(bool mainTrigger)
{
    // The flag and the start time are what resetActivateDamageTriggerCoroutine reads to decide
    // whether a restart is allowed, so they are set ahead of the first wait.
    damageTriggerInProcess = true;
    lastTimeDamageTriggerActivated = Time::now();

    const Ref<hitCombat> trigger = routineTrigger(mainTrigger);
    if (trigger) {
        // A routine stopped halfway may have left its window open or the ignore option on; both
        // are cleared before the new attack sets its own.
        trigger->setCurrentState(false);
        trigger->setIgnoreDetectedObjectsOnListState(false);
    }
    checkSetArmorActiveState(false);

    // Tested only after the trigger and armor are off, so starting without an attack or weapon
    // still closes whatever was open.
    if (!currentAttackInfo || !currentMeleeWeapon) {
        damageTriggerInProcess = false;
        co_return;
    }
    // Holding a shared reference keeps the attack's data alive across the waits below, even if
    // currentAttackInfo is replaced or cleared meanwhile.
    const Shared<attackInfo> attackRef = currentAttackInfo;
    const attackInfo& attack = *attackRef;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    // A weapon-wide damage type, when enabled, takes precedence over the attack's own.
    if (trigger)
        trigger->setNewDamageTypeID(weapon.useGeneralDamageTypeID ? weapon.generalDamageTypeID : attack.damageTypeID);

    float timer = Time::now();
    int firedCount = 0;
    bool allFired = false;
    const bool percentage = weapon.useAnimationPercentageDuration;
    // Delays given as shares are measured against the length of the animation in use, which
    // differs between the air and ground versions of an attack.
    const float duration = attackActivatedOnAir
                               ? attackLength(attack.attackDurationOnAir, attack.attackAnimationSpeedOnAir)
                               : attackLength(attack.attackDuration, attack.attackAnimationSpeed);
    // With over-100 percentages, a delay of 25 on a 2 s attack gives 25 / 100 * 2 = 0.5 s;
    // otherwise the same moment is written as 0.25.
    const auto toSeconds = [&](float delay) {
        return (weapon.useAnimationPercentageOver100 ? delay / 100 : delay) * duration;
    };
    // Without an animator the attack counts as running, so the timer is never held back.
    const auto animationFrozen = [this] { return mainAnimator && mainAnimator->speed() <= 0; };

    if (attack.useSingleSlashDamageInfo) {
        // An earlier attack may have left the trigger on a limb; a single slash expects it back on
        // the weapon with its original box.
        if (mainTrigger && hitCombatParentChanged) returnTriggerToWeaponPivot();
        setTriggerBoxToOriginal(mainTrigger);

        const float delayOn = percentage ? toSeconds(attack.delayToActivateSingleSlashDamageTrigger)
                                         : attack.delayToActivateSingleSlashDamageTrigger;
        // Both delays count from the start of the routine, not from each other: on at 0.2 and off
        // at 0.5 leaves the window open for about 0.3 s.
        const float delayOff = percentage ? toSeconds(attack.delayToDeactivateSingleSlashDamageTrigger)
                                          : attack.delayToDeactivateSingleSlashDamageTrigger;
        bool switchedOn = false;
        bool switchedOff = false;
        while (true) {
            if (allFired) break;
            // While the animation is frozen, the start time moves forward with the clock, so the
            // remaining delay does not shrink.
            if (animationFrozen()) timer += Time::delta();

            // At most one switch happens per pass, on before off. Even if the off delay is the
            // shorter one, the window opens first and closes on a later frame.
            const bool switchingOn = !switchedOn;
            if ((switchingOn || !switchedOff) && Time::now() > timer + (switchingOn ? delayOn : delayOff)) {
                (switchingOn ? switchedOn : switchedOff) = true;
                allFired = switchSingleSlashTrigger(mainTrigger, trigger, attack, switchingOn, firedCount);
            }
            co_await Wait::nextFrame();
        }
        damageTriggerInProcess = false;
        co_return;
    }

    const List<Shared<damageTriggerActiveInfo>>& entries = damageTriggerEntries(attack, mainTrigger);
    const int entryCount = entries.size();

    // The entries may be shared with other fighters through a template: what fired is kept per routine.
    damageTriggerRun& run = mainTrigger ? mainDamageTriggerRun : dualWieldDamageTriggerRun;
    // Delays are worked out once here, so the loop below only compares times.
    prepareDamageTriggerRun(run, entries, weapon, duration);
    detectedObjectsOnReturn.clear();

    // An empty list has nothing to wait for: it is done at once.
    if (entryCount == 0) allFired = true;

    while (true) {
        if (allFired) {
            co_await Wait::nextFrame();
            break;
        }
        // If the attack is cleared midway, the entries still waiting are dropped and the routine
        // winds down over the next frames.
        if (!currentAttackInfo) {
            allFired = true;
            co_await Wait::nextFrame();
            continue;
        }
        if (animationFrozen()) timer += Time::delta();

        // Entries due in the same frame fire in list order, whatever their delays.
        for (int i = 0; i < entryCount && i < run.fired.size(); i++) {
            if (run.fired[i]) continue;
            const damageTriggerActiveInfo& entry = *entries[i];
            // Each delay counts from the start of the routine, so an entry does not wait for the
            // one before it.
            if (Time::now() > timer + run.delays[i]) {
                run.fired[i] = true;
                // This mark on the entry itself is only written here; the loop decides from
                // run.fired, since another user of the same entry may reset it.
                entries[i]->delayTriggered = true;
                firedCount++;
                if (firedCount == entryCount) allFired = true;
                fireDamageTriggerEntry(mainTrigger, attack, entry);
            } else if (checkSurfacesWithCapsuleRaycastEnabled && entry.checkSurfacesWithCapsuleRaycast &&
                       entry.activateDamageTrigger) {
                // Only entries that are still waiting and will open the trigger get this check,
                // repeated each frame until their time comes.
                passCapsuleHitsToTrigger(entry, mainTrigger, trigger);
            }
        }
        co_await Wait::nextFrame();
    }
    damageTriggerInProcess = false;
}

/// Switches a single slash's trigger on, or off again; true once the slash is over: off again, or on twice.
bool grabbedObjectMeleeAttackSystem::switchSingleSlashTrigger(bool mainTrigger, Ref<hitCombat> trigger,
                                                              const attackInfo& attack, bool switchingOn,
                                                              int& firedCount)
{
    // The trigger is switched before its options are set, the same order as in
    // fireDamageTriggerEntry.
    setTriggerAndArmorState(mainTrigger, switchingOn);
    if (trigger) {
        if (switchingOn && attack.ignoreDetectedObjectsOnList) trigger->setIgnoreDetectedObjectsOnListState(true);
        trigger->setNewDamageReactionID(attack.damageReactionID);
    }
    firedCount++;
    const bool over = !switchingOn || firedCount >= 2;
    if (switchingOn) {
        // True while the second weapon's trigger is the last one opened, false for the main one.
        // It is set before checkSurfaceFoundOnAttack is called.
        checkingNoDamageDetectionOnDualWieldTriggerActive = !mainTrigger;
        checkSurfaceFoundOnAttack(false);
    }
    return over;
}

/// The attack's entries for this trigger: the second weapon's, the attack in the air's or the regular ones.
auto grabbedObjectMeleeAttackSystem::damageTriggerEntries(const attackInfo& attack, bool mainTrigger) const
    -> const List<Shared<damageTriggerActiveInfo>>&
{
    // The second weapon's list is chosen first, so being in the air makes no difference to it.
    return !mainTrigger           ? attack.dualWieldDamageTriggerActiveInfoList
           : attackActivatedOnAir ? attack.attackOnAirDamageTriggerActiveInfoList
                                  : attack.damageTriggerActiveInfoList;
}

/// Each entry's delay in seconds, from the attack's `duration` where the weapon gives delays as shares of it.
void grabbedObjectMeleeAttackSystem::prepareDamageTriggerRun(damageTriggerRun& run,
                                                             const List<Shared<damageTriggerActiveInfo>>& entries,
                                                             const grabPhysicalObjectMeleeAttackSystem& weapon,
                                                             float duration)
{
    // Emptied first because the run is reused between attacks; both lists are then filled in step,
    // so index i in each matches entry i.
    run.fired.clear();
    run.delays.clear();
    for (const auto& entry : entries) {
        entry->delayTriggered = false;
        float delay = entry->delayToActiveTrigger;
        if (weapon.useAnimationPercentageDuration) {
            const float share =
                weapon.useAnimationPercentageOver100 ? entry->delayToActiveTrigger / 100 : entry->delayToActiveTrigger;
            // For example, 30 in over-100 form on a 1.5 s attack gives a share of 0.3 and a delay
            // of 0.45 s.
            delay = share * duration;
            entry->calculatedPercentageAttackDuration = delay;
            // A share above 1 is only reported: the delay is kept and falls after the attack's
            // length.
            if (share > 1)
                Log::info("ERRRORORORROOROROR: DELAY IS HIGHER THAN 1 "
                          "FIXXXXXXXXXXX----------------------------------------......................................"
                          ".......");
        }
        run.fired.add(false);
        run.delays.add(delay);
    }
}

/// Before an entry's time, a capsule cast finds what the swing passes through, and the trigger takes each new one as
/// an entering contact while its window is open.
void grabbedObjectMeleeAttackSystem::passCapsuleHitsToTrigger(const damageTriggerActiveInfo& entry, bool mainTrigger,
                                                              Ref<hitCombat> trigger)
{
    checkSurfacesDetectedRaycast(entry.checkSurfaceCapsuleRaycastRadius, mainTrigger);
    for (const auto& hit : hits) {
        // One object can have several colliders, so the list is keyed by object and each is
        // handled once until the list is cleared.
        if (!hit.collider || detectedObjectsOnReturn.contains(hit.collider->object())) continue;
        if (trigger && trigger->currentlyEnabled)
            trigger->checkObjectDetected(hit.collider->object(), hit.collider->isTrigger());
        // Recorded even when the trigger was closed, so the object is skipped until the next entry
        // fires or a new list-driven routine starts.
        detectedObjectsOnReturn.add(hit.collider->object());
    }
}

// Applies one entry in a set order: trigger state, box, parent, events, then surface checks.
// Handlers raised by the entry therefore find the trigger already in place.
void grabbedObjectMeleeAttackSystem::fireDamageTriggerEntry(bool mainTrigger, const attackInfo& attack,
                                                            const damageTriggerActiveInfo& entry)
{
    const Ref<hitCombat> trigger = routineTrigger(mainTrigger);
    setTriggerAndArmorState(mainTrigger, entry.activateDamageTrigger);
    if (trigger) {
        if (entry.activateDamageTrigger && attack.ignoreDetectedObjectsOnList)
            trigger->setIgnoreDetectedObjectsOnListState(true);
        trigger->setNewDamageReactionID(attack.damageReactionID);
    }

    if (entry.setNewTriggerScale) {
        if (entry.setOriginalScale) {
            setTriggerBoxToOriginal(mainTrigger);
        } else if (mainTrigger) {
            setHitCombatScale(entry.newTriggerScale);
            // A zero offset means "leave the centre as it is", not "move it to the origin"; the
            // size is applied regardless.
            if (entry.newTriggerOffset != Vec3{}) setHitCombatOffset(entry.newTriggerOffset);
        } else if (mainDualWieldMeleeWeaponObjectSystem) {
            mainDualWieldMeleeWeaponObjectSystem->setHitCombatScale(entry.newTriggerScale);
            if (entry.newTriggerOffset != Vec3{})
                mainDualWieldMeleeWeaponObjectSystem->setHitCombatOffset(entry.newTriggerOffset);
        }
    }

    if (entry.changeDamageTriggerToLimb) {
        Ref<Transform> newParent;
        // Placing in front uses the dedicated parent when there is one, and otherwise this
        // system's own transform.
        if (entry.placeTriggerInFrontOfCharacter)
            newParent = parentToPlaceTriggerInFrontOfCharacter ? parentToPlaceTriggerInFrontOfCharacter : transform();
        else
            newParent = getCharacterHumanBone(entry.limbToPlaceTrigger);
        if (newParent && trigger) {
            trigger->transform()->setParent(newParent);
            // The local pose is reset after reparenting so the trigger sits exactly on the new
            // parent.
            trigger->transform()->setLocalPose(Vec3{}, Quat::identity);
            // The ray origins move under the trigger too, so surface checks start from the limb
            // that is striking rather than from the weapon.
            if (currentMeleeWeapon && currentMeleeWeapon->raycastCheckTransformParent) {
                const Ref<Transform> rays = currentMeleeWeapon->raycastCheckTransformParent;
                rays->setParent(trigger->transform());
                rays->setLocalPose(Vec3{}, Quat::identity);
            }
            // Remembered so that a later entry without a limb, or a single slash on the main
            // trigger, knows to bring it back.
            hitCombatParentChanged = true;
        }
    } else if (hitCombatParentChanged) {
        returnTriggerToWeaponPivot();
    }

    if (entry.useEventOnAttack) entry.eventOnAtatck();

    // Every ranged attack of the entry's id starts before any of the id to stop is stopped.
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useRangeAttackID) {
        const auto& ranges = currentGrabbedWeaponInfo->rangeAttackInfoList;
        if (entry.useRangeAttackID)
            for (const auto& range : ranges)
                if (range->rangeAttackID == entry.rangeAttackID) range->eventOnRangeAttack();
        if (entry.disableRangeAttackID)
            for (const auto& range : ranges)
                if (range->rangeAttackID == entry.rangeAttackIDToDisable) range->eventOnDisableRangeAttack();
    }

    if (entry.activateDamageTrigger) {
        checkingNoDamageDetectionOnDualWieldTriggerActive = !mainTrigger;
        checkSurfaceFoundOnAttack(false);
    }
    // Objects already reported for this entry may be reported again for the next one.
    detectedObjectsOnReturn.clear();
}

// ---- The capsule check ----

void grabbedObjectMeleeAttackSystem::checkSurfacesDetectedRaycast(float raycastRadius, bool mainTrigger)
{
    // Cleared before the checks, so an early return leaves no hits from an earlier cast for the
    // caller to read.
    hits.clear();
    const Ref<Transform> origin = mainTrigger || !mainDualWieldMeleeWeaponObjectSystem
                                      ? raycastCheckTransfrom
                                      : mainDualWieldMeleeWeaponObjectSystem->raycastCheckTransfrom;
    // The direction and the layer mask come from this system's own fields even when the origin is
    // the second weapon's, so all three must exist.
    if (!origin || !raycastCheckTransfrom || !currentHitCombat) return;

    currentRayOriginPosition = origin->position();
    currentRayTargetPosition = currentRayOriginPosition + raycastCheckTransfrom->forward() * capsuleCastDistance;
    currentRaycastDirection = (currentRayOriginPosition - currentRayTargetPosition).normalized();
    currentRaycastDistance = Vec3::distance(currentRayOriginPosition, currentRayTargetPosition);

    // The direction runs from target back to origin, so both ends are drawn inward. With the
    // origin at 0, a distance of 2 and a capsuleCastRadius of 0.25, the points lie at 0.25 and
    // 1.75 along forward. The thickness is the separate raycastRadius.
    currentPoint1 = currentRayOriginPosition - currentRaycastDirection * capsuleCastRadius;
    currentPoint2 = currentRayTargetPosition + currentRaycastDirection * capsuleCastRadius;
    Physics::capsuleCastAll(currentPoint1, currentPoint2, raycastRadius, currentRaycastDirection, hits, 0,
                            currentHitCombat->layerMask);
}

// ---- The trigger's box ----

void grabbedObjectMeleeAttackSystem::setHitCombatScale(Vec3 newScale)
{
    // Without a box collider the request is dropped, which also covers the restore methods below.
    if (currentHitCombatBoxCollider) currentHitCombatBoxCollider->setSize(newScale);
}

void grabbedObjectMeleeAttackSystem::setHitCombatOffset(Vec3 newCenter)
{
    if (currentHitCombatBoxCollider) currentHitCombatBoxCollider->setCenter(newCenter);
}

void grabbedObjectMeleeAttackSystem::setOriginalHitCombatScale()
{
    setHitCombatScale(originalHitCombatColliderSize);
}

void grabbedObjectMeleeAttackSystem::setOriginalHitCombatOffset()
{
    setHitCombatOffset(originalHitCombatColliderCenter);
}

// Adds a blank damage event to the first weapon with this name; later ones with the same name are
// untouched, and an unknown name changes nothing.
void grabbedObjectMeleeAttackSystem::addEventOnDamageInfoList(std::string weaponInfoName)
{
    for (const auto& type : grabbedWeaponInfoList) {
        if (type->Name != weaponInfoName) continue;
        auto entry = makeShared<eventOnDamageInfo>();
        // The id is the list's size before adding, so it equals the new entry's index: with two
        // entries present, the third gets id 2.
        entry->damageInfoID = type->eventOnDamageInfoList.size();
        type->eventOnDamageInfoList.add(entry);
        return;
    }
}

}
