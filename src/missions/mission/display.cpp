/*
 * Shows a running mission on the HUD and keeps its time. setHudElements looks up the text
 * elements, chooses the lines and fills the timer; onUpdate then counts down and stops the mission
 * when the time is out, while updateUIElements rewrites the lines from the stored texts. Elements
 * once found are kept in members, so hiding only switches them off and a later call can show them
 * again.
 */
#include "missions/mission/objectiveEventSystem.h"

#include "character/playerComponentsManager.h"
#include "character/states/playerStatesManager.h"
#include "missions/hud/countdownText.h"
#include "missions/hud/showGameInfoHud.h"
#include "ui/localization/missionLocalizationManager.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

namespace {

// Accepts a missing element, so the result of a HUD lookup can be passed straight in.
Ref<Text> textOf(Ref<SceneObject> element)
{
    return element ? element->getComponent<Text>() : nullptr;
}

void setShown(const Ref<SceneObject>& element, bool shown)
{
    if (element && element->activeSelf() != shown) element->setActive(shown);
}

}

void objectiveEventSystem::onUpdate()
{
    if (!objectiveInProcess) return;

    if (useTimeLimit) {
        // timerSpeed scales the countdown: at 2, a limit of 60 seconds lasts 30.
        totalSecondsTimer -= Time::delta() * timerSpeed;
        // A HUD without a timer text still counts the time down; it only has nothing to write it on.
        if (screenTimerText) writeCountdown(*screenTimerText, totalSecondsTimer);
        // Sounds near whole seconds once the time is low. With a limit of 10, 11.05 seconds left
        // is silent, since 10.05 is above the limit; 10.05 left sounds, since 9.05 is within it
        // and the fraction 0.05 is under 0.1.
        if (secondTimerAudioElement.clip && totalSecondsTimer - 1 <= secondSoundTimerLowerThan &&
            std::fmod(totalSecondsTimer, 1.0f) < 0.1f)
            playSound(secondTimerAudioElement);
        // The return keeps the step below from creating map icons for a mission that has just been
        // stopped.
        if (totalSecondsTimer <= 0) {
            stopObjective();
            return;
        }
    }

    // Zero means that nothing is pending. With 100 stored and a delay of 20, the icons are made on
    // the first frame after 120, and the reset to zero keeps later frames from making them again.
    if (enableAllMapObjectInformationOnTime && lastTimeObjectiveInProcess > 0 &&
        Time::now() > lastTimeObjectiveInProcess + timeToEnableAllMapObjectInformation) {
        for (const auto& step : objectiveInfoList)
            if (step->useMapObjectInformation && step->objectiveEnabled && step->currentMapObjectInformation)
                step->currentMapObjectInformation->createMapIconInfo();
        lastTimeObjectiveInProcess = 0;
    }
}

// Goes by the last completed step, not the first open one: with steps 0 and 2 of four done it
// gives 3, although 1 is still open. With all four done it stays at 3.
int objectiveEventSystem::currentStepIndex() const
{
    int lastDone = -1;
    for (int position = 0; position < objectiveInfoList.size(); ++position)
        if (objectiveInfoList[position]->subObjectiveComplete) lastDone = position;
    // An empty list also ends here, so the result may not be a valid index; setHudElements checks
    // it with hasIndex.
    if (lastDone < 0) return 0;
    return std::min(lastDone + 1, objectiveInfoList.size() - 1);
}

