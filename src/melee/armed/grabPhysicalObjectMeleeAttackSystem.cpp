/*
 * Keeps the settings and small run-time state of a melee weapon and passes requests on to its
 * durability, stats, deflection and grab components. Most calls first test a feature flag and the
 * component they need, and do nothing when either is missing. Two routines run over time: one
 * fades the throw trail, the other ends a timed damage buff; each has a handle through which it is
 * stopped before a new one starts. Extra actions and remote events are looked up in lists by index
 * or name, and attack lists can be exchanged with a template.
 */
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"

#include "core/events/remoteEventSystem.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "inventory/durability/durabilityInfo.h"
#include "melee/armed/meleeWeaponAttackInfo.h"
#include "save/stats/objectStatsSystem.h"
#include "weapons/projectiles/armor/armorSurfaceSystem.h"

namespace Torvane {

// The unnamed int only sets this overload apart from the ordinary copy constructor. The event's
// flag stays false along with the event, and the fired mark and computed duration start at their
// defaults.
grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo::damageTriggerActiveInfo(
    const damageTriggerActiveInfo& newState, int)
    : delayToActiveTrigger(newState.delayToActiveTrigger), activateDamageTrigger(newState.activateDamageTrigger),
      setNewTriggerScale(newState.setNewTriggerScale), newTriggerScale(newState.newTriggerScale),
      newTriggerOffset(newState.newTriggerOffset), setOriginalScale(newState.setOriginalScale),
      checkSurfacesWithCapsuleRaycast(newState.checkSurfacesWithCapsuleRaycast),
      checkSurfaceCapsuleRaycastRadius(newState.checkSurfaceCapsuleRaycastRadius),
      changeDamageTriggerToLimb(newState.changeDamageTriggerToLimb), limbToPlaceTrigger(newState.limbToPlaceTrigger),
      placeTriggerInFrontOfCharacter(newState.placeTriggerInFrontOfCharacter),
      useRangeAttackID(newState.useRangeAttackID), rangeAttackID(newState.rangeAttackID),
      disableRangeAttackID(newState.disableRangeAttackID), rangeAttackIDToDisable(newState.rangeAttackIDToDisable)
{}

// ---- Queries and setters ----

void grabPhysicalObjectMeleeAttackSystem::setLastTimeWeaponDropped()
{
    lastTimeWeaponDropped = Time::now();
}

void grabPhysicalObjectMeleeAttackSystem::setMainObjectColliderEnabledState(bool state)
{
    if (mainObjectCollider) mainObjectCollider->setEnabled(state);
}

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool state)
{
    if (weaponMesh) weaponMesh->setActive(state);
}

void grabPhysicalObjectMeleeAttackSystem::setUseCustomReferencePositionToKeepObjectMesh(bool state,
                                                                                        Ref<Transform> newReference)
{
    // The flag and the reference are replaced together, so passing false with a null reference
    // also drops the old one.
    useCustomReferencePositionToKeepObjectMesh = state;
    customReferencePositionToKeepObjectMesh = newReference;
}

// ---- Events and trail ----

void grabPhysicalObjectMeleeAttackSystem::checkEventWhenKeepingOrDrawingMeleeWeapon(bool state)
{
    if (!useEventsOnKeepOrDrawMeleeWeapon) return;
    if (state)
        eventsOnKeepMeleeWeapon();
    else
        eventsOnDrawMeleeWeapon();
}

void grabPhysicalObjectMeleeAttackSystem::checkEventOnThrow(bool state)
{
    // Events and trail have separate flags: a weapon may use either without the other. The same
    // state drives both, so the trail starts with the throw and is told to stop at its end.
    if (useEventsOnThrowReturn) {
        if (state)
            eventOnThrowStart();
        else
            eventOnThrowEnd();
    }
    if (useTrailOnThrowReturn) setTrailActiveState(state);
}

void grabPhysicalObjectMeleeAttackSystem::checkEventOnReturn(bool state)
{
    if (useEventsOnThrowReturn) {
        if (state)
            eventOnReturnStart();
        else
            eventOnReturnEnd();
    }
    // The way back drives the same trail as the throw, so starting a return also cancels a fade
    // left over from the throw.
    if (useTrailOnThrowReturn) setTrailActiveState(state);
}

