/*
 * Runs the player's mission panel in two layouts: a board with a slot per mission, and a
 * character's panel with one offered mission. A station first hands itself over, then opens the
 * panel; opening copies the station's missions, fills the layout and, on a board, selects the
 * first slot. Accepting passes a level test, then starts the mission or only adds it to the log,
 * at once or when the panel closes. The selected slot, the entry on offer and the open flag are
 * shared by these steps.
 */
#include "missions/stations/objectiveStationUISystem.h"

#include "character/controller/playerController.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "missions/log/internal/slotWidgets.h"
#include "missions/log/objectiveMenuIconElement.h"
#include "missions/mission/objectiveEventSystem.h"
#include "missions/stations/objectiveManager.h"
#include "save/experience/playerExperienceSystem.h"
#include "ui/localization/missionLocalizationManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

constexpr std::string_view boardMenuName = "Objective Station System";
constexpr std::string_view characterMenuName = "Character Objective Panel System";

using slotInfo = objectiveLogSystem::objectiveSlotInfo;
using slotWidgets::setShown;
using slotWidgets::setText;

}

void objectiveStationUISystem::onStart()
{
    // A panel that is switched off does not become initialized here, and
    // showMissionAcceptedMessage then stays silent.
    if (!objectiveStationUIEnabled) return;
    if (!mainObjectiveManager) mainObjectiveManager = findInScene<objectiveManager>();
    updateObjectiveTextContent("", "", "", "");
    componentInitialized = true;
}

// Called by stations and missions

void objectiveStationUISystem::setCurrentObjectiveStationSystem(Ref<objectiveStationSystem> newObjectiveStationSystem)
{
    currentObjectiveStationSystem = newObjectiveStationSystem;
    // With a null station the layout stays as it was, so a later close still hides the panel that
    // was opened.
    if (currentObjectiveStationSystem)
        useCharacterObjectivePanel = currentObjectiveStationSystem->useCharacterObjectivePanel;
}

void objectiveStationUISystem::openOrCloseObjectiveStationMenu(bool state)
{
    // Opening and closing share this path, and the settings below take either the state or its
    // opposite. While the panel is open the cursor shows, and the camera, touch controls, player
    // controller and dynamic screen elements are switched off; closing gives them back.
    menuOpened = state;
    const Ref<SceneObject> panel = useCharacterObjectivePanel ? characterObjectivePanelObject : objectiveStationMenu;
    if (pauseManager) {
        if (useCharacterObjectivePanel)
            pauseManager->openOrClosePlayerMenu(state, nullptr, false);
        else
            pauseManager->openOrClosePlayerMenu(
                state, objectiveStationMenu ? objectiveStationMenu->transform() : nullptr, useBlurUIPanel);
    }
    setShown(panel, state);
    if (pauseManager) {
        pauseManager->setIngameMenuOpenedState(
            std::string(useCharacterObjectivePanel ? characterMenuName : boardMenuName), state, true);
        pauseManager->showOrHideCursor(menuOpened);
        pauseManager->changeCameraState(!menuOpened);
        pauseManager->checkTouchControls(!menuOpened);
    }
    if (playerControllerManager) playerControllerManager->changeScriptState(!menuOpened);
    if (pauseManager) {
        pauseManager->usingSubMenuState(menuOpened);
        pauseManager->enableOrDisableDynamicElementsOnScreen(!menuOpened);
    }

    if (currentObjectiveSlot) setShown(currentObjectiveSlot->selectedObjectiveIcon, false);
    currentObjectiveSlot = nullptr;
    setButtonsColor(false);
    updateObjectiveTextContent("", "", "", "");
    // Only the panels are hidden here. The pop-up routines run on, so missionCompletePopup still
    // reaches the line that gives the device button back.
    disableMissionCompletePanel();
    disableMissionAcceptedPanel();
    // A pending automatic close must not outlive the panel it was meant for, or it would close one
    // reopened within the delay.
    stopAcceptMissionFromCharacterObjectivePanelRoutine();

    if (menuOpened) {
        if (currentObjectiveStationSystem) currentObjectiveInfoList = currentObjectiveStationSystem->objectiveInfoList;
        setObjectiveInfoList();
        // Selected by the opening, not the player: a waiting reward is not collected by it.
        if (!useCharacterObjectivePanel && !objectiveSlotInfoList.empty()) {
            // For a complete mission checkPressedMission turns the flag on again, so the player's
            // next press on this slot can collect the reward.
            objectiveSlotInfoList[0]->slotSelectedByPlayer = false;
            checkPressedMission(objectiveSlotInfoList[0]->objectiveSlotObject);
        }
        return;
    }
    if (startMissionAfterPressingClosingStationActive) {
        // A mission accepted for a later start begins here. Closing does not clear the entry on
        // offer, so offeredMission still finds it; the flag is cleared afterwards so that the next
        // close starts nothing.
        checkStartCurrentMission();
        startMissionAfterPressingClosingStationActive = false;
    }
}

