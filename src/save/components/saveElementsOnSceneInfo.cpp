/*
 * Saves and restores the state, place, turn and stats of the scene's elements, per slot, player
 * and scene. A save turns the manager's element list, and its list of removed elements, into
 * records, and swaps them for this scene's old ones in the slot file. A load picks the active
 * scene's records into `persistanceInfoList`, and `loadInfoOnMainComponent` applies them, making
 * an element from its prefab where the scene lacks it. The loaded player entry is also kept whole,
 * so that `setStatsSearchingByInfo` can later give one element its stats. `initializeValues` is
 * called before the system's manager is read in both directions.
 */
#include "save/components/saveElementsOnSceneInfo.h"

#include "save/components/internal/slotFile.h"
#include "save/scene/elementOnScene.h"
#include "save/scene/elementOnSceneManager.h"
#include "save/scene/elementsOnSceneData.h"
#include "save/scene/elementsOnSceneSystem.h"
#include "save/scene/savedValues.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

using slotFile::Match;

namespace {

using Record = persistanceElementOnSceneInfo;

/// Whether the record's place lies in the scene and its turn is one; else the element keeps the scene's.
bool hasSoundPose(const Record& record, const savedValues::SceneBounds& scene)
{
    // Both parts must pass: a good place with a bad turn is refused as a whole, so the two are not
    // mixed from different sources.
    return scene.holds({record.positionX, record.positionY, record.positionZ}) &&
           savedValues::isTurn({record.rotationX, record.rotationY, record.rotationZ});
}

void logRecord(const Record& record)
{
    Log::info("Element Scene {}", record.elementScene);
    Log::info("Element ID {}", record.elementID);
    Log::info("Element Active State {}", slotFile::flag(record.elementActiveState));
    Log::info("Element Save Position Values {}", slotFile::flag(record.savePositionValues));
    Log::info("Element Position X-Y-Z {} {} {}", record.positionX, record.positionY, record.positionZ);
    Log::info("Element Save Rotation Values {}", slotFile::flag(record.saveRotationValues));
    Log::info("Element Rotation X-Y-Z {} {} {}", record.rotationX, record.rotationY, record.rotationZ);
    Log::info("Element Prefab ID {}", record.elementPrefabID);
    Log::info("");
}

/// Amount stats take the saved floats and on/off stats the saved bools, in order, while saved values remain.
void restoreStats(elementOnScene& element, const Record& record)
{
    // Each kind of stat has its own cursor, because the record keeps two lists without names. For
    // stats amount, on/off, amount with saved floats 5 and 8 and one bool, the first takes 5, the
    // second the bool and the third 8. With only the 5 saved, the third keeps its present value.
    // The match is by order alone, so changing the order of an element's stats changes which saved
    // value each one takes.
    int floats = 0;
    int bools = 0;
    for (const auto& stat : element.statInfoList) {
        if (stat->statIsAmount) {
            if (floats < record.floatValueStatList.size())
                stat->currentFloatValue = record.floatValueStatList[floats++];
        } else if (bools < record.boolValueStatList.size()) {
            stat->currentBoolState = record.boolValueStatList[bools++];
        }
    }
}

}

bool saveElementsOnSceneInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveElementsOnSceneInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveElementsOnSceneInfo::initializeValuesOnComponent()
{
    getMainManager();
    if (mainElementsOnSceneSystem) mainElementsOnSceneSystem->initializeValues();
}

void saveElementsOnSceneInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<persistanceElementsOnSceneBySaveSlotInfo>(path, saveNumber);
}

void saveElementsOnSceneInfo::getMainManager()
{
    // Searched for only while none is held, so a scene without the system is searched again on
    // each call.
    if (!mainElementsOnSceneSystem) mainElementsOnSceneSystem = findInScene<elementsOnSceneSystem>();
}