void grabPhysicalObjectMeleeAttackSystem::checkDisableTrail()
{
    if (useTrailOnThrowReturn) setTrailActiveState(false);
}

void grabPhysicalObjectMeleeAttackSystem::setTrailActiveState(bool state)
{
    // A fade still running would go on shortening the trail and finally switch it off, even if it
    // had just been turned on again.
    stopDisableTrailCoroutine();
    if (!mainTraileRenderer) return;
    if (state) {
        mainTraileRenderer->setEnabled(true);
        // A finished fade leaves the time at 0 or below, so it is set back to 1 before the trail
        // can show again.
        mainTraileRenderer->time = 1;
        return;
    }
    if (enabled())
        mainTraileRenderer->setEnabled(false);
    else
        restart(trailCoroutine, disableTrailCoroutine());
}

void grabPhysicalObjectMeleeAttackSystem::stopDisableTrailCoroutine()
{
    stopRoutine(trailCoroutine);
}

Routine grabPhysicalObjectMeleeAttackSystem::disableTrailCoroutine()
{
    // A speed of 0 spends the trail in one step; a negative one, which would never end, counts as 0.
    float step = 0;
    // The renderer is tested again after each wait, since the reference may have changed between
    // frames.
    while (mainTraileRenderer && mainTraileRenderer->time > 0) {
        // The step itself grows, so the fade speeds up. With trailSpeed 10 and frames of 0.02 s
        // the step is 0.002, then 0.004, then 0.006; starting from a time of 1 the trail is spent
        // after 32 frames, about 0.64 s, not 10 s.
        step += trailSpeed > 0 ? Time::delta() / trailSpeed : std::numeric_limits<float>::infinity();
        mainTraileRenderer->time -= step;
        co_await Wait::nextFrame();
    }
    if (mainTraileRenderer) mainTraileRenderer->setEnabled(false);
}

// ---- Remote events on struck surfaces ----

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableRemoteEventsOnSurfacesDetectedElement(
    bool state, std::string remoteEventName)
{
    // Only the first entry with the name is changed, and an unknown name changes nothing. Names
    // should therefore be unique: with two active entries of one name, switching it off leaves the
    // second one on and isRemoteEventIncluded still answers true.
    for (const auto& info : remoteEventNameListOnSurfaceDetected)
        if (info->remoteEventName == remoteEventName) {
            info->remoteEventActive = state;
            return;
        }
}

void grabPhysicalObjectMeleeAttackSystem::enableRemoteEventsOnSurfacesDetectedElement(std::string remoteEventName)
{
    enableOrDisableRemoteEventsOnSurfacesDetectedElement(true, remoteEventName);
}

void grabPhysicalObjectMeleeAttackSystem::disableRemoteEventsOnSurfacesDetectedElement(std::string remoteEventName)
{
    enableOrDisableRemoteEventsOnSurfacesDetectedElement(false, remoteEventName);
}

// Looks at the entries only. The general switch useRemoteEventOnSurfacesDetected is not consulted,
// so the caller has to read it as well.
bool grabPhysicalObjectMeleeAttackSystem::isRemoteEventIncluded(std::string_view remoteEventName) const
{
    for (const auto& info : remoteEventNameListOnSurfaceDetected)
        if (info->remoteEventActive && info->remoteEventName == remoteEventName) return true;
    return false;
}

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableRemoteEventsOnAttackList(bool state)
{
    // The entries are held through shared pointers, so when the list came from a template the
    // change reaches every weapon that shares those entries.
    for (const auto& attack : attackInfoList) attack->useRemoteEvent = state;
}

// ---- Damage-type buffs ----

