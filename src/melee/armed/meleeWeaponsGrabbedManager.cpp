/*
 * Keeps the roster of melee weapons and shields a character owns and moves weapons between the
 * hand, the body and the world. A roster entry is tied to its prefab by name and holds the weapon
 * instance plus a separate body mesh that stands for it while sheathed. Number keys, quick slots
 * and start-up selection lead to checkWeaponByNumber, which sheathes the previous weapon and
 * passes on to confirmToDrawNextWeapon, directly or through a waiting coroutine. The combat
 * component decides whether something is in the hand, while isCurrentWeapon, carryingWeapon and
 * currentWeaponIndex are the roster's own record, so both must be kept in step.
 */
#include "melee/armed/meleeWeaponsGrabbedManager.h"

#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "input/player/playerInputManager.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/armed/meleeShieldObjectSystem.h"

namespace Torvane {

namespace {

/// Where new instances are made, out of sight until they are grabbed or hung on the body.
const Vec3 instancePosition{0, 1000, 0};

}

// ---- Lifecycle ----

void meleeWeaponsGrabbedManager::onStart()
{
    // Fills the cached count before the first update, because onUpdate takes the range of number
    // keys from that cache.
    getCurrentNumberOfWeaponsAvailable();
    // Without an assigned player object, the owner of the grab component is used. Mount points are
    // searched below it, and new weapons and shields receive it as their character.
    if (!playerGameObject && mainGrabObjects) playerGameObject = mainGrabObjects->object();
}

// Reads the number keys, then runs the one-time start steps. An inactive manager leaves before
// both, so the starting weapon stays pending until the manager is active.
void meleeWeaponsGrabbedManager::onUpdate()
{
    if (!meleeWeaponsGrabbedManagerActive) return;
    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();

    // While a thrown weapon is still travelling, number keys are ignored, so the roster cannot
    // switch weapons in the middle of the flight.
    const bool thrownWeaponFlying = combat && combat->isObjectThrownTravellingToTarget();
    // A close-combat attack blocks the keys; the character's actions do not, since a sheathe plays as one.
    const bool inputGate = !combat || combat->canUseWeaponsInput();
    // With inventory storage on, number keys are not read here; selection by slot comes in through
    // checkWeaponToSelectOnQuickAccessSlots instead.
    if (!storePickedWeaponsOnInventory && numberKeysToChangeBetweenMeleeWeaponsEnabled && !thrownWeaponFlying &&
        inputGate && playerInput) {
        // The limit is one more than the number of carried weapons, capped at ten: three weapons
        // give 4, and nine or more give 10. A negative result is taken as no key pressed.
        const int keyIndex = playerInput->checkNumberInput(std::min(currentNumberOfWeaponsAvailable + 1, 10));
        if (keyIndex >= 0) inputSetWeaponByIndex(keyIndex);
    }

    if (!startWithShieldChecked) {
        if (startGameWithShield && isGrabObjectsEnabled()) setShieldActiveState(true, shieldNameToStartGame);
        startWithShieldChecked = true;
    }

    if (startWithWeaponChecked) return;
    if (startGameWithWeapon) {
        // Leaves without setting startWithWeaponChecked, so the start is tried again on the next
        // frame until grabbing is enabled.
        if (!isGrabObjectsEnabled()) return;
        if (!weaponInHand()) {
            // The starting list has to be added before the random pick, which may draw from the
            // roster. It is left out while a saved game is loading.
            if (startGameWithListOfWeapons && !isLoadingGame) setInitialWeaponsList();
            if (startWithRandomWeapon) {
                // The random pick overwrites weaponNameToStartGame, and an empty list leaves the
                // configured name in place. The list size is passed as the upper bound, so the
                // indexing relies on Random::range excluding it: three entries must give 0, 1 or
                // 2.
                if (startWithRandomWeaponFromListOfWeaponsToStart) {
                    if (!meleeWeaponGrabbedInfoList.empty())
                        weaponNameToStartGame =
                            meleeWeaponGrabbedInfoList[Random::range(0, meleeWeaponGrabbedInfoList.size())]->Name;
                } else if (!meleeWeaponPrefabInfoList.empty()) {
                    weaponNameToStartGame =
                        meleeWeaponPrefabInfoList[Random::range(0, meleeWeaponPrefabInfoList.size())]->Name;
                }
            }
            // With startWithWeaponOnlyIfAlreadyAvailable set, a name that is not on the roster
            // draws nothing. Otherwise a fresh instance is made from its prefab.
            if (!weaponNameToStartGame.empty())
                checkMeleeWeaponToUse(weaponNameToStartGame, startWithWeaponOnlyIfAlreadyAvailable);
        }
        // Set whether or not a weapon was found, so a wrong or empty name is not searched for
        // again on later frames.
        startWithWeaponChecked = true;
    } else if (drawWeaponAtStartIfConfiguredExternally) {
        // Draws the first roster entry. Passing false lets an entry that has no instance yet be
        // made from its prefab.
        if (isGrabObjectsEnabled() && !weaponInHand() && !meleeWeaponGrabbedInfoList.empty())
            checkMeleeWeaponToUse(meleeWeaponGrabbedInfoList[0]->Name, false);
        startWithWeaponChecked = true;
    }
}

void meleeWeaponsGrabbedManager::setInitialWeaponsList()
{
    // First pass: names become entries. A name without a prefab is skipped silently, so the roster
    // may end up shorter than the list.
    for (const std::string& weaponName : listOfWeaponsToStart) {
        const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponName);
        if (!prefab) continue;
        auto entry = makeShared<meleeWeaponGrabbedInfo>();
        entry->Name = weaponName;
        entry->weaponPrefabIndex = prefab->weaponPrefabIndex;
        meleeWeaponGrabbedInfoList.add(entry);
    }
    if (!isGrabObjectsEnabled()) return;
    // Second pass: instances are made for the roster. It needs grabbing enabled, which is why it
    // is kept apart from the first pass. The flag is set before the prefab lookup, so it records
    // an attempt and not a success.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) {
        entry->weaponInstantiated = true;
        const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(entry->Name);
        if (!prefab) continue;
        entry->weaponStored = instantiateWeapon(*prefab);
        entry->weaponPrefabIndex = prefab->weaponPrefabIndex;
        if (!entry->weaponStored) continue;
        // The starting weapons begin sheathed: the instance is switched off and its body mesh
        // stands in for it, unless the hide rule applies.
        checkObjectMeshToEnableOrDisable(!meshRuleHides(*entry), entry);
        entry->weaponStored->setActive(false);
    }
}

// ---- Drawing and sheathing ----

void meleeWeaponsGrabbedManager::inputDrawOrKeepMeleeWeapon()
{
    // While the weapon is thrown, the draw key is handed to the throw-or-return action, and no
    // sheathe or draw follows from the same press.
    if (isCurrentWeaponThrown()) {
        if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->inputThrowOrReturnObject();
        return;
    }
    if (getCurrentNumberOfWeaponsAvailable() > 0) drawOrKeepMeleeWeapon(true);
}

// Toggles between hand and body. Passing false skips only the input gate, which suits scripted and
// delayed calls; an attack in process or a weapon in flight still stops the toggle.
void meleeWeaponsGrabbedManager::drawOrKeepMeleeWeapon(bool checkIfInputActive)
{
    if (!meleeWeaponsGrabbedManagerActive || !isGrabObjectsEnabled()) return;
    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    if (combat) {
        if (combat->isAttackInProcess()) return;
        if (checkIfInputActive && !combat->canUseWeaponsInput()) return;
        if (combat->isObjectThrownTravellingToTarget()) return;
    }
    if (showDebugPrint) Log::info("draw or keep melee weapon {}", currentWeaponIndex);
    // The choice rests on what the combat component really holds and not on isCurrentWeapon, since
    // an entry is already marked current while its animated draw is still waiting.
    if (weaponInHand())
        keepWeapon(currentWeaponIndex);
    else
        checkIfDrawWeapon();
}

// Draws the entry at currentWeaponIndex. keepWeapon leaves that index alone, so sheathing and
// drawing again brings back the same weapon. The event receives false for a draw, where keepWeapon
// sends true for a sheathe.
void meleeWeaponsGrabbedManager::checkIfDrawWeapon()
{
    checkWeaponByNumber(currentWeaponIndex);
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->checkEventWhenKeepingOrDrawingMeleeWeapon(false);
}

void meleeWeaponsGrabbedManager::drawMeleeWeaponGrabbedCheckingAnimationDelay()
{
    // The range test comes first so that the list is not indexed with a stale or negative index.
    // An entry without an instance has no component to ask and counts as not animated.
    const bool animated = currentWeaponIndex >= 0 && currentWeaponIndex < meleeWeaponGrabbedInfoList.size() &&
                          meleeWeaponGrabbedInfoList[currentWeaponIndex]->weaponStored;
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
        animated ? weaponSystemOf(meleeWeaponGrabbedInfoList[currentWeaponIndex]->weaponStored) : nullptr;
    // Only a weapon with its own draw animation gets the short delay; otherwise the toggle happens
    // within this call.
    if (weapon && weapon->useDrawKeepWeaponAnimation)
        restart(drawDelayRoutine, drawWithAnimationDelayCoroutine());
    else
        drawOrKeepMeleeWeapon(false);
}

