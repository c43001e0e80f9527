/*
 * Dresses the character and applies what its pieces do. A single piece goes through
 * equipOrUnequipObject, which frees the category, switches the mesh and then calls
 * checkArmorClothPieceStatsValues to update the worn lists and run the effects: first the piece's
 * own, then those of a set it completes or breaks. An outfit from an aspect template has its
 * meshes switched in one go and joins at that second step. Numeric amounts are recorded in
 * temporalStatValueList as they are added, so that taking off can subtract the same number. The
 * menu and manager references are looked up on first need, at start or at the first equip.
 */
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"

#include "abilities/playerAbilitiesSystem.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "inventory/customization/characterAspectCustomizationTemplate.h"
#include "inventory/customization/characterAspectCustomizationUISystem.h"
#include "inventory/customization/characterCustomizationManager.h"
#include "inventory/manager/inventoryManager.h"
#include "save/skills/playerSkillsSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

constexpr float startUpDelay = 0.01f;  ///< Seconds of game time, so that the inventory has equipped its objects.

}

// Start-up

void inventoryCharacterCustomizationSystem::onStart()
{
    if (!characterCustomizationEnabled) {
        if (pauseManager) pauseManager->setDisabledMenuCanBeUsedState(characterCustomizationMenuName);
        return;
    }

    if (!mainCharacterAspectCustomizationUISystemAssigned) checkAssignCharacterAspectCustomizationUISystem();
    // A manager that was set beforehand counts as assigned even when the lookup above was skipped.
    if (!mainCharacterCustomizationManagerAssigned)
        mainCharacterCustomizationManagerAssigned = static_cast<bool>(mainCharacterCustomizationManager);

    // Both start-up jobs are delayed on their own routines, and the second is needed only if the
    // character starts in first person with its body hidden.
    if (setInitialArmorClothPieceList) restart(initialOutfitCoroutine, setInitialArmorClothListAfterDelay());
    if (keepAllCharacterMeshesDisabledActive && mainInventoryManager && mainInventoryManager->isFirstPersonActive())
        restart(firstPersonCoroutine, checkFirstPersonMeshesAfterDelay());
}

Routine inventoryCharacterCustomizationSystem::setInitialArmorClothListAfterDelay()
{
    co_await Wait::seconds(startUpDelay);
    setInitialArmorClothList();
}

Routine inventoryCharacterCustomizationSystem::checkFirstPersonMeshesAfterDelay()
{
    co_await Wait::seconds(startUpDelay);
    checkCameraViewToFirstOrThirdPerson(true);
}

void inventoryCharacterCustomizationSystem::checkAssignCharacterAspectCustomizationUISystem()
{
    if (mainCharacterAspectCustomizationUISystemAssigned) return;

    const Ref<Transform> character = playerTransform ? playerTransform : transform();
    const auto findManager = [&] {
        // A manager that is already set is kept; the search covers inactive children too.
        if (!mainCharacterCustomizationManager)
            mainCharacterCustomizationManager =
                character->getComponentInChildren<characterCustomizationManager>(Inactive::include);
    };

    // Without an inventory there is no aspect menu to find, yet its flag is set as well. For the
    // callers the flag means that whatever this mode needs has been found, and
    // setInitialArmorClothList does nothing without it.
    if (!useInventoryManager) {
        findManager();
        if (mainCharacterCustomizationManager) {
            mainCharacterAspectCustomizationUISystemAssigned = true;
            mainCharacterCustomizationManagerAssigned = true;
        }
        return;
    }

    Ref<ingameMenuPanel> panel;
    if (pauseManager) {
        panel = pauseManager->getIngameMenuPanelByName(characterCustomizationMenuName);
        if (!panel) {
            // The panel is made on demand and then looked up again, because the first lookup gave
            // null. It may still be null afterwards, hence the test below.
            pauseManager->checkcreateIngameMenuPanel(characterCustomizationMenuName);
            panel = pauseManager->getIngameMenuPanelByName(characterCustomizationMenuName);
        }
    }
    if (panel) {
        mainCharacterAspectCustomizationUISystem = panel->getComponent<characterAspectCustomizationUISystem>();
        // Stays false when the panel lacks the component, so the next call searches again.
        mainCharacterAspectCustomizationUISystemAssigned = static_cast<bool>(mainCharacterAspectCustomizationUISystem);
    }

    findManager();
    mainCharacterCustomizationManagerAssigned = static_cast<bool>(mainCharacterCustomizationManager);
    // A panel can only have come from pauseManager, so that pointer needs no test of its own here.
    if (mainCharacterCustomizationManagerAssigned && panel)
        TVN_Utils::updateCanvasValuesByPlayer(nullptr, pauseManager->object(), panel->object());
}