bool grabPhysicalObjectMeleeAttackSystem::setDamageTypeAndReactionInfo(std::string buffName)
{
    const int buffIndex = damageTypeAndReactionInfoList.findIndex(
        [&](const Shared<damageTypeAndReactionInfo>& buff) { return buff->buffObjectName == buffName; });
    // An unknown name leaves the current buff, its timer and the damage type untouched.
    if (buffIndex < 0) return false;

    // The other active buffs end before the new one starts, so their closing events run ahead of
    // its opening event. The chosen buff is skipped: applying it again while active does not fire
    // its closing event, but does fire its opening event once more.
    for (int i = 0; i < damageTypeAndReactionInfoList.size(); i++) {
        damageTypeAndReactionInfo& other = *damageTypeAndReactionInfoList[i];
        if (i == buffIndex || !other.effectCurrentlyActive) continue;
        other.effectCurrentlyActive = false;
        if (other.useEventToDeactivateDamageType) other.eventToDeactivateDamageType();
    }

    // A shared copy keeps the entry alive even if an event handler changes the list.
    const Shared<damageTypeAndReactionInfo> buff = damageTypeAndReactionInfoList[buffIndex];
    buff->effectCurrentlyActive = true;
    // The type is written whether or not useGeneralDamageTypeID is set; that flag is left for the
    // reader of the value.
    generalDamageTypeID = buff->damageTypeID;
    if (buff->useEventToActivateDamageType) buff->eventToActivateDamageType();

    if (buff->useDamageTypeDuration) {
        // Applying a timed buff again starts its full duration anew: a 10 s buff renewed after 6 s
        // ends 16 s after the first use.
        stopDamageTypeDurationCoroutine();
        restart(damageTypeCoroutine, damageTypeDurationCoroutine(buff));
    }
    return true;
}

void grabPhysicalObjectMeleeAttackSystem::stopDamageTypeDurationCoroutine()
{
    stopRoutine(damageTypeCoroutine);
}

// The buff is taken by value, so the routine owns a share of it during the wait and ends that very
// entry, whatever the list holds by then.
Routine grabPhysicalObjectMeleeAttackSystem::damageTypeDurationCoroutine(Shared<damageTypeAndReactionInfo> buff)
{
    co_await Wait::seconds(buff->damageTypeDuration);
    // The weapon keeps the buff's damage type: only the effect and its event end.
    buff->effectCurrentlyActive = false;
    if (buff->useEventToDeactivateDamageType) buff->eventToDeactivateDamageType();
}

// ---- Extra actions ----

void grabPhysicalObjectMeleeAttackSystem::setNextExtraActionOnMeleeWeapon(
    Ref<remoteEventSystem> characterRemoteEventSystem)
{
    // An empty list must be refused here, because the search below indexes the list at once.
    if (!useExtraActions || extraActionMeleeWeaponInfoList.empty()) return;
    const int count = extraActionMeleeWeaponInfoList.size();
    int index = currentExtraActionIndex;
    int steps = 0;
    // With no action enabled the search gives up; it then lands on the entry after the current one.
    while (true) {
        // The index wraps to 0 after the last entry. With 4 entries, the current one at 2 and only
        // entry 1 enabled, the search visits 3, 0 and 1. If the current entry is the only enabled
        // one, it comes back to it and the setter then changes nothing.
        index = index + 1 >= count ? 0 : index + 1;
        steps++;
        // The limit stops an endless loop. With 4 entries it ends at step 13, three full rounds
        // and one more, which is why it lands one past the start.
        if (extraActionMeleeWeaponInfoList[index]->actionEnabled || steps > count * 3) break;
    }
    setNewExtraActionByIndex(index, characterRemoteEventSystem);
}