Routine meleeWeaponsGrabbedManager::drawWithAnimationDelayCoroutine()
{
    // The checks in drawOrKeepMeleeWeapon run after this wait, so an attack begun in the meantime
    // still blocks the call. The direction is also decided then: a weapon that reached the hand
    // during the wait is sheathed.
    co_await Wait::seconds(0.2f);
    drawOrKeepMeleeWeapon(false);
}

// One-way counterpart of drawOrKeepMeleeWeapon: with an empty hand it does nothing, so repeated
// calls cannot draw the weapon again. It does not test for an attack in process.
void meleeWeaponsGrabbedManager::keepWeaponExternally(bool checkIfInputActive)
{
    if (!meleeWeaponsGrabbedManagerActive || !isGrabObjectsEnabled()) return;
    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    if (checkIfInputActive && combat && !combat->canUseWeaponsInput()) return;
    if (combat && combat->isObjectThrownTravellingToTarget()) return;
    if (!weaponInHand()) return;
    keepWeapon(currentWeaponIndex);
}

// Sheathes the entry: lets go of the object, hides it, shows the body mesh and puts the shield
// away. Nothing happens with an empty hand or an index outside the list, so callers that must
// clear isCurrentWeapon in those cases do it themselves.
void meleeWeaponsGrabbedManager::keepWeapon(int weaponIndex)
{
    if (!weaponInHand() || weaponIndex < 0 || weaponIndex >= meleeWeaponGrabbedInfoList.size()) return;
    const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[weaponIndex];
    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    if (entry->weaponStored) {
        if (showDebugPrint) Log::info("keep weapon {}", entry->Name);
        if (combat) {
            // The sheathe goes through the ordinary drop of the grab component, so removal from
            // the roster is switched off around it and must be switched on again afterwards.
            // Without this pair, putting a weapon away could be handled as losing it.
            combat->setRemoveWeaponsFromManagerState(false);
            combat->checkEventWhenKeepingOrDrawingMeleeWeapon(true);
        }
        if (mainGrabObjects) {
            // Marked as grabbed before the drop so that the grab component counts the object as
            // held when told to release it. disableCurrentMeleeWeapon and unEquipMeleeWeapon do
            // the same before dropping a named object.
            mainGrabObjects->grabbed = true;
            mainGrabObjects->checkIfDropObject(entry->weaponStored);
            // Takes the weapon out of the list of objects within reach, since it is about to be
            // hidden and should not stay there as something to grab.
            mainGrabObjects->removeCurrentPhysicalObjectToGrabFound(entry->weaponStored);
        }
        entry->weaponStored->setActive(false);
        if (combat) combat->setRemoveWeaponsFromManagerState(true);
        checkObjectMeshToEnableOrDisable(!meshRuleHides(*entry), entry);
        if (combat) {
            combat->drawOrSheatheShield(false);
            // Under a custom controller, while driving or while using a device, the animation data
            // is removed and no sheathing animation starts.
            const playerController* controller = combat->mainPlayerController.get();
            if (controller && (controller->isCustomCharacterControllerActive() || controller->isPlayerDriving() ||
                               controller->isUsingDevice()))
                combat->removeDrawKeepWeaponAnimationInfo();
            else
                combat->activateStartKeepAnimation();
        }
    }
    // The weapon leaves the hand but stays on the character, so carryingWeapon is untouched and
    // the count of available weapons does not change.
    entry->isCurrentWeapon = false;
}

void meleeWeaponsGrabbedManager::inputSetWeaponByIndex(int currentNumberInput)
{
    if (currentNumberInput < 0) return;
    // Key 1 selects entry 0, key 9 selects entry 8, and key 0 stands for the tenth, entry 9. With
    // three entries, key 5 gives index 4 and is refused by the next test.
    const int entryIndex = currentNumberInput == 0 ? 9 : currentNumberInput - 1;
    if (entryIndex >= meleeWeaponGrabbedInfoList.size()) return;
    if (getCurrentNumberOfWeaponsAvailable() < 1 || !isGrabObjectsEnabled()) return;
    checkWeaponByNumber(entryIndex);
}

// Makes one entry current and brings its weapon out. Choosing the entry that is already current
// changes no record and draws no weapon; it only reaches the shield step in
// confirmToDrawNextWeapon.
void meleeWeaponsGrabbedManager::checkWeaponByNumber(int currentNumberInput)
{
    if (currentNumberInput < 0 || currentNumberInput >= meleeWeaponGrabbedInfoList.size()) return;
    const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[currentNumberInput];
    const bool wasCurrent = entry->isCurrentWeapon;
    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();

    if (!wasCurrent) {
        // The record is changed before the old weapon is sheathed and the new one grabbed. During
        // an animated change the entry is therefore current although its weapon has not reached
        // the hand.
        entry->isCurrentWeapon = true;
        entry->carryingWeapon = true;
        currentMeleeWeaponSheathedOrCarried = true;
        currentWeaponIndex = currentNumberInput;

        bool otherWasCurrent = false;
        bool sheathedUsesAnimation = false;
        for (int index = 0; index < meleeWeaponGrabbedInfoList.size(); ++index) {
            if (index == currentNumberInput) continue;
            const Shared<meleeWeaponGrabbedInfo> other = meleeWeaponGrabbedInfoList[index];
            if (!other->isCurrentWeapon) continue;
            otherWasCurrent = true;
            // Runs while the previous weapon is still held, which keepWeapon requires. Its
            // animation setting is read afterwards from the instance, which is hidden by then but
            // still referenced by the entry.
            keepWeapon(index);
            if (other->weaponStored)
                if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(other->weaponStored))
                    sheathedUsesAnimation = weapon->useDrawKeepWeaponAnimation;
            // keepWeapon returns early when the hand is empty and leaves the flag set. Clearing it
            // here keeps the chosen entry as the single current one.
            other->isCurrentWeapon = false;
        }

        // When grabbed weapons are not stored, the hand may hold an object that no entry stands
        // for. It is dropped so that the hand is free for the chosen weapon.
        if (!otherWasCurrent && !storeEachGrabbedWeapon && combat && combat->isCarryingObject() && mainGrabObjects) {
            mainGrabObjects->checkIfDropObject();
            mainGrabObjects->clearPhysicalObjectToGrabFoundList();
        }

        // The animation setting of the weapon being put away decides here, not that of the new
        // one: its sheathe has to play out before the next draw. Entry and index are already
        // updated, and only the grab is left to the coroutine.
        if (otherWasCurrent && sheathedUsesAnimation && combat && !combat->ignoreUseDrawKeepWeaponAnimation) {
            activateDrawkeepMeleeWeaponAnimation(entry, true);
            return;
        }
    }
    confirmToDrawNextWeapon(wasCurrent, entry);
}

// Last step of a draw: makes the instance if needed, activates it, hides its body mesh and places
// it in the hand. With isCurrentWeapon true the weapon part is skipped and just the shield is
// drawn.
void meleeWeaponsGrabbedManager::confirmToDrawNextWeapon(bool isCurrentWeapon,
                                                         Shared<meleeWeaponGrabbedInfo> weaponInfo)
{
    if (!weaponInfo) return;
    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    if (!isCurrentWeapon) {
        // A weapon that was never made gets its instance here. If it was made once and the
        // instance is gone, it comes back only when the entry or the manager allows endless
        // spawning; otherwise the draw yields no weapon.
        if (!weaponInfo->weaponStored && (!weaponInfo->weaponInstantiated || weaponInfo->canBeSpawnedInfiniteTimes ||
                                          canSpawnAnyWeaponStoredInfiniteTimes)) {
            // Set ahead of the lookup, so a missing prefab is not looked up and warned about at
            // each later draw, unless endless spawning is allowed.
            weaponInfo->weaponInstantiated = true;
            if (const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponInfo->Name)) {
                weaponInfo->weaponStored = instantiateWeapon(*prefab);
                weaponInfo->weaponPrefabIndex = prefab->weaponPrefabIndex;
            } else {
                warnMissingPrefab(weaponInfo->Name);
            }
        }
        // Also a weapon made again just now: the copy on the body that stood for the one gone goes with the draw.
        if (weaponInfo->weaponStored) {
            // Sheathing switched the instance off, so it is activated before the grab. The body
            // mesh goes first as well, so the weapon is not seen on the body and in the hand
            // together.
            weaponInfo->weaponStored->setActive(true);
            checkObjectMeshToEnableOrDisable(false, weaponInfo);
            grabInstance(*weaponInfo);
            if (combat) combat->activateStartDrawAnimation();
        }
    }
    if (combat) combat->drawOrSheatheShield(true);
}

void meleeWeaponsGrabbedManager::activateDrawkeepMeleeWeaponAnimation(Shared<meleeWeaponGrabbedInfo> weaponInfo,
                                                                      bool useExtraDelay)
{
    // Stops a waiting draw before starting another, so after two quick changes only the later
    // request reaches the hand.
    stopActivateDrawkeepMeleeWeaponAnimation();
    restart(drawRoutine, drawkeepMeleeWeaponAnimationCoroutine(weaponInfo, useExtraDelay));
}

