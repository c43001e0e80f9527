/*
 * Loads a scene in the background while a bar fills, and switches to it once the player agrees.
 * The start picks the scene, from the setting or from a preference, and hands it to a routine that
 * holds back activation, waits for the bar and then for keyPressed. Two flags join that routine to
 * the update: sceneLoaded, set when the bar is full, lets presses count, and keyPressed ends the
 * wait.
 */
#include "ui/menus/TVNLoadingScreenSystem.h"

#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// Where a background load rests until it may be activated.
constexpr float loadedProgress = 0.9f;

// A button held down also blocks a keyboard key pressed in the same frame when mouse presses are
// ignored.
bool anyMouseButtonHeld()
{
    return Input::mouseButton(0) || Input::mouseButton(1) || Input::mouseButton(2);
}

}

void TVNLoadingScreenSystem::onStart()
{
    if (!activateLoadOnStart) {
        if (!Preferences::has(sceneToLoadAsyncPrefsName)) return;

        currentSceneIndexToLoad = Preferences::getInt(sceneToLoadAsyncPrefsName, 0, 0, Scenes::count() - 1);
        // The request is good for one load; left in place, it would be found again the next time
        // this screen starts.
        Preferences::remove(sceneToLoadAsyncPrefsName);
    }
    // Loading the loading screen itself would wait on it for good; the game's first scene is somewhere to go.
    if (currentSceneIndexToLoad == Scenes::activeIndex()) {
        Log::warning("WARNING: the loading screen was asked to load itself; it loads the first scene instead");
        currentSceneIndexToLoad = 0;
    }
    activateSceneLoad();
}

void TVNLoadingScreenSystem::onUpdate()
{
    // Presses made while the bar still fills are dropped, so an early click does not skip the
    // final wait.
    if (!sceneLoaded) return;

    const bool pressed =
        !ignoreKeyPressedActive && Input::anyKeyDown() && !(ignoreMousePressed && anyMouseButtonHeld());
    if (pressed || !activateChangeOfSceneOnAnyKeyPressDownEnabled) keyPressed = true;
}

void TVNLoadingScreenSystem::activateSceneLoad()
{
    if (currentSceneIndexToLoad >= 0) startRoutine(loadInBackground(currentSceneIndexToLoad));
}

Routine TVNLoadingScreenSystem::loadInBackground(int sceneIndex)
{
    sceneLoaded = false;
    menuPause::setCursorVisibleState(true);
    menuPause::setCursorLockState(false);
    if (showDebugPrint) Log::info("Scene Index To Load Async {}", sceneIndex);

    const Shared<SceneLoad> load = Scenes::loadInBackground(sceneIndex);
    // Must be set before the first wait, or the scene could switch as soon as it is loaded.
    load->allowActivation = false;

    showStatus("Loading... ");
    co_await showProgressUntilLoaded(load);
    showStatus("Click anywhere to start.");
    if (useEventOnLoadComplete) eventOnLoadComplete();

    while (!keyPressed) co_await Wait::nextFrame();
    load->allowActivation = true;
}

Routine TVNLoadingScreenSystem::showProgressUntilLoaded(Shared<SceneLoad> load)
{
    currentProgressPercentage = 0;
    float fakeProgress = 0;
    float shown = 0;

    while (!sceneLoaded) {
        const float step = Time::physicsStep();
        const bool loaded = load->progress >= loadedProgress;
        if (loaded || useFakeLoadProgress) fakeProgress += step * fakeLoadSpeed;

        // The last tenth is always made up: without a fake speed the bar stops at 90 % and the scene never switches.
        const float progress = load->progress + fakeProgress;
        currentProgressPercentage = Math::clamp01(progress) * 100;
        // The step is the fixed physics step though this runs once a frame: at 0.02 and a speed of
        // 10 the bar gains at most 0.2 points a frame, so it needs at least 500 frames to fill.
        shown = Math::moveTowards(shown, currentProgressPercentage, step * loadScreenProgressLerpSpeed);

        showPercentage(shown);
        sceneLoaded = shown >= 100;
        co_await Wait::nextFrame();
    }
}

void TVNLoadingScreenSystem::showPercentage(float percentage)
{
    // The image takes a share from 0 to 1, the slider the percentage itself. The text drops the
    // fraction, so 99.8 reads as 99.
    if (useCircleImageLoad && fill) fill->setFillAmount(percentage / 100);
    if (useTextPercentageLoad && percentegeText) percentegeText->setText(toText(static_cast<int>(percentage)) + " %");
    if (useSliderLoad && mainSlider) mainSlider->setValue(percentage);
}

void TVNLoadingScreenSystem::showStatus(std::string_view status)
{
    if (useTextLoad && mainLoadingText) mainLoadingText->setText(UIElementsLocalizationManager::translate(status));
}

}