// Selects an action by its place in the list. It does not look at actionEnabled, so a disabled
// action can be selected directly; only the search for the next action skips those.
void grabPhysicalObjectMeleeAttackSystem::setNewExtraActionByIndex(int newIndex,
                                                                   Ref<remoteEventSystem> characterRemoteEventSystem)
{
    // Choosing the action already in use sends no remote events, so it is not disabled and enabled
    // again.
    if (!useExtraActions || newIndex == currentExtraActionIndex) return;
    if (!extraActionMeleeWeaponInfoList.hasIndex(newIndex)) {
        Log::warning("WARNING: {} has no extra action {}; add it to extraActionMeleeWeaponInfoList.", path(), newIndex);
        return;
    }

    // The current index is a public field and may lie outside the list; then there is no previous
    // action to close, and the new one is still selected. The previous action's disabling event
    // goes out before the new one's enabling event.
    if (extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex)) {
        extraActionMeleeWeaponInfo& previous = *extraActionMeleeWeaponInfoList[currentExtraActionIndex];
        previous.isCurrentAction = false;
        if (previous.useRemoteEventToDisableAction && characterRemoteEventSystem)
            characterRemoteEventSystem->callRemoteEvent(previous.remoteEventToDisableAction);
    }

    currentExtraActionIndex = newIndex;
    extraActionMeleeWeaponInfo& current = *extraActionMeleeWeaponInfoList[currentExtraActionIndex];
    current.isCurrentAction = true;
    if (current.useRemoteEventToEnableAction && characterRemoteEventSystem)
        characterRemoteEventSystem->callRemoteEvent(current.remoteEventToEnableAction);
}

void grabPhysicalObjectMeleeAttackSystem::activateCurrentExtraActionOnMeleeWeapon(
    Ref<remoteEventSystem> characterRemoteEventSystem)
{
    // The index is checked on each use because the list can be empty or shorter than the stored
    // index.
    if (!useExtraActions || !extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex)) return;
    const extraActionMeleeWeaponInfo& current = *extraActionMeleeWeaponInfoList[currentExtraActionIndex];
    // The remote event needs both a name and a receiver, while the local event below needs only
    // its flag. An action can thus work without a remote event system.
    if (!current.remoteEventToActivateAction.empty() && characterRemoteEventSystem)
        characterRemoteEventSystem->callRemoteEvent(current.remoteEventToActivateAction);
    if (current.useEventOnActivateAction) current.eventOnActivateAction();
}

// Gives an empty reference when there is no valid current action or when that action shows no
// icon, so the caller must be ready for none.
Ref<Texture> grabPhysicalObjectMeleeAttackSystem::getActionIconTexture() const
{
    if (!useExtraActions || !extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex)) return {};
    const extraActionMeleeWeaponInfo& current = *extraActionMeleeWeaponInfoList[currentExtraActionIndex];
    return current.useActionIcon ? current.actionIcon : Ref<Texture>{};
}

// False also covers the case of no valid current action, so false alone does not mean that an
// action can be activated.
bool grabPhysicalObjectMeleeAttackSystem::checkIfCarryingMeleeWeaponToActivateAction() const
{
    return useExtraActions && extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex) &&
           extraActionMeleeWeaponInfoList[currentExtraActionIndex]->checkIfCarryingMeleeWeaponToActivateAction;
}

// Changes the first action with this name. Disabling the current action does not deselect it; it
// stays current until another one is chosen.
void grabPhysicalObjectMeleeAttackSystem::enableOrDisableExtraActionByName(std::string actionName, bool state)
{
    for (const auto& action : extraActionMeleeWeaponInfoList)
        if (action->Name == actionName) {
            action->actionEnabled = state;
            return;
        }
}

// ---- Durability ----

bool grabPhysicalObjectMeleeAttackSystem::checkDurabilityOnAttack(float extraMultiplier)
{
    // False means not used up, and is also the answer when wear on attacks is off or there is no
    // durability component.
    if (!useObjectDurabilityOnAttack || !mainDurabilityInfo) return false;
    // A multiplier of 0 counts as not given, so the attack still costs the normal amount: with
    // durabilityUsedOnAttack 1, a multiplier of 0 takes 1 point and one of 2.5 takes 2.5.
    const float multiplier = extraMultiplier == 0 ? 1 : extraMultiplier;
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnAttack * multiplier, false);
    return mainDurabilityInfo->getDurabilityAmount() <= 0;
}

bool grabPhysicalObjectMeleeAttackSystem::checkDurabilityOnBlock(float extraMultiplier)
{
    if (!useObjectDurabilityOnBlock || !mainDurabilityInfo) return false;
    // Here the multiplier is used as it comes, so 0 makes the block free of wear. With
    // durabilityUsedOnBlock 2 and a multiplier of 1.5 the block takes 3 points.
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnBlock * extraMultiplier, false);
    return mainDurabilityInfo->getDurabilityAmount() <= 0;
}

