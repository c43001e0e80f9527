/*
 * Keeps the list of mission slots and the menu that shows them. Missions report by passing
 * themselves, which finds their slot by reference, while restored or remote state arrives by
 * mission and scene number or by list index. The menu works on currentObjectiveSlot: picking a
 * widget selects a slot, and the two buttons then start or stop that slot's mission. Starting or
 * stopping may change the list and the selection, so the button handlers look at the selection
 * again afterwards.
 */
#include "missions/log/objectiveLogSystem.h"

#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "missions/log/internal/slotWidgets.h"
#include "missions/log/objectiveMenuIconElement.h"
#include "missions/mission/objectiveEventSystem.h"
#include "missions/stations/objectiveManager.h"
#include "ui/localization/missionLocalizationManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

constexpr std::string_view menuName = "Objective Log System";

using slotWidgets::setShown;
using slotWidgets::setText;

// Both numbers must match: mission 3 of scene 1 and mission 3 of scene 2 are different missions.
bool sameIdentity(const objectiveLogSystem::objectiveSlotInfo& slot, int missionID, int missionScene)
{
    return slot.missionID == missionID && slot.missionScene == missionScene;
}

}

Shared<objectiveLogSystem::objectiveSlotInfo> objectiveLogSystem::slotOf(Ref<objectiveEventSystem> objectiveEvent) const
{
    // Slots of another scene's missions hold no mission object, so without this test a null
    // argument would match the first of them.
    if (!objectiveEvent) return nullptr;
    return objectiveSlotInfoList.find(
        [&](const Shared<objectiveSlotInfo>& slot) { return slot->objectiveEventManager == objectiveEvent; });
}

// Kept up to date by the missions

void objectiveLogSystem::addObjective(std::string objectiveName, std::string objectiveDescription,
                                      std::string objectiveFullDescription, std::string objectiveLocation,
                                      std::string objectiveRewards,
                                      Ref<objectiveEventSystem> currentObjectiveEventSystem,
                                      bool addObjectiveToPlayerLogSystem)
{
    Shared<objectiveSlotInfo> slot;
    if (currentObjectiveEventSystem) {
        // The loop goes on after it has found a restored slot to reuse, because a later slot may
        // already hold this very mission, and then nothing must be added or changed.
        for (const auto& existing : objectiveSlotInfoList) {
            if (existing->objectiveEventManager == currentObjectiveEventSystem) return;
            // A slot restored from another scene's save takes the mission up again, unless it was finished there.
            if (!existing->objectiveEventManager && sameIdentity(*existing, currentObjectiveEventSystem->missionID,
                                                                 currentObjectiveEventSystem->missionScene)) {
                // A finished mission is not taken up again: the slot stays complete and the
                // mission is not marked as accepted.
                if (existing->missionComplete) return;
                slot = existing;
            }
        }
    }

    // Only a new slot gets a widget, texts and the log flag from the arguments. A reused one keeps
    // those it was restored with and takes just the mission's own data further down.
    const bool newSlot = !slot;
    if (newSlot) {
        slot = makeShared<objectiveSlotInfo>();
        // Without a template the slot still exists and holds its state, but has no widget; the
        // menu code therefore tests its widget references before using them.
        if (objectiveSlotTemplate) {
            slotWidgets::makeSlotWidget(objectiveSlotTemplate, objectiveListContent, objectiveName, *slot);
            if (const auto& parts = slot->objectiveMenuIconElementManager) {
                setText(parts->objectiveNameText, objectiveName);
                setText(parts->objectiveLocationText, objectiveLocation);
            }
        }
        slot->objectiveName = objectiveName;
        slot->objectiveDescription = objectiveDescription;
        slot->objectiveFullDescription = objectiveFullDescription;
        slot->objectiveLocation = objectiveLocation;
        slot->objectiveRewards = objectiveRewards;
        slot->addObjectiveToPlayerLogSystem = addObjectiveToPlayerLogSystem;
    }

    // A call without a mission leaves the slot with its default identity of 0 and 0, not accepted
    // and with no step flags.
    if (currentObjectiveEventSystem) {
        objectiveEventSystem& mission = *currentObjectiveEventSystem;
        slot->disableObjectivePanelOnMissionComplete = mission.disableObjectivePanelOnMissionComplete;
        slot->objectiveEventManager = currentObjectiveEventSystem;
        slot->missionScene = mission.missionScene;
        slot->missionID = mission.missionID;
        slot->missionAccepted = true;
        mission.missionAccepted = true;
        if (showDebugPrint) Log::info("{} {}", mission.objectiveInfoList.size(), mission.generalObjectiveName);
        // A reused slot's flags are those of this mission now, not the ones it came back with.
        slot->subObjectiveCompleteList.clear();
        for (const auto& step : mission.objectiveInfoList)
            slot->subObjectiveCompleteList.add(step->subObjectiveComplete);
    }

    // The slot is only hidden, not left out: it still joins the list, where its state can be found
    // and updated.
    if (!addObjectiveToPlayerLogSystem) setShown(slot->objectiveSlotObject, false);

    if (newSlot) objectiveSlotInfoList.add(slot);
    if (showDebugPrint) Log::info("Activating mission {}", objectiveName);
}