// The initial outfit

void inventoryCharacterCustomizationSystem::setInitialArmorClothList()
{
    if (!characterCustomizationEnabled || !mainCharacterAspectCustomizationUISystemAssigned) return;

    if (useCharacterAspectCustomizationTemplate && mainCharacterCustomizationManagerAssigned) {
        Ref<characterAspectCustomizationTemplate> look = initialCharacterAspectCustomizationTemplate;
        // The random choice replaces the fixed template altogether. An empty list gives a null
        // look, since there is no element to index.
        if (useRandomCharacterAspectCustomizationTemplate)
            look = characterAspectCustomizationTemplateList.empty()
                       ? nullptr
                       : characterAspectCustomizationTemplateList[Random::range(
                             0, characterAspectCustomizationTemplateList.size())];
        const bool isFullSet = true;
        mainCharacterCustomizationManager->setCustomizationFromTemplate(look, isFullSet);

        // Already listed when their effects run, so that they get no category entry and keep no durability here.
        const List<std::string> worn = mainCharacterCustomizationManager->currentPiecesList;
        // The template has already switched the meshes, so only the effects are run. The set check
        // follows each piece and sees just the names listed so far: a set of four gets its bonus
        // at the fourth of its pieces, once.
        for (const std::string& pieceName : worn) {
            currentPiecesList.addOnce(pieceName);
            const std::string categoryName =
                useInventoryManager && mainInventoryManager
                    ? mainInventoryManager->getArmorClothPieceCategoryByName(pieceName)
                    : mainCharacterCustomizationManager->getArmorClothCategoryByName(pieceName);
            const bool applyEffects = true;
            checkArmorClothPieceStatsValues(true, pieceName, categoryName, applyEffects);
        }
        // The template outfit excludes the named list below, even if both are configured.
        return;
    }

    const Shared<initialArmorClothInfo> outfit = initialArmorClothInfoList.findByName(initialArmorClothPieceListName);
    if (!outfit) return;
    for (const std::string& pieceName : outfit->initialArmorClothPieceList) {
        const std::string categoryName = categoryFromManager(pieceName);
        // An empty category means that the manager does not know the piece, which is then skipped
        // while the rest of the outfit goes on.
        if (!categoryName.empty()) equipOrUnequipObject(true, pieceName, categoryName);
    }
}

std::string inventoryCharacterCustomizationSystem::categoryFromManager(const std::string& pieceName) const
{
    // With an inventory but no aspect menu, the lookup falls through to the manager. An empty
    // string is the answer both for an unknown piece and for a missing manager, and callers treat
    // the two alike.
    if (useInventoryManager && mainCharacterAspectCustomizationUISystem)
        return mainCharacterAspectCustomizationUISystem->getArmorClothCategoryByName(pieceName);
    if (mainCharacterCustomizationManagerAssigned && mainCharacterCustomizationManager)
        return mainCharacterCustomizationManager->getArmorClothCategoryByName(pieceName);
    return {};
}

// Equipping

bool inventoryCharacterCustomizationSystem::equipObject(std::string objectName, std::string categoryName)
{
    return equipOrUnequipObject(true, objectName, categoryName);
}

bool inventoryCharacterCustomizationSystem::unequipObject(std::string objectName, std::string categoryName)
{
    return equipOrUnequipObject(false, objectName, categoryName);
}