void grabPhysicalObjectMeleeAttackSystem::updateDurabilityAmountState()
{
    // Either of the two wear flags is enough to count the weapon as having durability; the calls
    // below share this test.
    if (durabilityUsed() && mainDurabilityInfo) mainDurabilityInfo->updateDurabilityAmountState();
}

float grabPhysicalObjectMeleeAttackSystem::getDurabilityAmount()
{
    // The negative value sets a weapon without durability apart from one that is worn down to 0.
    if (!durabilityUsed() || !mainDurabilityInfo) return -1;
    return mainDurabilityInfo->getDurabilityAmount();
}

// Sets the amount and ties the component to its inventory entry in one call;
// setInventoryObjectIndex changes the entry alone and leaves the amount as it is.
void grabPhysicalObjectMeleeAttackSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex)
{
    if (!durabilityUsed() || !mainDurabilityInfo) return;
    mainDurabilityInfo->initializeDurabilityValue(newAmount);
    mainDurabilityInfo->setInventoryObjectIndex(currentObjectIndex);
}

void grabPhysicalObjectMeleeAttackSystem::setInventoryObjectIndex(int currentObjectIndex)
{
    if (durabilityUsed() && mainDurabilityInfo) mainDurabilityInfo->setInventoryObjectIndex(currentObjectIndex);
}

void grabPhysicalObjectMeleeAttackSystem::repairObjectFully()
{
    if (durabilityUsed() && mainDurabilityInfo) mainDurabilityInfo->repairObjectFully();
}

void grabPhysicalObjectMeleeAttackSystem::breakFullDurabilityOnCurrentWeapon()
{
    if (durabilityUsed() && mainDurabilityInfo) mainDurabilityInfo->breakFullDurability();
}

// ---- Stats ----

void grabPhysicalObjectMeleeAttackSystem::addObjectStatsToMainManager()
{
    if (useObjectStatsSystemEnabled && mainObjectStatsSystem) mainObjectStatsSystem->addObjectStatsToMainManager();
}

// ---- Projectile deflection ----

void grabPhysicalObjectMeleeAttackSystem::activateReturnProjectilesOnContact()
{
    if (deflectProjectilesEnabled && mainGrabPhysicalObjectSystem)
        mainGrabPhysicalObjectSystem->activateReturnProjectilesOnContact();
}

void grabPhysicalObjectMeleeAttackSystem::sendReturnProjectilesOnContactInfo(Ref<Transform> playerTransform,
                                                                             Ref<Transform> cameraTransform)
{
    if (!deflectProjectilesEnabled || !mainArmoreSurfaceSystem || !playerTransform) return;
    // The owner is set before the stored projectiles are thrown, so the throw already runs with
    // the new owner in place. The player is required because of this; the camera is passed on
    // unchecked.
    mainArmoreSurfaceSystem->setNewArmorOwner(playerTransform->object());
    mainArmoreSurfaceSystem->throwProjectilesStoredCheckingDirection(playerTransform, cameraTransform);
}

// Puts the deflection trigger back to its regular box. It is the counterpart of the block version
// below: neither undoes itself, so the caller switches back when the block ends.
void grabPhysicalObjectMeleeAttackSystem::setRegularDeflectProjectilesTriggerScaleValues()
{
    if (adjustTriggerScaleValuesEnabled && mainArmoreSurfaceSystem)
        mainArmoreSurfaceSystem->setTriggerScaleValues(deflectProjectilesTriggerCenter, deflectProjectilesTriggerSize);
}

void grabPhysicalObjectMeleeAttackSystem::setBlockDeflectProjectilesTriggerScaleValues()
{
    if (adjustTriggerScaleValuesEnabled && mainArmoreSurfaceSystem)
        mainArmoreSurfaceSystem->setTriggerScaleValues(deflectProjectilesOnBlockTriggerCenter,
                                                       deflectProjectilesOnBlockTriggerSize);
}

