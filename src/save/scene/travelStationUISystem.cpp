/*
 * Runs the travel menu: it records the stations visited, lists those found, and saves and loads to
 * reach the one selected. A visited station hands itself over through
 * setCurrentTravelStationSystem, which supplies the station list and marks its entries as found.
 * Opening the menu builds one panel for each found station, and checkPressedButton keeps the
 * selection that confirmTravelToStationSelected acts on. Panels refer to stations by index in the
 * list, so the two have to match.
 */
#include "save/scene/travelStationUISystem.h"

#include "character/controller/playerController.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "save/slots/saveGameSystem.h"
#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

constexpr std::string_view menuName = "Travel Station System";

// Scene and arrival number together identify a station: scene 2 with arrival 1 and scene 2 with
// arrival 3 are different stations.
bool sameAddress(int sceneA, int arrivalA, int sceneB, int arrivalB)
{
    return sceneA == sceneB && arrivalA == arrivalB;
}

}

void travelStationUISystem::initializeTravelStationValues()
{
    // The event stands in for the menu and is raised only while the menu system is switched off.
    if (!travelStationUIActive && useEventIfSystemDisabled) eventIfSystemDisabled();
}

// Called with true when the player stands at the station, and with false when the menu merely
// needs a station list. Only the first records the station as found and may announce it.
void travelStationUISystem::setCurrentTravelStationSystem(Ref<travelStationSystem> newTravelStationSystem,
                                                          bool settingPhysicalStation)
{
    if (!newTravelStationSystem) return;
    currentTravelStationSystem = newTravelStationSystem;
    // The entries are shared with the station, so marking one as found below shows in the
    // station's own list too.
    currentTravelStationInfoList = newTravelStationSystem->travelStationInfoList;

    const int scene = newTravelStationSystem->sceneNumberToLoad;
    const int arrival = newTravelStationSystem->levelManagerIDToLoad;
    bool newlyFound = false;
    // A station is recorded once; on a later visit newlyFound stays false and no announcement
    // follows.
    if (settingPhysicalStation && !foundTravelStationInfoList.any([&](const Shared<foundTravelStationInfo>& found) {
            return sameAddress(found->sceneNumberToLoad, found->levelManagerIDToLoad, scene, arrival);
        })) {
        auto found = makeShared<foundTravelStationInfo>();
        found->sceneNumberToLoad = scene;
        found->levelManagerIDToLoad = arrival;
        foundTravelStationInfoList.add(found);
        newlyFound = true;
        if (showDebugPrint) Log::info("new station");
    }

    if (newTravelStationSystem->allStationsUnlocked || allStationsUnlocked) {
        for (const auto& station : currentTravelStationInfoList) station->zoneFound = true;
        // With everything unlocked there is nothing to announce, but the visit has already been
        // recorded above.
        return;
    }

    // Marks are only set here and never cleared, so an entry already marked stays so even when the
    // found list lacks its address.
    for (const auto& station : currentTravelStationInfoList)
        for (const auto& found : foundTravelStationInfoList)
            if (sameAddress(found->sceneNumberToLoad, found->levelManagerIDToLoad, station->sceneNumberToLoad,
                            station->levelManagerIDToLoad))
                station->zoneFound = true;

    // A scene may hold several posts: the one reached is named, by its scene and its arrival.
    if (settingPhysicalStation && newlyFound)
        for (const auto& station : currentTravelStationInfoList)
            if (sameAddress(station->sceneNumberToLoad, station->levelManagerIDToLoad, scene, arrival))
                showTravelStationFound(station->Name);
}

// The menu

