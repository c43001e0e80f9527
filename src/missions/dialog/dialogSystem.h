#pragma once
#include "platform/gameplay.h"

#include "missions/dialog/dialogRecords.h"

namespace Torvane {

class dialogContentSystem;
class usingDevicesSystem;
class playerStatsSystem;
class menuPause;
class playerController;
class remoteEventSystem;

/// The player's dialog runner. A talking character hands it its conversation; it plays it on the dialog panel, with
/// the player held by the character's device, or line by line on the one-line panel while the player keeps playing.
class dialogSystem : public Component {
public:
    /// One pooled answer button.
    struct dialogPanelInfo {
        std::string Name;
        Ref<SceneObject> dialogOptionGameObject;
        Ref<Button> dialogOptionButton;
        Ref<Text> dialogOptionText;
    };

    bool dialogEnabled = true;
    Color regularAnswerColor{1, 1, 1, 1};
    Color notAvailableAnswerColor{1, 0, 0, 1};
    Color availableAnswerColor{0, 1, 0, 1};
    std::string dialogueActiveAnimatorName = "Dialogue Active";
    bool showDebugPrint = false;
    std::string currentLanguage;
    List<Shared<dialogPanelInfo>> dialogPanelInfoList;  ///< Grown on demand and reused, never shrunk.

    // State
    Ref<dialogContentSystem> currentDialogContentSystem;
    Ref<dialogContentSystem> previousDialogContentSystem;
    int currentDialogContentIndex = 0;  ///< The line shown.
    int lineToShowOnStart = -1;  ///< The line that the next conversation opens on, once; -1 for its first.
    bool dialogActive = false;
    bool dialogInProcess = false;  ///< A conversation that does not pause the player runs.

    // Copies of the conversation's settings, taken at its start
    bool playDialogWithoutPausingPlayerActions = false;
    bool showDialogLineWordByWord = false;
    bool showDialogLineLetterByLetter = false;
    bool playDialogsAutomatically = false;
    bool canUseInputToSetNextDialog = false;
    bool showFullDialogLineOnInputIfTextPartByPart = false;
    bool useCustomTextAnchorAndAligment = false;
    bool stopDialogIfPlayerDistanceTooFar = false;
    float maxDistanceToStopDialog = 0;
    bool rewindLastDialogIfStopped = false;

    bool textingShowingPartByPart = false;
    Event<> eventOnPausePlayerActionsInput;
    Event<> eventOnResumePlayerActionsInput;

    // The dialog panel
    Ref<SceneObject> dialogPanel;
    Ref<Text> currentDialogOwnerNameText;
    Ref<SceneObject> dialogContentWithoutOptions;
    Ref<SceneObject> dialogContentWithOptions;
    Ref<Text> mainLineText;
    Ref<Transform> mainLineTextWithoutOptions;
    Ref<Transform> mainLineTextWithOptions;
    Ref<SceneObject> dialogOptionsPanel;
    Ref<RectTransform> dialogOptionsPanelRectTransform;
    Ref<Transform> dialogOptionsParent;
    Ref<SceneObject> nextLineButton;
    Ref<SceneObject> closeDialogButton;
    Ref<ScrollView> dialogOptionsScrollRect;
    Ref<RectTransform> dialogOptionsScrollRectRectTransform;
    Ref<SceneObject> dialogOptionTemplate;
    Ref<RectTransform> dialogOptionsWithDialogLinePosition;
    Ref<RectTransform> dialogOptionsWithoutDialogLinePosition;
    Ref<RectTransform> dialogOptionsListSizeWithDialog;
    Ref<RectTransform> dialogOptionsListSizeWithoutDialog;

    // The one-line panel
    Ref<SceneObject> simpleDialogContent;
    Ref<Text> simpleDialogText;

    Ref<AudioSource> dialogAudioSource;  ///< When missing, each line's own element plays the voice.
    Ref<SceneObject> playerControllerGameObject;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<menuPause> pauseManager;
    Ref<playerController> mainPlayerController;
    Ref<Animator> mainAnimator;
    Ref<remoteEventSystem> currentRemoteEventSystem;

