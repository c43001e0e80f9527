/*
 * Runs one conversation at a time: it picks the texts, shows a line with its answers, moves on by
 * input, answer or condition result, and closes. `setNewDialogContent` fills the current
 * conversation and line index that the later steps share; the advancing methods change the index
 * and call `updateDialogContent`, and `closeDialog` gives back what the start took. A conversation
 * either pauses the player and uses the dialog panel, or runs beside play in the simple text.
 * Condition events return nothing: their handlers have to call back with the result.
 */
#include "missions/dialog/dialogSystem.h"

#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "missions/dialog/dialogContentSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// Seconds after a start in which input is ignored, so the press that opened a conversation does
// not also skip its first line. Started at 10.0, it takes input from 10.5.
constexpr float inputGuardAfterStart = 0.5f;
/// Draws of a random line before a list that its range hardly reaches is taken entry by entry instead.
constexpr int maxRandomLineDraws = 1000;

// Copies the anchored position and the size but not the anchors or the pivot, so two rectangles
// that differ in those end up in different places.
void copyLayout(const Ref<RectTransform>& from, const Ref<RectTransform>& to)
{
    if (!from || !to) return;
    to->setAnchoredPosition(from->anchoredPosition());
    to->setSizeDelta(from->sizeDelta());
}

// Compares with the widget's own flag, not its parents', and skips a call that would change
// nothing. A missing widget is ignored, so a scene can leave parts of the panel out.
void setShown(const Ref<SceneObject>& widget, bool shown)
{
    if (widget && widget->activeSelf() != shown) widget->setActive(shown);
}

}

void dialogSystem::onStart()
{
    setShown(dialogPanel, false);
    currentLanguage = TVN_Utils::getCurrentLanguage();
}

// Takes effect with the next conversation: the lines of a running one were picked by
// `takeLanguageLines` when it started.
void dialogSystem::checkCurrentGameLanguage()
{
    currentLanguage = TVN_Utils::getCurrentLanguage();
}

// ---- Text source ----

std::string dialogSystem::lineText(int index) const
{
    // The translation is used entry by entry: with two translated lines for three, index 2 falls
    // back to the conversation's own text. Only the translated list is checked for range, so the
    // index must lie inside the conversation.
    if (useDialogContentTemplate && index >= 0 && index < dialogInfoList.size() && dialogInfoList[index])
        return dialogInfoList[index]->dialogContent;
    return currentDialogInfoList[index]->dialogContent;
}

std::string dialogSystem::lineOwnerName(int index) const
{
    if (useDialogContentTemplate && index >= 0 && index < dialogInfoList.size() && dialogInfoList[index])
        return dialogInfoList[index]->dialogOwnerName;
    return currentDialogInfoList[index]->dialogOwnerName;
}

// Falls back to the conversation's own answer when the line has no translation or its translation
// has fewer answers. Both indexes must be valid in the conversation's own lists.
std::string dialogSystem::answerText(int lineIndex, int answerIndex) const
{
    if (useDialogContentTemplate && lineIndex >= 0 && lineIndex < dialogInfoList.size() && dialogInfoList[lineIndex]) {
        const auto& answers = dialogInfoList[lineIndex]->dialogLineInfoList;
        if (answerIndex < answers.size() && answers[answerIndex]) return answers[answerIndex]->dialogLineContent;
    }
    return currentDialogInfoList[lineIndex]->dialogLineInfoList[answerIndex]->dialogLineContent;
}

// Returns a pointer into the record, not a copy, so the audio source that `playLineSound` sets
// stays with the line. It is valid only as long as that record lives.
AudioElement* dialogSystem::lineAudioElement(int index)
{
    if (useDialogContentTemplate && index >= 0 && index < dialogInfoList.size() && dialogInfoList[index])
        return &dialogInfoList[index]->dialogLineAudioElement;
    return &currentDialogInfoList[index]->dialogLineAudioElement;
}

// ---- Starting ----

void dialogSystem::cutOffRunningDialog(Ref<dialogContentSystem> content)
{
    // `setNewDialogContent` has already made the new content the current one, so `closeDialog`
    // would act on the wrong character; the old content is passed in and wound down here. This
    // must happen while `currentCompleteDialogInfo` is still the old conversation, because
    // `releasePlayerFromDialog` reads from it what to give back.
    stopRoutine(automaticRoutine);
    stopRoutine(playNextDialogWithoutPausingPlayerShowingDialogLine);
    textingShowingPartByPart = false;
    dialogInProcess = false;
    content->dialogActive = false;
    content->dialogInProcess = false;
    setShown(simpleDialogContent, false);
    content->activateEventOnDialogStopped();
    releasePlayerFromDialog();
}