// ---- Attack templates ----

void grabPhysicalObjectMeleeAttackSystem::copyWeaponInfoToTemplate(bool settingInfoOnEditorTime)
{
    // An empty attack list is never copied, so a weapon that has not been set up cannot wipe the
    // template's attacks.
    if (!mainMeleeWeaponAttackInfoTemplate || attackInfoList.empty()) return;
    mainMeleeWeaponAttackInfoTemplate->Name = weaponName;
    // The list holds shared pointers, so weapon and template point to the same attacks afterwards:
    // a damage value edited through one shows in the other. Adding or removing an entry affects
    // only the list it is done on.
    mainMeleeWeaponAttackInfoTemplate->mainMeleeWeaponInfo.mainAttackInfoList = attackInfoList;
    if (settingInfoOnEditorTime) updateComponent();
}

void grabPhysicalObjectMeleeAttackSystem::copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime)
{
    // A missing or empty template leaves the weapon's own attacks in place.
    // useMeleeWeaponAttackInfoTemplate is not read here; the call itself is the request.
    if (!mainMeleeWeaponAttackInfoTemplate ||
        mainMeleeWeaponAttackInfoTemplate->mainMeleeWeaponInfo.mainAttackInfoList.empty())
        return;
    attackInfoList = mainMeleeWeaponAttackInfoTemplate->mainMeleeWeaponInfo.mainAttackInfoList;
    if (settingInfoOnEditorTime) updateComponent();
}

void grabPhysicalObjectMeleeAttackSystem::setNewMeleeWeaponAttackInfoTemplate(Ref<meleeWeaponAttackInfo> newTemplate,
                                                                              bool settingInfoOnEditorTime)
{
    // Only the reference changes. The weapon keeps its present attacks until
    // copyTemplateToWeaponAttackInfo is called.
    mainMeleeWeaponAttackInfoTemplate = newTemplate;
    if (settingInfoOnEditorTime) updateComponent();
}

// ---- Design-time tools ----

void grabPhysicalObjectMeleeAttackSystem::updateComponent()
{
    // Only an editor's view would show the record; outside one it is just the name.
    if (!isPlaying()) Log::info("Updating melee weapon state {}", weaponName);
}

void grabPhysicalObjectMeleeAttackSystem::setObjectNameFromEditor(std::string newName)
{
    if (durabilityUsed() && mainDurabilityInfo) mainDurabilityInfo->setObjectNameFromEditor(newName);
}

void grabPhysicalObjectMeleeAttackSystem::setDurabilityAmountFromEditor(float newValue)
{
    if (durabilityUsed() && mainDurabilityInfo) mainDurabilityInfo->setDurabilityAmountFromEditor(newValue);
}

void grabPhysicalObjectMeleeAttackSystem::setMaxDurabilityAmountFromEditor(float newValue)
{
    if (durabilityUsed() && mainDurabilityInfo) mainDurabilityInfo->setMaxDurabilityAmountFromEditor(newValue);
}

// Unlike the plain setter in the header, the design-time setters also call updateComponent, which
// logs the weapon's name when the game is not playing.
void grabPhysicalObjectMeleeAttackSystem::setUseObjectDurabilityOnAttackValueFromEditor(bool state)
{
    useObjectDurabilityOnAttack = state;
    updateComponent();
}

void grabPhysicalObjectMeleeAttackSystem::setDurabilityUsedOnAttackValueFromEditor(float newValue)
{
    // The value is stored without a range check. Wear is subtracted, so a negative value would add
    // durability with each attack.
    durabilityUsedOnAttack = newValue;
    updateComponent();
}

void grabPhysicalObjectMeleeAttackSystem::setUseObjectDurabilityOnBlockValueFromEditor(bool state)
{
    useObjectDurabilityOnBlock = state;
    updateComponent();
}

void grabPhysicalObjectMeleeAttackSystem::setDurabilityUsedOnBlockValueFromEditor(float newValue)
{
    durabilityUsedOnBlock = newValue;
    updateComponent();
}

}
