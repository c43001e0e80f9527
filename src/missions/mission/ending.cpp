/*
 * Ends a mission as completed, as stopped or cancelled, or as already complete in a loaded game.
 * Each of these paths clears objectiveInProcess first, which idles the countdown and the text
 * updates, and then hides the HUD, tells the log and removes the extra map icons. Loading differs
 * from completing in that it pays no reward and fires its own event in place of the completion
 * events.
 */
#include "missions/mission/objectiveEventSystem.h"

#include "character/playerComponentsManager.h"
#include "missions/log/objectiveLogSystem.h"
#include "missions/stations/objectiveStationUISystem.h"
#include "save/slots/saveGameSystem.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

void objectiveEventSystem::setObjectiveComplete()
{
    // Both flags change before the events run, so a handler that looks at the mission finds it
    // finished.
    objectiveInProcess = false;
    objectiveComplete = true;
    hideHudElements();

    eventWhenObjectiveComplete();
    // With this setting off, rewardsObtained is left as it was, so giveRewardToPlayer can still
    // pay later.
    if (giveRewardOnObjectiveComplete) giveRewardToPlayer();
    eventWhenObjectiveCompleteSendPlayer(currentPlayer);
    if (useSoundOnSubObjectiveComplete) playSound(subObjectiveCompleteAudioElement);

    if (currentObjectiveLogSystem) currentObjectiveLogSystem->objectiveComplete(this);
    if (useExtraListMapObjectInformation)
        for (const auto& target : extraListMapObjectInformation)
            if (target) target->removeMapObject();

    if (showMissionCompletePanel && mainPlayerComponentsManager &&
        mainPlayerComponentsManager->mainObjectiveStationUISystem)
        mainPlayerComponentsManager->mainObjectiveStationUISystem->showMissionCompleteMessageTemporarily(
            delayToDisableMissionPanel);

    // Comes last, when the reward and the log have already been dealt with.
    if (saveGameOnMissionComplete && mainPlayerComponentsManager && mainPlayerComponentsManager->mainSaveGameSystem)
        mainPlayerComponentsManager->mainSaveGameSystem->saveGameWhenReturningHomeMenu();
}

void objectiveEventSystem::giveRewardToPlayer()
{
    // Keeps a reward from being paid again after it was obtained, including one restored by
    // setObjectiveAsCompleteOnLoad. The state is recorded below even if no reward event is used.
    if (rewardsObtained) return;
    if (useEventObjectiveCompleteReward) eventObjectiveCompleteReward(currentPlayer);
    rewardsObtained = true;
    if (currentObjectiveLogSystem) currentObjectiveLogSystem->setObtainedRewardState(missionID, missionScene, true);
}

void objectiveEventSystem::stopObjective()
{
    objectiveInProcess = false;
    if (useTimeLimit && screenTimerText) screenTimerText->object()->setActive(false);

    if (useSoundOnObjectiveNotComplete && !cancellingMisionActive) playSound(objectiveNotCompleteAudioElement);

    if (resetSubobjectivesIfCancellingMission) {
        // The position in the list is also the step's index in the log, so changing the order of
        // the steps would clear the wrong entries.
        for (int position = 0; position < objectiveInfoList.size(); ++position) {
            objectiveInfoList[position]->subObjectiveComplete = false;
            if (currentObjectiveLogSystem)
                currentObjectiveLogSystem->setSubObjectiveCompleteState(missionID, missionScene, position, false);
        }
        currentSubObjectiveIndex = 0;
    }

    for (const auto& step : objectiveInfoList)
        if (step->currentMapObjectInformation) step->currentMapObjectInformation->removeMapObject();

    hideHudElements();
    if (currentObjectiveLogSystem) currentObjectiveLogSystem->cancelObjective(this);
    if (useExtraListMapObjectInformation)
        for (const auto& target : extraListMapObjectInformation)
            if (target) target->removeMapObject();

    // Fires on a cancel as well as on a timeout, after the icons, the HUD and the log have been
    // dealt with.
    if (callEventWhenObjectiveNotComplete) eventWhenObjectiveNotComplete();
}

void objectiveEventSystem::cancelPreviousObjective()
{
    if (showDebugPrint)
        Log::info("-------------------------------------------------------cancelling mission {}", generalObjectiveName);
    // Set only around the call: stopObjective reads it to leave out the failure sound.
    cancellingMisionActive = true;
    stopObjective();
    cancellingMisionActive = false;
}

void objectiveEventSystem::setObjectiveAsCompleteOnLoad(bool rewardsObtainedValue)
{
    objectiveInProcess = false;
    objectiveComplete = true;
    hideHudElements();
    if (currentObjectiveLogSystem) currentObjectiveLogSystem->objectiveComplete(this);
    if (useExtraListMapObjectInformation)
        for (const auto& target : extraListMapObjectInformation)
            if (target) target->removeMapObject();

    rewardsObtained = rewardsObtainedValue;
    if (rewardsObtained && currentObjectiveLogSystem)
        currentObjectiveLogSystem->setObtainedRewardState(missionID, missionScene, true);
    if (useEventWhenLoadingGameAndObjectiveComplete) eventWhenLoadingGameAndObjectiveComplete();
}

}