void objectiveLogSystem::activeObjective(Ref<objectiveEventSystem> objectiveEvent)
{
    const auto slot = slotOf(objectiveEvent);
    if (!slot) return;
    setShown(slot->currentObjectiveIcon, true);
    // The mission stays recorded here after it is cancelled or completed; objectiveInProcess is
    // what tells whether it runs.
    currentObjectiveEventManager = objectiveEvent;
    slot->missionInProcess = true;
    objectiveInProcess = true;
}

void objectiveLogSystem::cancelObjective(Ref<objectiveEventSystem> objectiveEvent)
{
    const auto slot = slotOf(objectiveEvent);
    if (!slot) return;
    setShown(slot->currentObjectiveIcon, false);
    objectiveInProcess = false;
    slot->missionInProcess = false;
    // The mission decides whether a cancelled slot disappears. Otherwise the slot stays in the
    // list, no longer in process, and the mission can be started from it again.
    if (objectiveEvent->removeMissionSlotFromObjectiveLogOnCancelMission)
        removeObjectiveSlotFromMenu(objectiveEvent->missionID, objectiveEvent->missionScene);
}

void objectiveLogSystem::objectiveComplete(Ref<objectiveEventSystem> objectiveEvent)
{
    const auto slot = slotOf(objectiveEvent);
    if (!slot) return;
    // The slot was just found in the list, so its index is valid. Sharing the index version keeps
    // a mission finished in play and one restored as finished looking the same.
    updateObjectiveCompleteSlotInfo(objectiveSlotInfoList.indexOf(slot));
    objectiveInProcess = false;
}

void objectiveLogSystem::cancelPreviousObjective()
{
    // The mission does the cancelling itself; a recorded mission that no longer runs is left
    // alone.
    if (currentObjectiveEventManager && currentObjectiveEventManager->isObjectiveInProcess())
        currentObjectiveEventManager->cancelPreviousObjective();
}

void objectiveLogSystem::setObtainedRewardState(int missionID, int missionScene, bool state)
{
    for (const auto& slot : objectiveSlotInfoList)
        if (sameIdentity(*slot, missionID, missionScene)) slot->rewardObtained = state;
}

void objectiveLogSystem::setSubObjectiveCompleteState(int missionID, int missionScene, int subObjectiveIndex,
                                                      bool state)
{
    for (const auto& slot : objectiveSlotInfoList) {
        if (!sameIdentity(*slot, missionID, missionScene)) continue;
        if (showDebugPrint) Log::info("{} {}", slot->subObjectiveCompleteList.size(), subObjectiveIndex);
        // An index outside the list is ignored: with three flags, 0 to 2 are stored and 3 changes
        // nothing.
        if (slot->subObjectiveCompleteList.hasIndex(subObjectiveIndex))
            slot->subObjectiveCompleteList[subObjectiveIndex] = state;
    }
}

void objectiveLogSystem::removeObjectiveSlotFromMenu(int missionID, int missionScene)
{
    const int index = objectiveSlotInfoList.findIndex(
        [&](const Shared<objectiveSlotInfo>& slot) { return sameIdentity(*slot, missionID, missionScene); });
    // An unknown identity, or a slot that has no widget, leaves the list, the selection and the
    // texts as they are.
    if (index < 0 || !objectiveSlotInfoList[index]->objectiveSlotObject) return;

    // The widget goes before the entry, since after the removal the same index would name the
    // following slot or none.
    destroy(objectiveSlotInfoList[index]->objectiveSlotObject);
    objectiveSlotInfoList.removeAt(index);
    currentObjectiveSlot = nullptr;
    setButtonsColor(false, false);
    updateObjectiveTextContent("", "", "", "");
}

