/*
 * Arms and disarms the damage triggers on the limbs and runs the timed parts of an attack. Arming
 * first resets the limbs and stops the timers of the attack before, then picks the limbs that take
 * part, and either switches them on at once or leaves that to a routine that follows the attack's
 * list of delays. That routine also drops an active block and brings it back once its last entry
 * has been switched. A second routine fires the attack's timed events, and the last methods move
 * the triggers to another body and back.
 */
#include "melee/hits/hitCombat.h"
#include "melee/unarmed/closeCombatSystem.h"

namespace Torvane {

namespace {

// How long the animator's cut of the block pose is held when an attack starts from a block, and how long after the
// attack's last trigger switch a remembered block starts again.
constexpr float blockCutTime = 0.3f;
// Counted from the last trigger switch, not from the end of the animation.
constexpr float blockResumeDelay = 0.3f;

// An exact match of limb type selects the limb, and the group values widen that to both arms, both
// legs or the whole list. For in_front the last entry of the limb list is taken: with four limbs
// that is index 3, so the order of the list matters.
bool selects(closeCombatSystem::colliderPlace place, closeCombatSystem::colliderPlace limbType, bool lastLimb)
{
    using enum closeCombatSystem::colliderPlace;
    if (limbType == place || place == both) return true;
    if (place == both_arms) return limbType == right_arm || limbType == left_arm;
    if (place == both_legs) return limbType == right_leg || limbType == left_leg;
    return place == in_front && lastLimb;
}

}

// Can only withdraw the permission, never grant it. changeCollidersState writes the shared value
// back to the limbs on its next call, which undoes a withdrawal made for one attack.
void closeCombatSystem::setLimbReactionPermission(const combatAttackInfo& attack, hitCombat& trigger) const
{
    if (setCanActivateReactionSystemTemporallyState && canActivateReactionSystemTemporally &&
        attack.ignoreActivateReactionSystem)
        trigger.canActivateReactionSystemTemporally = false;
}

void closeCombatSystem::changeCollidersState(bool state, colliderPlace place, int combatTypeIndex, int attackIndex)
{
    // The timers must stop before the reset below. A trigger routine left running could switch a
    // limb on again after it was put to rest.
    stopCheckEventInfoList();
    stopActivateDamageTriggerCoroutine();

    // Every limb with a trigger is reset, not just those of the last attack, so a changed radius
    // or an ignored detection list does not leak into the next attack.
    for (const auto& limb : combatLimbList) {
        if (!limb->hitCombatManager) continue;
        hitCombat& trigger = *limb->hitCombatManager;
        trigger.setCurrentState(false);
        trigger.ignoreDetectedObjectsOnList = false;
        trigger.setNewSphereColliderTriggerRadius(limb->originalTriggerRadius);
        trigger.setCustomDamageCanBeBlockedState(currentAttackCanBeBlocked);
        if (setCanActivateReactionSystemTemporallyState)
            trigger.canActivateReactionSystemTemporally = canActivateReactionSystemTemporally;
    }
    // Disarming ends here and leaves currentAttackCanBeBlocked and the list of limb indices as the
    // last attack set them.
    if (!state) return;

    if (!combatTypeInfoList.hasIndex(combatTypeIndex) ||
        !combatTypeInfoList[combatTypeIndex]->combatAttackInfoList.hasIndex(attackIndex)) {
        Log::warning("WARNING: {} has no close combat attack {} in combo {}.", path(), attackIndex, combatTypeIndex);
        return;
    }
    const combatAttackInfo& attack = *combatTypeInfoList[combatTypeIndex]->combatAttackInfoList[attackIndex];
    // Must be refilled before the routine at the end starts, because that routine switches exactly
    // the limbs in this list.
    limbIndexListOnCurrentAttack.clear();

    // Decided at the arming, so that the attack's own hits carry it and not those of the attack after it.
    currentAttackCanBeBlocked = !attack.attackCantBeBlocked;

    for (int index = 0; index < combatLimbList.size(); index++) {
        const combatLimbInfo& limb = *combatLimbList[index];
        if (!selects(place, limb.limbType, index == combatLimbList.size() - 1) || !limb.hitCombatManager) continue;
        hitCombat& trigger = *limb.hitCombatManager;
        trigger.setCustomDamageCanBeBlockedState(currentAttackCanBeBlocked);
        // Without timed entries the limb goes live right here. With them it only gets its attack
        // indices now and stays off until an entry switches it on.
        if (!attack.useDamageTriggerActiveInfo) {
            trigger.setCurrentState(true);
            trigger.setMainColliderEnabledState(true);
            setLimbReactionPermission(attack, trigger);
            trigger.damageReactionID = attack.damageReactionID;
        }
        // The index is stored, not the limb, and switchLimbTrigger checks it again on use.
        limbIndexListOnCurrentAttack.add(index);
        trigger.setCurrentAttackInfoIndex(combatTypeIndex, attackIndex);
    }

    if (attack.useDamageTriggerActiveInfo)
        restart(damageTriggerCoroutine, activateDamageTriggerCoroutine(combatTypeIndex, attackIndex));
}

void closeCombatSystem::stopActivateDamageTriggerCoroutine()
{
    stopRoutine(damageTriggerCoroutine);
}

// Applies one timed entry to one limb. An entry may switch the limb off as well as on, and its new
// radius is applied in both cases.
void closeCombatSystem::switchLimbTrigger(const combatAttackInfo& attack, const damageTriggerActiveInfo& entry,
                                          int limbIndex)
{
    if (!combatLimbList.hasIndex(limbIndex) || !combatLimbList[limbIndex]->hitCombatManager) return;
    hitCombat& trigger = *combatLimbList[limbIndex]->hitCombatManager;

    trigger.setCurrentState(entry.activateDamageTrigger);
    if (entry.activateDamageTrigger) {
        // Off and on again, so that the trigger sees anew what is already inside it.
        trigger.setMainColliderEnabledState(false);
        trigger.setMainColliderEnabledState(true);
        if (attack.ignoreForcesToApplyOnAttack) trigger.ignoreForcesToApplyOnAttackActive = true;
        setLimbReactionPermission(attack, trigger);
        trigger.damageReactionID = attack.damageReactionID;
        if (attack.ignoreStoreDetectedObjectOnList) trigger.ignoreDetectedObjectsOnList = true;
        trigger.setUseCastAllDamageDetectionState(entry.useCastAllDamageDetection);
        // Asks for the swing on air effect at the moment the limb goes live. An attack with two
        // limbs asks twice for each activating entry.
        checkSurfaceFoundOnAttack(false, nullptr, -1);
    }
    if (entry.setNewTriggerRadius) trigger.setNewSphereColliderTriggerRadius(entry.newTriggerRadius);
}

// Expects indices that changeCollidersState has already checked, and the limb list it has filled.
// changeCollidersState stops this routine on its next call, so one attack's entries do not run
// into the next.
Routine closeCombatSystem::activateDamageTriggerCoroutine(int combatTypeIndex, int attackIndex)
{
    // The block is remembered before it is dropped, so that the end of this routine can bring it
    // back.
    if (blockActive) {
        blockActivePreviously = true;
        disableBlockState();
    }
    // A block on its way back from the attack before waits for this one.
    if (blockResumeCoroutine) {
        stopRoutine(blockResumeCoroutine);
        // The flag was cleared when the resume was scheduled, so it has to be set again here or
        // the block would be lost.
        blockActivePreviously = true;
    }

    if (canCancelBlockToStartAttackActive) {
        if (showDebugPrint) Log::info("cancel block");
        if (animator) animator->setBool(cancelBlockReactionStateName, true);
        co_await Wait::seconds(blockCutTime);
        if (animator) animator->setBool(cancelBlockReactionStateName, false);
        canCancelBlockToStartAttackActive = false;
    }

    // Holding the shared pointer keeps the attack alive across the waits below.
    const Shared<combatAttackInfo> attack = combatTypeInfoList[combatTypeIndex]->combatAttackInfoList[attackIndex];
    currentAttackCanBeBlocked = true;
    if (attack->attackCantBeBlocked) {
        currentAttackCanBeBlocked = false;
        if (useEventsOnAttackCantBeBlocked) eventOnAttackCantBeBlocked();
    }

    // Taken after the block cut, so an attack started from a block has its delays counted from the
    // end of that 0.3 second pause.
    const float startTime = Time::now();
    // Playback speed shortens or stretches the attack: a duration of 1.2 at speed 1.5 lasts 0.8
    // seconds. A speed of 0 or less would make the division useless, so the plain duration is
    // used.
    const float attackLength =
        attack->animationSpeed > 0 ? attack->attackDuration / attack->animationSpeed : attack->attackDuration;
    for (const auto& entry : attack->damageTriggerActiveInfoList) {
        // The entries belong to the attack and are used again each time it runs, so the marks of
        // the last run must be cleared or nothing would be switched.
        entry->delayTriggered = false;
        if (!useAnimationPercentageDuration) continue;
        const float share =
            useAnimationPercentageOver100 ? entry->delayToActiveTrigger / 100 : entry->delayToActiveTrigger;
        if (entry->delayToActiveTrigger > 1 && !useAnimationPercentageOver100 && showDebugPrint)
            Log::info("WARNING: the trigger delay {} of {} is above 1; percentages over 100 are not in use.",
                      entry->delayToActiveTrigger, attack->Name);
        // With percentages over 100 in use, a delay of 50 is a share of 0.5, which in an attack of
        // 0.8 seconds falls at 0.4 seconds.
        entry->calculatedPercentageAttackDuration = share * attackLength;
    }

    const int entryCount = attack->damageTriggerActiveInfoList.size();
    int switched = 0;
    while (switched < entryCount) {
        // Entries that fall due in the same pass are switched in list order, not by delay. The
        // comparison is strict, so an entry with delay 0 waits until the clock has moved past the
        // start.
        for (const auto& entry : attack->damageTriggerActiveInfoList) {
            if (entry->delayTriggered) continue;
            const float delay = useAnimationPercentageDuration ? entry->calculatedPercentageAttackDuration
                                                               : entry->delayToActiveTrigger;
            if (Time::now() <= startTime + delay) continue;
            currentTriggerInfo = entry;
            for (const int limbIndex : limbIndexListOnCurrentAttack) switchLimbTrigger(*attack, *entry, limbIndex);
            entry->delayTriggered = true;
            switched++;
        }
        // No frame is spent waiting after the last entry, and an empty list goes straight on to
        // the block.
        if (switched < entryCount) co_await Wait::nextFrame();
    }

    // While block input is paused the flag stays set, so the block is still remembered for a later
    // attack.
    if (blockActivePreviously && !blockInputPaused) {
        blockActivePreviously = false;
        // A routine of its own: the end of the combat, or the next attack's arming, stops this one.
        restart(blockResumeCoroutine, resumeBlockRoutine());
    }
}

Routine closeCombatSystem::resumeBlockRoutine()
{
    co_await Wait::seconds(blockResumeDelay);
    // Checked after the wait, since combat may have become unavailable in the meantime.
    if (canUseCombat()) setBlockActiveState(true);
}

// Switches only the colliders; whether a trigger is active for an attack is a separate state set
// by changeCollidersState.
void closeCombatSystem::enableOrDisableCloseCombatTriggers(bool state)
{
    for (const auto& limb : combatLimbList)
        if (limb->hitCombatManager) limb->hitCombatManager->setMainColliderEnabledState(state);
}

void closeCombatSystem::enableOrDisableTriggers(bool value)
{
    for (const auto& limb : combatLimbList)
        if (limb->trigger) limb->trigger->setEnabled(value);
}

// The value stays on the triggers between attacks, as arming and disarming here do not reset it.
void closeCombatSystem::setCollidersExtraDamageValue(float extraDamageValue)
{
    for (const auto& limb : combatLimbList)
        if (limb->hitCombatManager) limb->hitCombatManager->setCurrentExtraDamageValue(extraDamageValue);
}

// ---- Timed events of an attack ----

void closeCombatSystem::checkEventInfoList(const Shared<combatAttackInfo>& attack)
{
    // An attack without timed events returns before the restart, so it does not stop a running
    // event routine; changeCollidersState does that.
    if (!attack->useEventInfoList) return;
    restart(eventInfoCoroutine, eventInfoListCoroutine(attack));
}

void closeCombatSystem::stopCheckEventInfoList()
{
    stopRoutine(eventInfoCoroutine);
}

// Takes the attack by value so that it outlives the waits. Delays of 0.5 and 0.3 fire at 0.5 and
// 0.8 seconds when they accumulate. Otherwise both count from the start, and the second entry
// fires first, at 0.3.
Routine closeCombatSystem::eventInfoListCoroutine(Shared<combatAttackInfo> attack)
{
    for (const auto& entry : attack->eventInfoList) entry->eventTriggered = false;

    const auto fire = [this](eventInfo& entry) {
        // Marked before the handlers run, so the polling loop below does not pick the entry a
        // second time.
        entry.eventTriggered = true;
        entry.eventToUse();
        if (entry.sendCurrentPlayerOnEvent) entry.eventToSendCurrentPlayer(object());
    };

    if (attack->useAccumulativeDelay) {
        for (const auto& entry : attack->eventInfoList) {
            co_await Wait::seconds(entry->delayToActivate);
            fire(*entry);
        }
        co_return;
    }

    const float startTime = Time::now();
    const int eventCount = attack->eventInfoList.size();
    int fired = 0;
    while (fired < eventCount) {
        for (const auto& entry : attack->eventInfoList) {
            if (entry->eventTriggered || Time::now() <= startTime + entry->delayToActivate) continue;
            fire(*entry);
            fired++;
        }
        if (fired < eventCount) co_await Wait::nextFrame();
    }
}

// ---- A custom body ----

void closeCombatSystem::setNewParentForDamageTriggers(Ref<Transform> newParent)
{
    // Doubles as the mark that the triggers have been moved: setOriginalParentForDamageTriggers
    // does nothing while it is null.
    newDamageTriggerParent = newParent;
    if (!newParent) return;
    for (const auto& limb : combatLimbList) {
        if (!limb->limb) continue;
        limb->limb->transform()->setParent(newParent);
        limb->limb->transform()->setLocalPosition(Vec3{});
        // A kinematic body is carried by its new parent and is not pushed by forces. It is
        // destroyed again when the limb goes back.
        limb->limb->getOrAddComponent<Rigidbody>()->setKinematic(true);
    }
}

// Relies on the parent and local position recorded by udpateHitCombatInfo. Running that method
// while the triggers are moved would record the temporary parent as the original one.
void closeCombatSystem::setOriginalParentForDamageTriggers()
{
    if (!newDamageTriggerParent) return;
    for (const auto& limb : combatLimbList) {
        if (!limb->limb || !limb->originalParent) continue;
        limb->limb->transform()->setParent(limb->originalParent);
        limb->limb->transform()->setLocalPosition(limb->originalLocalPosition);
        if (limb->hitCombatManager)
            limb->hitCombatManager->setNewSphereColliderTriggerRadius(limb->originalTriggerRadius);
        if (const auto body = limb->limb->getComponent<Rigidbody>()) destroy(body);
    }
    newDamageTriggerParent = nullptr;
}

}
