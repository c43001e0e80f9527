/*
 * Plain data: the conversations themselves and, in the `simple` types, translated texts that can
 * stand in for theirs on screen. The dialog runner finds lines, answers and translations by
 * position, not by `ID`, so reordering a list changes every jump into it. Some fields are written
 * during play, such as `lineDisabled` and `dialogInfoDisabled`. Jumps, events and conditions are
 * read from the full records only.
 */
#pragma once
#include "platform/gameplay.h"

#include "core/audio/AudioElement.h"
#include "core/events/eventParameters.h"

// The conversations that designers write into a talking character: a conversation holds lines, a line holds the
// player's answers. Jump targets are positions in the conversation's line list.

namespace Torvane {

/// One answer the player can choose on a line.
struct dialogLineInfo {
    std::string Name;
    int ID = 0;
    std::string dialogLineContent;
    // Position of the line that follows this answer, unless a random or a condition target is
    // switched on.
    int dialogInfoIDToActivate = 0;
    bool useRandomDialogInfoID = false;
    bool useRandomDialogRange = false;
    Vec2 randomDialogRange;
    // Read when `useRandomDialogRange` is off; an empty list skips the jump.
    List<int> randomDialogIDList;
    bool activateRemoteTriggerSystem = false;
    std::string remoteTriggerName;
    Ref<Button> dialogLineButton;  ///< The option button that currently shows this answer.
    bool disableLineAfterSelect = false;
    // Set once the answer is taken with `disableLineAfterSelect`; its button is then hidden
    // whenever the line is shown.
    bool lineDisabled = false;
    bool useStatToShowLine = false;
    std::string statName;
    bool statIsAmount = false;
    // Lowest amount that passes: with 5, a stat of 5 passes and 4.9 does not.
    float minStateValue = 0;
    // The state the stat must have, so false asks for a stat that is off.
    bool boolStateValue = false;
    // Worked out again at each showing of a stat answer, which stays visible in another colour but
    // cannot be chosen.
    bool answerNotAvailable = false;
    std::string extraDialogLineContent;  ///< The stat's suffix shown after the answer.
    bool checkConditionForNextLine = false;
    int dialogInfoIDToActivateOnConditionTrue = 0;
    int dialogInfoIDToActivateOnConditionFalse = 0;
    Event<> eventToCheckConditionForNextLine;
    bool useEventToSendPlayerToCondition = false;
    eventParameters::eventToCallWithGameObject eventToSendPlayerToCondition;
};

/// One line of a conversation.
struct dialogInfo {
    std::string Name;
    int ID = 0;
    std::string dialogOwnerName;
    std::string dialogContent;
    bool showPreviousDialogLineOnOptions = false;
    List<Shared<dialogLineInfo>> dialogLineInfoList;
    Event<> eventOnDialog;
    bool useEventToSendPlayer = false;
    eventParameters::eventToCallWithGameObject eventToSendPlayer;
    // Holds the line's events back until the conversation closes on this line.
    bool activateWhenDialogClosed = false;
    bool activateRemoteTriggerSystem = false;
    std::string remoteTriggerName;
    bool useNexLineButton = true;
    bool isEndOfDialog = false;
    // Wins over `checkConditionForNextLine`; with neither, the next position follows.
    bool changeToDialogInfoID = false;
    int dialogInfoIDToActivate = 0;
    bool useRandomDialogInfoID = false;
    bool useRandomDialogRange = false;
    Vec2 randomDialogRange;
    List<int> randomDialogIDList;
    bool checkConditionForNextLine = false;
    int dialogInfoIDToActivateOnConditionTrue = 0;
    int dialogInfoIDToActivateOnConditionFalse = 0;
    Event<> eventToCheckConditionForNextLine;
    bool useEventToSendPlayerToCondition = false;
    eventParameters::eventToCallWithGameObject eventToSendPlayerToCondition;
    bool disableDialogAfterSelect = false;
    // Where a next-line jump to this line goes instead once `dialogInfoDisabled` is set.
    int dialogInfoIDToJump = 0;
    bool dialogInfoDisabled = false;
    // Read from the line on which the conversation closes, and wins over `setNewCompleteDialogID`.
    bool setNextCompleteDialogID = false;
    bool setNewCompleteDialogID = false;
    int newCompleteDialogID = 0;
    float delayToShowNextDialogLine = 5;  ///< Seconds.
    float delayToShowThisDialogLine = 0;
    bool useDialogLineSound = false;
    Ref<AudioClip> dialogLineSound;
    AudioElement dialogLineAudioElement;
    bool useAnimations = false;
    std::string animationName;
    float delayToPlayAnimation = 0;
    bool useDelayToDisableAnimation = false;
    float delayToDisableAnimation = 0;
    bool animationUsedOnPlayer = false;
    bool enableAnimatorLayer = true;
    std::string animatorLayerToEnableName = "Dialogue";
};

/// One conversation.
struct completeDialogInfo {
    std::string Name;
    int ID = 0;
    bool playDialogWithoutPausingPlayerActions = false;
    bool playDialogsAutomatically = true;
    bool pausePlayerActionsInput = false;
    bool pausePlayerMovementInput = false;
    bool canUseInputToSetNextDialog = true;
    bool showFullDialogLineOnInputIfTextPartByPart = true;
    bool showDialogLineWordByWord = false;
    float dialogLineWordSpeed = 0.5f;
    bool showDialogLineLetterByLetter = false;
    float dialogLineLetterSpeed = 0.03f;
    bool useCustomTextAnchorAndAligment = false;
    Alignment textAnchor = Alignment::center;
    bool stopDialogIfPlayerDistanceTooFar = false;
    // Read only with `stopDialogIfPlayerDistanceTooFar`.
    float maxDistanceToStopDialog = 0;
    bool rewindLastDialogIfStopped = false;
    Event<> eventOnDialogStopped;
    bool playDialogOnTriggerEnter = false;
    Event<> eventToPlayDialogOnTriggerEnter;
    List<Shared<dialogInfo>> dialogInfoList;
};

// The same texts in another language, position for position.

struct simpleDialogLineInfo {
    std::string Name;
    int ID = 0;
    std::string dialogLineContent;
};

// Has no jumps of its own, so a translated line in the wrong position shows a text that does not
// fit the line being run.
struct simpleDialogInfo {
    std::string Name;
    int ID = 0;
    std::string dialogOwnerName;
    std::string dialogContent;
    Ref<AudioClip> dialogLineSound;
    AudioElement dialogLineAudioElement;
    List<Shared<simpleDialogLineInfo>> dialogLineInfoList;
};

struct simpleCompleteDialogInfo {
    std::string Name;
    int ID = 0;
    List<Shared<simpleDialogInfo>> dialogInfoList;
};

struct completeDialogInfoTemplate {
    std::string language;  ///< As the language selector spells it.
    // Looked up with the content's `currentDialogIndex`, so it must keep the order of the
    // content's conversations.
    List<Shared<simpleCompleteDialogInfo>> completeDialogInfoList;
};

/// The translations of a character's conversations, shared by the contents that point to it.
class dialogContentTemplate : public Asset {
public:
    std::string Name;
    int ID = 0;
    List<Shared<completeDialogInfoTemplate>> completeDialogInfoTemplateList;
};

}