void meleeWeaponsGrabbedManager::stopActivateDrawkeepMeleeWeaponAnimation()
{
    stopRoutine(drawRoutine);
}

// The entry is passed by value so that the coroutine holds its own Shared across the waits. A
// reference could dangle if the roster changed before the draw.
Routine meleeWeaponsGrabbedManager::drawkeepMeleeWeaponAnimationCoroutine(Shared<meleeWeaponGrabbedInfo> weaponInfo,
                                                                          bool useExtraDelay)
{
    // Used when another weapon has just been sheathed, leaving its animation time to start before
    // the loop below looks for a running action.
    if (useExtraDelay) co_await Wait::seconds(0.3f);
    const playerController* controller =
        mainGrabbedObjectMeleeAttackSystem ? mainGrabbedObjectMeleeAttackSystem->mainPlayerController.get() : nullptr;
    bool noActionSeen = false;
    while (!noActionSeen) {
        // The frame wait follows the test even when it succeeds, so the draw comes at least one
        // frame later: idle in frame 10 means drawing in frame 11. Without a controller the
        // character counts as idle.
        noActionSeen = !controller || !controller->isActionActive();
        co_await Wait::nextFrame();
    }
    // The entry was already marked current when the draw was requested. Passing its flag here
    // would skip the weapon part, so false is given to force the draw.
    confirmToDrawNextWeapon(false, weaponInfo);
}

// Draws a weapon by name, from the roster if it was made before, else from its prefab. False means
// that nothing could be started: unknown name, no prefab or no instance. True does not promise a
// weapon in the hand yet, because checkWeaponByNumber may defer the grab.
bool meleeWeaponsGrabbedManager::checkMeleeWeaponToUse(std::string weaponNameToSearch, bool checkIfWeaponNotFound)
{
    const int index = entryIndexByName(weaponNameToSearch);
    // With checkIfWeaponNotFound set, a weapon missing from the roster is refused instead of being
    // made.
    if (index < 0 && checkIfWeaponNotFound) return false;
    if (index >= 0 && meleeWeaponGrabbedInfoList[index]->weaponInstantiated) {
        checkWeaponByNumber(index);
        return true;
    }
    const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponNameToSearch);
    if (!prefab) return false;
    const Ref<SceneObject> instance = instantiateWeapon(*prefab);
    if (!instance) return false;
    // A local entry that just carries the instance into grabInstance. It is not added to the
    // roster and ends with this method.
    meleeWeaponGrabbedInfo transientEntry;
    transientEntry.weaponStored = instance;
    // The grab brings the weapon into the hand, and the combat system's `checkWeaponToStore` makes its entry.
    grabInstance(transientEntry);
    return true;
}

void meleeWeaponsGrabbedManager::drawNextWeaponAvailable()
{
    if (getCurrentNumberOfWeaponsAvailable() > 0 && !meleeWeaponGrabbedInfoList.empty())
        checkMeleeWeaponToUse(meleeWeaponGrabbedInfoList[0]->Name, startWithWeaponOnlyIfAlreadyAvailable);
}

void meleeWeaponsGrabbedManager::drawRandomWeaponFromPrefabList(std::string previousWeaponName)
{
    const int count = meleeWeaponPrefabInfoList.size();
    if (count == 0) return;
    // An empty or unknown previous name leaves -1, and then any prefab may be drawn.
    int previousIndex = -1;
    if (!previousWeaponName.empty())
        for (int index = 0; index < count; ++index)
            if (meleeWeaponPrefabInfoList[index]->Name == previousWeaponName) {
                previousIndex = index;
                break;
            }
    int drawn = -1;
    if (previousIndex >= 0) {
        // Draws again until the result differs from the previous weapon. The limit matters for a
        // list of one: each try gives the same index, and after 100 tries the method returns
        // without drawing instead of looping forever.
        for (int attempt = 0; attempt < 100 && drawn < 0; ++attempt) {
            const int candidate = Random::range(0, count);
            if (candidate != previousIndex) drawn = candidate;
        }
        if (drawn < 0) return;
    } else {
        drawn = Random::range(0, count);
    }
    // Passing false allows a weapon the character does not own yet to be made from its prefab.
    checkMeleeWeaponToUse(meleeWeaponPrefabInfoList[drawn]->Name, false);
}

// ---- From the armed-combat component ----

void meleeWeaponsGrabbedManager::checkWeaponToStore(std::string weaponName, Ref<SceneObject> weaponObject)
{
    // Records a weapon that has reached the hand. With storing off, no entry is made and the
    // roster stays as it is.
    if (!storeEachGrabbedWeapon) return;
    const int existing = entryIndexByName(weaponName);
    if (existing >= 0) {
        // The flag is cleared on the whole roster first and then set on the one found, which
        // leaves exactly one current weapon.
        for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) entry->isCurrentWeapon = false;
        const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[existing];
        entry->isCurrentWeapon = true;
        entry->carryingWeapon = true;
        currentMeleeWeaponSheathedOrCarried = true;
        currentWeaponIndex = existing;
        // A draw from the roster brings back the same instance, and nothing changes. A second
        // weapon of the same name replaces the stored one, which is put into the world first, so
        // the entry refers to a single instance.
        if (entry->weaponStored != weaponObject) {
            if (entry->weaponStored) releaseInstanceIntoWorld(entry);
            entry->weaponStored = weaponObject;
        }
        return;
    }

    const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponName);
    // A weapon without a configured prefab is not recorded, because its entry could not be made
    // again later. It is left in the hand, and a warning is logged.
    if (!prefab) {
        warnMissingPrefab(weaponName);
        return;
    }
    auto entry = makeShared<meleeWeaponGrabbedInfo>();
    entry->Name = weaponName;
    entry->isCurrentWeapon = true;
    entry->carryingWeapon = true;
    entry->weaponStored = weaponObject;
    entry->weaponPrefabIndex = prefab->weaponPrefabIndex;
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(weaponObject);
    // The manager's override wins, then the setting on the weapon itself, and a weapon without the
    // component shows its mesh.
    entry->hideWeaponMeshWhenNotUsed = overrideOptionToHideWeaponMeshWhenNotUsed ? hideWeaponMeshWhenNotUsed
                                       : weapon                                  ? weapon->hideWeaponMeshWhenNotUsed
                                                                                 : false;
    entry->weaponInstantiated = true;
    for (const Shared<meleeWeaponGrabbedInfo>& other : meleeWeaponGrabbedInfoList) other->isCurrentWeapon = false;
    meleeWeaponGrabbedInfoList.add(entry);
    currentMeleeWeaponSheathedOrCarried = true;
    getCurrentNumberOfWeaponsAvailable();
    // The new entry was added at the end, so the last index is its own.
    currentWeaponIndex = meleeWeaponGrabbedInfoList.size() - 1;

    if (storeOnlyOneWeapon) {
        // Runs backwards from the entry before the new one, so a removal does not shift entries
        // still to be visited. With three entries, index 1 goes and then index 0, and the new
        // weapon moves from 2 to 0; that is why count and index are set again below.
        for (int index = meleeWeaponGrabbedInfoList.size() - 2; index >= 0; --index) {
            const Shared<meleeWeaponGrabbedInfo> other = meleeWeaponGrabbedInfoList[index];
            if (other->weaponStored) releaseInstanceIntoWorld(other);
            meleeWeaponGrabbedInfoList.removeAt(index);
        }
        getCurrentNumberOfWeaponsAvailable();
        currentWeaponIndex = meleeWeaponGrabbedInfoList.size() - 1;
    }

    // A weapon picked up in the world is added to the inventory. While equipMeleeWeapon has the
    // pause flag raised, the inventory is itself the source, and adding the weapon again would
    // count it twice.
    if (storePickedWeaponsOnInventory && !equipMeleeWeaponPaused && mainInventoryManager) {
        if (showDebugPrint) Log::info("add {} to the inventory", weaponName);
        mainInventoryManager->addObjectAmountToInventoryByName(weaponName, 1);
        if (!meleeWeaponsGrabbedManagerActive) mainInventoryManager->checkQuickAccessSlotToSelectByName(weaponName);
        if (!mainGrabbedObjectMeleeAttackSystem ||
            !mainGrabbedObjectMeleeAttackSystem->ignoreUseDrawKeepWeaponAnimation)
            activateDrawkeepMeleeWeaponAnimation(entry, false);
    }
    equipMeleeWeaponPaused = false;
}