bool saveElementsOnSceneInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    // Nothing to save counts as success here, as does a missing manager below. False is left for a
    // file that could not be written.
    if (!mainElementsOnSceneSystem || !mainElementsOnSceneSystem->saveCurrentPlayerElementsOnSceneToSaveFile)
        return true;
    // Has to come before the manager is tested, and `getPersistanceList` relies on that test
    // because it uses the manager unchecked.
    mainElementsOnSceneSystem->initializeValues();
    if (!mainElementsOnSceneSystem->mainElementOnSceneManager) {
        Log::warning("WARNING: there is no elements on scene manager in the scene, so no element was saved");
        return true;
    }

    if (showDebugInfo) Log::info("\n\nSaving elements on scene");
    const auto entry = getPersistanceList(playerID, showDebugInfo);
    const int activeScene = menuPause::getCurrentActiveSceneIndex();

    auto located = slotFile::locate(path, saveNumber, playerID,
                                    &persistanceElementsOnSceneBySaveSlotInfo::playerElementsOnSceneList, Match::last,
                                    Match::last);
    if (showDebugInfo) {
        Log::info("EXTRA INFO\n");
        Log::info("Number of elements on scene: {}", entry->elementOnSceneList.size());
        slotFile::logLocated(saveNumber, located.slotFound(), located.playerFound());
        Log::info("Player ID {}", playerID);
        Log::info("Scene Index {}", activeScene);
        for (const auto& record : entry->elementOnSceneList)
            if (record->elementScene == activeScene) logRecord(*record);
    }

    // Only this scene's records are replaced; those of the other scenes of the slot stay.
    slotFile::store(
        located, saveNumber, &persistanceElementsOnSceneBySaveSlotInfo::playerElementsOnSceneList, entry,
        [activeScene](Shared<persistancePlayerElementOnSceneInfo>& old,
                      const Shared<persistancePlayerElementOnSceneInfo>& next) {
            // Removal comes first, or the new records of this scene would be dropped with the old.
            // With records for scenes 3 and 4 in the slot and 4 active, those of 3 stay and those
            // of 4 are replaced. An element that this save skipped therefore loses its old record
            // as well.
            old->elementOnSceneList.removeIf(
                [&](const Shared<Record>& record) { return !record || record->elementScene == activeScene; });
            for (const auto& record : next->elementOnSceneList) old->elementOnSceneList.add(record);
        },
        slotFile::newSlot<persistanceElementsOnSceneBySaveSlotInfo>);
    return slotFile::write(path, located.slots);
}

void saveElementsOnSceneInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    if (!mainElementsOnSceneSystem) return;
    if (!mainElementsOnSceneSystem->saveCurrentPlayerElementsOnSceneToSaveFile) {
        // With saving switched off no record is read or applied, but the system is still set up
        // for the scene.
        mainElementsOnSceneSystem->initializeValues();
        return;
    }

    persistanceInfoList.clear();
    showCurrentDebugInfo = showDebugInfo;
    if (showDebugInfo) Log::info("\n\nLoading elements on scene");

    if (saveNumber >= 0) {
        const auto located = slotFile::locate(path, saveNumber, playerID,
                                              &persistanceElementsOnSceneBySaveSlotInfo::playerElementsOnSceneList,
                                              Match::last, Match::last);
        if (located.playerFound()) {
            // The whole player entry is kept, with the records of other scenes, while
            // `persistanceInfoList` takes only those of the active scene. If the player is not
            // found, the entry from an earlier load stays in place.
            temporalPersistancePlayerElementOnSceneInfo =
                located.slots[located.slotIndex]->playerElementsOnSceneList[located.playerIndex];
            const int activeScene = menuPause::getCurrentActiveSceneIndex();
            const savedValues::SceneBounds scene;
            for (const auto& record : temporalPersistancePlayerElementOnSceneInfo->elementOnSceneList) {
                if (!record || record->elementScene != activeScene) continue;
                // Only a warning: the record is still added below, so its active state and stats
                // are restored. `loadInfoOnMainComponent` makes the same test again and leaves out
                // just the place and turn.
                if (!hasSoundPose(*record, scene))
                    Log::warning("WARNING: element {} in {} has a place or a turn that is none; it stays as the scene "
                                 "has it",
                                 record->elementID, path);
                persistanceInfoList.add(record);
            }
        }
    }

    if (showDebugInfo) {
        Log::info("Elements Loaded in Save Number {}", saveNumber);
        Log::info("Number of Elements: {}", persistanceInfoList.size());
    }
    // Called even when no record was found, since it also sets the system up.
    loadInfoOnMainComponent();
}