// Asks the side that switches the meshes and not currentPiecesList, which equipping updates only
// after the switch.
bool inventoryCharacterCustomizationSystem::alreadyWornOnManager(const std::string& pieceName) const
{
    if (useInventoryManager)
        return mainCharacterAspectCustomizationUISystem &&
               mainCharacterAspectCustomizationUISystem->checkIfObjectAlreadyOnCurrentPiecesList(pieceName);
    return mainCharacterCustomizationManager &&
           mainCharacterCustomizationManager->checkIfObjectAlreadyOnCurrentPiecesList(pieceName);
}

// With an inventory, the aspect menu does the whole switch. Without one, the manager takes two
// steps: the mesh first, and the equipped state only if the piece was found. On false, the caller
// leaves the worn lists and effects alone.
bool inventoryCharacterCustomizationSystem::switchMesh(bool state, const std::string& pieceName,
                                                       const std::string& categoryName)
{
    if (useInventoryManager)
        return mainCharacterAspectCustomizationUISystem &&
               mainCharacterAspectCustomizationUISystem->equipOrUnequipObject(state, pieceName, categoryName);

    if (!mainCharacterCustomizationManagerAssigned || !mainCharacterCustomizationManager) return false;
    const bool hideOthersOfCategory = true, equippingObject = true;
    if (!mainCharacterCustomizationManager->setObjectState(state, pieceName, hideOthersOfCategory, categoryName,
                                                           equippingObject))
        return false;
    mainCharacterCustomizationManager->checkEquippedStateOnObject(state, pieceName, categoryName);
    return true;
}

bool inventoryCharacterCustomizationSystem::equipOrUnequipObject(bool state, std::string objectName,
                                                                 std::string categoryName)
{
    if (!mainCharacterAspectCustomizationUISystemAssigned) checkAssignCharacterAspectCustomizationUISystem();

    // One piece a category: a known piece that reached the category another way than through the quick-access bar
    // takes the place of the one worn there, whose effects go with it.
    if (state && !categoryFromManager(objectName).empty()) {
        const auto held = currentPiecesDictionaryList.find(categoryName);
        // A piece put on again in its own category is not a replacement; without the name test it
        // would be taken off first.
        if (held != currentPiecesDictionaryList.end() && held->second != objectName) {
            // A copy is needed: the call below erases the map entry that `held` points to.
            const std::string previous = held->second;
            if (showDebugPrint) Log::info("{} takes the place of {}", objectName, previous);
            // With helmet A worn and helmet B coming in, this call takes off A's mesh, list
            // entries and effects. The inventory manager is told separately, and then B goes on.
            equipOrUnequipObject(false, previous, categoryName);
            if (useInventoryManager && mainInventoryManager) mainInventoryManager->unEquipObjectByName(previous);
        }
    }

    // Has to be read before switchMesh, which changes the answer.
    const bool wornBefore = alreadyWornOnManager(objectName);
    if (!switchMesh(state, objectName, categoryName)) return false;

    // Putting on a piece that was already worn must not add its stats a second time, so only that
    // case gives false. Taking off gives true whatever the earlier state was. The worn lists are
    // brought up to date in either case.
    const bool applyEffects = !(state && wornBefore);
    checkArmorClothPieceStatsValues(state, objectName, categoryName, applyEffects);
    return true;
}