void meleeWeaponsGrabbedManager::checkToDropWeaponFromList(std::string weaponName)
{
    const int index = entryIndexByName(weaponName);
    if (index < 0) return;
    const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[index];
    // The old state, the component and the thrown flag are read before the entry changes or leaves
    // the list. The local Shared keeps the entry alive for the steps after removeAt.
    const bool wasCurrent = entry->isCurrentWeapon;
    const bool inventoryStorage = storePickedWeaponsOnInventory && mainInventoryManager;
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(entry->weaponStored);
    const bool thrown = weapon && weapon->objectThrown;

    // With inventory storage, a weapon that was not thrown keeps its entry, hidden and no longer
    // carried, so that it can be equipped again. A thrown weapon, or one dropped without inventory
    // storage, loses its entry while its object stays in the world.
    if (inventoryStorage && entry->weaponStored) {
        if (!thrown) {
            entry->weaponStored->setActive(false);
            entry->isCurrentWeapon = false;
            entry->carryingWeapon = false;
        } else {
            meleeWeaponGrabbedInfoList.removeAt(index);
        }
    } else {
        meleeWeaponGrabbedInfoList.removeAt(index);
    }

    if (wasCurrent || getCurrentNumberOfWeaponsAvailable() == 0) currentMeleeWeaponSheathedOrCarried = false;

    if (!inventoryStorage) return;
    const grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    // Remembers the durability before the inventory is told of the drop, since the entry may be
    // gone when the value is asked for. getDurabilityAmountStateOnObjectByName hands it out.
    if (combat && (combat->checkDurabilityOnAttackEnabled || combat->checkDurabilityOnBlockEnabled) && weapon) {
        lastDroppeWeaponDurabilityStored = true;
        lastDroppedWeaponName = weaponName;
        lastDroppedWeaponDurabilityValue = weapon->getDurabilityAmount();
    }
    if (thrown) {
        mainInventoryManager->dropEquipByName(weaponName, 1, false, false);
        return;
    }
    // The amount is read before the drop can change it. With 0 counted, the instance hidden above
    // is shown again; with 1, neither follow-up runs; with 2 or more, the name is also unequipped.
    const int amount = mainInventoryManager->getInventoryObjectAmountByName(weaponName);
    mainInventoryManager->dropEquipByName(weaponName, 1, true, false);
    if (amount < 1 && entry->weaponStored) entry->weaponStored->setActive(true);
    if (amount > 1) mainInventoryManager->unEquipObjectByName(weaponName);
}

void meleeWeaponsGrabbedManager::disableCurrentMeleeWeapon(std::string weaponName)
{
    // Takes the named weapon out of the hand without animation, sheathing event or shield change.
    // It acts only if that weapon is the current one, so a late call for another name leaves the
    // hand alone.
    if (!weaponInHand()) return;
    const Shared<meleeWeaponGrabbedInfo> entry = entryByName(weaponName);
    if (!entry || !entry->isCurrentWeapon) return;
    if (entry->weaponStored) {
        if (mainGrabObjects) {
            mainGrabObjects->grabbed = true;
            mainGrabObjects->checkIfDropObject(entry->weaponStored);
            mainGrabObjects->removeCurrentPhysicalObjectToGrabFound(entry->weaponStored);
        }
        entry->weaponStored->setActive(false);
        checkObjectMeshToEnableOrDisable(!meshRuleHides(*entry), entry);
    }
    entry->isCurrentWeapon = false;
    // A sheathe keeps carryingWeapon set, but here it is cleared too, so the next count leaves
    // this weapon out.
    entry->carryingWeapon = false;
}

bool meleeWeaponsGrabbedManager::isWeaponInGrabbedInfoList(std::string weaponName) const
{
    return entryIndexByName(weaponName) >= 0;
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(bool state, std::string weaponName)
{
    // Switches an existing body mesh of a carried weapon and creates none. The search ends at the
    // first match, and an unchanged state is not set again.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->Name == weaponName && entry->carryingWeapon) {
            if (entry->weaponMesh && entry->weaponMesh->activeSelf() != state) entry->weaponMesh->setActive(state);
            return;
        }
}

int meleeWeaponsGrabbedManager::getCurrentNumberOfWeaponsAvailable()
{
    // Counts carried weapons, not entries, since an unequipped weapon keeps its entry: four
    // entries with one unequipped give 3. The cached value is refreshed as well, so calling this
    // is not a plain read.
    int count = 0;
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->carryingWeapon) ++count;
    currentNumberOfWeaponsAvailable = count;
    return count;
}

bool meleeWeaponsGrabbedManager::checkIfCanUseMeleeWeaponPrefabByName(std::string weaponName) const
{
    return static_cast<bool>(getWeaponPrefabByName(weaponName));
}

// ---- From the inventory ----

bool meleeWeaponsGrabbedManager::equipMeleeWeapon(std::string weaponNameToSearch, bool checkIfWeaponNotFound)
{
    const grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    if (!combat || !combat->grabbedObjectMeleeAttackEnabled || !combat->canGrabMeleeObjectsEnabled) return false;
    // Tells checkWeaponToStore that the weapon comes from the inventory. Each return below must
    // lower the flag again, or the next weapon picked up would not be added to the inventory.
    equipMeleeWeaponPaused = true;
    const int index = entryIndexByName(weaponNameToSearch);
    if (index >= 0) {
        const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[index];
        if (entry->isCurrentWeapon) {
            // Already in the hand: nothing is recorded, so the equip ends here.
            equipMeleeWeaponPaused = false;
            return true;
        }
        // With an empty hand a known weapon is drawn at once. If another weapon is held, that one
        // stays, and the equipped weapon waits for a later selection.
        if (!weaponInHand()) {
            checkWeaponByNumber(index);
            // The draw records the weapon, which clears the flag; a draw that did not reach the hand clears it here.
            equipMeleeWeaponPaused = false;
            updateQuickAccesSlotOnInventory(weaponNameToSearch);
            return true;
        }
    } else if (checkIfWeaponNotFound) {
        equipMeleeWeaponPaused = false;
        return false;
    }

    if (index < 0 || !meleeWeaponGrabbedInfoList[index]->weaponInstantiated) {
        const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponNameToSearch);
        if (!prefab) {
            equipMeleeWeaponPaused = false;
            return false;
        }
        const Ref<SceneObject> instance = instantiateWeapon(*prefab);
        // A newly equipped weapon is made switched off and its entry is not marked current. It
        // counts as carried, and its first draw activates it.
        if (instance) instance->setActive(false);
        auto entry = makeShared<meleeWeaponGrabbedInfo>();
        entry->Name = weaponNameToSearch;
        entry->weaponStored = instance;
        entry->weaponPrefabIndex = prefab->weaponPrefabIndex;
        entry->carryingWeapon = true;
        entry->weaponInstantiated = true;
        const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(instance);
        entry->hideWeaponMeshWhenNotUsed = overrideOptionToHideWeaponMeshWhenNotUsed ? hideWeaponMeshWhenNotUsed
                                           : weapon                                  ? weapon->hideWeaponMeshWhenNotUsed
                                                                                     : false;
        meleeWeaponGrabbedInfoList.add(entry);
        getCurrentNumberOfWeaponsAvailable();
    }
    equipMeleeWeaponPaused = false;
    updateQuickAccesSlotOnInventory(weaponNameToSearch);
    return true;
}

bool meleeWeaponsGrabbedManager::unEquipMeleeWeapon(std::string weaponNameToSearch, bool dropWeaponObject)
{
    const Shared<meleeWeaponGrabbedInfo> entry = entryByName(weaponNameToSearch);
    if (!entry) return false;
    if (entry->weaponStored) {
        if (entry->isCurrentWeapon) {
            if (mainGrabObjects) {
                // For the weapon in the hand, the release is enclosed by switching removal off and
                // on again, because the flags of this entry are settled below and the entry itself
                // has to stay.
                mainGrabObjects->grabbed = true;
                if (mainGrabbedObjectMeleeAttackSystem)
                    mainGrabbedObjectMeleeAttackSystem->setRemoveWeaponsFromManagerState(false);
                mainGrabObjects->checkIfDropObject(entry->weaponStored);
                if (mainGrabbedObjectMeleeAttackSystem)
                    mainGrabbedObjectMeleeAttackSystem->setRemoveWeaponsFromManagerState(true);
            }
        } else if (mainGrabObjects) {
            // A sheathed instance may still be where it was made or last put away, so it is moved
            // next to the player. With the grab component at (0, 1, 0), up (0, 1, 0) and forward
            // (0, 0, 1), it lands at (0, 2, 1).
            const Ref<Transform> hand = mainGrabObjects->transform();
            entry->weaponStored->transform()->setPosition(hand->position() + hand->up() + hand->forward());
        }
        checkObjectMeshToEnableOrDisable(false, entry);
        if (mainGrabObjects) mainGrabObjects->removeCurrentPhysicalObjectToGrabFound(entry->weaponStored);
        // True leaves the object lying in the world; false hides it. Either way the entry keeps
        // its reference.
        entry->weaponStored->setActive(dropWeaponObject);
    }
    entry->isCurrentWeapon = false;
    entry->carryingWeapon = false;
    currentMeleeWeaponSheathedOrCarried = false;
    getCurrentNumberOfWeaponsAvailable();
    // Points the index at the last weapon still carried, so a following draw has a target: with
    // entries 0 and 2 carried it becomes 2. If none is left it stays 0.
    currentWeaponIndex = 0;
    for (int index = meleeWeaponGrabbedInfoList.size() - 1; index >= 0; --index)
        if (meleeWeaponGrabbedInfoList[index]->carryingWeapon) {
            currentWeaponIndex = index;
            break;
        }
    return true;
}