Shared<persistancePlayerElementOnSceneInfo> saveElementsOnSceneInfo::getPersistanceList(int playerID,
                                                                                        bool showDebugInfo)
{
    auto entry = makeShared<persistancePlayerElementOnSceneInfo>();
    entry->playerID = playerID;
    const auto manager = mainElementsOnSceneSystem->mainElementOnSceneManager;
    // Runs before the list is walked, so that whatever it changes in the manager's list is part of
    // this save.
    manager->checkForInstantiatedElementsOnSceneOnSave();

    for (const Ref<elementOnScene>& element : manager->elementOnSceneList) {
        if (!element || !element->saveElementEnabled) continue;

        auto record = makeShared<Record>();
        record->elementScene = element->elementScene;
        record->elementID = element->elementID;
        record->elementActiveState = element->elementActiveState;
        if (element->useStats) {
            // Called before the stats are read, so that values it brings up to date are the ones
            // recorded.
            element->checkEventOnStatsSave();
            record->useStats = true;
            // The stats are split by kind in list order, which is the order `restoreStats` counts
            // on when it hands them back.
            for (const auto& stat : element->statInfoList) {
                if (stat->statIsAmount)
                    record->floatValueStatList.add(stat->currentFloatValue);
                else
                    record->boolValueStatList.add(stat->currentBoolState);
            }
        }
        // Place and turn are recorded whatever the two switches say. The switches are stored
        // beside them, but a load goes by those of the element itself.
        const Vec3 position = element->getElementPosition();
        const Vec3 rotation = element->getElementRotation();
        record->savePositionValues = element->savePositionValues;
        record->positionX = position.x;
        record->positionY = position.y;
        record->positionZ = position.z;
        record->saveRotationValues = element->saveRotationValues;
        record->rotationX = rotation.x;
        record->rotationY = rotation.y;
        record->rotationZ = rotation.z;
        record->elementPrefabID = element->elementPrefabID;
        record->useElementPrefabID = element->useElementPrefabID;
        entry->elementOnSceneList.add(record);
    }

    // Placed elements whose component went during play: the last state recorded for each wins.
    for (const auto& removed : manager->temporalElementOnSceneInfoList) {
        // Searching the entry built so far also finds records added by this same loop. If element
        // 7 was noted twice, first active and then inactive, the first pass adds a record and the
        // second sets it to inactive, so there is one record for it. A record made from a live
        // element keeps its place, turn and stats, and only its active state is overwritten.
        const auto existing = entry->elementOnSceneList.find([&](const Shared<Record>& record) {
            return record->elementID == removed->elementID && record->elementScene == removed->elementScene;
        });
        if (existing) {
            existing->elementActiveState = removed->elementActiveState;
            continue;
        }
        // Such a record holds who the element was and whether it was active. No place, turn or
        // stats are set, as there is no component left to read them from.
        auto record = makeShared<Record>();
        record->elementScene = removed->elementScene;
        record->elementID = removed->elementID;
        record->elementActiveState = removed->elementActiveState;
        record->useElementPrefabID = true;
        entry->elementOnSceneList.add(record);
    }
    return entry;
}