void travelStationUISystem::openOrCloseTravelStationMenu(bool state)
{
    // Set first, because the calls below pass it on. On closing, the panels stay in place until
    // the next opening replaces them.
    menuOpened = state;
    if (pauseManager) {
        pauseManager->openOrClosePlayerMenu(menuOpened, travelStationMenu ? travelStationMenu->transform() : nullptr,
                                            useBlurUIPanel);
        pauseManager->setIngameMenuOpenedState(std::string(menuName), menuOpened, false);
        pauseManager->enableOrDisablePlayerMenu(menuOpened, true, false);
    }
    if (travelStationMenu) travelStationMenu->setActive(menuOpened);
    if (!menuOpened) return;

    // Has to come before the selection: it destroys the old panels, and the choice below must fall
    // on a new one.
    setTravelStationInfoList();
    Shared<travelStationPanelInfo> selected =
        travelStationPanelInfoList.empty() ? nullptr : travelStationPanelInfoList.first();
    // The entry of the post stood at, by its address and its place in the station list: the entries are only those
    // of the posts found, and a scene may hold several posts.
    if (currentTravelStationSystem) {
        // Panels carry an index into the station list, which differs from their place in the menu.
        // With stations 0, 1 and 2 of which 1 is not found, the two panels carry 0 and 2, and a
        // player at station 2 gets the second panel. If no station matches, -1 fits no panel and
        // the first one stays selected.
        int stationIndex = -1;
        for (int index = 0; index < currentTravelStationInfoList.size(); ++index)
            if (sameAddress(currentTravelStationInfoList[index]->sceneNumberToLoad,
                            currentTravelStationInfoList[index]->levelManagerIDToLoad,
                            currentTravelStationSystem->sceneNumberToLoad,
                            currentTravelStationSystem->levelManagerIDToLoad))
                stationIndex = index;
        if (const auto entry = travelStationPanelInfoList.find([&](const Shared<travelStationPanelInfo>& panel) {
                return panel->travelStationInfoIndex == stationIndex;
            }))
            selected = entry;
    }
    if (selected && selected->panelGameObject) checkPressedButton(selected->panelGameObject);
}

void travelStationUISystem::openOrCloseTravelStationMenuFromTouch()
{
    openOrCloseTravelStationMenu(!menuOpened);
    // By now menuOpened holds the new state, as the call above has switched it.
    if (pauseManager) pauseManager->setIngameMenuOpenedState(std::string(menuName), menuOpened, true);
}

void travelStationUISystem::checkOpenOrCloseTravelStationMenuByButton()
{
    // The button does nothing while the pause menu holds back the opening of player menus by name.
    if (pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused()) return;
    oopenOrCloseTravelStationMenuByButton();
}

// Without a device in use the menu is switched directly. Otherwise the request goes through the
// device, so that the device's own state is not bypassed.
void travelStationUISystem::oopenOrCloseTravelStationMenuByButton()
{
    if (!playerControllerManager || !playerControllerManager->isUsingDevice()) {
        openOrCloseTravelStationMenuFromTouch();
        return;
    }
    if (usingDevicesManager) usingDevicesManager->useDevice();
    // Read after useDevice, so the station takes over whatever state the menu was left in.
    // activateTravelStation flips this flag: if it stayed on with the menu closed, the next use
    // would ask to close the menu instead of opening it.
    if (currentTravelStationSystem) currentTravelStationSystem->setUsingTravelStationSystemState(menuOpened);
}

// Rebuilds the panels from nothing at each opening, so stations found since the last time appear.
void travelStationUISystem::setTravelStationInfoList()
{
    for (const auto& panel : travelStationPanelInfoList)
        if (panel->panelGameObject) destroy(panel->panelGameObject);
    travelStationPanelInfoList.clear();
    // The old selection refers to a panel just destroyed; kept, it would have checkPressedButton
    // reach for that panel's icon.
    currentTravelStationPanelInfo = nullptr;

    if (!currentTravelStationSystem || currentTravelStationSystem->travelStationInfoList.empty()) {
        // Opened away from any station, the menu borrows the list of one in the scene. Passing
        // false keeps that station from counting as visited.
        if (const auto station = findInScene<travelStationSystem>()) setCurrentTravelStationSystem(station, false);
    }
    if (!currentTravelStationSystem || !travelStationPanelPrefab) return;

    for (int index = 0; index < currentTravelStationInfoList.size(); ++index) {
        const auto& station = currentTravelStationInfoList[index];
        // Skipped stations still advance the index, so each panel keeps its station's true
        // position.
        if (!station->zoneFound) continue;

        const Ref<SceneObject> entry = instantiate(travelStationPanelPrefab, {.parent = travelStationPanelParent});
        entry->setName(station->Name);
        entry->setActive(true);
        entry->transform()->setLocalScale(Vec3::one);
        entry->transform()->setLocalPosition(Vec3::zero);

        const auto panel = entry->getComponent<travelStationPanel>();
        // A template without a travelStationPanel still gives a selectable entry, only with no
        // text or icon to update.
        auto info = panel ? share(*panel->mainTravelStationPanelInfo) : makeShared<travelStationPanelInfo>();
        // The object is what checkPressedButton compares and what the next rebuild destroys, so
        // the entry itself is used when the template names none.
        if (!info->panelGameObject) info->panelGameObject = entry;
        // The name is the post's key; the entry shows it in the language chosen, as the post's caption does.
        if (info->panelText) info->panelText->setText(UIElementsLocalizationManager::translate(station->Name));
        info->travelStationInfoIndex = index;
        if (panel) panel->mainTravelStationPanelInfo = info;
        travelStationPanelInfoList.add(info);
    }
}