void objectiveStationUISystem::showMissionAcceptedMessage(std::string missionAcceptedMessage)
{
    if (!componentInitialized) return;
    // A new message replaces the one on show, and its delay counts from the beginning.
    restart(missionAcceptedRoutine, missionAcceptedPopup(std::move(missionAcceptedMessage)));
}

void objectiveStationUISystem::showMissionCompleteMessageTemporarily(float delayToDisablePanel)
{
    restart(missionCompleteRoutine, missionCompletePopup(delayToDisablePanel));
}

// Filling

void objectiveStationUISystem::setObjectiveInfoList()
{
    if (useCharacterObjectivePanel)
        setCharacterObjectiveInfo();
    else
        setBoardObjectiveInfoList();
}

void objectiveStationUISystem::setCharacterObjectiveInfo()
{
    if (!currentObjectiveStationSystem) return;
    currentCharacterObjectiveIndex = currentObjectiveStationSystem->currentCharacterObjectiveIndex;
    if (currentCharacterObjectiveIndex < 0 || currentCharacterObjectiveIndex >= currentObjectiveInfoList.size()) {
        Log::warning("WARNING: index of the mission station is not correct, make sure the index of the current mission "
                     "index on the station system is managed properly");
        return;
    }

    currentObjectiveInfo = currentObjectiveInfoList[currentCharacterObjectiveIndex];
    const auto mission = currentObjectiveInfo->mainObjectiveEventSystem;
    if (!mission) {
        Log::warning("WARNING: There is a list of missions configured in this mission station but the element is "
                     "empty or missing! Please make sure the mission system is configured properly.");
        return;
    }

    // The two buttons follow the mission's state: not yet accepted shows the accept button,
    // accepted but unfinished shows neither, and complete with a reward still to collect shows the
    // reward button.
    setShown(characterAcceptMissionButton, !mission->isObjectiveComplete() && !mission->isMissionAccepted());
    if (mission->isObjectiveComplete() && (mission->giveRewardOnObjectiveComplete || mission->isRewardsObtained())) {
        setShown(chracterGetMissionRewardButton, false);
        updateChracterObjectiveTextContent(noMissionsAvailableText, "", "", "");
        return;
    }
    setShown(chracterGetMissionRewardButton, mission->isObjectiveComplete());
    updateChracterObjectiveTextContent(mission->generalObjectiveName, mission->generalObjectiveDescription,
                                       mission->objectiveFullDescription, mission->objectiveRewards);
}

bool objectiveStationUISystem::levelTooLow(const objectiveEventSystem& mission) const
{
    // Both the log's switch and the mission's own must be on for the level to matter. A player
    // without an experience system then counts as too low. With a minimum of 5, level 4 is refused
    // and level 5 passes.
    return mainObjectiveLogSystem && mainObjectiveLogSystem->checkMinLevelOnMissions && mission.useMinPlayerLevel &&
           (!mainPlayerExperienceSystem || mainPlayerExperienceSystem->currentLevel < mission.minPlayerLevel);
}

