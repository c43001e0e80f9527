/*
 * Runs a tutorial from a request by name to its closing. A request copies the canvas's panel,
 * audio source and list, picks the entry and opens it, after its delay unless the game is paused.
 * Opening starts a key loop and, where there is one, a video routine; both turn pages through
 * setNextPanelOnTutorial, which closes the tutorial after the last page. Opening and closing share
 * openOrCloseTutorial, so what one takes from the player the other gives back. The methods work on
 * currentTutorialInfo and currentTutorialPanelIndex, which a request must set first.
 */
#include "missions/tutorials/playerTutorialSystem.h"

#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "input/player/playerInputManager.h"
#include "missions/tutorials/tutorialUISystem.h"
#include "platform/video/VideoPlayer.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// The key check runs once a rendered frame, also at time scale 0.
constexpr float realTimeStep = 0.0001f;
/// Seconds of game time that the input stays paused after a tutorial closes.
constexpr float inputResumeDelay = 0.5f;

// Accepts an unset element, so a tutorial may leave panels out, and skips setActive when the state
// is already right.
void setShown(const Ref<SceneObject>& element, bool shown)
{
    if (element && element->activeSelf() != shown) element->setActive(shown);
}

}

void playerTutorialSystem::onStart()
{
    InitializeAudioElements();
    if (!mainTutorialUISystem) mainTutorialUISystem = findInScene<tutorialUISystem>();
    if (mainTutorialUISystem) mainTutorialUISystemFound = true;
}

void playerTutorialSystem::InitializeAudioElements()
{
    for (const auto& tutorial : tutorialInfoList) {
        tutorial->InitializeAudioElements();
        // The player's own source replaces the tutorial's; without one, the tutorial keeps the
        // source it has.
        if (mainAudioSource) tutorial->onTutorialOpenAudioElement.audioSource = mainAudioSource;
    }
}

// Without a pause manager the game counts as running.
bool playerTutorialSystem::gamePaused() const
{
    return pauseManager && pauseManager->gamePaused;
}

// Without a controller the player counts as on foot.
bool playerTutorialSystem::onFoot() const
{
    return !playerControllerManager || !playerControllerManager->driving;
}

// Requesting

void playerTutorialSystem::activateTutorialByName(std::string tutorialName)
{
    if (!tutorialsEnabled && !gamePaused()) return;

    if (!mainTutorialUISystemFound && instantiateTutorialPanelIfNotFound) instantiateTutorialPanelPrefab();
    // Tests the reference and not the flag, since the prefab may be unset or hold no
    // tutorialUISystem.
    if (!mainTutorialUISystem) {
        Log::warning("WARNING: No tutorial UI system found, make sure to drop it on the scene");
        return;
    }

    tutorialsPanel = mainTutorialUISystem->getTutorialsPanel();
    videoAudioSource = mainTutorialUISystem->getVideoAudioSource();
    tutorialInfoList = mainTutorialUISystem->getTutorialInfoList();

    const int index = tutorialInfoList.findIndex([&](const auto& entry) { return entry->Name == tutorialName; });
    if (index < 0) {
        Log::warning("WARNING: no tutorial was found with the name {}, check if the name is properly configured in the "
                     "event and in the player tutorial system inspector",
                     tutorialName);
        return;
    }
    currentTutorialInfo = tutorialInfoList[index];
    // The list was just replaced by the canvas's, so the assignment made at start may not have
    // reached this entry.
    if (mainAudioSource) currentTutorialInfo->onTutorialOpenAudioElement.audioSource = mainAudioSource;

    // A tutorial that plays only once is refused after its first showing, but it can still be
    // opened again while the game is paused.
    if (!activatingTutorialByNameFromEditorState && currentTutorialInfo->playTutorialOnlyOnce &&
        currentTutorialInfo->tutorialPlayed && !gamePaused())
        return;

    currentTutorialIndex = index;
    currentTutorialPanelIndex = 0;
    checkOpenOrCloseTutorial(true);
}