// Gives back only what this conversation held, and only if it ran beside play; for one that pauses
// the player, `closeDialog` goes through the devices manager instead.
void dialogSystem::releasePlayerFromDialog()
{
    // A cut-off conversation gives the player back what it held, as its regular end does.
    if (!currentCompleteDialogInfo || !currentCompleteDialogInfo->playDialogWithoutPausingPlayerActions) return;
    if (currentCompleteDialogInfo->pausePlayerMovementInput && mainPlayerController)
        mainPlayerController->setCanMoveState(true);
    if (currentCompleteDialogInfo->pausePlayerActionsInput) eventOnResumePlayerActionsInput();
}

// Needs `currentLanguage` to be up to date. The old lines are cleared before the early returns, so
// a conversation without a translation cannot show those of the one before: an empty list makes
// the text getters fall back to its own.
void dialogSystem::takeLanguageLines(const Ref<dialogContentSystem>& content)
{
    useDialogContentTemplate = content->useDialogContentTemplate;
    dialogInfoList.clear();
    currentCompleteDialogInfoTemplate = {};
    currentSimpleCompleteDialogInfo = {};
    if (!useDialogContentTemplate) return;

    // Without an entry for the language the conversation is shown as written; a shorter entry is a mistake.
    currentCompleteDialogInfoTemplate = content->getCompleteDialogInfoTemplateByLanguageName(currentLanguage);
    if (!currentCompleteDialogInfoTemplate) return;
    const int index = content->currentDialogIndex;
    if (index >= currentCompleteDialogInfoTemplate->completeDialogInfoList.size() ||
        !currentCompleteDialogInfoTemplate->completeDialogInfoList[index]) {
        Log::warning("WARNING: the dialog template of {} has no conversation {} in {}; its own texts are shown",
                     content->object()->name(), index, currentLanguage);
        return;
    }
    currentSimpleCompleteDialogInfo = currentCompleteDialogInfoTemplate->completeDialogInfoList[index];
    dialogInfoList = currentSimpleCompleteDialogInfo->dialogInfoList;
    // Puts the translated clip into the element that is played. A line without a clip keeps what
    // its element holds. This writes into the template's records, which other contents may share.
    for (const auto& line : dialogInfoList)
        if (line && line->dialogLineSound) line->dialogLineAudioElement.clip = line->dialogLineSound;
}

// Has to run before the start chooses between panel and simple text, which depends on the first of
// these values. They are copies, so a change to the record reaches the next start, not the running
// conversation.
void dialogSystem::copyConversationSettings(const completeDialogInfo& conversation)
{
    playDialogWithoutPausingPlayerActions = conversation.playDialogWithoutPausingPlayerActions;
    showDialogLineWordByWord = conversation.showDialogLineWordByWord;
    showDialogLineLetterByLetter = conversation.showDialogLineLetterByLetter;
    playDialogsAutomatically = conversation.playDialogsAutomatically;
    canUseInputToSetNextDialog = conversation.canUseInputToSetNextDialog;
    showFullDialogLineOnInputIfTextPartByPart = conversation.showFullDialogLineOnInputIfTextPartByPart;
    useCustomTextAnchorAndAligment = conversation.useCustomTextAnchorAndAligment;
    stopDialogIfPlayerDistanceTooFar = conversation.stopDialogIfPlayerDistanceTooFar;
    maxDistanceToStopDialog = conversation.maxDistanceToStopDialog;
    rewindLastDialogIfStopped = conversation.rewindLastDialogIfStopped;
}