// Keeps the lists apart from the effects: applyEffects holds back only the second half, so a piece
// worn before this component knew of it still gets listed.
void inventoryCharacterCustomizationSystem::checkArmorClothPieceStatsValues(bool state, std::string objectName,
                                                                            std::string categoryName, bool applyEffects)
{
    // Listing a name once keeps currentPiecesList free of duplicates, which the count in
    // checkFullArmorClothState relies on.
    if (state && !currentPiecesList.contains(objectName)) {
        currentPiecesList.add(objectName);
        currentPiecesDictionaryList[categoryName] = objectName;
        if (storeDurabilityValuesOfPiecesEnabled && useInventoryManager && mainInventoryManager)
            currentPiecesDurabilityList[objectName] =
                mainInventoryManager->getDurabilityValueOnObjectByName(objectName);
    } else if (!state && currentPiecesList.contains(objectName)) {
        if (storeDurabilityValuesOfPiecesEnabled) currentPiecesDurabilityList.erase(objectName);
        currentPiecesList.remove(objectName);
        // Only its own entry: a piece of an aspect template has none, and the category may hold another piece.
        const auto held = currentPiecesDictionaryList.find(categoryName);
        if (held != currentPiecesDictionaryList.end() && held->second == objectName)
            currentPiecesDictionaryList.erase(held);
    }

    if (!applyEffects) return;

    if (mainArmorClothPieceTemplateData) {
        // A piece without a template has no effects of its own but can still count towards a set,
        // so the set check below runs regardless.
        const Ref<armorClothPieceTemplate> piece = mainArmorClothPieceTemplateData->armorClothPieceTemplateList.find(
            [&](const Ref<armorClothPieceTemplate>& candidate) { return candidate && candidate->Name == objectName; });
        if (piece) configureStats(state, piece->armorClothStatsInfoList, objectName, false);
    }
    // Comes after the list update, because completing a set is judged from currentPiecesList with
    // the new piece in it.
    checkFullArmorClothState(state, objectName);
}

void inventoryCharacterCustomizationSystem::checkFullArmorClothState(bool state, std::string objectName)
{
    if (!mainFullArmorClothTemplateData) return;
    const List<Ref<fullArmorClothTemplate>>& sets = mainFullArmorClothTemplateData->fullArmorClothTemplateList;

    if (state) {
        // One set is active at a time. A second set completed meanwhile adds nothing, and removing
        // set effects relies on this.
        if (fullArmorClothActive) return;
        for (const Ref<fullArmorClothTemplate>& set : sets) {
            if (!set) continue;
            // Follows the search, so it is the active set only when the search ended in a match.
            // Taking off goes by currentFullArmorClothActiveName instead.
            currentFullArmorClothTemplate = set;
            const List<std::string>& pieces = set->fullArmorPiecesList;
            // Fewer worn pieces than the set has cannot complete it, so the count is spared.
            if (currentPiecesList.size() < pieces.size()) continue;
            int worn = 0;
            // For a set of four with six pieces worn, three matches leave 3 < 4 and the search
            // moves on; four matches complete the set, and the two other pieces do not matter.
            for (const std::string& pieceName : currentPiecesList)
                if (pieces.contains(pieceName)) worn++;
            if (worn < pieces.size()) continue;

            currentFullArmorClothActiveName = set->Name;
            fullArmorClothActive = true;
            if (showDebugPrint) Log::info("Full set {} completed by {}", set->Name, objectName);
            configureStats(true, set->armorClothStatsInfoList, objectName, true);
            return;
        }
        fullArmorClothActive = false;
        return;
    }

    if (!fullArmorClothActive) return;
    const Ref<fullArmorClothTemplate> active = sets.find(
        [&](const Ref<fullArmorClothTemplate>& set) { return set && set->Name == currentFullArmorClothActiveName; });
    // Taking off a piece from outside the set leaves the bonus in place.
    if (!active || !active->fullArmorPiecesList.contains(objectName)) return;
    configureStats(false, active->armorClothStatsInfoList, objectName, true);
    // No other set is looked for at this point; that waits for the next piece whose effects run.
    fullArmorClothActive = false;
    currentFullArmorClothActiveName.clear();
}

// Effects