bool meleeWeaponsGrabbedManager::checkWeaponToSelectOnQuickAccessSlots(std::string weaponName)
{
    const int index = entryIndexByName(weaponName);
    if (index < 0) return false;
    checkWeaponByNumber(index);
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->checkEventWhenKeepingOrDrawingMeleeWeapon(false);
    // True means that the entry is selected, which is already so while an animated change is still
    // waiting to put the weapon in the hand.
    return meleeWeaponGrabbedInfoList[index]->isCurrentWeapon;
}

bool meleeWeaponsGrabbedManager::checkIfReturnThrowWeaponOrDropItExternally()
{
    // True is returned only when the thrown weapon is being called back. False covers no thrown
    // weapon as well as one just dropped for good, so the caller can go on to the next weapon.
    if (!isCurrentWeaponThrown() || !mainGrabbedObjectMeleeAttackSystem) return false;
    if (dropThrownWeaponIfChangingToAnotherWeaponEnabled) {
        mainGrabbedObjectMeleeAttackSystem->dropMeleeWeaponsExternallyWithoutResult();
        return false;
    }
    mainGrabbedObjectMeleeAttackSystem->inputThrowOrReturnObject();
    return true;
}

Ref<weaponObjectInfo> meleeWeaponsGrabbedManager::getWeaponGrabbedByName(std::string_view weaponName) const
{
    // An entry without an instance is passed over, so the result is empty both for an unknown name
    // and for a weapon not made yet.
    const Shared<meleeWeaponGrabbedInfo> entry = entryWithInstanceByName(weaponName);
    return entry ? Ref<weaponObjectInfo>(weaponSystemOf(entry->weaponStored)) : Ref<weaponObjectInfo>();
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(
    bool state, std::string weaponName)
{
    const Shared<meleeWeaponGrabbedInfo> entry = entryByName(weaponName);
    // A request to show the mesh gives way to the hide rule, while a request to hide it goes
    // through. Unlike the plain variant, this one can create a mesh that does not exist yet.
    if (entry) checkObjectMeshToEnableOrDisable(state && !meshRuleHides(*entry), entry);
}

bool meleeWeaponsGrabbedManager::characterIsCarryingWeapon() const
{
    return meleeWeaponsGrabbedManagerActive && weaponInHand();
}

float meleeWeaponsGrabbedManager::getLastTimeDrawMeleeWeapon() const
{
    return mainGrabbedObjectMeleeAttackSystem ? mainGrabbedObjectMeleeAttackSystem->getLastTimeDrawMeleeWeapon() : -1;
}

bool meleeWeaponsGrabbedManager::isCurrentWeaponThrown() const
{
    return mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->isCurrentWeaponThrown();
}

bool meleeWeaponsGrabbedManager::isCarryingRegularPhysicalObject() const
{
    if (!mainGrabObjects) return false;
    const Ref<SceneObject> held = mainGrabObjects->getGrabbedObject();
    // A held object without the melee component is a regular one. An empty hand gives false, the
    // same as a held weapon.
    return held && !held->getComponent<grabPhysicalObjectMeleeAttackSystem>();
}

std::string meleeWeaponsGrabbedManager::getCurrentWeaponName() const
{
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->isCurrentWeapon) return entry->Name;
    return {};
}

std::string meleeWeaponsGrabbedManager::getCurrentShieldName() const
{
    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList)
        if (shield->isCurrentShield) return shield->Name;
    return {};
}

std::string meleeWeaponsGrabbedManager::getEmptyWeaponToUseOnlyShield() const
{
    return mainGrabbedObjectMeleeAttackSystem ? mainGrabbedObjectMeleeAttackSystem->getEmptyWeaponToUseOnlyShield()
                                              : std::string();
}

void meleeWeaponsGrabbedManager::updateQuickAccesSlotOnInventory(std::string weaponName)
{
    if (storePickedWeaponsOnInventory && mainInventoryManager)
        mainInventoryManager->showWeaponSlotsParentWhenWeaponSelectedByName(weaponName);
}

// ---- From the quick player-mode switch ----

bool meleeWeaponsGrabbedManager::checkIfCarryingWeaponByName(std::string_view weaponName) const
{
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->Name == weaponName && entry->carryingWeapon) return true;
    return false;
}

std::string meleeWeaponsGrabbedManager::getFirstRegularMeleeWeaponTypeAvailableName() const
{
    // The order of the prefab list decides, not the order in which weapons were picked up. Bows
    // are skipped, and a weapon must be carried to count.
    for (const Shared<meleeWeaponPrefabInfo>& prefab : meleeWeaponPrefabInfoList) {
        if (prefab->useBowWeaponType) continue;
        const Shared<meleeWeaponGrabbedInfo> entry = entryByName(prefab->Name);
        if (entry && entry->carryingWeapon) return prefab->Name;
    }
    return {};
}

std::string meleeWeaponsGrabbedManager::getFirstBowMeleeWeaponTypeAvailableName() const
{
    // Mirror of the regular search: only bow prefabs are considered, again in prefab order.
    for (const Shared<meleeWeaponPrefabInfo>& prefab : meleeWeaponPrefabInfoList) {
        if (!prefab->useBowWeaponType) continue;
        const Shared<meleeWeaponGrabbedInfo> entry = entryByName(prefab->Name);
        if (entry && entry->carryingWeapon) return prefab->Name;
    }
    return {};
}

void meleeWeaponsGrabbedManager::resetCurrentAttackByIndex()
{
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->resetCurrentAttackByIndex();
}

void meleeWeaponsGrabbedManager::activateGrabbedObjectMeleeAttackByIndex()
{
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->activateGrabbedObjectMeleeAttackByIndex();
}

void meleeWeaponsGrabbedManager::setIgnoreUseDrawKeepWeaponAnimationState(bool state)
{
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->setIgnoreUseDrawKeepWeaponAnimationState(state);
}

void meleeWeaponsGrabbedManager::setOriginalIgnoreUseDrawKeepWeaponAnimationState()
{
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->setOriginalIgnoreUseDrawKeepWeaponAnimationState();
}

// ---- Riders, drivers, the steal ability and the AI ----

void meleeWeaponsGrabbedManager::enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool state)
{
    // Hiding covers the current weapon too, but showing leaves its mesh as it is, because that
    // weapon may be in the hand. Thrown weapons are left out, as their mesh is placed with the
    // weapon and not on the body.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) {
        if (!entry->carryingWeapon || entry->objectThrown || !entry->weaponMesh) continue;
        if (!state)
            entry->weaponMesh->setActive(false);
        else if (!entry->isCurrentWeapon)
            entry->weaponMesh->setActive(true);
    }
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponMeshesOnCharacterBody(bool state)
{
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) {
        if (!entry->carryingWeapon || entry->objectThrown || !entry->weaponMesh) continue;
        // Differs from the method above for the current weapon: its mesh is switched off even when
        // the meshes are shown.
        entry->weaponMesh->setActive(state && !entry->isCurrentWeapon);
    }
}

void meleeWeaponsGrabbedManager::checkEventOnWeaponStolen()
{
    if (useEventOnWeaponStolen) eventOnWeaponStolen();
}

void meleeWeaponsGrabbedManager::setCheckDrawKeepWeaponAnimationPauseState(bool state)
{
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->setCheckDrawKeepWeaponAnimationPauseState(state);
}

Ref<Transform> meleeWeaponsGrabbedManager::getCurrentGrabbedObjectTransform() const
{
    // weaponInHand also proves that the combat component exists, which the call below relies on.
    if (!meleeWeaponsGrabbedManagerActive || !weaponInHand()) return {};
    return mainGrabbedObjectMeleeAttackSystem->getCurrentGrabbedObjectTransform();
}

// ---- The save component ----

bool meleeWeaponsGrabbedManager::isGrabObjectsEnabled() const
{
    return mainGrabObjects && mainGrabObjects->isGrabObjectsEnabled();
}

Shared<meleeWeaponsGrabbedManager::meleeWeaponPrefabInfo>
meleeWeaponsGrabbedManager::getWeaponPrefabByName(std::string_view weaponName) const
{
    // The match is exact and the first one wins. An empty result means that the weapon is not
    // configured, which callers must check.
    for (const Shared<meleeWeaponPrefabInfo>& prefab : meleeWeaponPrefabInfoList)
        if (prefab->Name == weaponName) return prefab;
    return {};
}

