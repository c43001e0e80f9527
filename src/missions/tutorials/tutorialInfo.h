#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

class VideoClip;

/// A page of a tutorial.
struct panelInfo {
    std::string Name;
    Ref<SceneObject> panelGameObject;
};

/// The video of a page.
struct videoInfo {
    std::string Name = "New Video";
    Ref<RawImage> videoRawImage;  ///< Where it is drawn.
    Ref<VideoClip> videoFile;
    bool useVideoAudio = true;
    float videoAudioVolume = 1;  ///< 0 to 1, with `useVideoAudio`.
    bool loopVideo = true;  ///< Start again at the end.
    RoutineHandle currentTutorialVideoCoroutine;
};

/// One tutorial: its pages, shown one after another, each perhaps with a video.
struct tutorialInfo {
    std::string Name;  ///< What it is asked for by.
    Ref<SceneObject> panelGameObject;  ///< Its root panel, active while it is open.
    List<Shared<panelInfo>> tutorialPanelList;  ///< The pages.
    bool unlockCursorOnTutorialActive = false;
    bool useActionButtonToMoveThroughTutorial = false;  ///< The next-page action turns pages.
    bool pressAnyButtonToNextTutorial = false;
    float timeToEnableKeys = 1;  ///< Seconds of real time after the opening before keys turn pages.
    float openTutorialDelay = 0;  ///< Seconds of game time between the request and the opening.
    bool setCustomTimeScale = false;
    float customTimeScale = 0;  ///< While it is open.
    bool useSoundOnTutorialOpen = false;
    Ref<AudioClip> soundOnTutorialOpen;
    AudioElement onTutorialOpenAudioElement;
    bool playTutorialOnlyOnce = false;  ///< Once played, it does not open again from play.
    bool tutorialPlayed = false;  ///< Kept in memory only: each scene starts afresh.
    bool containsVideo = false;
    List<Shared<videoInfo>> videoInfoList;  ///< One for each page, in their order.
    bool setNextPanelWhenVideoEnds = false;
    int currentVideoIndex = 0;

    void InitializeAudioElements()
    {
        if (soundOnTutorialOpen) onTutorialOpenAudioElement.clip = soundOnTutorialOpen;
    }
};

}
