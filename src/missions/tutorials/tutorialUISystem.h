#pragma once
#include "missions/tutorials/tutorialInfo.h"

namespace Torvane {

class playerTutorialSystem;

/// The scene's tutorial canvas: the tutorials with their pages and videos, the panel that holds them, the video
/// player and the source of the videos' sound.
class tutorialUISystem : public Component {
public:
    List<Shared<tutorialInfo>> tutorialInfoList;
    Ref<Transform> tutorialsPanel;  ///< The parent of every tutorial's panel; the blur goes behind it.
    Ref<AudioSource> videoAudioSource;
    Ref<Transform> mainVideoPlayerPanel;  ///< It carries the `VideoPlayer`.
    Ref<playerTutorialSystem> mainPlayerTutorialSystem;  ///< Linked when first needed.

    /// Opens a tutorial even if it was played, without marking it played.
    void activateTutorialByName(std::string tutorialName);
    /// Links the scene's first player component, both ways, when none is linked.
    void searchPlayerTutorialSystem();

    Ref<Transform> getTutorialsPanel() const { return tutorialsPanel; }
    Ref<AudioSource> getVideoAudioSource() const { return videoAudioSource; }
    Ref<Transform> getMainVideoPlayerPanel() const { return mainVideoPlayerPanel; }
    const List<Shared<tutorialInfo>>& getTutorialInfoList() const { return tutorialInfoList; }
    void updateComponent() {}

protected:
    void onStart() override;
};

}
