/*
 * Prepares a mission and starts it, either on request through startObjective or on the first
 * progress report through checkIfMissionCanBeStarted. Both ways need a player, because
 * setCurrentPlayer fetches the log, the HUD manager and the experience system from the player's
 * components. A start then sets objectiveInProcess, fires the start event and registers the
 * mission with the log; a full start goes on to the HUD and the map targets. The remaining methods
 * set up sounds and the step total, or serve the editor.
 */
#include "missions/mission/objectiveEventSystem.h"

#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "missions/log/objectiveLogSystem.h"
#include "missions/stations/objectiveStationUISystem.h"
#include "save/experience/playerExperienceSystem.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

void objectiveEventSystem::onStart()
{
    // A clip set on the mission replaces the one in its audio element; without one, the element
    // keeps the clip it has.
    if (secondTimerSound) secondTimerAudioElement.clip = secondTimerSound;
    if (soundOnSubObjectiveComplete) subObjectiveCompleteAudioElement.clip = soundOnSubObjectiveComplete;
    if (soundOnObjectiveNotComplete) objectiveNotCompleteAudioElement.clip = soundOnObjectiveNotComplete;
    for (const auto& step : objectiveInfoList)
        if (step->soundOnSubObjectiveComplete)
            step->subObjectiveCompleteAudioElement.clip = step->soundOnSubObjectiveComplete;

    initializeNumberOfObjectives();
    if (setCurrentPlayerManually) setCurrentPlayer(currentPlayerToConfigure);
}

// Keeps the player even if it has no playerComponentsManager, but playerAssignedProperly becomes
// true only when that component is found. Until then startObjective calls findPlayer again.
void objectiveEventSystem::setCurrentPlayer(Ref<SceneObject> newPlayer)
{
    if (showDebugPrint) Log::info("{}", newPlayer ? newPlayer->name() : std::string("no player"));
    currentPlayer = newPlayer;
    if (!currentPlayer) return;

    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return;
    mainPlayerComponentsManager = components;
    currentObjectiveLogSystem = components->mainObjectiveLogSystem;
    gameInfoHudManager = components->gameInfoHudManager;
    mainPlayerExperienceSystem = components->mainPlayerExperienceSystem;
    playerAssignedProperly = true;
}

void objectiveEventSystem::findPlayer()
{
    if (searchPlayerOnSceneIfNotAssigned) setCurrentPlayer(TVN_Utils::findMainPlayerOnScene());
}

// Sets the total that progress is compared with: five steps of which two are disabled give 3, and
// a counter mission takes its target whatever the list holds.
void objectiveEventSystem::initializeNumberOfObjectives()
{
    if (useObjectiveCounterInsteadOfList) {
        numberOfObjectives = objectiveCounterToComplete;
        return;
    }
    numberOfObjectives = 0;
    for (const auto& step : objectiveInfoList)
        if (step->objectiveEnabled) ++numberOfObjectives;
}

void objectiveEventSystem::startObjective()
{
    if (!currentPlayer || !playerAssignedProperly) findPlayer();
    if (!currentPlayer) {
        Log::warning("WARNING: no player controller has been assigned to the mission. Make sure to use a trigger to "
                     "activate the mission or assign the player manually");
        return;
    }

    // Read now because objectiveInProcess is set to true further down; the accepted panel is shown
    // only if the mission was not already running.
    const bool wasRunning = objectiveInProcess;
    if (objectiveComplete || (objectiveInProcess && !canCancelPreviousMissionToStartNewOne)) return;

    // The level counts only if both the log and the mission ask for it. A player without an
    // experience system is refused, and a level equal to minPlayerLevel is enough. The check
    // stands before the cancelling below, so a refused start leaves the log's running mission
    // alone.
    if (currentObjectiveLogSystem && currentObjectiveLogSystem->checkMinLevelOnMissions && useMinPlayerLevel &&
        (!mainPlayerExperienceSystem || mainPlayerExperienceSystem->currentLevel < minPlayerLevel)) {
        eventOnNotEnoughLevel();
        return;
    }

    // The log's running mission may be this one: it is cancelled silently and starts again from here.
    if (canCancelPreviousMissionToStartNewOne && currentObjectiveLogSystem)
        currentObjectiveLogSystem->cancelPreviousObjective();

    if (hideObjectivePanelsAfterXTime) restart(disableObjectivePanelRoutine, disableObjectivePanelAfterTime());

    // Set before the start event, so that a listener which reports progress at once passes
    // checkIfMissionCanBeStarted without starting the mission a second time.
    objectiveInProcess = true;
    if (useEventOnObjectiveStart) eventOnObjectiveStart();

    if (currentObjectiveLogSystem) {
        addObjectiveToPlayerLogMenu();
        currentObjectiveLogSystem->activeObjective(this);
    }

    if (!wasRunning && showMissionAcceptedPanel && mainPlayerComponentsManager &&
        mainPlayerComponentsManager->mainObjectiveStationUISystem)
        mainPlayerComponentsManager->mainObjectiveStationUISystem->showMissionAcceptedMessage(generalObjectiveName);

    lastTimeObjectiveInProcess = Time::now();

    setHudElements();
    setMapElements();
}