void inventoryCharacterCustomizationSystem::configureStats(bool state,
                                                           const List<Shared<armorClothStatsInfo>>& statsList,
                                                           std::string objectName, bool isFullSet)
{
    if (statsList.empty()) return;
    // A loaded game's stats already hold what the pieces gave, while the inventory puts them on again. The stats
    // keep their loading flag for the whole session, so with an inventory only its rebuilding counts as the load:
    // later pieces raise and lower the stats as in a new game.
    const bool rebuildingInventory =
        !useInventoryManager || !mainInventoryManager || mainInventoryManager->initializingInventory;
    // Guards only the numeric amounts further down. Events, switches, resistances and abilities
    // are applied during a load as well.
    const bool loadingGame =
        mainPlayerStatsSystem && mainPlayerStatsSystem->isLoadingGameState() && rebuildingInventory;

    for (const Shared<armorClothStatsInfo>& effect : statsList) {
        if (!effect) continue;

        if (effect->useRemoteEvent && mainRemoteEventSystem)
            for (const std::string& eventName :
                 state ? effect->remoteEventNameListOnEquip : effect->remoteEventNameListOnUnequip)
                mainRemoteEventSystem->callRemoteEvent(eventName);

        if (upgradeStatsEnabled && mainPlayerStatsSystem) {
            if (effect->statIsAmount) {
                float amount = effect->statAmount;
                if (state) {
                    // The roll replaces statAmount and is rounded to a whole number: 4.6 becomes
                    // 5.
                    if (effect->useRandomRange)
                        amount = std::nearbyint(Random::range(effect->randomRange.x, effect->randomRange.y));
                    // Here the amount is a factor on the stat's present value. With a stat of 100
                    // and a factor of 1.2, the amount becomes |100 - 120| = 20, and that
                    // difference is what gets recorded and added.
                    if (effect->useStatMultiplier) {
                        const float current = mainPlayerStatsSystem->getStatValue(effect->Name);
                        amount = std::abs(current - current * amount);
                    }
                    addOrRemoveTemporalStatValueList(true, effect->Name, amount, objectName, isFullSet);
                } else {
                    // A rolled or multiplied amount cannot be worked out again from the effect, as
                    // the stat may have changed since. A recorded 20 therefore gives -20, and its
                    // record is removed.
                    const float recorded = getTemporalStatValue(effect->Name, objectName, isFullSet);
                    if (recorded > -1) {
                        amount = -recorded;
                        addOrRemoveTemporalStatValueList(false, effect->Name, 0, objectName, isFullSet);
                    } else {
                        // Without a record, the fixed amount of the effect is the best figure
                        // there is.
                        amount = -effect->statAmount;
                    }
                }
                // During a load the amount has been recorded but is not added, since the loaded
                // stat already contains it. The record still serves when the piece comes off
                // later.
                if (!loadingGame) mainPlayerStatsSystem->increasePlayerStat(effect->Name, amount);
            } else {
                // Switches have no record: taking off writes the opposite of the equip value, not
                // the value from before. The damage type and health switches below work the same
                // way.
                mainPlayerStatsSystem->enableOrDisableBoolPlayerStat(effect->Name, state ? effect->newBoolState
                                                                                         : !effect->newBoolState);
            }
        }

        // Unlocking happens on equipping only; taking the piece off does not lock the skill again.
        if (upgradeSkillsEnabled && effect->unlockSkill && state && mainPlayerSkillsSystem)
            mainPlayerSkillsSystem->unlockSkillSlotByName(effect->skillNameToUnlock);

        if (upgradeDamageResistanceValuesEnabled && mainHealth) {
            if (effect->setDamageTypeState)
                mainHealth->enableOrDisableDamageTypeInfo(effect->damageTypeName,
                                                          state ? effect->damageTypeState : !effect->damageTypeState);
            // The same figure goes in with both signs, so an extra of 0.2 is cancelled by -0.2 and
            // needs no record.
            if (effect->increaseDamageType)
                mainHealth->increaseDamageTypeInfo(effect->damageTypeName,
                                                   state ? effect->extraDamageType : -effect->extraDamageType);
            if (effect->setObtainHealthOnDamageType)
                mainHealth->setObtainHealthOnDamageTypeState(effect->damageTypeName,
                                                             state ? effect->obtainHealthOnDamageType
                                                                   : !effect->obtainHealthOnDamageType);
        }

        if (upgradeAbilitiesEnabled && effect->activateAbility && mainPlayerAbilitiesSystem) {
            if (state) {
                mainPlayerAbilitiesSystem->enableAbilityByName(effect->abilityToActivateName);
                TVN_Utils::setUnlockStateOnSkill(playerTransform ? playerTransform : transform(),
                                                 effect->abilityToActivateName, true);
            } else {
                // Disables the ability but leaves the unlock state that was set on equipping.
                mainPlayerAbilitiesSystem->disableAbilityByName(effect->abilityToActivateName);
            }
        }
    }
}

