/*
 * Holds the conversations of one speaker or device and hands them to the dialog system of the
 * current player. A player must be set before activation, which then passes this component to the
 * player's dialog system. The current index chooses the conversation, and two flags track whether
 * the dialog is switched on and whether it is being played. Further methods switch the speaker's
 * animation and AI for the dialog and relay condition results to the player's system. The rest
 * fill the content at design time and copy it into a template by language.
 */
#include "missions/dialog/dialogContentSystem.h"

#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/objects/followObjectPositionSystem.h"
#include "missions/dialog/dialogSystem.h"

namespace Torvane {

void dialogContentSystem::onStart()
{
    for (const auto& conversation : completeDialogInfoList) {
        if (!conversation) continue;
        // A line with its own sound overrides the clip of its audio element; a line without one
        // keeps the clip already set there.
        for (const auto& line : conversation->dialogInfoList)
            if (line && line->dialogLineSound) line->dialogLineAudioElement.clip = line->dialogLineSound;
    }
}

void dialogContentSystem::setCurrentPlayer(Ref<SceneObject> newPlayer)
{
    currentPlayer = newPlayer;
}

// Works as a toggle: from inactive it hands the content to the player's dialog system, from active
// it only clears the flag. While a dialog is in process the call is ignored, unless an external
// dialog is playing and the current conversation leaves the player free to act.
void dialogContentSystem::activateDialog()
{
    if (dialogInProcess) {
        if (!playingExternalDialog) return;
        const auto conversation = getCurrentCompleteDialogInfo();
        if (!conversation || !conversation->playDialogWithoutPausingPlayerActions) return;
        // Clearing the flag makes the toggle below go to active, so the content is handed over
        // again instead of the call being taken for a stop.
        dialogActive = false;
    }

    // Checked before the toggle, so a call without a player does not switch the dialog on.
    if (!currentPlayer) {
        Log::warning("WARNING: current player hasn't been assigned, make sure to assign the function to set current "
                     "player into the electronic device component");
        return;
    }

    // The second call of a device's use and stop-use pair only clears the state.
    const bool wasActive = dialogActive;
    dialogActive = !dialogActive;
    if (wasActive) return;

    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return;
    if (const auto runner = components->getMainDialogSystem()) runner->setNewDialogContent(this);
}

// The end of a dialog also clears dialogActive, so the next activateDialog starts a conversation
// and does not merely clear the state. Setting the state to true leaves dialogActive alone.
void dialogContentSystem::setDialogInProcessState(bool state)
{
    dialogInProcess = state;
    if (!state) dialogActive = false;
}

void dialogContentSystem::activateEventOnDialogStopped()
{
    const auto conversation = getCurrentCompleteDialogInfo();
    // A conversation that pauses the player's actions gets no stop event here.
    if (conversation && conversation->playDialogWithoutPausingPlayerActions) conversation->eventOnDialogStopped();
}

void dialogContentSystem::setNextCompleteDialogIndex()
{
    // The upper limit is applied in setCompleteDialogIndex, so on the last conversation this stays
    // where it is: with three, index 2 asks for 3 and gets 2.
    setCompleteDialogIndex(currentDialogIndex + 1);
}

void dialogContentSystem::setPrevioustCompleteDialogIndex()
{
    // Stops at the first conversation without the warning that setCompleteDialogIndex logs for a
    // negative index.
    currentDialogIndex = std::max(currentDialogIndex - 1, 0);
}

void dialogContentSystem::setCompleteDialogIndex(int newIndex)
{
    // A negative index, from a trigger or a damaged save, starts from the first conversation.
    if (newIndex < 0) {
        Log::warning("WARNING: dialog index {} on {} is below 0; the first conversation plays next", newIndex,
                     object()->name());
        newIndex = 0;
    }
    // Too large an index falls back to the last conversation: 7 with three conversations becomes
    // 2. An empty list gives 0, which getCurrentCompleteDialogInfo then rejects.
    if (newIndex >= completeDialogInfoList.size()) newIndex = std::max(completeDialogInfoList.size() - 1, 0);
    currentDialogIndex = newIndex;
}

// The result may be empty, both for an index outside the list and for an empty entry, so callers
// test it before use. The range is checked again because the list can change after the index was
// set.
Shared<completeDialogInfo> dialogContentSystem::getCurrentCompleteDialogInfo() const
{
    if (currentDialogIndex < 0 || currentDialogIndex >= completeDialogInfoList.size()) return {};
    return completeDialogInfoList[currentDialogIndex];
}

void dialogContentSystem::checkIfPlayDialogOnTriggerEnter()
{
    restart(triggerEnterRoutine, playDialogOnTriggerEnterAtEndOfFrame());
}

Routine dialogContentSystem::playDialogOnTriggerEnterAtEndOfFrame()
{
    co_await Wait::endOfFrame();
    // Looked up after the wait, so an index changed earlier in the same frame, for example by
    // another trigger handler, already counts.
    const auto conversation = getCurrentCompleteDialogInfo();
    if (conversation && conversation->playDialogOnTriggerEnter) conversation->eventToPlayDialogOnTriggerEnter();
}

// Schedules the return to the normal pose after a line or dialog. A new call goes through restart
// on the same routine handle, and stopDisableDialogCharacterAnimatorState cancels a reset that is
// still waiting.
void dialogContentSystem::disableDialogCharacterAnimatorState(float delayAmount)
{
    if (!useAnimations) return;
    restart(animatorResetRoutine, disableAnimatorStateAfterDelay(delayAmount));
}

void dialogContentSystem::stopDisableDialogCharacterAnimatorState()
{
    stopRoutine(animatorResetRoutine);
}

Routine dialogContentSystem::disableAnimatorStateAfterDelay(float delayAmount)
{
    co_await Wait::seconds(delayAmount);
    setDialogAnimatorState(false);
}

// The animator flag and root motion change together, so the dialog animations can move the
// character while they play. Either reference may be missing and is then skipped.
void dialogContentSystem::setDialogAnimatorState(bool state)
{
    if (mainAnimator) mainAnimator->setBool(dialogueActiveAnimatorName, state);
    if (mainPlayerController) mainPlayerController->setApplyRootMotionAlwaysActiveState(state);
}

void dialogContentSystem::enableAnimatorLayerWeight(std::string animatorLayerName)
{
    if (mainPlayerController) mainPlayerController->enableAnimatorLayerWeight(animatorLayerName);
}

void dialogContentSystem::checkEventsOnDialog(bool state)
{
    if (!useEventsOnStartEndDialog) return;
    if (state)
        eventOnStartDialog();
    else
        eventOnEndDialog();
}

// Acts only on an owner that has a playerComponentsManager, an AINavMesh and a
// findObjectivesSystem; for a plain device or a character lacking one of them it does nothing.
void dialogContentSystem::checkIfPauseOrResumeAI(bool state)
{
    if (!dialogOwner || !dialogOwner->getComponent<playerComponentsManager>()) return;
    const auto navMesh = dialogOwner->getComponent<AINavMesh>();
    const auto brain = dialogOwner->getComponent<findObjectivesSystem>();
    if (!navMesh || !brain) return;

    if (state) {
        // Start and end have separate settings, and neither checks the other. A character paused
        // at the start stays paused by this method unless resumeAIOnDialogEnd is set too.
        if (interruptWanderAroundStateIfActiveOnDialogStart) brain->checkIfInterruptWanderState();
        if (pauseAIOnDialogStart) navMesh->pauseAI(true);
    } else {
        if (resumeAIOnDialogEnd) navMesh->pauseAI(false);
        if (disableWanderAroundStateOnDialogEnd) brain->disableWanderState();
    }
}

// Passes the result of a condition to the dialog system of the current player. A result that
// arrives while this dialog is not active is dropped, so it cannot steer another conversation.
void dialogContentSystem::setDialogAnswerConditionCheckResult(bool state)
{
    if (!dialogActive || !currentPlayer) return;
    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    if (components && components->getMainDialogSystem())
        components->getMainDialogSystem()->setDialogAnswerConditionCheckResult(state);
}

void dialogContentSystem::setNextDialogWithConditionCheckResult(bool state)
{
    // Same rule as for answers: without an active dialog and a player the result is dropped.
    if (!dialogActive || !currentPlayer) return;
    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    if (components && components->getMainDialogSystem())
        components->getMainDialogSystem()->setNextDialogWithConditionCheckResult(state);
}

Shared<completeDialogInfoTemplate>
dialogContentSystem::getCompleteDialogInfoTemplateByLanguageName(std::string_view languageName) const
{
    if (!mainDialogContentTemplate) return {};
    // The name must match exactly, and the first matching entry wins. An unknown language gives an
    // empty result, which the caller has to handle.
    for (const auto& entry : mainDialogContentTemplate->completeDialogInfoTemplateList)
        if (entry && entry->language == languageName) return entry;
    return {};
}

// Design time: a bake runs these; while the game runs they change nothing.

void dialogContentSystem::addNewDialog()
{
    if (isPlaying()) return;
    auto conversation = makeShared<completeDialogInfo>();
    // Taken before the entry is added, so the ID equals the entry's index: the first conversation
    // gets 0. Lines and answers are numbered the same way within their own lists.
    conversation->ID = completeDialogInfoList.size();
    completeDialogInfoList.add(conversation);
}

void dialogContentSystem::addNewLine(int dialogIndex)
{
    if (isPlaying()) return;
    // The index is used unchecked, so the conversation must already exist; addNewAnswer expects
    // the same of its conversation and line.
    auto& lines = completeDialogInfoList[dialogIndex]->dialogInfoList;
    auto line = makeShared<dialogInfo>();
    line->ID = lines.size();
    lines.add(line);
}

void dialogContentSystem::addNewAnswer(int dialogIndex, int lineIndex)
{
    if (isPlaying()) return;
    auto& answers = completeDialogInfoList[dialogIndex]->dialogInfoList[lineIndex]->dialogLineInfoList;
    auto answer = makeShared<dialogLineInfo>();
    answer->ID = answers.size();
    answers.add(answer);
}

void dialogContentSystem::assignIDToDialog(int newID)
{
    if (!isPlaying()) dialogContentID = newID;
}

void dialogContentSystem::assignDialogContentScene(int newScene)
{
    if (!isPlaying()) dialogContentScene = newScene;
}

// Accepts any object of a character and narrows it down to the child that holds the
// playerController. An object without a controller is kept as the owner as it is, with no animator
// or follower set up. Null clears the owner and leaves the other settings alone.
void dialogContentSystem::setDialogOwner(Ref<SceneObject> newOwner)
{
    if (isPlaying()) return;
    dialogOwner = newOwner;
    if (!newOwner) return;
    const auto controller = newOwner->getComponentInChildren<playerController>(Inactive::include);
    if (!controller) return;
    // From here on the owner is the controller's object, which may lie below the one passed in.
    // checkIfPauseOrResumeAI looks for its components on this object.
    dialogOwner = controller->object();
    mainAnimator = controller->getComponent<Animator>();
    // Starts this object at the position of the owner's parent, or at the origin when the owner
    // has none; the follower then tracks the owner itself.
    if (const auto parent = dialogOwner->transform()->parent())
        transform()->setPosition(parent->position());
    else
        transform()->setPosition(Vec3::zero);
    auto follower = getComponent<followObjectPositionSystem>();
    // An existing follower is used again, so changing the owner does not stack up components.
    if (!follower) follower = object()->addComponent<followObjectPositionSystem>();
    follower->setObjectToFollow(dialogOwner->transform());
}

void dialogContentSystem::addDialogToCharacterManually()
{
    if (isPlaying()) return;
    setDialogOwner(newCharacterToAddDialog);
    // Emptied after use, so the field serves for one assignment at a time.
    newCharacterToAddDialog = nullptr;
}

// Copies names, IDs, texts and sounds of the conversations into new template objects, so later
// edits to the texts here do not reach the template. Events, conditions and other settings are not
// carried over.
void dialogContentSystem::addDialogContentToTemplate()
{
    if (isPlaying() || !mainDialogContentTemplate) return;
    auto entry = makeShared<completeDialogInfoTemplate>();
    // The language is fixed, so the texts are filed as English whatever language they are written
    // in.
    entry->language = "English";
    for (const auto& conversation : completeDialogInfoList) {
        auto simple = makeShared<simpleCompleteDialogInfo>();
        simple->Name = conversation->Name;
        // IDs are carried over unchanged, which lets a translated entry be matched to its
        // conversation, line and answer.
        simple->ID = conversation->ID;
        for (const auto& line : conversation->dialogInfoList) {
            auto simpleLine = makeShared<simpleDialogInfo>();
            simpleLine->Name = line->Name;
            simpleLine->ID = line->ID;
            simpleLine->dialogOwnerName = line->dialogOwnerName;
            simpleLine->dialogContent = line->dialogContent;
            simpleLine->dialogLineSound = line->dialogLineSound;
            simpleLine->dialogLineAudioElement = line->dialogLineAudioElement;
            for (const auto& answer : line->dialogLineInfoList) {
                auto simpleAnswer = makeShared<simpleDialogLineInfo>();
                simpleAnswer->Name = answer->Name;
                simpleAnswer->ID = answer->ID;
                simpleAnswer->dialogLineContent = answer->dialogLineContent;
                simpleLine->dialogLineInfoList.add(simpleAnswer);
            }
            simple->dialogInfoList.add(simpleLine);
        }
        entry->completeDialogInfoList.add(simple);
    }
    mainDialogContentTemplate->completeDialogInfoTemplateList.add(entry);
}

}