// Shows or hides the mesh that stands for a sheathed weapon, and places it when shown. The mesh is
// made on the first call for an entry, even one that hides it, and is reused afterwards.
void meleeWeaponsGrabbedManager::checkObjectMeshToEnableOrDisable(bool enableWeaponMesh,
                                                                  Shared<meleeWeaponGrabbedInfo> weaponInfo)
{
    if (!weaponInfo) return;
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(weaponInfo->weaponStored);
    if (!weaponInfo->weaponMesh) {
        // Without a mesh so far, its source comes from the weapon component, so an entry with no
        // instance cannot get one. A mesh made earlier can still be switched after the instance is
        // gone.
        if (!weapon) return;
        const Ref<SceneObject> source =
            weapon->useCustomWeaponMeshToInstantiate && weapon->customWeaponMeshToInstantiate
                ? weapon->customWeaponMeshToInstantiate
                : weapon->weaponMesh;
        if (!source) return;
        weaponInfo->weaponMesh = instantiate(source, Vec3::zero, Quat::identity);
        if (weapon->weaponMesh)
            weaponInfo->weaponMesh->transform()->setLocalScale(weapon->weaponMesh->transform()->localScale());
    }
    const Ref<SceneObject> mesh = weaponInfo->weaponMesh;
    if (mesh->activeSelf() != enableWeaponMesh) mesh->setActive(enableWeaponMesh);
    // Hiding ends here. Placing needs the settings on the weapon, so without the component the
    // mesh is shown where it last was.
    if (!enableWeaponMesh || !weapon) return;

    weaponInfo->objectThrown = weapon->objectThrown;
    const Ref<grabPhysicalObjectSystem> grabSettings = weapon->mainGrabPhysicalObjectSystem;
    // The named mount point on the player is tried first, then the configured bone. If neither is
    // found, the mesh keeps its present parent.
    Ref<Transform> mount;
    if (grabSettings && grabSettings->useMountPointToKeepObject && playerGameObject)
        mount = TVN_Utils::getMountPointTransformByName(grabSettings->mountPointTokeepObjectName,
                                                        playerGameObject->transform());
    if (!mount && grabSettings && mainGrabbedObjectMeleeAttackSystem)
        mount = mainGrabbedObjectMeleeAttackSystem->getCharacterHumanBone(grabSettings->boneToKeepObject);
    const Ref<Transform> reference =
        weapon->useCustomReferencePositionToKeepObjectMesh && weapon->customReferencePositionToKeepObjectMesh
            ? weapon->customReferencePositionToKeepObjectMesh
            : weapon->referencePositionToKeepObjectMesh;

    const Ref<Transform> meshTransform = mesh->transform();
    // A thrown weapon is not on the body, so its mesh takes the pose of the weapon and shares its
    // parent. The weapon is put under its last assigned parent first, because that parent is read
    // afterwards.
    if (weaponInfo->objectThrown) {
        const Ref<Transform> weaponTransform = weaponInfo->weaponStored->transform();
        if (grabSettings && grabSettings->lastParentAssigned)
            weaponTransform->setParent(grabSettings->lastParentAssigned);
        const Ref<Transform> placeOn = weapon->weaponMesh ? weapon->weaponMesh->transform() : weaponTransform;
        meshTransform->setPose(placeOn->position(), placeOn->rotation());
        meshTransform->setParent(weaponTransform->parent());
    } else if (mount) {
        // Parented before the local pose is set, since that pose is measured from the mount.
        // Without a reference transform the mesh sits at the origin of the mount.
        meshTransform->setParent(mount);
        if (reference)
            meshTransform->setLocalPose(reference->localPosition(), reference->localRotation());
        else
            meshTransform->resetLocalPose();
    }
    meshTransform->setLocalScale(Vec3::one);

    // In first person the mesh is hidden again after it has been placed, so it is already in
    // position when it is next shown.
    if (mainGrabObjects && mainGrabObjects->isFirstPersonActive())
        enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, weaponInfo->Name);
}

// ---- Designer-wired events ----

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponsGrabbedManager(bool state)
{
    // The enabled switch overrides requests in both directions. A repeated request for the present
    // state returns too, so events and inventory updates run just on a real change.
    if (!meleeWeaponsGrabbedManagerEnabled || meleeWeaponsGrabbedManagerActive == state) return;
    meleeWeaponsGrabbedManagerActive = state;
    // Read before the weapon is put away, because it decides between the two ways out below: a
    // held weapon is sheathed, a thrown one is let go.
    const bool thrown = isCurrentWeaponThrown();
    if (!state) {
        if (!thrown) keepWeapon(currentWeaponIndex);
        // Clears the flags that keepWeapon did not reach, such as for a thrown weapon, so the next
        // activation treats the selected entry as not yet drawn.
        for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) entry->isCurrentWeapon = false;
        if (thrown && mainGrabObjects) mainGrabObjects->checkIfDropObject();
    } else {
        // If the start weapon is still pending, onUpdate will draw it. Drawing here as well would
        // bring out a second weapon.
        const bool startPending = startGameWithWeapon && !startWithWeaponChecked;
        if (!drawMeleeWeaponsPaused && !startPending && !weaponInHand()) {
            checkWeaponByNumber(currentWeaponIndex);
            // An animated or failed draw has not filled the hand yet, and then the quick slot is
            // left alone.
            if (weaponInHand()) updateQuickAccesSlotOnInventory(getCurrentWeaponName());
        }
    }
    if (useEventsOnStateChange) {
        if (state)
            eventOnStateActive();
        else
            eventOnStateDeactivate();
    }
    if (storePickedWeaponsOnInventory && mainInventoryManager)
        mainInventoryManager->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(state);
    // The pause holds for one change of state and is used up here, even when that change was a
    // deactivation.
    drawMeleeWeaponsPaused = false;
    if (!state) currentMeleeWeaponSheathedOrCarried = false;
}

void meleeWeaponsGrabbedManager::disableIsCurrentWeaponStateOnAllWeapons()
{
    // Clears just the record; whatever is in the hand stays there.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) entry->isCurrentWeapon = false;
}

bool meleeWeaponsGrabbedManager::checkIfHideWeaponMeshWhenNotUsed(bool currentValue) const
{
    return overrideOptionToHideWeaponMeshWhenNotUsed ? hideWeaponMeshWhenNotUsed : currentValue;
}

Ref<SceneObject> meleeWeaponsGrabbedManager::getCurrentWeaponMeshByName(std::string weaponName) const
{
    const Shared<meleeWeaponGrabbedInfo> entry = entryByName(weaponName);
    return entry ? entry->weaponMesh : Ref<SceneObject>();
}

std::string meleeWeaponsGrabbedManager::getCurrentWeaponActiveName() const
{
    // Goes by index and not by isCurrentWeapon, so it still names the last selected weapon after
    // it was sheathed. getCurrentWeaponName is empty in that case.
    if (currentWeaponIndex < 0 || currentWeaponIndex >= meleeWeaponGrabbedInfoList.size()) return {};
    return meleeWeaponGrabbedInfoList[currentWeaponIndex]->Name;
}

// ---- Design-time tools ----

void meleeWeaponsGrabbedManager::updateComponent()
{
    if (!isPlaying()) Log::info("Add Shield");
}

void meleeWeaponsGrabbedManager::addNewMeleeWeaponPrefab(Ref<SceneObject> newWeaponPrefab, std::string newWeaponName,
                                                         bool useBowWeaponType)
{
    // A known name is not added twice and its prefab is not replaced; only a missing one is filled
    // in.
    if (const Shared<meleeWeaponPrefabInfo> existing = getWeaponPrefabByName(newWeaponName)) {
        if (!existing->weaponPrefab) existing->weaponPrefab = newWeaponPrefab;
        return;
    }
    auto prefab = makeShared<meleeWeaponPrefabInfo>();
    prefab->Name = newWeaponName;
    prefab->weaponPrefab = newWeaponPrefab;
    // The size before adding is the position the prefab is about to take in the list.
    prefab->weaponPrefabIndex = meleeWeaponPrefabInfoList.size();
    prefab->useBowWeaponType = useBowWeaponType;
    meleeWeaponPrefabInfoList.add(prefab);
}

void meleeWeaponsGrabbedManager::addNewMeleeShieldPrefab(Ref<SceneObject> newShieldPrefab, std::string newShieldName)
{
    if (const Shared<shieldPrefabInfo> existing = shieldPrefabByName(newShieldName)) {
        if (!existing->shieldPrefab) existing->shieldPrefab = newShieldPrefab;
        return;
    }
    auto prefab = makeShared<shieldPrefabInfo>();
    prefab->Name = newShieldName;
    prefab->shieldPrefab = newShieldPrefab;
    prefab->shieldPrefabIndex = shieldPrefabInfoList.size();
    // Mount references are taken over from the first shield, so a new shield is held and hung at
    // the same places. The very first one has none to copy.
    if (!shieldPrefabInfoList.empty()) {
        prefab->shieldHandMountPointTransformReference =
            shieldPrefabInfoList[0]->shieldHandMountPointTransformReference;
        prefab->shieldBackMountPointTransformReference =
            shieldPrefabInfoList[0]->shieldBackMountPointTransformReference;
    }
    shieldPrefabInfoList.add(prefab);
}

// ---- Helpers ----

bool meleeWeaponsGrabbedManager::weaponInHand() const
{
    // The combat component is the authority on the hand. Without it the hand counts as empty, so
    // callers may use the component once this returned true.
    return mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->isCarryingObject();
}

bool meleeWeaponsGrabbedManager::meshRuleHides(const meleeWeaponGrabbedInfo& weaponInfo) const
{
    return checkIfHideWeaponMeshWhenNotUsed(weaponInfo.hideWeaponMeshWhenNotUsed);
}

Shared<meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo>
meleeWeaponsGrabbedManager::entryByName(std::string_view weaponName) const
{
    const int index = entryIndexByName(weaponName);
    return index >= 0 ? meleeWeaponGrabbedInfoList[index] : Shared<meleeWeaponGrabbedInfo>();
}