// The mission is handed to the log even when addObjectiveToPlayerLogSystem is false; the flag is
// passed along as the last argument.
void objectiveEventSystem::addObjectiveToPlayerLogMenu()
{
    if (!currentObjectiveLogSystem) return;
    currentObjectiveLogSystem->addObjective(generalObjectiveName, generalObjectiveDescription, objectiveFullDescription,
                                            objectiveLocaltion, objectiveRewards, this, addObjectiveToPlayerLogSystem);
}

// Gate for progress reports, and more than a query: with
// addMissionToLogIfMissionStartsAndNotBeingInProcess it starts an idle mission itself. A completed
// mission is turned away before that, so late reports cannot start it again.
bool objectiveEventSystem::checkIfMissionCanBeStarted()
{
    if (objectiveInProcess) return true;
    if (objectiveComplete) {
        if (showDebugPrint)
            Log::info("mission already complete, avoiding to set sub objective complete {}", generalObjectiveName);
        return false;
    }
    if (!addMissionToLogIfMissionStartsAndNotBeingInProcess) return false;

    findPlayer();
    if ((setCurrentPlayerManually && currentPlayerToConfigure) || playerAssignedProperly) {
        // Two steps, or a counter target of 2, call for the full start with HUD and map targets.
        // One step with a target of 0 or 1 takes the quiet way below.
        if (objectiveInfoList.size() > 1 || objectiveCounterToComplete >= 2) {
            startObjective();
            return true;
        }

        // A one-step mission starts quietly: it is in the log, and its step completes it at once.
        if (canCancelPreviousMissionToStartNewOne && currentObjectiveLogSystem)
            currentObjectiveLogSystem->cancelPreviousObjective();
        objectiveInProcess = true;
        if (useEventOnObjectiveStart) eventOnObjectiveStart();
        if (currentObjectiveLogSystem) {
            addObjectiveToPlayerLogMenu();
            currentObjectiveLogSystem->activeObjective(this);
        }
        lastTimeObjectiveInProcess = Time::now();
        return true;
    }

    Log::warning("WARNING: If you configure the mission {} with the parameter add Mission To Log If Mission Starts "
                 "And Not Being In Process, make sure to assign the player manually, so the info can be managed "
                 "properly",
                 generalObjectiveName);
    return false;
}

void objectiveEventSystem::setMapElements()
{
    for (const auto& step : objectiveInfoList) {
        if (!step->useMapObjectInformation || !step->objectiveEnabled || !step->currentMapObjectInformation) continue;
        step->currentMapObjectInformation->createMapIconInfo();
        // Stands after the icon is created, so steps without a usable target are passed over. If
        // step 0 has none and steps 1 and 2 do, the start shows step 1, and
        // addSubObjectiveComplete shows step 2 later.
        if (!enableAllMapObjectInformationAtOnce) break;
    }
    if (!useExtraListMapObjectInformation) return;
    for (const auto& target : extraListMapObjectInformation)
        if (target) target->createMapIconInfo();
}

void objectiveEventSystem::playSound(AudioElement& element)
{
    // The mission's own source takes precedence; without one the element plays with the source it
    // already has.
    if (mainAudioSource) element.audioSource = mainAudioSource;
    AudioPlayer::PlayOneShot(element, object(), 1);
}

// Design time

void objectiveEventSystem::assignIDToMission(int newID)
{
    // The log is addressed by missionID and missionScene when steps change, so this identity has
    // to stay fixed while the game runs.
    if (isPlaying()) return;
    missionID = newID;
    updateComponent();
}

void objectiveEventSystem::assignMissionScene(int newMissionScene)
{
    if (isPlaying()) return;
    missionScene = newMissionScene;
    updateComponent();
}

void objectiveEventSystem::updateComponent()
{
    // Only marks the component as changed for an editor; a bake writes the values themselves.
}

// The editor's buttons for a step and for completion, which do nothing while the game runs.
void objectiveEventSystem::addSubObjectiveCompleteFromEditor(std::string subObjectiveName)
{
    if (!isPlaying()) addSubObjectiveComplete(std::move(subObjectiveName));
}

void objectiveEventSystem::setObjectiveCompleteFromEditor()
{
    if (!isPlaying()) setObjectiveComplete();
}

}
