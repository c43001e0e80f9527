#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Runs the loading screen: loads the scene that `TVN_Utils::loadScene` handed over, shows the progress, and switches
/// to it on a key press.
class TVNLoadingScreenSystem : public Component {
public:
    // Settings
    int currentSceneIndexToLoad = 0;
    bool activateLoadOnStart = false;  ///< Load the index above, and leave the preference alone.
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    float loadScreenProgressLerpSpeed = 10;  ///< Percentage points a frame, for each second of the physics step.
    bool useFakeLoadProgress = false;  ///< Add made-up progress from the start, not only for the last tenth.
    float fakeLoadSpeed = 0;  ///< Share of the bar a second that the shown progress runs ahead.
    bool activateChangeOfSceneOnAnyKeyPressDownEnabled = true;  ///< Otherwise switch as soon as it is loaded.
    bool ignoreKeyPressedActive = false;
    bool ignoreMousePressed = false;
    bool showDebugPrint = true;
    bool useEventOnLoadComplete = false;
    Event<> eventOnLoadComplete;

    // Settings: the display
    bool useCircleImageLoad = true;
    Ref<Image> fill;
    bool useSliderLoad = true;
    Ref<Slider> mainSlider;  ///< From 0 to 100.
    bool useTextLoad = true;
    Ref<Text> mainLoadingText;
    bool useTextPercentageLoad = true;
    Ref<Text> percentegeText;

    // State
    bool sceneLoaded = false;
    bool keyPressed = false;
    float currentProgressPercentage = 0;

    void activateSceneLoad();
    void setKeyPressedState(bool state) { keyPressed = state; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Routine loadInBackground(int sceneIndex);
    Routine showProgressUntilLoaded(Shared<SceneLoad> load);
    void showPercentage(float percentage);
    void showStatus(std::string_view status);
};

}