int meleeWeaponsGrabbedManager::entryIndexByName(std::string_view weaponName) const
{
    // Names are compared exactly and the first match is returned. The index holds only until the
    // list changes, since removals shift later entries.
    for (int index = 0; index < meleeWeaponGrabbedInfoList.size(); ++index)
        if (meleeWeaponGrabbedInfoList[index]->Name == weaponName) return index;
    return -1;
}

Shared<meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo>
meleeWeaponsGrabbedManager::entryWithInstanceByName(std::string_view weaponName) const
{
    // Skips matches without an instance, where entryByName would stop at the first match. The
    // durability calls need this, as the value lives on the instance.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->Name == weaponName && entry->weaponStored) return entry;
    return {};
}

Shared<meleeWeaponsGrabbedManager::shieldGrabbedInfo>
meleeWeaponsGrabbedManager::shieldByName(std::string_view shieldName) const
{
    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList)
        if (shield->Name == shieldName) return shield;
    return {};
}

Shared<meleeWeaponsGrabbedManager::shieldPrefabInfo>
meleeWeaponsGrabbedManager::shieldPrefabByName(std::string_view shieldName) const
{
    for (const Shared<shieldPrefabInfo>& prefab : shieldPrefabInfoList)
        if (prefab->Name == shieldName) return prefab;
    return {};
}

Ref<SceneObject> meleeWeaponsGrabbedManager::instantiateWeapon(const meleeWeaponPrefabInfo& prefab) const
{
    // An entry may exist with its prefab left empty. That is reported like an unknown name, and
    // callers must be ready for an empty result.
    if (!prefab.weaponPrefab) {
        warnMissingPrefab(prefab.Name);
        return {};
    }
    return instantiate(prefab.weaponPrefab, instancePosition, Quat::identity);
}

void meleeWeaponsGrabbedManager::grabInstance(const meleeWeaponGrabbedInfo& weaponInfo)
{
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(weaponInfo.weaponStored);
    // The weapon is told its player before the grab, so its owner is set when the grab component
    // takes it.
    if (weapon && weapon->mainGrabPhysicalObjectSystem && playerGameObject)
        weapon->mainGrabPhysicalObjectSystem->setCurrentPlayer(playerGameObject);
    // As in keepWeapon, roster removal is off while the hand changes, in case taking the new
    // object releases another. It has to be switched on again after the grab.
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->setRemoveWeaponsFromManagerState(false);
    if (mainGrabObjects) mainGrabObjects->grabPhysicalObjectExternally(weaponInfo.weaponStored);
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->setRemoveWeaponsFromManagerState(true);
}

void meleeWeaponsGrabbedManager::releaseInstanceIntoWorld(Shared<meleeWeaponGrabbedInfo> weaponInfo)
{
    // Hides the body mesh while the entry still refers to the old instance, so callers replace
    // weaponStored or remove the entry afterwards. They must also check that the instance exists,
    // as it is used here without a test.
    checkObjectMeshToEnableOrDisable(false, weaponInfo);
    if (mainGrabObjects) {
        // The weapon may be far away at its creation point, so it is moved one unit up and one
        // forward from the grab component before it is activated.
        const Ref<Transform> hand = mainGrabObjects->transform();
        weaponInfo->weaponStored->transform()->setPosition(hand->position() + hand->up() + hand->forward());
    }
    weaponInfo->weaponStored->setActive(true);
}

Ref<grabPhysicalObjectMeleeAttackSystem> meleeWeaponsGrabbedManager::weaponSystemOf(Ref<SceneObject> weaponObject)
{
    // Passes an empty object through as an empty component, so callers need a single check.
    return weaponObject ? weaponObject->getComponent<grabPhysicalObjectMeleeAttackSystem>()
                        : Ref<grabPhysicalObjectMeleeAttackSystem>();
}

void meleeWeaponsGrabbedManager::warnMissingPrefab(std::string_view weaponName) const
{
    Log::warning("WARNING: melee weapon prefab with the name {} not found, make sure to configure a weapon with that "
                 "info.",
                 weaponName);
}

}

namespace Torvane {

// ---- Shields ----

bool meleeWeaponsGrabbedManager::setShieldActiveState(bool state, std::string shieldName)
{
    // Makes the named shield current, shows or hides its object and hands its data to the combat
    // component. On first use the shield is made from its prefab; an unknown name without a usable
    // prefab returns false and changes nothing.
    const Shared<shieldPrefabInfo> prefab = shieldPrefabByName(shieldName);
    if (!shieldByName(shieldName) && prefab && prefab->shieldPrefab) {
        auto shield = makeShared<shieldGrabbedInfo>();
        shield->Name = shieldName;
        shield->shieldInstantiated = true;
        shield->shieldStored = instantiate(prefab->shieldPrefab, instancePosition, Quat::identity);
        shield->shieldPrefabIndex = prefab->shieldPrefabIndex;
        shield->carryingShield = true;
        shield->mainMeleeShieldObjectSystem = shield->shieldStored->getComponent<meleeShieldObjectSystem>();
        if (shield->mainMeleeShieldObjectSystem) {
            shield->mainMeleeShieldObjectSystem->setCurrentCharacter(playerGameObject);
            shield->mainMeleeShieldObjectSystemLocated = true;
        }
        shield->equipShieldWhenPickedIfNotShieldEquippedPrevioulsy =
            prefab->equipShieldWhenPickedIfNotShieldEquippedPrevioulsy;
        shieldGrabbedInfoList.add(shield);
    }
    const Shared<shieldGrabbedInfo> named = shieldByName(shieldName);
    if (!named) return false;

    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList) {
        if (shield == named) {
            currentShieldGrabbedInfo = shield;
            // The events fire only when the shield was not current before, so repeated calls for
            // the same shield stay silent.
            if (!shield->isCurrentShield && shield->useEventsOnEquipShieldChangeState) {
                if (state)
                    shield->eventOnEquipShield();
                else
                    shield->eventOnUnequippShield();
            }
            // Set even when state is false, since a shield that is not raised is still the
            // selected one. Giving it up for good is left to unequipeShield.
            shield->isCurrentShield = true;
            shield->carryingShield = true;
            if (shield->shieldStored && shield->shieldStored->activeSelf() != state)
                shield->shieldStored->setActive(state);
        } else {
            // The other shields lose their selection and are hidden, with the unequip event sent
            // just to the one that was current.
            if (shield->isCurrentShield && shield->useEventsOnEquipShieldChangeState) shield->eventOnUnequippShield();
            shield->isCurrentShield = false;
            if (shield->shieldStored) shield->shieldStored->setActive(false);
        }
    }

    if (mainGrabbedObjectMeleeAttackSystem) {
        grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
        // The shield and its hand and back mounts are handed over before the active state is set,
        // so the combat component already knows which shield it refers to. Without a prefab the
        // mounts are empty.
        combat.setShieldInfo(named->Name, named->shieldStored,
                             prefab ? prefab->shieldHandMountPointTransformReference : Ref<Transform>(),
                             prefab ? prefab->shieldBackMountPointTransformReference : Ref<Transform>(), state);
        combat.setShieldActiveState(state);
        // Block values are passed on activation only; a deactivated shield leaves the previous
        // values in the combat component.
        if (state && named->mainMeleeShieldObjectSystem) {
            const meleeShieldObjectSystem& values = *named->mainMeleeShieldObjectSystem;
            combat.setShieldProtectionValues(values.blockDamageProtectionAmount,
                                             values.reducedBlockDamageProtectionAmount, values.useMaxBlockRangeAngle,
                                             values.maxBlockRangeAngle);
        }
    }
    return true;
}

bool meleeWeaponsGrabbedManager::unequipeShield(std::string shieldName)
{
    // Runs before the flags are cleared because it marks the shield as current and carried. In the
    // opposite order the shield would stay on the roster as owned.
    const bool result = setShieldActiveState(false, shieldName);
    if (const Shared<shieldGrabbedInfo> shield = shieldByName(shieldName)) {
        if (shield->shieldStored) shield->shieldStored->setActive(false);
        shield->isCurrentShield = false;
        shield->carryingShield = false;
    }
    // The placeholder weapon used when fighting with a shield alone has no use without it, so it
    // is hidden and no longer counted as carried.
    if (const Shared<meleeWeaponGrabbedInfo> empty = entryByName(getEmptyWeaponToUseOnlyShield());
        empty && empty->weaponStored) {
        empty->weaponStored->setActive(false);
        empty->isCurrentWeapon = false;
        empty->carryingWeapon = false;
    }
    return result;
}

void meleeWeaponsGrabbedManager::drawOrSheatheShield(bool state, std::string shieldName)
{
    // Passed as true even for sheathing: the shield stays selected and visible, and the combat
    // component then decides whether it is drawn or put away.
    setShieldActiveState(true, shieldName);
    if (!mainGrabbedObjectMeleeAttackSystem) return;
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    combat.drawOrSheatheShield(state);
    if (!state)
        combat.setShieldActiveFieldValueDirectly(false);
    else if (!combat.shieldActive && combat.carryingShield)
        combat.setShieldParentState(false);
}