void objectiveStationUISystem::setBoardObjectiveInfoList()
{
    // The widgets are destroyed while the slots still refer to them; clearing the list first would
    // leave the old ones in the menu.
    for (const auto& slot : objectiveSlotInfoList)
        if (slot->objectiveSlotObject) destroy(slot->objectiveSlotObject);
    objectiveSlotInfoList.clear();
    if (!objectiveSlotTemplate) return;

    const bool checkLevels = mainObjectiveLogSystem && mainObjectiveLogSystem->checkMinLevelOnMissions;
    for (const auto& entry : currentObjectiveInfoList) {
        const auto mission = entry->mainObjectiveEventSystem;
        if (!mission) continue;
        // A mission above the player's level gets no slot unless the panel is set to show such
        // missions. Accepting one that is shown is still refused, with
        // eventOnMissionWithHigherLevel.
        if (!showMissionsWithHigherLevel && levelTooLow(*mission)) continue;

        auto slot = makeShared<slotInfo>();
        // The new widget's parts are stored in the slot by this call, so it must come before they
        // are read below.
        slotWidgets::makeSlotWidget(objectiveSlotTemplate, objectiveListContent, mission->generalObjectiveName, *slot);
        slot->objectiveName = mission->generalObjectiveName;
        slot->objectiveDescription = mission->generalObjectiveDescription;
        slot->objectiveFullDescription = mission->objectiveFullDescription;
        slot->objectiveLocation = mission->objectiveLocaltion;
        slot->objectiveRewards = mission->objectiveRewards;
        slot->objectiveEventManager = mission;

        if (const auto parts = slot->objectiveMenuIconElementManager) {
            setText(parts->objectiveNameText, mission->generalObjectiveName);
            setText(parts->objectiveLocationText, mission->objectiveLocaltion);
            // The label appears only when levels are checked at all and the mission has a minimum;
            // for a minimum of 5 it is the translated word followed by ": 5".
            if (checkLevels && mission->useMinPlayerLevel && showMissionsWithHigherLevel &&
                parts->objectiveMinLevelText) {
                setShown(parts->objectiveMinLevelText->object(), true);
                parts->objectiveMinLevelText->setText(
                    fmt::format("{}: {}", missionLocalizationManager::translate("Level"), mission->minPlayerLevel));
            }
            if (mission->isObjectiveComplete()) {
                setShown(slot->objectiveCompletePanel, true);
                setShown(slot->objectiveCompleteText, true);
                setShown(slot->objectiveAcceptedText, false);
                setShown(parts->getRewardsText, !mission->isRewardsObtained());
            } else {
                setShown(slot->objectiveAcceptedText, mission->isMissionAccepted());
                setShown(slot->currentObjectiveIcon, mission->isMissionAccepted());
            }
        }
        slot->slotSelectedByPlayer = true;
        objectiveSlotInfoList.add(slot);
    }
}

// The board

void objectiveStationUISystem::checkPressedMission(Ref<SceneObject> objectiveSlot)
{
    if (currentObjectiveSlot) setShown(currentObjectiveSlot->selectedObjectiveIcon, false);
    // A press brings the widget object, and its slot is found by comparing objects. An object that
    // belongs to no slot leaves nothing selected and gives the accept button its not usable
    // colour.
    currentObjectiveSlot = objectiveSlotInfoList.find(
        [&](const Shared<slotInfo>& slot) { return slot && slot->objectiveSlotObject == objectiveSlot; });
    if (!currentObjectiveSlot) {
        setButtonsColor(false);
        return;
    }

    slotInfo& slot = *currentObjectiveSlot;
    updateObjectiveTextContent(slot.objectiveName, slot.objectiveDescription, slot.objectiveFullDescription,
                               slot.objectiveRewards);
    setShown(slot.selectedObjectiveIcon, true);
    const auto mission = slot.objectiveEventManager;
    // The entry is looked up by mission, not by slot position, because entries without a mission
    // or above the player's level may have no slot: the third entry can be the second slot.
    currentObjectiveInfo =
        currentObjectiveInfoList.find([&](const Shared<objectiveStationSystem::objectiveInfo>& entry) {
            return entry->mainObjectiveEventSystem == mission;
        });
    if (!mission) {
        setButtonsColor(false);
        return;
    }

    if (mission->isObjectiveComplete()) {
        // A reward is paid here only on a press by the player, and only when the mission does not
        // pay on its own. The message comes before the payment, and the mark set after it keeps a
        // second press from paying again.
        if (slot.slotSelectedByPlayer && !mission->giveRewardOnObjectiveComplete) {
            if (!mission->isRewardsObtained()) showMissionCompleteMessage();
            if (!mission->isRewardsObtained()) {
                mission->giveRewardToPlayer();
                mission->setRewardsObtanedState(true);
                if (slot.objectiveMenuIconElementManager)
                    setShown(slot.objectiveMenuIconElementManager->getRewardsText, false);
            }
        }
        slot.slotSelectedByPlayer = true;
        setButtonsColor(false);
    } else if (!mission->isObjectiveInProcess()) {
        // Only a mission that is neither complete, in process nor accepted gives the accept button
        // its usable colour.
        setButtonsColor(!mission->isMissionAccepted());
    } else {
        setButtonsColor(false);
    }
}

void objectiveStationUISystem::addOrStartMission(Ref<objectiveEventSystem> mission)
{
    const bool logBusy = mainObjectiveLogSystem && mainObjectiveLogSystem->isObjectiveInProcess();
    // The mission is only added to the log when the panel is set to do just that, or when it may
    // start new missions only while none is in process and one is. Without a log system nothing
    // counts as in process, so the second case does not arise.
    if (onlyAddNewMissionsToPlayerLogMenuWithoutActivateThem || (onlyActiveNewMissionIfNoPreviousInProcess && logBusy))
        mission->addObjectiveToPlayerLogMenu();
    else
        mission->startObjective();
}