void objectiveEventSystem::setHudElements()
{
    if (gameInfoHudManager) {
        if (useTimeLimit) {
            // 2 minutes and 30 seconds give 150. Calling this again during a timed mission fills
            // the time up anew.
            totalSecondsTimer = secondsToComplete + 60 * minutesToComplete;
            if (!screenTimerText)
                screenTimerText = textOf(gameInfoHudManager->getHudElement(timerPanelName, timerTextPanelName));
            if (screenTimerText) {
                writeCountdown(*screenTimerText, totalSecondsTimer);
                setShown(screenTimerText->object(), true);
            } else {
                Log::warning("WARNING: the HUD has no element {} in its group {}, so the mission {} counts its time "
                             "without showing it",
                             timerTextPanelName, timerPanelName, generalObjectiveName);
            }
        }

        const int step = currentStepIndex();
        const Shared<objectiveInfo> current = objectiveInfoList.hasIndex(step) ? objectiveInfoList[step] : nullptr;

        if (showObjectiveName) {
            if (!currentObjectiveNameText)
                currentObjectiveNameText =
                    textOf(gameInfoHudManager->getHudElement(objectiveInfoMainPanelName, objectiveTextInfoPanelName));
            if (currentObjectiveNameText) setShown(currentObjectiveNameText->object(), true);
            // The mission's general name stands in when there is no step, or when the step does
            // not ask for its own name on screen.
            currentObjectiveNameTextContent =
                current && current->setObjectiveNameOnScreen ? current->objectiveName : generalObjectiveName;
            if (currentObjectiveNameText)
                currentObjectiveNameText->setText(
                    missionLocalizationManager::translate(currentObjectiveNameTextContent));
        } else if (currentObjectiveNameText) {
            // The text may still be showing from an earlier call, so turning the setting off has
            // to hide it.
            setShown(currentObjectiveNameText->object(), false);
        }

        if (showObjectiveDescription) {
            if (!currentObjectiveDescriptionText)
                currentObjectiveDescriptionText =
                    textOf(gameInfoHudManager->getHudElement(objectiveInfoMainPanelName, objectiveDescriptionTextName));
            if (currentObjectiveDescriptionText) setShown(currentObjectiveDescriptionText->object(), true);
            currentObjectiveDescriptionTextContent = current && current->setObjectiveDescriptionOnScreen
                                                         ? current->objectiveDescription
                                                         : generalObjectiveDescription;
            // updateUIElements returns at once unless the objective is in process, so
            // objectiveInProcess has to be set before this call for the new description to appear.
            updateUIElements();
        } else if (currentObjectiveDescriptionText) {
            setShown(currentObjectiveDescriptionText->object(), false);
        }

        // The panel is shared by both lines, so it stays while either is in use and goes when
        // neither is.
        const bool linesUsed = showObjectiveName || showObjectiveDescription;
        if (linesUsed && !objectiveInfoPanel)
            objectiveInfoPanel = gameInfoHudManager->getHudElement(objectiveInfoMainPanelName, objectiveInfoPanelName);
        setShown(objectiveInfoPanel, linesUsed);
    }

    if (currentPlayer && mainPlayerComponentsManager && mainPlayerComponentsManager->mainPlayerStatesManager)
        mainAudioSource =
            mainPlayerComponentsManager->mainPlayerStatesManager->getAudioSourceElement("Timer Audio Source");
}

// The counter is added after the translation, so the changing numbers stay out of the text being
// looked up. With 2 of 5 done, the line ends in " (2/5)".
std::string objectiveEventSystem::descriptionWithCounter() const
{
    std::string line = missionLocalizationManager::translate(currentObjectiveDescriptionTextContent);
    if (showAmountOfSubObjectivesComplete)
        line += fmt::format(" ({}/{})", currentSubObjectiveIndex, numberOfObjectives);
    return line;
}

void objectiveEventSystem::updateUIElements()
{
    if (!objectiveInProcess) return;
    if (currentObjectiveNameText)
        currentObjectiveNameText->setText(missionLocalizationManager::translate(currentObjectiveNameTextContent));
    if (currentObjectiveDescriptionText) currentObjectiveDescriptionText->setText(descriptionWithCounter());
}

void objectiveEventSystem::hideHudElements()
{
    if (useTimeLimit && screenTimerText) setShown(screenTimerText->object(), false);
    if (currentObjectiveNameText) setShown(currentObjectiveNameText->object(), false);
    if (currentObjectiveDescriptionText) setShown(currentObjectiveDescriptionText->object(), false);
    setShown(objectiveInfoPanel, false);
}

void objectiveEventSystem::stopDisableObjectivePanelRoutine()
{
    if (disableObjectivePanelRoutine.isRunning()) stopRoutine(disableObjectivePanelRoutine);
}

// The settings and elements are read after the wait, so changes made in the meantime count. The
// timer text is left alone, and the mission goes on without its panel.
Routine objectiveEventSystem::disableObjectivePanelAfterTime()
{
    co_await Wait::seconds(timeToHideObjectivePanel);
    if (currentObjectiveNameText) setShown(currentObjectiveNameText->object(), false);
    if (showObjectiveDescription && currentObjectiveDescriptionText)
        setShown(currentObjectiveDescriptionText->object(), false);
    if (showObjectiveName || showObjectiveDescription) setShown(objectiveInfoPanel, false);
}

}