// The prefab has to carry a tutorialUISystem: that is what the search at the end finds, and
// finding it sets the flag that keeps the next request from making a second canvas.
void playerTutorialSystem::instantiateTutorialPanelPrefab()
{
    if (mainTutorialUISystem) {
        Log::info("Tutorial Panel is already on the scene");
        return;
    }
    if (!tutorialPanelPrefab) return;

    const Ref<SceneObject> canvas = instantiate(tutorialPanelPrefab, {});
    canvas->setName(tutorialPanelPrefab->name());
    if (const auto created = canvas->getComponent<tutorialUISystem>()) created->searchPlayerTutorialSystem();
    getTutorialUISystem();
}

Ref<tutorialUISystem> playerTutorialSystem::getTutorialUISystem()
{
    if (!mainTutorialUISystem) mainTutorialUISystem = findInScene<tutorialUISystem>();
    mainTutorialUISystemFound = static_cast<bool>(mainTutorialUISystem);
    return mainTutorialUISystem;
}

// Passing null also clears the flag, so the next request may make a canvas from the prefab.
void playerTutorialSystem::setTutorialUISystem(Ref<tutorialUISystem> newTutorialUISystem)
{
    mainTutorialUISystem = newTutorialUISystem;
    mainTutorialUISystemFound = static_cast<bool>(newTutorialUISystem);
}

// Opening and closing

void playerTutorialSystem::checkOpenOrCloseTutorial(bool state)
{
    if (!state) {
        stopCheckOpenOrCloseTutorial();
        openOrCloseTutorial(false);
        return;
    }
    // A paused game opens the tutorial at once: the opening delay counts game time and would not
    // end if the pause has stopped it.
    if (gamePaused()) {
        openOrCloseTutorial(true);
        return;
    }

    // A second request during the delay replaces the first, so only the later tutorial opens.
    stopCheckOpenOrCloseTutorial();
    // Input stops already during the delay, so the player cannot act between the request and the
    // panel.
    if (pauseManager && pauseManager->playerInput) pauseManager->playerInput->inputPaused = true;
    openTutorialCoroutine = startRoutine(openTutorialAfterDelay(currentTutorialInfo->openTutorialDelay));
}

Routine playerTutorialSystem::openTutorialAfterDelay(float delay)
{
    co_await Wait::seconds(delay);
    openOrCloseTutorial(true);
}

// Cancels an opening still waiting for its delay; without this, a tutorial closed during the delay
// would open afterwards.
void playerTutorialSystem::stopCheckOpenOrCloseTutorial()
{
    stopRoutine(openTutorialCoroutine);
}

void playerTutorialSystem::openOrCloseTutorial(bool opened)
{
    if (!currentTutorialInfo) return;
    // Set before the key loop starts, because updateTutorialOpenedState does nothing while it is
    // false.
    tutorialOpened = opened;

    if (opened) {
        // Forgets the last page turn, so a key pressed in an earlier tutorial does not hold back
        // this one.
        lastTimeKeyPressed = 0;
        getValidKeyCodes();
        checkTutorialOpenedState();
        setShown(currentTutorialInfo->panelGameObject, true);
        // Page 0 matches currentTutorialPanelIndex only because activateTutorialByName reset it;
        // another way of opening has to reset it too.
        if (!currentTutorialInfo->tutorialPanelList.empty()) setPage(0, true);
        lastTimeTutorialOpened = Time::realNow();
        if (currentTutorialInfo->containsVideo) playTutorialVideo(currentTutorialInfo);
    }

    takePlayerOutOfPlay(opened);

    // While the game is paused the work ends here: the tutorial is not marked as played, makes no
    // sound and leaves the time scale alone.
    if (gamePaused()) {
        if (!opened && pauseManager) pauseManager->resetPauseMenuBlurPanel();
        return;
    }

    if (!activatingTutorialByNameFromEditorState) currentTutorialInfo->tutorialPlayed = true;
    activatingTutorialByNameFromEditorState = false;

    if (opened && currentTutorialInfo->useSoundOnTutorialOpen && currentTutorialInfo->onTutorialOpenAudioElement.clip)
        AudioPlayer::PlayOneShot(currentTutorialInfo->onTutorialOpenAudioElement, object(), 1);

    // Comes after takePlayerOutOfPlay, so on closing, resumePlayerInput still sees the tutorial's
    // own time scale.
    if (currentTutorialInfo->setCustomTimeScale) setTutorialTimeScale(opened);
}

