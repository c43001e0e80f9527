#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Plays one clip forwards or backwards on request: a door, a lid, a claw.
class simpleAnimationSystem : public Component {
public:
    // Settings
    std::string animationName;
    float forwardSpeed = 1;
    float backwardSpeed = 1;
    bool resetAnimationOnEnable = false;
    bool resetAnimationOnDisable = false;
    Ref<ClipPlayer> mainAnimation;  ///< This object's when empty.

    // State
    bool playAnimation = false;  ///< Asked for; it starts in the next update.
    bool playingAnimation = false;
    bool mainAnimationLocated = false;  ///< There is a clip player to play on.

    void playForwardAnimation();

    /// From the end, or from where a playing clip is.
    void playBackwardAnimation();
    void playForwardNewAnimation(std::string clipName);
    void playBackwardNewAnimation(std::string clipName);
    void playAnimationForwardIfAlreadyInProcess();
    void playAnimationBackwardIfAlreadyInProcess();

    /// Starts it afresh, backwards.
    void rewindAnimation();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    bool locateAnimation();
};

}