void objectiveStationUISystem::acceptMissionFromObjectiveStationPanel()
{
    if (!currentObjectiveSlot || !currentObjectiveSlot->objectiveEventManager) return;
    const auto mission = currentObjectiveSlot->objectiveEventManager;
    if (mission->isObjectiveComplete()) return;

    currentObjectiveInfo =
        currentObjectiveInfoList.find([&](const Shared<objectiveStationSystem::objectiveInfo>& entry) {
            return entry->mainObjectiveEventSystem == mission;
        });
    if (levelTooLow(*mission)) {
        eventOnMissionWithHigherLevel();
        return;
    }

    mission->setCurrentPlayer(playerControllerObject);
    addOrStartMission(mission);
    // Tested again, since a mission that closes this menu while it starts leaves no slot selected.
    if (currentObjectiveSlot) {
        setShown(currentObjectiveSlot->currentObjectiveIcon, true);
        setShown(currentObjectiveSlot->objectiveAcceptedText, true);
    }
    setButtonsColor(false);
    showMissionAcceptedMessage(mission->generalObjectiveName);
}

// The character panel

Ref<objectiveEventSystem> objectiveStationUISystem::offeredMission() const
{
    // Null until an entry has been chosen by the character layout or by a board selection, so
    // callers have to test the result.
    return currentObjectiveInfo ? currentObjectiveInfo->mainObjectiveEventSystem : nullptr;
}

void objectiveStationUISystem::acceptMissionFromCharacterObjectivePanel()
{
    const auto mission = offeredMission();
    if (!mission || mission->isObjectiveComplete() || mission->isObjectiveInProcess()) return;
    if (levelTooLow(*mission)) {
        eventOnMissionWithHigherLevel();
        return;
    }

    mission->setCurrentPlayer(playerControllerObject);
    // The start can be put off twice. With both station settings on and a delay of 2 seconds,
    // accepting only sets the flag, closing the panel calls checkStartCurrentMission, and the
    // mission starts 2 seconds of game time later.
    startMissionAfterPressingClosingStationActive =
        currentObjectiveStationSystem && currentObjectiveStationSystem->startMissionAfterPressingClosingStation;
    if (!startMissionAfterPressingClosingStationActive) checkStartCurrentMission();
    showMissionAcceptedMessage(mission->generalObjectiveName);
    restart(acceptMissionFromCharacterRoutine, closeCharacterPanelAfterAccept());
    setShown(characterAcceptMissionButton, false);
}

void objectiveStationUISystem::checkStartCurrentMission()
{
    if (currentObjectiveStationSystem && currentObjectiveStationSystem->useDelayToStartMission)
        restart(startMissionRoutine, startMissionAfterDelay());
    else
        startCurrentMission();
}

void objectiveStationUISystem::startCurrentMission()
{
    if (const auto mission = offeredMission()) addOrStartMission(mission);
}

void objectiveStationUISystem::getMissionRewardFromCharacterObjectivePanel()
{
    const auto mission = offeredMission();
    // Marking the reward as obtained right after the payment keeps it from being paid twice. The
    // button goes away even when there was nothing to pay.
    if (mission && !mission->isRewardsObtained()) {
        showMissionCompleteMessage();
        mission->giveRewardToPlayer();
        mission->setRewardsObtanedState(true);
    }
    setShown(chracterGetMissionRewardButton, false);
}

void objectiveStationUISystem::checkIfMissionsAvailableInCharacter()
{
    if (!useCharacterObjectivePanel) return;
    const auto mission = offeredMission();
    if (!mission || !mission->isObjectiveComplete() || !mission->isRewardsObtained()) return;

    currentCharacterObjectiveIndex++;
    if (currentObjectiveStationSystem &&
        currentObjectiveStationSystem->isThereMissionsAvailableOnStation(currentCharacterObjectiveIndex)) {
        setObjectiveInfoList();
        return;
    }
    updateChracterObjectiveTextContent(noMissionsAvailableText, "", "", "");
}

// Opening and closing by the player

void objectiveStationUISystem::openOrCloseObjectiveMenuFromTouch()
{
    openOrCloseObjectiveStationMenu(!menuOpened);
}

void objectiveStationUISystem::openOrCloseObjectiveStationMenuByButton()
{
    // The device call comes first because it may open or close the panel. The station's flag is
    // then copied from the state that call left, and the station's next toggle starts from that
    // flag.
    if (usingDevicesManager) usingDevicesManager->useDevice();
    if (currentObjectiveStationSystem) currentObjectiveStationSystem->setUsingObjectiveStationState(menuOpened);
}