/// The cursor, the camera, head bob, the player menu, the character and the input, while a tutorial is open.
void playerTutorialSystem::takePlayerOutOfPlay(bool opened)
{
    // A driving player keeps his cursor, camera, head bob and character state; only the input and
    // the menus are switched for him.
    const bool walking = onFoot();
    playerInputManager* input = pauseManager ? pauseManager->playerInput.get() : nullptr;

    if (pauseManager && !gamePaused()) {
        if (opened) {
            if (walking && currentTutorialInfo->unlockCursorOnTutorialActive) pauseManager->showOrHideCursor(true);
        } else if (walking) {
            pauseManager->showOrHideCursor(false);
        }
        if (walking) {
            pauseManager->changeCameraState(!opened);
            pauseManager->setHeadBobPausedState(opened);
        }
        pauseManager->usingSubMenuState(opened);
    }
    if (pauseManager) pauseManager->openOrClosePlayerMenu(opened, tutorialsPanel, true);

    if (walking) {
        if (pauseManager) pauseManager->usingDevice = opened;
        if (playerControllerManager) {
            playerControllerManager->setUsingDeviceState(opened);
            playerControllerManager->changeScriptState(!opened);
        }
    } else if (input) {
        input->inputCurrentlyActive = !opened;
    }

    if (opened) {
        stopResumePlayerInputCoroutine();
        if (input) input->inputPaused = true;
    } else {
        resumePlayerInput();
    }
}

/// A tutorial opened over another that stopped time keeps the time scale from before the first.
void playerTutorialSystem::setTutorialTimeScale(bool opened)
{
    if (opened) {
        // Opened at scale 1, a tutorial with scale 0 stores 1. A second one with scale 0.5 opened
        // over it stores nothing, so closing that one returns to 1, not to 0.
        if (!previousTimeScaleStored) previousTimeScale = Time::scale();
        previousTimeScaleStored = true;
        Time::setScale(currentTutorialInfo->customTimeScale);
        return;
    }
    if (!previousTimeScaleStored) return;
    Time::setScale(previousTimeScale);
    previousTimeScaleStored = false;
}

void playerTutorialSystem::closeTutorial()
{
    if (!currentTutorialInfo) return;

    if (!currentTutorialInfo->tutorialPanelList.empty()) setPage(currentTutorialPanelIndex, false);
    checkOpenOrCloseTutorial(false);
    if (currentTutorialInfo->containsVideo) {
        stopTutorialVideoCoroutine();
        // Back to the first clip, so that the next opening starts page and video together.
        currentTutorialInfo->currentVideoIndex = 0;
    }
    setShown(currentTutorialInfo->panelGameObject, false);
}

void playerTutorialSystem::resumePlayerInput()
{
    stopResumePlayerInputCoroutine();
    playerInputManager* input = pauseManager ? pauseManager->playerInput.get() : nullptr;
    // At scale 0 a game-time wait would never end, so the input returns at once. Closing a
    // tutorial whose custom scale is 0 takes this path.
    if (Time::scale() == 0) {
        if (input) input->inputPaused = false;
        return;
    }
    resumeCoroutine = startRoutine(resumeInputAfterDelay());
}

Routine playerTutorialSystem::resumeInputAfterDelay()
{
    co_await Wait::seconds(inputResumeDelay);
    // Reads tutorialOpened when the wait ends, so a tutorial that is open by then keeps the input
    // paused.
    if (pauseManager && pauseManager->playerInput) pauseManager->playerInput->inputPaused = tutorialOpened;
}