void meleeWeaponsGrabbedManager::toggleDrawOrSheatheShield(std::string shieldName)
{
    const Shared<shieldGrabbedInfo> shield = shieldByName(shieldName);
    // The shield is put away only if it is the selected one and active in combat. In any other
    // case, such as an unknown entry or a different shield, it is drawn.
    if (shield && shield->isCurrentShield && mainGrabbedObjectMeleeAttackSystem &&
        mainGrabbedObjectMeleeAttackSystem->shieldActive) {
        drawOrSheatheShield(false, shieldName);
    } else {
        currentMeleeWeaponSheathedOrCarried = false;
        drawOrSheatheShield(true, shieldName);
    }
}

void meleeWeaponsGrabbedManager::checkEquipShieldIfNotCarryingPreviously()
{
    if (!mainGrabbedObjectMeleeAttackSystem || mainGrabbedObjectMeleeAttackSystem->carryingShield) return;
    // With the weapon mode off, a picked shield is equipped only if shields may be used without a
    // melee weapon.
    if (!meleeWeaponsGrabbedManagerActive && !mainGrabbedObjectMeleeAttackSystem->shieldCanBeUsedWithoutMeleeWeapon)
        return;
    if (!mainInventoryManager) return;
    const std::string& picked = mainInventoryManager->getLastInventoryObjectPickedName();
    if (picked.empty()) return;
    // The last picked object may be of another kind. It then has no shield prefab and is left
    // alone.
    const Shared<shieldPrefabInfo> prefab = shieldPrefabByName(picked);
    if (prefab && prefab->equipShieldWhenPickedIfNotShieldEquippedPrevioulsy)
        mainInventoryManager->equipObjectByName(picked);
}

void meleeWeaponsGrabbedManager::enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool state)
{
    // Like the weapon meshes: hiding reaches all carried shields, while showing leaves the current
    // one to the combat component.
    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList) {
        if (!shield->carryingShield || !shield->shieldStored) continue;
        if (!state)
            shield->shieldStored->setActive(false);
        else if (!shield->isCurrentShield)
            shield->shieldStored->setActive(true);
    }
}

// ---- Durability ----

bool meleeWeaponsGrabbedManager::weaponDurabilityGate() const
{
    // Weapons wear from attacking or blocking, so either switch opens this gate. Shields have a
    // gate of their own that depends on blocking alone.
    return mainGrabbedObjectMeleeAttackSystem && (mainGrabbedObjectMeleeAttackSystem->checkDurabilityOnAttackEnabled ||
                                                  mainGrabbedObjectMeleeAttackSystem->checkDurabilityOnBlockEnabled);
}

bool meleeWeaponsGrabbedManager::shieldDurabilityGate() const
{
    return mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->checkDurabilityOnBlockEnabled;
}

bool meleeWeaponsGrabbedManager::checkDurabilityOnBlockWithShield(float extraMultiplier)
{
    // Works on the shield last selected through setShieldActiveState. Without one, or without its
    // component, the block costs no durability and gives false.
    if (!currentShieldGrabbedInfo || !currentShieldGrabbedInfo->mainMeleeShieldObjectSystem) return false;
    return currentShieldGrabbedInfo->mainMeleeShieldObjectSystem->checkDurabilityOnBlockWithShield(extraMultiplier);
}

void meleeWeaponsGrabbedManager::updateDurabilityAmountStateOnAllObjects()
{
    // The two gates are independent: with only attack wear enabled, weapons are updated and
    // shields are skipped.
    if (weaponDurabilityGate())
        for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
            if (entry->carryingWeapon)
                if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(entry->weaponStored))
                    weapon->updateDurabilityAmountState();
    if (shieldDurabilityGate())
        for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList)
            if (shield->carryingShield && shield->mainMeleeShieldObjectSystem)
                shield->mainMeleeShieldObjectSystem->updateDurabilityAmountState();
}

void meleeWeaponsGrabbedManager::updateDurabilityAmountStateOnObjectByName(std::string weaponName)
{
    if (!weaponDurabilityGate()) return;
    if (const Shared<meleeWeaponGrabbedInfo> entry = entryWithInstanceByName(weaponName))
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(entry->weaponStored))
            weapon->updateDurabilityAmountState();
}

float meleeWeaponsGrabbedManager::getDurabilityAmountStateOnObjectByName(std::string weaponName)
{
    // A result of -1 means that no durability is known: wear is off, the weapon is not on the
    // roster, or it has no instance or component.
    if (!weaponDurabilityGate()) return -1;
    // The value saved by a drop is valid for a single query, which clears it. If a sword was
    // dropped at 40, the next query for it returns 40, and later ones look at the roster again.
    if (lastDroppeWeaponDurabilityStored) {
        lastDroppeWeaponDurabilityStored = false;
        if (lastDroppedWeaponName == weaponName) return lastDroppedWeaponDurabilityValue;
    }
    if (const Shared<meleeWeaponGrabbedInfo> entry = entryWithInstanceByName(weaponName))
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(entry->weaponStored))
            return weapon->getDurabilityAmount();
    return -1;
}

float meleeWeaponsGrabbedManager::getDurabilityAmountStateOnObjectShieldByName(std::string weaponName)
{
    if (!shieldDurabilityGate()) return -1;
    const Shared<shieldGrabbedInfo> shield = shieldByName(weaponName);
    // Shields have no saved value from a drop, so without an instance and its component the answer
    // is -1.
    if (!shield || !shield->shieldStored || !shield->mainMeleeShieldObjectSystem) return -1;
    return shield->mainMeleeShieldObjectSystem->getDurabilityAmount();
}

void meleeWeaponsGrabbedManager::initializeDurabilityValue(float newAmount, std::string weaponName,
                                                           int currentObjectIndex)
{
    // With weapon wear switched off, the amount is dropped and not kept for later, so the gate
    // must be open before values are restored.
    if (!weaponDurabilityGate()) return;
    if (const Shared<meleeWeaponGrabbedInfo> entry = entryWithInstanceByName(weaponName))
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(entry->weaponStored))
            weapon->initializeDurabilityValue(newAmount, currentObjectIndex);
}

void meleeWeaponsGrabbedManager::setInventoryObjectIndex(std::string weaponName, int currentObjectIndex)
{
    if (!weaponDurabilityGate()) return;
    if (const Shared<meleeWeaponGrabbedInfo> entry = entryWithInstanceByName(weaponName))
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(entry->weaponStored))
            weapon->setInventoryObjectIndex(currentObjectIndex);
}

void meleeWeaponsGrabbedManager::initializeDurabilityValueOnShield(float newAmount, std::string shieldName,
                                                                   int currentObjectIndex)
{
    // Uses the shield gate, so attack wear alone does not let shield values through.
    if (!shieldDurabilityGate()) return;
    const Shared<shieldGrabbedInfo> shield = shieldByName(shieldName);
    if (shield && shield->shieldStored && shield->mainMeleeShieldObjectSystem)
        shield->mainMeleeShieldObjectSystem->initializeDurabilityValue(newAmount, currentObjectIndex);
}

void meleeWeaponsGrabbedManager::setInventoryObjectIndexOnShield(std::string shieldName, int currentObjectIndex)
{
    if (!shieldDurabilityGate()) return;
    const Shared<shieldGrabbedInfo> shield = shieldByName(shieldName);
    if (shield && shield->shieldStored && shield->mainMeleeShieldObjectSystem)
        shield->mainMeleeShieldObjectSystem->setInventoryObjectIndex(currentObjectIndex);
}

void meleeWeaponsGrabbedManager::repairObjectFully(std::string weaponName)
{
    if (!weaponDurabilityGate()) return;
    if (const Shared<meleeWeaponGrabbedInfo> entry = entryWithInstanceByName(weaponName))
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponSystemOf(entry->weaponStored))
            weapon->repairObjectFully();
}

void meleeWeaponsGrabbedManager::repairObjectShieldFully(std::string weaponName)
{
    if (!shieldDurabilityGate()) return;
    const Shared<shieldGrabbedInfo> shield = shieldByName(weaponName);
    if (shield && shield->shieldStored && shield->mainMeleeShieldObjectSystem)
        shield->mainMeleeShieldObjectSystem->repairObjectFully();
}

void meleeWeaponsGrabbedManager::breakFullDurabilityOnCurrentWeapon()
{
    // Asks the combat component for the held weapon instead of searching the roster, so it also
    // reaches a weapon that was not recorded. The earlier tests guarantee that the component
    // exists.
    if (!meleeWeaponsGrabbedManagerActive || !weaponInHand() || !weaponDurabilityGate()) return;
    if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
            mainGrabbedObjectMeleeAttackSystem->getCurrentGrabPhysicalObjectMeleeAttackSystem())
        weapon->breakFullDurabilityOnCurrentWeapon();
}

void meleeWeaponsGrabbedManager::breakFullDurabilityOnCurrentShield()
{
    // A shield can be broken this way only while something is held in the hand, even though the
    // shield itself is found through currentShieldGrabbedInfo.
    if (!meleeWeaponsGrabbedManagerActive || !weaponInHand() || !shieldDurabilityGate()) return;
    if (currentShieldGrabbedInfo && currentShieldGrabbedInfo->mainMeleeShieldObjectSystem)
        currentShieldGrabbedInfo->mainMeleeShieldObjectSystem->breakFullDurabilityOnCurrentWeapon();
}

}
