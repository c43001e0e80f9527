/*
 * Turns progress reports into a mission's step count and decides when that count completes or
 * fails it. A report first passes checkIfMissionCanBeStarted, which may start the mission; then
 * the step's mark, the log and currentSubObjectiveIndex are brought up to date. When the index
 * equals numberOfObjectives, setObjectiveComplete takes over. Named steps and the plain counter
 * share that index, so a change to one path must keep it in line with the subObjectiveComplete
 * marks.
 */
#include "missions/mission/objectiveEventSystem.h"

#include "missions/log/objectiveLogSystem.h"
#include "ui/localization/missionLocalizationManager.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

void objectiveEventSystem::addSubObjectiveComplete(std::string subObjectiveName)
{
    if (!checkIfMissionCanBeStarted()) return;

    // Finds the first step of this name that is still open, so steps may share a name: in the list
    // A, A, B, two reports of A finish positions 0 and 1, and a third is ignored.
    const int position = objectiveInfoList.findIndex([&](const Shared<objectiveInfo>& step) {
        return step->Name == subObjectiveName && !step->subObjectiveComplete;
    });
    if (position < 0) return;

    objectiveInfo& step = *objectiveInfoList[position];
    step.subObjectiveComplete = true;
    if (currentObjectiveLogSystem)
        currentObjectiveLogSystem->setSubObjectiveCompleteState(missionID, missionScene, position, true);

    // Has to be tested before the index is raised, while it still equals the position expected
    // next. With one step done the index is 1, so position 1 goes on and position 2 stops the
    // mission.
    if (objectivesFollowsOrder && position != currentSubObjectiveIndex) {
        stopObjective();
        return;
    }

    if (step.useSoundOnSubObjectiveComplete) playSound(step.subObjectiveCompleteAudioElement);
    currentSubObjectiveIndex++;
    if (step.useEventOnSubObjectiveComplete) step.eventOnSubObjectiveComplete();
    if (showDebugPrint) Log::info("{} {}", currentSubObjectiveIndex, numberOfObjectives);

    // The test is for equality, so the index must rise by exactly one per report. Returning here
    // also means that the last step adds no extra time.
    if (currentSubObjectiveIndex == numberOfObjectives) {
        setObjectiveComplete();
        return;
    }

    if (useTimeLimit && step.giveExtraTime) totalSecondsTimer += step.extraTime;

    if (objectiveInfoList.hasIndex(position + 1)) {
        const objectiveInfo& next = *objectiveInfoList[position + 1];
        // With enableAllMapObjectInformationAtOnce, setMapElements has already created the step
        // icons at the start, so none is created here.
        if (next.useMapObjectInformation && next.objectiveEnabled && next.currentMapObjectInformation &&
            !enableAllMapObjectInformationAtOnce)
            next.currentMapObjectInformation->createMapIconInfo();
        if (next.setObjectiveNameOnScreen && currentObjectiveNameText) {
            currentObjectiveNameTextContent = next.objectiveName;
            currentObjectiveNameText->setText(missionLocalizationManager::translate(currentObjectiveNameTextContent));
        }
        if (next.setObjectiveDescriptionOnScreen && currentObjectiveDescriptionText) {
            currentObjectiveDescriptionTextContent = next.objectiveDescription;
            currentObjectiveDescriptionText->setText(descriptionWithCounter());
        }
    }
    updateUIElements();
}

void objectiveEventSystem::removeSubObjectiveComplete(std::string subObjectiveName)
{
    if (!objectiveInProcess) return;

    const int position = objectiveInfoList.findIndex([&](const Shared<objectiveInfo>& step) {
        return step->Name == subObjectiveName && step->subObjectiveComplete;
    });
    if (position < 0) return;

    objectiveInfoList[position]->subObjectiveComplete = false;
    if (currentObjectiveLogSystem)
        currentObjectiveLogSystem->setSubObjectiveCompleteState(missionID, missionScene, position, false);

    // The count itself, not the count minus one: taking back any step but the next fails an ordered mission.
    if (objectivesFollowsOrder && position != currentSubObjectiveIndex) {
        stopObjective();
        return;
    }
    if (!objectivesFollowsOrder && callEventWhenObjectiveNotComplete) eventWhenObjectiveNotComplete();
    currentSubObjectiveIndex--;
}

void objectiveEventSystem::increaseObjectiveCounter()
{
    if (!useObjectiveCounterInsteadOfList) return;
    if (!checkIfMissionCanBeStarted()) return;
    if (objectiveInfoList.empty()) {
        Log::warning("WARNING: the counter mission {} has no entry in its list of steps, so its count is ignored",
                     generalObjectiveName);
        return;
    }

    objectiveInfo& counter = *objectiveInfoList[0];
    if (counter.subObjectiveComplete) return;

    // The entry's sound and event belong to each count, the last included. With a target of 3,
    // counts 1 and 2 may add extra time, while count 3 marks the entry and completes the mission.
    if (counter.useSoundOnSubObjectiveComplete) playSound(counter.subObjectiveCompleteAudioElement);
    currentSubObjectiveIndex++;
    if (counter.useEventOnSubObjectiveComplete) counter.eventOnSubObjectiveComplete();

    if (currentSubObjectiveIndex == numberOfObjectives) {
        counter.subObjectiveComplete = true;
        if (currentObjectiveLogSystem)
            currentObjectiveLogSystem->setSubObjectiveCompleteState(missionID, missionScene, 0, true);
        setObjectiveComplete();
    } else if (useTimeLimit && counter.giveExtraTime) {
        totalSecondsTimer += counter.extraTime;
    }
    updateUIElements();
}

void objectiveEventSystem::decreaseObjectiveCounter()
{
    if (!objectiveInProcess || objectiveInfoList.empty() || !objectiveInfoList[0]->subObjectiveComplete) return;

    // The mark has to go as well as the count, because increaseObjectiveCounter ignores reports
    // while the entry is marked.
    objectiveInfoList[0]->subObjectiveComplete = false;
    if (currentObjectiveLogSystem)
        currentObjectiveLogSystem->setSubObjectiveCompleteState(missionID, missionScene, 0, false);
    if (callEventWhenObjectiveNotComplete) eventWhenObjectiveNotComplete();
    currentSubObjectiveIndex--;
}

void objectiveEventSystem::setSubObjectiveCompleteListState(const List<bool>& subObjectiveCompleteList)
{
    // Counts afresh from the given marks: true, false, true gives an index of 2. If the list is
    // shorter than the steps, the remaining steps keep their marks and are not counted; surplus
    // values are ignored.
    currentSubObjectiveIndex = 0;
    for (int position = 0; position < objectiveInfoList.size() && position < subObjectiveCompleteList.size();
         ++position) {
        objectiveInfoList[position]->subObjectiveComplete = subObjectiveCompleteList[position];
        if (subObjectiveCompleteList[position]) currentSubObjectiveIndex++;
    }
}

}