// Switches the old icon off before the new one on, so pressing the selected entry again leaves it
// lit. An object that belongs to no panel clears the selection, and confirming then does nothing.
void travelStationUISystem::checkPressedButton(Ref<SceneObject> buttonToCheck)
{
    if (currentTravelStationPanelInfo && currentTravelStationPanelInfo->pressedPanelIcon)
        currentTravelStationPanelInfo->pressedPanelIcon->setActive(false);
    currentTravelStationPanelInfo = travelStationPanelInfoList.find(
        [&](const Shared<travelStationPanelInfo>& panel) { return panel->panelGameObject == buttonToCheck; });
    if (currentTravelStationPanelInfo && currentTravelStationPanelInfo->pressedPanelIcon)
        currentTravelStationPanelInfo->pressedPanelIcon->setActive(true);
}

// Travels only to a station other than the one the player stands at. Each check returns before the
// save, so a refused journey leaves no checkpoint behind.
void travelStationUISystem::confirmTravelToStationSelected()
{
    if (currentTravelStationInfoList.empty() || !currentTravelStationPanelInfo) return;
    const int index = currentTravelStationPanelInfo->travelStationInfoIndex;
    // The station list can be replaced by setCurrentTravelStationSystem without the panels being
    // rebuilt, so an index that was valid when its panel was made may lie beyond the end by now.
    if (!currentTravelStationInfoList.hasIndex(index)) {
        Log::warning("WARNING: the selected travel station {} is not in the station list", index);
        return;
    }

    const auto& selected = currentTravelStationInfoList[index];
    // With no current station there is nothing to compare with, and any selected station is
    // accepted.
    if (currentTravelStationSystem &&
        sameAddress(selected->sceneNumberToLoad, selected->levelManagerIDToLoad,
                    currentTravelStationSystem->sceneNumberToLoad, currentTravelStationSystem->levelManagerIDToLoad)) {
        if (showDebugPrint) Log::info("trying to travel to this station system");
        return;
    }
    if (!mainSaveGameSystem) {
        Log::warning("WARNING: the travel menu has no save system linked, so the player cannot travel");
        return;
    }

    const bool overwriteThisCheckpoint = true;
    const bool savingGameToChangeScene = true;
    const bool autoSaveGameOnSceneChange = true;
    // No transform is given, so the destination is described by the arrival and scene numbers
    // alone. They are passed before activateAutoLoad, which takes none.
    mainSaveGameSystem->saveGameCheckpoint(nullptr, selected->levelManagerIDToLoad, selected->sceneNumberToLoad,
                                           overwriteThisCheckpoint, savingGameToChangeScene, autoSaveGameOnSceneChange);
    mainSaveGameSystem->activateAutoLoad();
}

// The announcement

void travelStationUISystem::showTravelStationFound(std::string travelStationName)
{
    if (!showTravelStationFoundPanel) return;
    const std::string message = UIElementsLocalizationManager::translate(travelStationFoundExtraMessage);
    // Name and message are translated separately and then joined: Harbour and discovered give
    // Harbour discovered.
    const std::string name = UIElementsLocalizationManager::translate(travelStationName);
    // All announcements share one routine handle, so a second find takes the place of a first
    // still showing, whose wait would otherwise end by hiding the newer text too early.
    restart(foundPanelRoutine, showTravelStationFoundRoutine(name + " " + message));
}

Routine travelStationUISystem::showTravelStationFoundRoutine(std::string text)
{
    if (travelStationFoundPanelText) travelStationFoundPanelText->setText(text);
    if (travelStationFoundPanel) travelStationFoundPanel->setActive(true);
    // A negative duration counts as zero.
    co_await Wait::seconds(std::max(showTraveStationPanelDuration, 0.0f));
    // The panel is tested again, since it may have gone during the wait.
    if (travelStationFoundPanel) travelStationFoundPanel->setActive(false);
}

}