// Restored by the save component

void objectiveLogSystem::initializeMissionValues()
{
    // With the log switched off, nothing is prepared; the event, if wanted, lets the scene react
    // instead.
    if (!objectiveMenuActive) {
        if (useEventIfSystemDisabled) eventIfSystemDisabled();
        return;
    }
    if (!mainObjectiveManager) {
        TVN_Utils::instantiateMainManagerOnSceneWithType(mainMissionManagerName, classOf<objectiveManager>());
        // The call above is not relied on for a result; the manager is looked up in the scene once
        // it has been asked for.
        mainObjectiveManager = findInScene<objectiveManager>();
    }
    updateObjectiveTextContent("", "", "", "");
}

void objectiveLogSystem::updateObjectiveCompleteSlotInfo(int objectiveSlotIndex)
{
    // An index that has no slot does nothing, as for any identity without one.
    if (!objectiveSlotInfoList.hasIndex(objectiveSlotIndex)) return;
    objectiveSlotInfo& slot = *objectiveSlotInfoList[objectiveSlotIndex];
    // Both conditions are needed to keep a finished mission in view: a slot meant for the log
    // whose mission asks for its panel to be disabled on completion is hidden, as is one never
    // meant for the log.
    const bool shown = slot.addObjectiveToPlayerLogSystem && !slot.disableObjectivePanelOnMissionComplete;
    if (shown) {
        setShown(slot.currentObjectiveIcon, false);
        setShown(slot.objectiveCompletePanel, true);
        setShown(slot.objectiveCompleteText, true);
    }
    setShown(slot.objectiveSlotObject, shown);
    // The state is set whether or not the widget shows, so a hidden slot also counts as finished
    // and addObjective will refuse to take it up again.
    slot.missionComplete = true;
    slot.missionInProcess = false;
}

void objectiveLogSystem::updateSubObjectiveCompleteListSlotInfo(int objectiveSlotIndex,
                                                                const List<bool>& subObjectiveCompleteList)
{
    if (!objectiveSlotInfoList.hasIndex(objectiveSlotIndex)) return;
    // Replaced, not appended to: a slot used again must not keep the flags it had before.
    objectiveSlotInfoList[objectiveSlotIndex]->subObjectiveCompleteList = subObjectiveCompleteList;
}

void objectiveLogSystem::updateUIElements()
{
    // The slots keep their texts untranslated, so writing them again is enough to change the
    // language. The running mission refreshes its own lines first.
    if (objectiveInProcess && currentObjectiveEventManager) currentObjectiveEventManager->updateUIElements();
    for (const auto& slot : objectiveSlotInfoList) {
        if (!slot->objectiveMenuIconElementManager) continue;
        setText(slot->objectiveMenuIconElementManager->objectiveNameText, slot->objectiveName);
        setText(slot->objectiveMenuIconElementManager->objectiveLocationText, slot->objectiveLocation);
    }
}

// The menu

void objectiveLogSystem::openOrCloseObjectiveMenu(bool state)
{
    if (playerControllerManager) {
        const playerController& player = *playerControllerManager;
        // Refuses to open over another player menu, yet lets the log close while it is itself the
        // open one.
        if (player.playerMenuActive && !objectiveMenuOpened) return;
        // Using a device blocks the menu, except while driving.
        if (player.usingDevice && !player.driving) return;
    }
    // This also blocks closing: while the game is paused, the menu stays as it was.
    if (pauseManager && pauseManager->isGamePaused()) return;

    objectiveMenuOpened = state;
    if (pauseManager)
        pauseManager->openOrClosePlayerMenu(state, objectiveMenuObject ? objectiveMenuObject->transform() : nullptr,
                                            true);
    setShown(objectiveMenuObject, state);
    if (pauseManager) {
        pauseManager->setIngameMenuOpenedState(std::string(menuName), state, true);
        pauseManager->enableOrDisablePlayerMenu(state, true, false);
    }
    // Opening and closing both end with nothing selected, so the details and buttons never show a
    // choice from the last visit.
    clearSelection();
}

void objectiveLogSystem::clearSelection()
{
    // The highlight must go before the selection is dropped, as the slot is reached through it.
    if (currentObjectiveSlot) setShown(currentObjectiveSlot->selectedObjectiveIcon, false);
    currentObjectiveSlot = nullptr;
    setButtonsColor(false, false);
    updateObjectiveTextContent("", "", "", "");
}