void playerTutorialSystem::stopResumePlayerInputCoroutine()
{
    stopRoutine(resumeCoroutine);
}

// Pages

void playerTutorialSystem::setPage(int index, bool active)
{
    const auto& pages = currentTutorialInfo->tutorialPanelList;
    // An index outside the list is ignored.
    if (pages.hasIndex(index)) setShown(pages[index]->panelGameObject, active);
}

// The action turns pages only for tutorials that allow it; keys have their own check in
// updateTutorialOpenedState.
void playerTutorialSystem::callNextTutorialPanel()
{
    if (tutorialOpened && currentTutorialInfo && currentTutorialInfo->useActionButtonToMoveThroughTutorial)
        setNextPanelOnTutorial();
}

void playerTutorialSystem::setNextPanelOnTutorial()
{
    if (!currentTutorialInfo) return;
    const auto& pages = currentTutorialInfo->tutorialPanelList;
    // A tutorial without pages is a single panel, so the first step forward closes it.
    if (pages.empty()) {
        closeTutorial();
        return;
    }

    setPage(currentTutorialPanelIndex, false);
    ++currentTutorialPanelIndex;
    if (pages.hasIndex(currentTutorialPanelIndex)) {
        setPage(currentTutorialPanelIndex, true);
        if (currentTutorialInfo->containsVideo) {
            // Clips advance with the pages. With three pages and two clips, the third page asks
            // for clip 2, which does not exist: the old clip is stopped and no new one starts.
            ++currentTutorialInfo->currentVideoIndex;
            playTutorialVideo(currentTutorialInfo);
        }
        return;
    }
    // Steps back to a valid index before closing: with three pages the index goes from 2 to 3,
    // finds no page and returns to 2, the page closeTutorial then hides.
    currentTutorialPanelIndex = pages.size() - 1;
    closeTutorial();
}

void playerTutorialSystem::setPreviousPanelOnTutorial()
{
    if (!currentTutorialInfo || currentTutorialInfo->tutorialPanelList.empty()) return;

    setPage(currentTutorialPanelIndex, false);
    // On the first page, max(0 - 1, 0) gives 0, so the same page is hidden and shown again.
    currentTutorialPanelIndex = std::max(currentTutorialPanelIndex - 1, 0);
    setPage(currentTutorialPanelIndex, true);
}

// Switches panels only; tutorialOpened, the player's state and the time scale stay as they are.
void playerTutorialSystem::resetAllTutorials()
{
    for (const auto& tutorial : tutorialInfoList) {
        setShown(tutorial->panelGameObject, false);
        for (int index = 0; index < tutorial->tutorialPanelList.size(); ++index)
            setShown(tutorial->tutorialPanelList[index]->panelGameObject, index == 0);
    }
}

// Keys

void playerTutorialSystem::getValidKeyCodes()
{
    if (validKeyCodesStored) return;
    for (const KeyCode code : allKeyCodes())
        if (code != KeyCode::None) validKeyCodes.add(code);
    validKeyCodesStored = true;
}

void playerTutorialSystem::checkTutorialOpenedState()
{
    // Ends the previous loop first, so that two loops never read the keys side by side.
    stopCheckTutorialOpenedState();
    tutorialOpenedCoroutine = startRoutine(checkKeysCoroutine());
}

void playerTutorialSystem::stopCheckTutorialOpenedState()
{
    stopRoutine(tutorialOpenedCoroutine);
}

Routine playerTutorialSystem::checkKeysCoroutine()
{
    while (true) {
        updateTutorialOpenedState();
        co_await Wait::realSeconds(realTimeStep);
    }
}