// The order matters: the content is checked before the running conversation is touched, that one
// is cut off while its record is still current, then line, texts and settings are replaced, and
// only then is the first line shown. The start events and the AI pause come after it.
void dialogSystem::setNewDialogContent(Ref<dialogContentSystem> newDialogContent)
{
    // Taken and reset ahead of the early returns, so a line requested for a start that fails does
    // not carry over to the next start; -1 stands for no request.
    const int startLine = std::exchange(lineToShowOnStart, -1);
    if (!newDialogContent) return;
    const auto conversation = newDialogContent->getCurrentCompleteDialogInfo();
    if (!conversation || conversation->dialogInfoList.empty()) {
        Log::warning("WARNING: the dialog content on {} has no conversation with lines to play at index {}",
                     newDialogContent->object()->name(), newDialogContent->currentDialogIndex);
        // Let go of the device that was used to start it, whose stop clears the content's state; without one the
        // state is cleared here.
        const bool heldByDevice = mainPlayerController && mainPlayerController->isUsingDevice();
        // A conversation that does not pause the player is not tied to the device, so the device
        // is left alone. A missing conversation cannot tell and is treated as one that pauses.
        if (usingDevicesManager && heldByDevice &&
            (!conversation || !conversation->playDialogWithoutPausingPlayerActions))
            usingDevicesManager->useCurrentDevice(newDialogContent->object());
        newDialogContent->dialogActive = false;
        newDialogContent->playingExternalDialog = false;
        return;
    }

    currentLanguage = TVN_Utils::getCurrentLanguage();
    dialogActive = true;
    if (pauseManager) pauseManager->setSelectedUIGameObject(nullptr);

    currentDialogContentSystem = newDialogContent;
    currentDialogContentObject = newDialogContent->object();

    if (previousDialogContentSystem && previousDialogContentSystem != newDialogContent) {
        if (dialogInProcess) cutOffRunningDialog(previousDialogContentSystem);
        previousDialogContentSystem = newDialogContent;
    } else {
        // Asking again for the content whose conversation already runs leaves it at its line. A
        // start by an external trigger is let through and begins anew.
        if (previousDialogContentSystem && dialogInProcess && !newDialogContent->playingExternalDialog) return;
        previousDialogContentSystem = newDialogContent;
    }

    currentDialogContentIndex = 0;
    // With 4 lines, a request for 2 opens on the third, and a request for 4 warns and opens on the
    // first. Zero or less opens on the first without a warning.
    if (startLine >= conversation->dialogInfoList.size())
        Log::warning("WARNING: the conversation of {} has no line {}; it opens on its first",
                     newDialogContent->object()->name(), startLine);
    else if (startLine > 0)
        currentDialogContentIndex = startLine;
    currentCompleteDialogInfo = conversation;
    // The list is copied but its lines are shared, so a flag such as `dialogInfoDisabled` is
    // written into the content's own records and still holds at later starts.
    currentDialogInfoList = conversation->dialogInfoList;
    currentDialogInfo = currentDialogInfoList[currentDialogContentIndex];

    takeLanguageLines(newDialogContent);

    if (newDialogContent->dialogOwner)
        currentRemoteEventSystem = newDialogContent->dialogOwner->getComponent<remoteEventSystem>();

    copyConversationSettings(*conversation);
    useAnimations = newDialogContent->useAnimations;
    if (useAnimations) currentCharacterAnimator = newDialogContent->mainAnimator;

    if (playDialogWithoutPausingPlayerActions) {
        firstLineWithoutPausing = currentDialogContentIndex;
        playDialogWithoutPausingPlayer();
        if (conversation->pausePlayerMovementInput && mainPlayerController) {
            mainPlayerController->setCanMoveState(false);
            mainPlayerController->resetPlayerControllerInput();
            mainPlayerController->resetOtherInputFields();
        }
        if (conversation->pausePlayerActionsInput) eventOnPausePlayerActionsInput();
    } else {
        // The use button stays off while the panel is open; `closeDialog` turns it on again before
        // it calls the device.
        if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(false);
        setShown(dialogPanel, true);
        updateDialogContent();
    }

    // Starts the input guard that `inputPlayNextDialogWioutPausingPlayer` checks.
    lastTimeDialogStarted = Time::now();
    newDialogContent->checkEventsOnDialog(true);
    newDialogContent->checkIfPauseOrResumeAI(true);
}

// ---- Showing a line ----

void dialogSystem::updateDialogContent()
{
    // Jump targets come from designers and are not checked where they are read, so this is the
    // gate before a line is shown. Zero is a valid index to go back to, since a conversation
    // without lines is refused at the start.
    if (!lineInside(currentDialogContentIndex)) {
        Log::warning("WARNING: Dialog index not configured properly for an ID configured as {} \nMake sure to adjust "
                     "this dialog content with the proper values",
                     currentDialogContentIndex);
        currentDialogContentIndex = 0;
        return;
    }
    showLineAtIndex();
}

// Texts come first, then the end or next button, then the answers. Within the answers, the pool
// must be filled and the stats checked before `showAnswers`, which needs the buttons and the
// results.
void dialogSystem::showLineAtIndex()
{
    const int index = currentDialogContentIndex;
    const auto& line = *currentDialogInfoList[index];
    const int answerCount = line.dialogLineInfoList.size();
    const std::string text = lineText(index);

    showLineTexts(line, text);
    Ref<SceneObject> toSelect = showLineButtons(line);
    if (answerCount >= 1) {
        setShown(dialogOptionsPanel, true);
        fillAnswerPool(answerCount);
        checkAnswerStats(line);
        showAnswers(line);
    } else {
        setShown(dialogOptionsPanel, false);
    }

    // `showAnswers` has just shown every answer that has a button, so disabled ones are hidden
    // again here. If the line offers neither a next nor a close button, the first enabled answer
    // gets the focus.
    for (const auto& answer : line.dialogLineInfoList) {
        if (answer->lineDisabled) {
            if (answer->dialogLineButton) setShown(answer->dialogLineButton->object(), false);
        } else if (!toSelect && answer->dialogLineButton) {
            toSelect = answer->dialogLineButton->object();
        }
    }

    if (dialogOptionsScrollRect) {
        dialogOptionsScrollRect->setVerticalNormalizedPosition(0);
        dialogOptionsScrollRect->setHorizontalNormalizedPosition(0.5f);
    }

    if (!line.activateWhenDialogClosed) checkDialogEvents();
    // Stored only now: `showLineTexts` above still needed the text of the line before.
    previousDialogLine = text;
    playLineSound(line);

    // Restarting drops a previous line's animation that is still waiting for its delay.
    if (useAnimations && !line.animationName.empty())
        restart(animationRoutine,
                playLineAnimation(line.animationName, line.delayToPlayAnimation, line.animationUsedOnPlayer,
                                  line.enableAnimatorLayer, line.animatorLayerToEnableName));

    // Kept for `focusPanelForAGamepadTakenUp`, which selects it when a gamepad is taken up while
    // the line is open.
    lineFocus = toSelect;
    if (pauseManager) pauseManager->setSelectedUIGameObject(toSelect);
}

