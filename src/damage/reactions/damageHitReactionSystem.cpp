/*
 * Picks and plays a reaction for each reported hit. The entry points pack their arguments into a
 * Hit, and checkHitReaction works out the side, fires the damage state event, chooses the best
 * entry and hands it to activateHitReactionByIndex. Raising a block through
 * setHitReactionBlockIDValue stores a time, and a later blocked hit is compared with it to tell a
 * perfect block from an ordinary one. Category, block number, direction and delays are shared
 * state that carries over from one hit to the next.
 */
#include "damage/reactions/damageHitReactionSystem.h"

#include "character/actions/playerActionSystem.h"
#include "core/events/remoteEventSystem.h"

namespace Torvane {

namespace {

bool rollPercent(float chance)
{
    // The comparison is inclusive, so a chance of 100 passes for every draw, and a negative one
    // never does.
    return chance >= static_cast<float>(Random::range(0, 100));
}

}

void damageHitReactionSystem::checkDamageReceived(float damageReceived, Vec3 position, Ref<SceneObject> objectBlocked)
{
    if (hitReactionActive) checkHitReaction({damageReceived, position, objectBlocked});
}

void damageHitReactionSystem::checkDamageBlocked(float damageReceived, float originalDamageAmount, Vec3 position,
                                                 bool damageReduced, Ref<SceneObject> objectBlocked)
{
    if (!hitReactionActive) return;
    checkHitReaction({.damage = damageReceived,
                      .position = position,
                      .attacker = objectBlocked,
                      .requestedDamage = originalDamageAmount,
                      .blocking = true,
                      .reduced = damageReduced});
}

void damageHitReactionSystem::checkDamageReceivedUnblockable(float damageReceived, Vec3 position,
                                                             Ref<SceneObject> objectBlocked)
{
    if (hitReactionActive)
        checkHitReaction(
            {.damage = damageReceived, .position = position, .attacker = objectBlocked, .unblockable = true});
}

void damageHitReactionSystem::activateDamageReactionByID(float damageReceived, Vec3 position,
                                                         Ref<SceneObject> objectBlocked, int damageReactionID)
{
    // Skips the hitReactionActive test, but checkHitReaction still honours hitReactionsEnabled and
    // the pause. With an ID of -1 the entry is chosen by the ordinary rules.
    checkHitReaction({damageReceived, position, objectBlocked, damageReactionID});
}

void damageHitReactionSystem::checkHitReaction(const Hit& hit)
{
    if (!hitReactionsEnabled || damageReactionPaused) return;

    // Side and category must be settled before chooseReaction, because suits reads both from the
    // members. A hit with an ID leaves the stored side as it was, and a default category, once
    // filled in, stays for later hits.
    if (hit.reactionID == -1) currenthitDamageDirection = sideOf(hit.position);
    checkDamageStateTemporally(hit.damage, false);
    if (currentReactionCategory.empty()) currentReactionCategory = defaultCategoryReaction;
    activateHitReactionByIndex(chooseReaction(hit), hit.damage, hit.requestedDamage, hit.unblockable, hit.attacker);
}

// An angle of 30 degrees gives front, 90 right, -90 left and 170 backward.
// playerControllerTransform must be set.
damageHitReactionSystem::hitDamageDirection damageHitReactionSystem::sideOf(Vec3 position) const
{
    // Around the up axis: the height of the struck point says nothing of the side it came from.
    const Transform& body = *playerControllerTransform;
    const Vec3 toHit = Vec3::projectOnPlane(position - body.position(), body.up());
    const float angle = Vec3::signedAngle(body.forward(), toHit, body.up());
    const float size = Math::abs(angle);
    if (size > 45 && size < 135) return angle >= 0 ? hitDamageDirection::right : hitDamageDirection::left;
    return size > 135 ? hitDamageDirection::backward : hitDamageDirection::front;
}

void damageHitReactionSystem::checkDamageStateTemporally(float damageReceived, bool damageBlockedByShieldSystem)
{
    // The shield halves the damage before the ranges are tested: 40 counts as 20.
    const float damage = damageBlockedByShieldSystem ? damageReceived / 2 : damageReceived;
    // The first enabled range that holds the damage wins, so list order decides where ranges
    // overlap. A damage of 0 fits no range and goes on to the default state, if there is one.
    auto state = damageStateInfoList.find([&](const auto& entry) {
        return damage > 0 && entry->damageStateEnabled && entry->damageStateRange.x <= damage &&
               damage <= entry->damageStateRange.y;
    });
    if (!state)
        state = damageStateInfoList.find(
            [](const auto& entry) { return entry->damageStateEnabled && entry->useAsDefaultState; });
    if (state) state->eventOnDamageState();
}

int damageHitReactionSystem::chooseReaction(const Hit& hit) const
{
    int chosen = -1;
    // Starts below 0 so that an entry with a minimum of 0 can still be chosen.
    float highestMinimum = -1;
    for (int index = 0; index < hitReactionInfoList.size(); ++index) {
        const hitReactionInfo& reaction = *hitReactionInfoList[index];
        // With minimums 0, 10 and 25 and an ordinary hit of 15, index 0 is taken, then index 1,
        // while 25 is too high, so the result is 1. Of equal minimums the earlier entry wins.
        if (reaction.minAmountToReceiveDamage <= highestMinimum || !suits(reaction, hit)) continue;
        if (hit.reactionID >= 0) return index;

        chosen = index;
        highestMinimum = reaction.minAmountToReceiveDamage;
    }
    return chosen;
}

bool damageHitReactionSystem::suits(const hitReactionInfo& reaction, const Hit& hit) const
{
    // A blocked hit that was reduced, or that did no damage at all, meets any minimum; otherwise a
    // good block could leave no entry to play.
    const bool hardEnough =
        hit.damage >= reaction.minAmountToReceiveDamage || (hit.blocking && (hit.damage == 0 || hit.reduced));
    if (!reaction.reactionEnabled || !hardEnough) return false;
    // A reaction asked for by ID skips category, block and direction, but must still be enabled
    // and hard enough.
    if (hit.reactionID >= 0) return reaction.damageReactionID == hit.reactionID;

    if (reaction.reactionCategory != currentReactionCategory || reaction.reactionOnBlock != hit.blocking) return false;
    if (reaction.reactionOnBlock && reaction.blockID != currentBlockID) return false;
    return reaction.damageDirection == hitDamageDirection::anyDirection ||
           reaction.damageDirection == currenthitDamageDirection;
}

void damageHitReactionSystem::activateHitReactionByIndex(int hitReactionIndex, float damageReceived,
                                                         float originalDamageAmountReceived, bool unblockableDamage,
                                                         Ref<SceneObject> objectBlocked)
{
    // chooseReaction gives -1 when nothing suits. The upper end isn't tested, so other callers
    // must pass a valid index.
    if (hitReactionIndex < 0) return;

    // The local Shared keeps the entry alive while its events run, even if they change the list or
    // the current reaction. The member is set even when mayPlayNow then refuses.
    const Shared<hitReactionInfo> reaction = currentHitReactionInfo = hitReactionInfoList[hitReactionIndex];
    if (!mayPlayNow(*reaction)) return;

    // A start time of 0 means no window. For a block raised at 10 with 0.5 seconds, a hit at 10.4
    // is in time and one at 10.5 is not. The length comes from the reaction chosen for this hit.
    const bool inWindow =
        lastTimeBlockActive != 0 && Time::now() < lastTimeBlockActive + reaction->maxTimeToPerfectBlock;
    const bool perfectBlock = inWindow && reaction->reactionOnBlock && reaction->canUsePerfectBlock &&
                              !reaction->activateHitReactionOnPerfectBlock && !unblockableDamage;

    if (!perfectBlock && useMainEventOnHitReactionFound) mainEventOnHitReactionFound();
    if (reaction->playHitAction)
        mainPlayerActionSystem->activateCustomAction(perfectBlock ? reaction->hitActionNameOnPerfectBlock
                                                                  : reaction->hitActionName);
    // Perfect blocks cost stamina too. If 30 damage was blocked down to 0 and the multiplier is
    // 0.5, the cost is 15.
    if (reaction->useStaminaOnBlock)
        reaction->eventToUseStamina((damageReceived != 0 ? damageReceived : originalDamageAmountReceived) *
                                    reaction->staminaToUseMultiplier);

    if (!perfectBlock) return reaction->eventOnHit();
    reaction->eventOnHitReactionOnPerfectBlock();
    tellAttackerOfPerfectBlock(*reaction, objectBlocked);
}

// Not a mere question: it draws the chance and moves the timers, so call it once per attempt. A
// failed draw leaves the timers untouched.
bool damageHitReactionSystem::mayPlayNow(hitReactionInfo& reaction)
{
    if (reaction.useProbabilityToActivateReaction &&
        !rollPercent(reaction.probabilityToActivateReaction * probabilityToActivateReactionMultiplier))
        return false;

    if (!reaction.ignoreReactionDelayFromPreviousReaction) {
        if (currentReactionDelayUntilNextReaction > 0 &&
            Time::now() < lastTimeHitReaction + currentReactionDelayUntilNextReaction) {
            if (showDebugPrint) Log::info("The delay of the previous reaction is active");
            return false;
        }
        // This reaction's own delay, or 0, replaces the one that has just run out.
        currentReactionDelayUntilNextReaction =
            reaction.setReactionDelayUntilNextReaction ? reaction.reactionDelayUntilNextReaction : 0;
    }

    // Moved even by a reaction that ignores the delay. A 2 second delay begun at 10 then lasts
    // until 13 if such a reaction comes at 11.
    lastTimeHitReaction = Time::now();
    // With a wait of 0, the same entry still can't play twice at the same time value.
    if (Time::now() <= reaction.lastTimeHitReaction + reaction.minWaitTimeToPlayHitReactionAgain) return false;
    reaction.lastTimeHitReaction = Time::now();
    return true;
}

void damageHitReactionSystem::tellAttackerOfPerfectBlock(const hitReactionInfo& reaction,
                                                         Ref<SceneObject> attacker) const
{
    // Without useRemoteEvent the parry events are not sent either; ignoreParryActive holds back
    // only those.
    if (!reaction.useRemoteEvent || !attacker) return;
    if (reaction.checkObjectsToUseRemoteEventsOnDamage &&
        !reaction.layerToUseRemoteEventsOnDamage.contains(attacker->layer()))
        return;

    const auto remoteEvents = attacker->getComponent<remoteEventSystem>();
    if (!remoteEvents) return;

    remoteEvents->callRemoteEvents(reaction.remoteEventNameList);
    if (!ignoreParryActive && reaction.useRemoteEventToEnableParryInteraction)
        remoteEvents->callRemoteEvents(reaction.remoteEventToEnableParryInteractionNameList);
}

void damageHitReactionSystem::setHitReactionBlockIDValue(int newBlockID)
{
    currentBlockID = newBlockID;
    if (newBlockID == -1) return lowerBlock();

    // Finds the index of the first matching entry whose draw succeeds. The draw comes last so that
    // only matching entries roll, and if one fails, the next match gets a draw of its own.
    currentBlockIDToCheck = hitReactionInfoList.findIndex([&](const auto& reaction) {
        return reaction->reactionOnBlock && reaction->reactionCategory == currentReactionCategory &&
               reaction->canUsePerfectBlock && reaction->blockID == newBlockID &&
               rollPercent(reaction->probabilityForPerfectBlock);
    });
    lastTimeBlockActive = currentBlockIDToCheck >= 0 ? Time::now() : 0;
    setPerfectBlockDuration();
}

void damageHitReactionSystem::lowerBlock()
{
    lastTimeBlockActive = 0;
    // Stopped first, so that the routine can't fire the disable event again after the call below.
    stopSetPerfectBlockDuration();
    if (currentBlockIDToCheck < 0) return;

    // Fires even if the window has already run out, since the routine leaves the index set.
    // Resetting it afterwards makes a second lowering do nothing here.
    hitReactionInfoList[currentBlockIDToCheck]->eventOnDisablePerfectBlock();
    currentBlockIDToCheck = -1;
}

void damageHitReactionSystem::setPerfectBlockDuration()
{
    if (currentBlockIDToCheck >= 0)
        restart(perfectBlockRoutine, announcePerfectBlockWindow(hitReactionInfoList[currentBlockIDToCheck]));
}

// Only fires the events; whether a block is perfect is decided from lastTimeBlockActive. The entry
// is taken by value so that the routine still owns it after the wait.
Routine damageHitReactionSystem::announcePerfectBlockWindow(Shared<hitReactionInfo> reaction)
{
    reaction->eventOnEnablePerfectBlock();
    co_await Wait::seconds(reaction->maxTimeToPerfectBlock);
    reaction->eventOnDisablePerfectBlock();
}

void damageHitReactionSystem::setNewProbabilityToActivateReactionMultiplierValue(float newValue)
{
    if (canChangeProbabilityMultiplierExternally) probabilityToActivateReactionMultiplier = newValue;
}

}