void playerTutorialSystem::updateTutorialOpenedState()
{
    if (!tutorialOpened || !currentTutorialInfo) return;
    const bool paused = gamePaused();
    // Outside a pause, keys turn pages only for tutorials that ask for it; in a pause they do so
    // for any tutorial.
    if (!currentTutorialInfo->pressAnyButtonToNextTutorial && !paused) return;

    const float now = Time::realNow();
    // With timeToEnableKeys at 2, a tutorial opened at 10.0 takes keys after 12.0. A press at 12.1
    // turns the page, and with minTimeToPressKey at 0.4 the next one counts after 12.5. A pause or
    // a custom time scale drops the first wait but not the second.
    const bool keysEnabled = paused || currentTutorialInfo->setCustomTimeScale ||
                             now - lastTimeTutorialOpened > currentTutorialInfo->timeToEnableKeys;
    if (!keysEnabled || now - lastTimeKeyPressed <= minTimeToPressKey) return;

    for (const KeyCode code : validKeyCodes) {
        if (!Input::keyDown(code)) continue;

        lastTimeKeyPressed = now;
        setNextPanelOnTutorial();
        if (!tutorialOpened) stopCheckTutorialOpenedState();
        // Leaves after the first key found, so two keys pressed in one frame turn one page.
        return;
    }
}

// The video

void playerTutorialSystem::playTutorialVideo(Shared<tutorialInfo> newTutorialInfo)
{
    // The canvas has one video player, so the old routine must end before another sets its clip.
    stopTutorialVideoCoroutine();
    currentTutorialVideoCoroutine = startRoutine(playVideoCoroutine(newTutorialInfo));
}

void playerTutorialSystem::stopTutorialVideoCoroutine()
{
    if (currentTutorialInfo && currentTutorialInfo->containsVideo && mainTutorialUISystem) {
        const Ref<Transform> panel = mainTutorialUISystem->getMainVideoPlayerPanel();
        const Ref<VideoPlayer> player = panel ? panel->getComponent<VideoPlayer>() : nullptr;
        if (player && player->isPlaying()) {
            player->stop();
            if (videoAudioSource) videoAudioSource->stop();
        }
    }
    // Stopping the player is not enough: the waiting routine would see isPlaying() turn false and
    // could turn the page as if the clip had ended.
    stopRoutine(currentTutorialVideoCoroutine);
}

Routine playerTutorialSystem::playVideoCoroutine(Shared<tutorialInfo> tutorial)
{
    if (tutorial->currentVideoIndex >= tutorial->videoInfoList.size() || tutorial->currentVideoIndex < 0) co_return;

    const Ref<Transform> panel = mainTutorialUISystem ? mainTutorialUISystem->getMainVideoPlayerPanel() : nullptr;
    const Ref<VideoPlayer> player = panel ? panel->getComponent<VideoPlayer>() : nullptr;
    if (!player) {
        // Without a player the clip counts as ended, so a tutorial that relies on its video to
        // move on does not get stuck. Waiting a frame keeps the page turn out of the call that
        // started this routine.
        co_await Wait::nextFrame();
        if (tutorial->setNextPanelWhenVideoEnds) setNextPanelOnTutorial();
        co_return;
    }

    const Shared<videoInfo> video = tutorial->videoInfoList[tutorial->currentVideoIndex];
    player->setClip(video->videoFile);
    player->setTargetAudioSource(0, videoAudioSource);
    player->enableAudioTrack(0, true);
    // A clip whose own sound is not wanted still plays through this source, at volume 0.
    if (videoAudioSource) videoAudioSource->setVolume(video->useVideoAudio ? video->videoAudioVolume : 0);

    // A clip that is missing or refused leaves the page as it is, without a picture; waiting for it would never end.
    if (!player->prepare()) {
        Log::warning("WARNING: the video of the tutorial {} cannot be played: {}", tutorial->Name, player->error());
        if (video->videoRawImage) video->videoRawImage->setTexture(nullptr);
        co_return;
    }
    while (!player->isPrepared()) co_await Wait::nextFrame();

    if (video->videoRawImage) video->videoRawImage->setTexture(player->texture());
    player->play();
    if (video->useVideoAudio && videoAudioSource) videoAudioSource->play();

    while (player->isPlaying()) co_await Wait::nextFrame();

    if (video->loopVideo) playTutorialVideo(tutorial);
    if (tutorial->setNextPanelWhenVideoEnds) setNextPanelOnTutorial();
}

}
