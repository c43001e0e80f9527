#pragma once
#include "missions/tutorials/tutorialInfo.h"

namespace Torvane {

class menuPause;
class playerController;
class tutorialUISystem;

/// Opens and closes one player's tutorials, and takes him out of play while one is open: his input, camera, cursor,
/// head bob and character, through the pause hub's player menu. A key, the next-page action or a video's end turns
/// the pages.
class playerTutorialSystem : public Component {
public:
    // Settings
    bool tutorialsEnabled = false;  ///< Tutorials open from play; while the game is paused they open anyway.
    float minTimeToPressKey = 0.4f;  ///< Seconds of real time between two page turns by key.
    bool instantiateTutorialPanelIfNotFound = false;
    Ref<SceneObject> tutorialPanelPrefab;  ///< The tutorial canvas, made when the scene has none.
    Ref<playerController> playerControllerManager;
    Ref<menuPause> pauseManager;
    Ref<AudioSource> mainAudioSource;  ///< For the opening sound.

    // State
    int currentTutorialIndex = 0;
    int currentTutorialPanelIndex = 0;
    bool tutorialOpened = false;
    bool mainTutorialUISystemFound = false;
    Ref<tutorialUISystem> mainTutorialUISystem;
    Shared<tutorialInfo> currentTutorialInfo;
    List<KeyCode> validKeyCodes;  ///< Every key and button, read once.
    float lastTimeTutorialOpened = 0;  ///< Real time.
    float previousTimeScale = 0;
    RoutineHandle resumeCoroutine;
    bool activatingTutorialByNameFromEditorState = false;  ///< The next opening neither checks nor marks it played.
    RoutineHandle openTutorialCoroutine;
    RoutineHandle tutorialOpenedCoroutine;
    Ref<Transform> tutorialsPanel;  ///< These three are the canvas's, copied at each request.
    Ref<AudioSource> videoAudioSource;
    List<Shared<tutorialInfo>> tutorialInfoList;
    bool validKeyCodesStored = false;
    float lastTimeKeyPressed = 0;  ///< Real time.
    RoutineHandle currentTutorialVideoCoroutine;
    bool previousTimeScaleStored = false;  ///< A tutorial opened over another keeps the first one's time scale.

    void activateTutorialByName(std::string tutorialName);
    /// The next-page action.
    void callNextTutorialPanel();
    void setNextPanelOnTutorial();
    void setPreviousPanelOnTutorial();
    void closeTutorial();
    void checkOpenOrCloseTutorial(bool state);
    void openOrCloseTutorial(bool opened);
    void playTutorialVideo(Shared<tutorialInfo> newTutorialInfo);
    void stopTutorialVideoCoroutine();
    void resumePlayerInput();
    void stopResumePlayerInputCoroutine();
    void checkTutorialOpenedState();
    void stopCheckTutorialOpenedState();
    void updateTutorialOpenedState();
    void stopCheckOpenOrCloseTutorial();
    /// Every tutorial back on its first page, closed; whether it was played is kept.
    void resetAllTutorials();
    void setTutorialsEnabledState(bool state) { tutorialsEnabled = state; }
    void setTutorialUISystem(Ref<tutorialUISystem> newTutorialUISystem);
    /// The next opening ignores `playTutorialOnlyOnce` and leaves the tutorial unplayed.
    void activatingTutorialByNameFromEditor() { activatingTutorialByNameFromEditorState = true; }

    Ref<tutorialUISystem> getTutorialUISystem();
    void instantiateTutorialPanelPrefab();
    void getValidKeyCodes();
    void InitializeAudioElements();
    void updateComponent() {}

protected:
    void onStart() override;

private:
    bool gamePaused() const;
    bool onFoot() const;
    void setPage(int index, bool active);
    void takePlayerOutOfPlay(bool opened);
    void setTutorialTimeScale(bool opened);
    Routine openTutorialAfterDelay(float delay);
    Routine checkKeysCoroutine();
    Routine resumeInputAfterDelay();
    Routine playVideoCoroutine(Shared<tutorialInfo> tutorial);
};

}