void dialogSystem::showLineTexts(const dialogInfo& line, const std::string& text)
{
    const int index = currentDialogContentIndex;
    const int answerCount = line.dialogLineInfoList.size();
    if (mainLineText) {
        mainLineText->setText(text);
        // One text field serves both layouts and is moved to the marker of the one in use.
        const auto& place = answerCount == 0 ? mainLineTextWithoutOptions : mainLineTextWithOptions;
        if (place) mainLineText->transform()->setPosition(place->position());
    }
    setShown(dialogContentWithoutOptions, answerCount == 0);
    setShown(dialogContentWithOptions, answerCount >= 1);

    setShown(simpleDialogContent, playDialogWithoutPausingPlayerActions);
    if (simpleDialogText) simpleDialogText->setText(lineOwnerName(index) + ": " + text);

    if (useCustomTextAnchorAndAligment) {
        const auto& target = playDialogWithoutPausingPlayerActions ? simpleDialogText : mainLineText;
        if (target) target->alignment = currentCompleteDialogInfo->textAnchor;
    }

    if (answerCount >= 1) {
        // Decides whether the answers leave room for a line above them. The test reads the
        // conversation's own text, not the translation. A repeated line counts as text: after
        // "Where to?", an empty line with `showPreviousDialogLineOnOptions` shows "Where to?" over
        // its answers.
        bool withLine = !line.dialogContent.empty();
        if (line.showPreviousDialogLineOnOptions) {
            if (mainLineText) mainLineText->setText(previousDialogLine);
            withLine = true;
        }
        copyLayout(withLine ? dialogOptionsWithDialogLinePosition : dialogOptionsWithoutDialogLinePosition,
                   dialogOptionsPanelRectTransform);
        copyLayout(withLine ? dialogOptionsListSizeWithDialog : dialogOptionsListSizeWithoutDialog,
                   dialogOptionsScrollRectRectTransform);
    }

    if (currentDialogContentSystem && currentDialogContentSystem->showDialogOnwerName && currentDialogOwnerNameText)
        currentDialogOwnerNameText->setText(lineOwnerName(index));
}

// Returns the button to select, or none when the choice is left to the answers. The end of a
// dialog wins over `useNexLineButton`, so the two buttons are never shown together.
Ref<SceneObject> dialogSystem::showLineButtons(const dialogInfo& line)
{
    if (line.isEndOfDialog) {
        setShown(closeDialogButton, true);
        setShown(nextLineButton, false);
        return closeDialogButton;
    }
    setShown(nextLineButton, line.useNexLineButton);
    setShown(closeDialogButton, false);
    return line.useNexLineButton ? nextLineButton : Ref<SceneObject>();
}

// The pool only grows and is shared by the lines: with one button and three answers, "Answer 2"
// and "Answer 3" are added. Without a template it stays short, and `showAnswers` then fills only
// the buttons there are.
void dialogSystem::fillAnswerPool(int answerCount)
{
    while (dialogPanelInfoList.size() < answerCount && dialogOptionTemplate) {
        const auto button = instantiate(dialogOptionTemplate, Vec3::zero, Quat::identity, dialogOptionsParent);
        button->setName(fmt::format("Answer {}", dialogPanelInfoList.size() + 1));
        button->transform()->setLocalScale(Vec3::one);
        button->transform()->setLocalPosition(Vec3::zero);
        button->setActive(true);
        auto entry = makeShared<dialogPanelInfo>();
        entry->Name = button->name();
        entry->dialogOptionGameObject = button;
        entry->dialogOptionButton = button->getComponent<Button>();
        entry->dialogOptionText = button->getComponentInChildren<Text>(Inactive::include);
        dialogPanelInfoList.add(entry);
    }
}

// Refreshes each stat answer at every showing, because stats can change between two visits to a
// line. Answers without a stat are left as they are.
void dialogSystem::checkAnswerStats(const dialogInfo& line)
{
    for (const auto& answer : line.dialogLineInfoList) {
        if (!answer->useStatToShowLine) continue;
        std::string value;
        bool passes = false;
        if (answer->statIsAmount) {
            // Without a stats system the amount is -1, which fails a minimum of 0 or more. A bool
            // stat then reads as false, so an answer that asks for false still passes.
            const float amount = mainPlayerStatsSystem ? mainPlayerStatsSystem->getStatValue(answer->statName) : -1;
            passes = amount >= answer->minStateValue;
            value = fmt::format("{}", amount);
        } else {
            const bool state = mainPlayerStatsSystem && mainPlayerStatsSystem->getBoolStatValue(answer->statName);
            passes = state == answer->boolStateValue;
            value = state ? "True" : "False";
        }
        // A stat named Luck with an amount of 2.5 gives " (Luck -> 2.5 )", which `showAnswers`
        // appends to the answer.
        answer->extraDialogLineContent = " (" + answer->statName + " -> " + value + " )";
        answer->answerNotAvailable = !passes;
    }
}