void objectiveStationUISystem::stopAcceptMissionFromCharacterObjectivePanelRoutine()
{
    if (acceptMissionFromCharacterRoutine.isRunning()) stopRoutine(acceptMissionFromCharacterRoutine);
}

// The pop-ups

void objectiveStationUISystem::showMissionCompleteMessage()
{
    // Without the time limit the panel stays until the menu is next opened or closed, and the
    // device button is not blocked meanwhile.
    if (disableMissionCompletePanelAfterTime)
        restart(missionCompleteRoutine, missionCompletePopup(delayToDisableMissionPanel));
    else
        enableAndSetMissionCompletePanelInfo();
}

void objectiveStationUISystem::enableAndSetMissionCompletePanelInfo()
{
    setShown(missionCompletePanel, true);
    // The mission comes from the layout in use: the entry on offer, or the selected slot. When
    // that gives none, the log's current mission is named, as when a mission completes while no
    // board slot is selected.
    currentObjectiveEventSystem = nullptr;
    if (useCharacterObjectivePanel)
        currentObjectiveEventSystem = offeredMission();
    else if (currentObjectiveSlot)
        currentObjectiveEventSystem = currentObjectiveSlot->objectiveEventManager;
    if (!currentObjectiveEventSystem && mainObjectiveLogSystem)
        currentObjectiveEventSystem = mainObjectiveLogSystem->getCurrentObjectiveEventSystem();
    if (!currentObjectiveEventSystem) return;
    setText(missionCompleteNameText, currentObjectiveEventSystem->generalObjectiveName);
    setText(missionCompleteRewardsText, currentObjectiveEventSystem->objectiveRewards);
}

void objectiveStationUISystem::disableMissionCompletePanel()
{
    setShown(missionCompletePanel, false);
}

void objectiveStationUISystem::disableMissionAcceptedPanel()
{
    setShown(missionAcceptedPanel, false);
}

void objectiveStationUISystem::updateObjectiveTextContent(std::string objectiveName, std::string objectiveDescription,
                                                          std::string objectiveFullDescription,
                                                          std::string objectiveRewards)
{
    setText(objectiveNameText, objectiveName);
    setText(objectiveDescriptionText, objectiveDescription);
    setText(objectiveFullDescriptionText, objectiveFullDescription);
    setText(objectiveRewardsText, objectiveRewards);
}

void objectiveStationUISystem::updateChracterObjectiveTextContent(std::string objectiveName,
                                                                  std::string objectiveDescription,
                                                                  std::string objectiveFullDescription,
                                                                  std::string objectiveRewards)
{
    setText(characterObjectiveNameText, objectiveName);
    setText(characterObjectiveDescriptionText, objectiveDescription);
    setText(characterObjectiveFullDescriptionText, objectiveFullDescription);
    setText(characterObjectiveRewardsText, objectiveRewards);
}

void objectiveStationUISystem::setButtonsColor(bool activeObjectiveColor)
{
    if (acceptObjectiveButtonImage)
        acceptObjectiveButtonImage->setColor(activeObjectiveColor ? buttonUsable : buttonNotUsable);
}

// Timed routines, in game time

Routine objectiveStationUISystem::missionAcceptedPopup(std::string text)
{
    setShown(missionAcceptedPanel, true);
    setText(missionAcceptedNameText, text);
    // Listeners hear of the acceptance once the panel and its text are in place.
    eventOnMissionAccepted();
    co_await Wait::seconds(dissableObjectiveAcceptedPanelDelay);
    setShown(missionAcceptedPanel, false);
}

Routine objectiveStationUISystem::missionCompletePopup(float delay)
{
    // The device button is blocked while the panel waits out its delay, and a run has to reach its
    // last line to free it. A restarted run blocks it again and frees it after its own delay.
    if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(false);
    enableAndSetMissionCompletePanelInfo();
    co_await Wait::seconds(delay);
    setShown(missionCompletePanel, false);
    if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(true);
}

Routine objectiveStationUISystem::startMissionAfterDelay()
{
    // The delay is read once, before the wait, and is 0 without a station. The mission on offer is
    // looked up only after the wait.
    co_await Wait::seconds(currentObjectiveStationSystem ? currentObjectiveStationSystem->delayToStartMission : 0.0f);
    startCurrentMission();
}

Routine objectiveStationUISystem::closeCharacterPanelAfterAccept()
{
    co_await Wait::seconds(delayToDissableCharacterPanelAfterAcceptMission);
    // Using the device works as a toggle, so a panel the player has already closed must be left
    // alone or it would open again.
    if (menuOpened && usingDevicesManager) usingDevicesManager->useDevice();
}

}