void saveElementsOnSceneInfo::loadInfoOnMainComponent()
{
    if (!mainElementsOnSceneSystem) return;
    // Comes before the manager is read, and runs even when `persistanceInfoList` is empty.
    mainElementsOnSceneSystem->initializeValues();
    const auto manager = mainElementsOnSceneSystem->mainElementOnSceneManager;
    if (!manager) return;

    const savedValues::SceneBounds scene;
    for (const auto& record : persistanceInfoList) {
        Ref<elementOnScene> element = manager->getElementOnSceneInfo(record->elementID, record->elementScene);

        // An element is made only if the scene lacks it, the manager allows it and the record was
        // saved as active. One that was saved inactive is not made again just to be switched off.
        if (!element && manager->useElementsOnSceneData && record->useElementPrefabID && record->elementActiveState) {
            const Ref<SceneObject> prefab =
                manager->mainElementsOnSceneData
                    ? manager->mainElementsOnSceneData->getElementScenePrefabById(record->elementPrefabID)
                    : nullptr;
            if (prefab) {
                const Ref<SceneObject> created = instantiate(prefab);
                created->setName(prefab->name());
                // Inactive objects are searched too, because the prefab may hold its element on an
                // object that starts switched off.
                element = created->getComponentInChildren<elementOnScene>(Inactive::include);
                if (element) {
                    // Without this, an element whose prefab has saving off would be skipped by the
                    // test below and by the next save. Registering it with the manager follows.
                    element->saveElementEnabled = true;
                    manager->setNewInstantiatedElementOnSceneManagerIngameWithInfo(element);
                }
                if (showCurrentDebugInfo)
                    Log::info("INSTANTIATING ELEMENT ON SCENE FROM PREFAB {} {}", prefab->name(),
                              record->elementPrefabID);
            } else if (showCurrentDebugInfo) {
                Log::info("INSTANTIATING ERROR ON ELEMENT ON SCENE FROM PREFAB ID{}", record->elementPrefabID);
            }
        } else if (showCurrentDebugInfo) {
            if (element)
                Log::info("Element On Scene found {}", record->elementID);
            else
                Log::info("Element On Scene Not Found");
        }

        // Covers elements that were neither found nor made, as well as those that opt out of
        // saving. Either way the record is passed over and the rest are still applied.
        if (!element || !element->saveElementEnabled) continue;
        // The pose is only stored in the element here, ahead of the two calls below that act on
        // the loaded state. A record that fails the test leaves both values untouched.
        if (hasSoundPose(*record, scene)) {
            // The element's own switches say whether it takes the place and turn saved with it.
            if (element->savePositionValues)
                element->newPosition = Vec3(record->positionX, record->positionY, record->positionZ);
            if (element->saveRotationValues)
                element->newRotation = Vec3(record->rotationX, record->rotationY, record->rotationZ);
        }
        element->setElementActiveState(record->elementActiveState);
        element->checkStateOnLoad();

        // An element saved as inactive gets no stats, nor does one that the manager lists as
        // ignored. The values must be in place before `checkStatsStateOnLoad` is called.
        if (record->elementActiveState && element->useStats &&
            !manager->isStatsLoadIgnored(element->elementID, element->elementPrefabID)) {
            restoreStats(*element, *record);
            element->checkStatsStateOnLoad();
        }
    }
}

void saveElementsOnSceneInfo::setStatsSearchingByInfo(int currentElementScene, int currentElementID,
                                                      Ref<elementOnScene> currentElementOnScene)
{
    // The stats come from the entry kept by the last load, which a save does not change. Before
    // any player entry has been loaded there is nothing to search.
    if (!temporalPersistancePlayerElementOnSceneInfo || !currentElementOnScene) return;
    Log::info("searching stats on {} {} {}", currentElementScene, currentElementID,
              currentElementOnScene->object()->name());

    getMainManager();
    // The manager is used only to ask which stats to ignore. Without one the search still goes on,
    // and no record is held back.
    const auto manager = mainElementsOnSceneSystem ? mainElementsOnSceneSystem->mainElementOnSceneManager : nullptr;
    if (!currentElementOnScene->useStats) return;

    for (const auto& record : temporalPersistancePlayerElementOnSceneInfo->elementOnSceneList) {
        if (!record || record->elementScene != currentElementScene || record->elementID != currentElementID) continue;
        // An ignored record does not end the search: a later one with the same scene and ID but
        // another prefab ID may still be taken.
        if (manager && manager->isStatsLoadIgnored(record->elementID, record->elementPrefabID)) continue;
        restoreStats(*currentElementOnScene, *record);
        // Follows `restoreStats`, so the element already holds the saved values when it is told of
        // them. The search ends with the first record used.
        currentElementOnScene->setStatsOnLoad();
        return;
    }
}

}