void dialogSystem::showAnswers(const dialogInfo& line)
{
    const int answerCount = line.dialogLineInfoList.size();
    const int pooled = std::min(answerCount, dialogPanelInfoList.size());
    for (int i = 0; i < pooled; ++i) {
        const auto& answer = line.dialogLineInfoList[i];
        const auto& entry = dialogPanelInfoList[i];
        // Buttons belong to positions, not to answers, so the link is written anew at each
        // showing; `setDialogContentAnswer` finds the chosen answer through it.
        answer->dialogLineButton = entry->dialogOptionButton;
        std::string shownText = answerText(currentDialogContentIndex, i);
        Color color = regularAnswerColor;
        if (answer->useStatToShowLine) {
            color = answer->answerNotAvailable ? notAvailableAnswerColor : availableAnswerColor;
            shownText += answer->extraDialogLineContent;
        }
        if (entry->dialogOptionText) {
            entry->dialogOptionText->setText(shownText);
            entry->dialogOptionText->setColor(color);
        }
        setShown(entry->dialogOptionGameObject, true);
    }
    // Hides what a line with more answers left behind: with four buttons and two answers, those at
    // 2 and 3 go.
    for (int i = answerCount; i < dialogPanelInfoList.size(); ++i)
        setShown(dialogPanelInfoList[i]->dialogOptionGameObject, false);
}

void dialogSystem::playLineSound(const dialogInfo& line)
{
    // Comes before the test for a sound, so the last line's voice also ends when the new line is
    // silent.
    AudioPlayer::Stop(_currentPlayingDialogAudioElement, object());
    if (!line.useDialogLineSound) return;
    AudioElement* element = lineAudioElement(currentDialogContentIndex);
    if (dialogAudioSource) element->audioSource = dialogAudioSource;
    if (dialogAudioSource || element->clip) {
        AudioPlayer::PlayOneShot(*element, object(), 1);
        // The next line or `closeDialog` stops the sound through this copy, when the line's own
        // record may no longer be the current one.
        _currentPlayingDialogAudioElement = *element;
    }
}

// The player is sent first, so handlers of `eventOnDialog` can already rely on it; the remote
// event follows. Depending on `activateWhenDialogClosed`, the call comes from showing the line or
// from closing on it.
void dialogSystem::checkDialogEvents()
{
    if (!lineInside(currentDialogContentIndex)) return;
    const auto& line = *currentDialogInfoList[currentDialogContentIndex];
    if (line.useEventToSendPlayer) line.eventToSendPlayer(playerControllerGameObject);
    line.eventOnDialog();
    if (line.activateRemoteTriggerSystem && currentRemoteEventSystem)
        currentRemoteEventSystem->callRemoteEventWithGameObject(line.remoteTriggerName, playerControllerGameObject);
}

// ---- Advancing ----

std::optional<int> dialogSystem::getRandomDialogTarget(bool useRange, Vec2 range, const List<int>& candidates)
{
    // The cast drops the fraction, so a range of 2 to 5 gives 2, 3 or 4 for draws below 5. Whether
    // such a line exists is left to the caller.
    if (useRange) return static_cast<int>(Random::range(range.x, range.y));
    if (candidates.empty()) {
        Log::warning("WARNING: a dialog line jumps to a random line of an empty list; the jump is skipped");
        return std::nullopt;
    }

    // A line between the list's first entry and its last, drawn again until the list holds it: each value that the
    // list names is as likely as any other, however often it is named.
    const int first = candidates.first();
    const int last = candidates.last();
    for (int attempt = 0; attempt < maxRandomLineDraws; ++attempt) {
        // The cast drops the fraction, so the upper bound lies one past the last entry, which
        // would otherwise hardly ever come up. For {2, 5} the draw runs from 2 towards 6, and a 3
        // or 4 is drawn again.
        const int drawn = static_cast<int>(Random::range(static_cast<float>(first), static_cast<float>(last + 1)));
        if (candidates.contains(drawn)) return drawn > last ? drawn - 1 : drawn;
    }
    // A list that the range hardly reaches, such as one that falls ({5, 2} draws between 3 and 5): any entry alike.
    return candidates[Random::range(0, candidates.size())];
}