void objectiveLogSystem::inputOpenOrCloseObjectiveMenu()
{
    if (!objectiveMenuActive) return;
    if (pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused()) return;
    openOrCloseObjectiveMenu(!objectiveMenuOpened);
}

void objectiveLogSystem::checkOpenOrCloseObjectiveMenuFromTouch()
{
    if (pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused()) return;
    openOrCloseObjectiveMenu(!objectiveMenuOpened);
}

void objectiveLogSystem::openOrCLoseObjectiveMenuFromTouch()
{
    openOrCloseObjectiveMenu(!objectiveMenuOpened);
}

void objectiveLogSystem::showObjectiveInformation(Ref<SceneObject> objectiveSlot)
{
    if (currentObjectiveSlot) setShown(currentObjectiveSlot->selectedObjectiveIcon, false);
    // The slot is recognised by its widget, which is the object that was clicked.
    currentObjectiveSlot = objectiveSlotInfoList.find(
        [&](const Shared<objectiveSlotInfo>& slot) { return slot->objectiveSlotObject == objectiveSlot; });
    if (!currentObjectiveSlot) {
        setButtonsColor(false, false);
        return;
    }

    const objectiveSlotInfo& slot = *currentObjectiveSlot;
    updateObjectiveTextContent(slot.objectiveName, slot.objectiveDescription, slot.objectiveFullDescription,
                               slot.objectiveRewards);
    setShown(slot.selectedObjectiveIcon, true);

    const auto& mission = slot.objectiveEventManager;
    // A slot without a mission object, as for another scene, or with a finished mission offers
    // neither button; a running one offers Cancel, and the rest offer Activate.
    if (!mission || mission->isObjectiveComplete())
        setButtonsColor(false, false);
    else if (mission->isObjectiveInProcess())
        setButtonsColor(false, true);
    else
        setButtonsColor(true, false);
}

void objectiveLogSystem::activeObjective()
{
    if (!currentObjectiveSlot || !currentObjectiveSlot->objectiveEventManager) return;
    // A reference of its own keeps the mission at hand for the last line, even if starting it
    // clears the selection.
    const Ref<objectiveEventSystem> mission = currentObjectiveSlot->objectiveEventManager;
    if (mission->isObjectiveComplete() || mission->isObjectiveInProcess()) return;

    mission->startObjective();
    // The slot may be gone if the start cancelled something that removed it.
    if (currentObjectiveSlot) setShown(currentObjectiveSlot->currentObjectiveIcon, true);
    setButtonsColor(false, true);
    currentObjectiveEventManager = mission;
}

void objectiveLogSystem::cancelObjective()
{
    if (!currentObjectiveSlot || !currentObjectiveSlot->objectiveEventManager) return;
    const Ref<objectiveEventSystem> mission = currentObjectiveSlot->objectiveEventManager;
    if (mission->isObjectiveComplete()) return;

    mission->stopObjective();
    // If stopping removed the slot, nothing is selected and both buttons dim; if it is still
    // there, the mission can be activated again.
    if (currentObjectiveSlot) {
        setShown(currentObjectiveSlot->currentObjectiveIcon, false);
        setButtonsColor(true, false);
    } else {
        setButtonsColor(false, false);
    }
}

// Each text is translated on its way to the widget, and empty strings clear the panel.
void objectiveLogSystem::updateObjectiveTextContent(std::string objectiveName, std::string objectiveDescription,
                                                    std::string objectiveFullDescription, std::string objectiveRewards)
{
    setText(objectiveNameText, objectiveName);
    setText(objectiveDescriptionText, objectiveDescription);
    setText(objectiveFullDescriptionText, objectiveFullDescription);
    setText(objectiveRewardsText, objectiveRewards);
}

// Only tints the two images; a press is neither allowed nor blocked here.
void objectiveLogSystem::setButtonsColor(bool activeObjectiveColor, bool cancelObjectiveColor)
{
    if (activeObjectiveButtonImage)
        activeObjectiveButtonImage->setColor(activeObjectiveColor ? buttonUsable : buttonNotUsable);
    if (cancelObjectiveButtonImage)
        cancelObjectiveButtonImage->setColor(cancelObjectiveColor ? buttonUsable : buttonNotUsable);
}

}