namespace {

using statRecord = inventoryCharacterCustomizationSystem::temporalStatValue;

/// The last record of the stat: any set's for a removal or query of set effects, otherwise the piece's own.
int findStatRecord(const List<Shared<statRecord>>& records, const std::string& statName, const std::string& pieceName,
                   bool isFullSet, bool anySetRecord)
{
    // Runs from the end, so the newest match wins. Records are expected to be non-null, as the
    // only place here that adds them creates each one.
    for (int index = records.size() - 1; index >= 0; --index) {
        const statRecord& record = *records[index];
        if (record.Name != statName) continue;
        // The piece that breaks a set need not be the one that completed it. If the helmet
        // completed it, the record bears the helmet's name and must still be found when the boots
        // come off. With one set active at a time, a set record of this stat can only be that
        // set's.
        if (anySetRecord ? record.isFullSetActive
                         : record.objectName == pieceName && record.isFullSetActive == isFullSet)
            return index;
    }
    return -1;
}

}

void inventoryCharacterCustomizationSystem::addOrRemoveTemporalStatValueList(bool state, std::string statName,
                                                                             float statValue, std::string objectName,
                                                                             bool isFullSet)
{
    if (state) {
        // One record per stat, piece and kind of effect: a second add keeps the first amount. The
        // search goes by the exact piece name here, even for a set.
        if (findStatRecord(temporalStatValueList, statName, objectName, isFullSet, false) >= 0) return;
        temporalStatValueList.add(share(temporalStatValue{
            .Name = statName, .objectName = objectName, .isFullSetActive = isFullSet, .statValue = statValue}));
        return;
    }
    // Passing isFullSet twice lets a set removal match whichever piece completed the set, while a
    // piece's own effect still needs its name. No match removes nothing.
    const int index = findStatRecord(temporalStatValueList, statName, objectName, isFullSet, isFullSet);
    if (index >= 0) temporalStatValueList.removeAt(index);
}

float inventoryCharacterCustomizationSystem::getTemporalStatValue(std::string statName, std::string objectName,
                                                                  bool isFullSet) const
{
    const int index = findStatRecord(temporalStatValueList, statName, objectName, isFullSet, isFullSet);
    // -1 stands for no record, which is why configureStats tests for more than -1; a recorded 0
    // counts as found.
    return index >= 0 ? temporalStatValueList[index]->statValue : -1;
}

// Data assets

void inventoryCharacterCustomizationSystem::setNewArmorClothPieceTemplateData(Ref<armorClothPieceTemplateData> newData)
{
    // Effects already applied are left as they are. A piece worn during the swap is looked up by
    // name in the new data when it comes off.
    mainArmorClothPieceTemplateData = newData;
}

void inventoryCharacterCustomizationSystem::setNewFullArmorClothTemplateData(Ref<fullArmorClothTemplateData> newData)
{
    // An active set keeps its bonus through the swap; when one of its pieces comes off, the set is
    // looked up by name in the new data.
    mainFullArmorClothTemplateData = newData;
}

// Design time

void inventoryCharacterCustomizationSystem::setKeepAllCharacterMeshesDisabledActiveStateOnEditor(bool state)
{
    // onStart reads this flag to decide on hiding the body, whereas the open view reads the aspect
    // menu's own flag of the same name.
    keepAllCharacterMeshesDisabledActive = state;
}

void inventoryCharacterCustomizationSystem::setStoreDurabilityValuesOfPiecesEnabledValueOnEditor(bool state)
{
    storeDurabilityValuesOfPiecesEnabled = state;
}

void inventoryCharacterCustomizationSystem::checkCameraViewToFirstOrThirdPersonOnEditor(bool state)
{
    // Unlike the runtime method, this one works even when characterCustomizationEnabled is off.
    if (mainCharacterAspectCustomizationUISystem)
        mainCharacterAspectCustomizationUISystem->checkCameraViewToFirstOrThirdPersonOnEditor(state);
}

}