// One input serves both kinds of conversation. Beside play it moves the simple text on; in the
// panel it acts as the close or next button would.
void dialogSystem::inputPlayNextDialogWioutPausingPlayer()
{
    if (!canUseInputToSetNextDialog) return;
    if (Time::now() < lastTimeDialogStarted + inputGuardAfterStart) return;
    if (showDebugPrint) Log::info("next dialog");

    if (playDialogWithoutPausingPlayerActions) {
        if (!dialogInProcess) return;
        if (!showDialogLineWordByWord && !showDialogLineLetterByLetter) {
            playNextDialogWithoutPausingPlayer();
            return;
        }
        stopRoutine(automaticRoutine);
        // Text that appears in parts can take two presses: the first stops the typing and shows
        // the whole line, the second moves on. Without `showFullDialogLineOnInputIfTextPartByPart`
        // the first press already moves on.
        if (textingShowingPartByPart && showFullDialogLineOnInputIfTextPartByPart) {
            textingShowingPartByPart = false;
            stopRoutine(playNextDialogWithoutPausingPlayerShowingDialogLine);
            if (simpleDialogText && lineInside(currentDialogContentIndex))
                simpleDialogText->setText(lineOwnerName(currentDialogContentIndex) + ": " +
                                          lineText(currentDialogContentIndex));
        } else {
            playNextDialogWithoutPausingPlayerShowingDialogLinePartByPart();
        }
        return;
    }

    if (!dialogActive || !lineInside(currentDialogContentIndex)) return;
    // A line that is no end and has no next button ignores this input and waits, usually for an
    // answer.
    const auto& line = *currentDialogInfoList[currentDialogContentIndex];
    if (line.isEndOfDialog)
        closeDialog();
    else if (line.useNexLineButton)
        setNextDialog();
}

// Leaves the line in one of three ways, tested in this order: a jump, a condition, or the next
// position. Used for the panel, whose next line is shown by `updateDialogContent`.
void dialogSystem::setNextDialog()
{
    if (!lineInside(currentDialogContentIndex)) return;
    // Copied instead of referenced: a handler called below may start another conversation, which
    // replaces the list while this line is still in use.
    const auto line = currentDialogInfoList[currentDialogContentIndex];
    if (line->disableDialogAfterSelect) line->dialogInfoDisabled = true;
    currentDialogInfo = line;

    if (line->changeToDialogInfoID) {
        const std::optional<int> target =
            line->useRandomDialogInfoID
                ? getRandomDialogTarget(line->useRandomDialogRange, line->randomDialogRange, line->randomDialogIDList)
                : line->dialogInfoIDToActivate;
        if (!target) return;
        currentDialogContentIndex = *target;
        if (lineInside(*target) && currentDialogInfoList[*target]->dialogInfoDisabled)
            currentDialogContentIndex = currentDialogInfoList[*target]->dialogInfoIDToJump;
    } else if (line->checkConditionForNextLine) {
        Log::info("checking dialog condition");
        if (line->useEventToSendPlayerToCondition) line->eventToSendPlayerToCondition(playerControllerGameObject);
        line->eventToCheckConditionForNextLine();
        // The index stays on this line until a handler calls
        // `setNextDialogWithConditionCheckResult`; if none does, the conversation waits here.
        return;
    } else {
        ++currentDialogContentIndex;
        if (currentDialogContentIndex >= currentDialogInfoList.size()) {
            closeDialog();
            return;
        }
    }
    updateDialogContent();
}

// Finds the answer by the button that shows it, then jumps or asks its condition. A random target
// is tested first, so an answer with both settings never raises the condition event.
void dialogSystem::setDialogContentAnswer(Ref<Button> buttonToCheck)
{
    if (!lineInside(currentDialogContentIndex)) return;
    const auto line = currentDialogInfoList[currentDialogContentIndex];
    for (int i = 0; i < line->dialogLineInfoList.size(); ++i) {
        const auto answer = line->dialogLineInfoList[i];
        currentDialogLineInfo = answer;
        // An answer that was never shown has no button, so a null argument would match it without
        // the first test.
        if (!buttonToCheck || answer->dialogLineButton != buttonToCheck) continue;

        // Refused before the line or the answer is marked, so the player can still pick another
        // one.
        if (answer->answerNotAvailable) {
            if (showDebugPrint) Log::info("answer not available");
            return;
        }
        if (line->disableDialogAfterSelect) line->dialogInfoDisabled = true;

        std::optional<int> target = answer->dialogInfoIDToActivate;
        if (answer->useRandomDialogInfoID) {
            target = getRandomDialogTarget(answer->useRandomDialogRange, answer->randomDialogRange,
                                           answer->randomDialogIDList);
            if (!target) return;
        } else if (answer->checkConditionForNextLine) {
            if (answer->disableLineAfterSelect) answer->lineDisabled = true;
            // Stored before the events, because a handler may report its result at once, from
            // inside the call, and `setDialogAnswerConditionCheckResult` needs the index then.
            currentDialogAnswerIndex = i;
            if (answer->useEventToSendPlayerToCondition)
                answer->eventToSendPlayerToCondition(playerControllerGameObject);
            answer->eventToCheckConditionForNextLine();
            return;
        }
        currentDialogContentIndex = *target;
        if (answer->disableLineAfterSelect) answer->lineDisabled = true;
        updateDialogContent();
        return;
    }
}