    // The conversation being played
    Shared<completeDialogInfo> currentCompleteDialogInfo;
    List<Shared<dialogInfo>> currentDialogInfoList;
    Shared<dialogLineInfo> currentDialogLineInfo;
    Shared<dialogInfo> currentDialogInfo;  ///< The line of the last advance.
    std::string currentDialogLine;
    std::string previousDialogLine;
    Ref<SceneObject> currentDialogContentObject;
    float lastTimeDialogStarted = 0;
    Ref<Animator> currentCharacterAnimator;
    bool useAnimations = false;
    bool playingCharacterAnimation = false;
    bool playingPlayerAnimation = false;
    AudioElement _currentPlayingDialogAudioElement;

    bool useDialogContentTemplate = false;
    Shared<completeDialogInfoTemplate> currentCompleteDialogInfoTemplate;
    Shared<simpleCompleteDialogInfo> currentSimpleCompleteDialogInfo;
    List<Shared<simpleDialogInfo>> dialogInfoList;  ///< The lines in the current language.
    int currentDialogAnswerIndex = -1;  ///< The answer waiting for its condition; -1 when none.

    void checkCurrentGameLanguage();
    void setNewDialogContent(Ref<dialogContentSystem> newDialogContent);
    void updateDialogContent();
    void inputPlayNextDialogWioutPausingPlayer();
    void setNextDialog();
    void setDialogContentAnswer(Ref<Button> buttonToCheck);
    void setNextDialogWithConditionCheckResult(bool state);
    void setDialogAnswerConditionCheckResult(bool state);
    void closeDialog();
    void checkDialogEvents();
    void disableDialogComponents();
    void setDialogAnimatorState(bool state);
    void disableDialogCharacterAnimatorState(float delayAmount);
    void stopDisableDialogCharacterAnimatorState();

    // Conversations that do not pause the player
    void playDialogWithoutPausingPlayer();
    void playDialogWithoutPausingPlayerOneByOne();
    void playNextDialogWithoutPausingPlayer();
    void playNextDialogWithoutPausingPlayerShowingDialogLinePartByPart();
    void stopPlayDialogWithoutPausingPlayerAutomatically();
    void stopShowDialogLinePartByPart();

    /// A target drawn from the line's or the answer's range or list: any of the list's values alike, never one outside
    /// it; none from an empty list.
    static std::optional<int> getRandomDialogTarget(bool useRange, Vec2 range, const List<int>& candidates);

    /// Splits a line after each '.', ',' and ';', keeping the mark with its piece.
    static List<std::string> splitLineInPieces(std::string_view line);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showLineAtIndex();
    void showLineTexts(const dialogInfo& line, const std::string& text);
    Ref<SceneObject> showLineButtons(const dialogInfo& line);
    void fillAnswerPool(int answerCount);
    void checkAnswerStats(const dialogInfo& line);
    void showAnswers(const dialogInfo& line);
    void playLineSound(const dialogInfo& line);
    void stopDialogByDistance();
    void cutOffRunningDialog(Ref<dialogContentSystem> content);
    void releasePlayerFromDialog();
    void endConversationPastItsLastLine();
    void takeLanguageLines(const Ref<dialogContentSystem>& content);
    void copyConversationSettings(const completeDialogInfo& conversation);
    std::string lineText(int index) const;
    std::string lineOwnerName(int index) const;
    std::string answerText(int lineIndex, int answerIndex) const;
    AudioElement* lineAudioElement(int index);
    bool lineInside(int index) const { return index >= 0 && index < currentDialogInfoList.size(); }

    Routine playDialogsAutomaticallyRoutine();
    Routine showDialogLinePartByPartRoutine();
    Routine showLineBody(int lineIndex, bool readFromCurrentIndex);
    Routine playLineAnimation(std::string animationName, float delay, bool onPlayer, bool enableLayer,
                              std::string layerName);
    Routine disablePlayerAnimatorStateAfterDelay(float delayAmount);

    /// Gives the dialog panel the focus that it takes when opened by the gamepad, once a gamepad comes into use while
    /// it is open.
    void focusPanelForAGamepadTakenUp();

    int firstLineWithoutPausing = 0;  ///< The line that the conversation being started on the one-line panel opens on.

    Ref<SceneObject> lineFocus;  ///< The widget that the line shown gives the gamepad: Next, Close or an answer.
    bool gamepadInUse = false;

    RoutineHandle automaticRoutine;
    RoutineHandle playNextDialogWithoutPausingPlayerShowingDialogLine;
    RoutineHandle animationRoutine;
    RoutineHandle playerAnimatorResetRoutine;
};

}
