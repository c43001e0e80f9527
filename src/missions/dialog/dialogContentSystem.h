#pragma once
#include "platform/gameplay.h"

#include "missions/dialog/dialogRecords.h"

namespace Torvane {

class playerController;
class electronicDevice;

/// A talking character's conversations, the one it plays next, and the hooks that tie a conversation to the character:
/// events at start and end, pausing its AI, its talking state on the animator. The player's dialog runner shows them.
class dialogContentSystem : public Component {
public:
    int dialogContentID = 0;  ///< Save key, given by the dialog manager.
    int dialogContentScene = 0;  ///< Save key: the scene number, given by the dialog manager.
    List<Shared<completeDialogInfo>> completeDialogInfoList;
    int currentDialogIndex = 0;  ///< The conversation played next; the only value that is saved.
    Ref<SceneObject> dialogOwner;  ///< The speaking character.
    bool showDialogOnwerName = false;

    // State
    bool dialogActive = false;  ///< Toggled by `activateDialog`.
    bool dialogInProcess = false;  ///< A conversation of this content that does not pause the player runs.
    bool playingExternalDialog = false;  ///< Started by an external trigger.

    bool useEventsOnStartEndDialog = false;
    Event<> eventOnStartDialog;
    Event<> eventOnEndDialog;
    bool pauseAIOnDialogStart = false;
    bool resumeAIOnDialogEnd = false;
    bool interruptWanderAroundStateIfActiveOnDialogStart = false;
    bool disableWanderAroundStateOnDialogEnd = false;

    bool useAnimations = false;
    Ref<Animator> mainAnimator;  ///< The speaker's.
    Ref<playerController> mainPlayerController;  ///< The speaker's.
    bool playerAnimationsOnDialogEnabled = true;
    std::string dialogueActiveAnimatorName = "Dialogue Active";

    Ref<SceneObject> newCharacterToAddDialog;  ///< Design time only.
    bool useDialogContentTemplate = false;
    Ref<dialogContentTemplate> mainDialogContentTemplate;

    Ref<SceneObject> currentPlayer;

    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    void activateDialog();
    void setDialogInProcessState(bool state);
    void activateEventOnDialogStopped();
    void setNextCompleteDialogIndex();
    void setPrevioustCompleteDialogIndex();
    void setCompleteDialogIndex(int newIndex);
    void setPlayingExternalDialogState(bool state) { playingExternalDialog = state; }
    void checkIfPlayDialogOnTriggerEnter();
    void disableDialogCharacterAnimatorState(float delayAmount);
    void stopDisableDialogCharacterAnimatorState();
    void setDialogAnimatorState(bool state);
    void enableAnimatorLayerWeight(std::string animatorLayerName);
    void checkEventsOnDialog(bool state);
    void checkIfPauseOrResumeAI(bool state);
    void setDialogAnswerConditionCheckResult(bool state);
    void setNextDialogWithConditionCheckResult(bool state);
    Shared<completeDialogInfoTemplate> getCompleteDialogInfoTemplateByLanguageName(std::string_view languageName) const;

    /// The conversation that plays next, or none when the list is empty.
    Shared<completeDialogInfo> getCurrentCompleteDialogInfo() const;

    // Design time: no effect while the game runs
    void addNewDialog();
    void addNewLine(int dialogIndex);
    void addNewAnswer(int dialogIndex, int lineIndex);
    void assignIDToDialog(int newID);
    void assignDialogContentScene(int newScene);
    void setDialogOwner(Ref<SceneObject> newOwner);
    void addDialogToCharacterManually();
    void addDialogContentToTemplate();
    void updateComponent() {}

protected:
    void onStart() override;

private:
    Routine playDialogOnTriggerEnterAtEndOfFrame();
    Routine disableAnimatorStateAfterDelay(float delayAmount);

    RoutineHandle triggerEnterRoutine;
    RoutineHandle animatorResetRoutine;
};

/// Links a talking character to its conversations and to the device through which the player starts them.
class characterDialogContentSystem : public Component {
public:
    Ref<dialogContentSystem> mainDialogContentSystem;
    Ref<electronicDevice> mainElectronicDevice;
};

}