// Called by the handlers of a line's condition event. A target outside the conversation is a way
// to end it, unlike in the answer version, which passes any target on to `updateDialogContent`.
void dialogSystem::setNextDialogWithConditionCheckResult(bool state)
{
    Log::info("dialog condition result is {}", state ? "True" : "False");
    if (!lineInside(currentDialogContentIndex)) return;
    const auto line = currentDialogInfoList[currentDialogContentIndex];
    currentDialogInfo = line;
    currentDialogContentIndex =
        state ? line->dialogInfoIDToActivateOnConditionTrue : line->dialogInfoIDToActivateOnConditionFalse;
    if (lineInside(currentDialogContentIndex))
        updateDialogContent();
    else
        closeDialog();
}

// Does nothing unless an answer is waiting for its result, which an index other than -1 shows.
void dialogSystem::setDialogAnswerConditionCheckResult(bool state)
{
    if (currentDialogAnswerIndex == -1 || !lineInside(currentDialogContentIndex)) return;
    const auto& answers = currentDialogInfoList[currentDialogContentIndex]->dialogLineInfoList;
    // The index may stem from a line with more answers than the current one; it is dropped then,
    // not applied to a wrong answer.
    if (currentDialogAnswerIndex >= answers.size()) {
        currentDialogAnswerIndex = -1;
        return;
    }
    currentDialogLineInfo = answers[currentDialogAnswerIndex];
    currentDialogContentIndex = state ? currentDialogLineInfo->dialogInfoIDToActivateOnConditionTrue
                                      : currentDialogLineInfo->dialogInfoIDToActivateOnConditionFalse;
    // Reset before the next line is shown, so a second report of the same result has no answer to
    // act on.
    currentDialogAnswerIndex = -1;
    updateDialogContent();
}

// ---- Closing ----

void dialogSystem::closeDialog()
{
    // Held in a local, so the saved index, the flags and the end events go to the same content
    // even if something called on the way makes another one current.
    const auto content = currentDialogContentSystem;
    if (playDialogWithoutPausingPlayerActions) {
        setShown(simpleDialogContent, false);
        stopRoutine(automaticRoutine);
        releasePlayerFromDialog();
    } else {
        if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(true);
        setShown(dialogPanel, false);
        if (usingDevicesManager && currentDialogContentObject)
            usingDevicesManager->useCurrentDevice(currentDialogContentObject);
    }

    dialogActive = false;
    if (currentDialogContentIndex == currentDialogInfoList.size()) --currentDialogContentIndex;
    if (lineInside(currentDialogContentIndex) && content) {
        const auto& line = *currentDialogInfoList[currentDialogContentIndex];
        if (line.activateWhenDialogClosed) checkDialogEvents();
        if (line.setNextCompleteDialogID)
            content->setNextCompleteDialogIndex();
        else if (line.setNewCompleteDialogID)
            content->setCompleteDialogIndex(line.newCompleteDialogID);
    }

    AudioPlayer::Stop(_currentPlayingDialogAudioElement, object());
    if (content) content->playingExternalDialog = false;
    // Cleared only after the branch at the top has read it.
    playDialogWithoutPausingPlayerActions = false;
    disableDialogComponents();
    currentDialogAnswerIndex = -1;

    // The end events come after the resets above, so a handler that starts another conversation
    // does not have its new state wiped by them.
    if (content) {
        content->checkEventsOnDialog(false);
        content->checkIfPauseOrResumeAI(false);
    }
}

// The gamepad check comes before the returns, so a switch made outside a conversation is noticed
// as well. The limit itself is still in reach: with a maximum of 5, a distance of 5 goes on and
// 5.1 stops.
void dialogSystem::onUpdate()
{
    focusPanelForAGamepadTakenUp();
    if (!dialogActive || !stopDialogIfPlayerDistanceTooFar) return;
    if (!currentDialogContentObject || !playerControllerGameObject) return;
    const float distance = TVN_Utils::distance(currentDialogContentObject->transform()->position(),
                                               playerControllerGameObject->transform()->position());
    if (distance > maxDistanceToStopDialog) stopDialogByDistance();
}

void dialogSystem::focusPanelForAGamepadTakenUp()
{
    const bool gamepad = pauseManager && pauseManager->isUsingGamepad();
    // The exchange stores the new state on each call and returns the old one, so only the change
    // to a gamepad gets past. For off, on, on, the second call alone selects something.
    if (gamepad == std::exchange(gamepadInUse, gamepad) || !gamepad) return;
    // Opened by the mouse or a finger, or by a load, the panel selected nothing, which the gamepad needs.
    if (dialogActive && !playDialogWithoutPausingPlayerActions && lineFocus && lineFocus->activeInHierarchy())
        pauseManager->setSelectedUIGameObject(lineFocus);
}

// Does the work of `cutOffRunningDialog` on the routines and flags, but then closes regularly,
// since here the content being stopped is still the current one.
void dialogSystem::stopDialogByDistance()
{
    stopRoutine(automaticRoutine);
    stopRoutine(playNextDialogWithoutPausingPlayerShowingDialogLine);
    textingShowingPartByPart = false;
    dialogInProcess = false;
    // `setNewDialogContent` sets this along with the current content, so both refer to the same
    // speaker here.
    const auto content = previousDialogContentSystem;
    if (content) {
        content->dialogActive = false;
        content->dialogInProcess = false;
    }
    setShown(simpleDialogContent, false);
    // The stop event is raised ahead of the end events, which follow from `closeDialog`.
    if (content) content->activateEventOnDialogStopped();
    closeDialog();
    // Without rewinding, a broken-off conversation counts as played and the content is told to
    // move on. With it, this step is left out, so the conversation can be heard again.
    if (!rewindLastDialogIfStopped && content) content->setNextCompleteDialogIndex();
}

// ---- Talking animations ----

Routine dialogSystem::playLineAnimation(std::string animationName, float delay, bool onPlayer, bool enableLayer,
                                        std::string layerName)
{
    // Taken before the wait, since another content may be current when the delay is over. The
    // names are passed by value for a similar reason: the routine outlives the call that started
    // it.
    const auto content = currentDialogContentSystem;
    const bool playerAllowed = content && content->playerAnimationsOnDialogEnabled;
    // The talking state is entered once per conversation; the flag spares later lines the work
    // until `disableDialogComponents` clears it. A pending reset is stopped first, or it would end
    // the new talking state.
    if (!playingCharacterAnimation && content) {
        content->stopDisableDialogCharacterAnimatorState();
        content->setDialogAnimatorState(true);
        playingCharacterAnimation = true;
    }
    if (onPlayer && playerAllowed && !playingPlayerAnimation) {
        stopDisableDialogCharacterAnimatorState();
        setDialogAnimatorState(true);
        playingPlayerAnimation = true;
    }

    // Only the line's own animation waits for the delay; the talking state above is already on.
    co_await Wait::seconds(delay);

    if (onPlayer) {
        if (enableLayer && mainPlayerController) mainPlayerController->enableAnimatorLayerWeight(layerName);
        if (playerAllowed && mainAnimator) mainAnimator->crossFade(animationName, 0.1f);
    } else {
        if (enableLayer && content) content->enableAnimatorLayerWeight(layerName);
        if (currentCharacterAnimator) currentCharacterAnimator->crossFade(animationName, 0.1f);
    }
}

// Animator flag and root motion change together, so each call with true needs a later one with
// false, or the controller keeps its root motion setting after the talk.
void dialogSystem::setDialogAnimatorState(bool state)
{
    if (mainAnimator) mainAnimator->setBool(dialogueActiveAnimatorName, state);
    if (mainPlayerController) mainPlayerController->setApplyRootMotionAlwaysActiveState(state);
}

void dialogSystem::disableDialogCharacterAnimatorState(float delayAmount)
{
    if (!useAnimations) return;
    // Replaces a reset that is still waiting, so only the latest delay counts.
    restart(playerAnimatorResetRoutine, disablePlayerAnimatorStateAfterDelay(delayAmount));
}

// Closed with a delay of 2 seconds and talking again after 1, the player would drop out of the new
// talking state a second later if the old reset were left running.
void dialogSystem::stopDisableDialogCharacterAnimatorState()
{
    stopRoutine(playerAnimatorResetRoutine);
}

Routine dialogSystem::disablePlayerAnimatorStateAfterDelay(float delayAmount)
{
    co_await Wait::seconds(delayAmount);
    setDialogAnimatorState(false);
}

void dialogSystem::disableDialogComponents()
{
    // With no line or no delay set, the animators are reset at once.
    const bool delayed = currentDialogInfo && currentDialogInfo->useDelayToDisableAnimation;
    const float delay = currentDialogInfo ? currentDialogInfo->delayToDisableAnimation : 0;
    // The two flags tell who was animated, so a side that took no part is not reset.
    if (playingCharacterAnimation && currentDialogContentSystem) {
        if (delayed)
            currentDialogContentSystem->disableDialogCharacterAnimatorState(delay);
        else
            currentDialogContentSystem->setDialogAnimatorState(false);
    }
    if (playingPlayerAnimation) {
        if (delayed)
            disableDialogCharacterAnimatorState(delay);
        else
            setDialogAnimatorState(false);
    }
    // Cleared even while a delayed reset waits, so the next conversation's first animation stops
    // that reset and enters the talking state again.
    playingCharacterAnimation = false;
    playingPlayerAnimation = false;
}

}
