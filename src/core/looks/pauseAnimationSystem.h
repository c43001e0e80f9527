#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// A stylised freeze for a character: its animation runs at a low frame rate, or stands still.
class pauseAnimationSystem : public Component {
public:
    // Settings
    bool pauseAnimationEnabled = true;
    bool pauseAnimatorStateInsteadOfReduceFrames = false;
    int numberOfFrames = 1;  ///< Poses a second.
    List<Ref<Transform>> transformList;  ///< The bones that are held; the humanoid's when empty.
    Ref<playerController> mainPlayerController;
    Ref<Animator> animator;

    // State
    bool pauseAnimationActive = false;  ///< Poses are being held.
    bool transformListStored = false;

    /// In seconds of game time.
    void activatPauseAnimationXSeconds(float seconds);
    /// Switching off always works; switching on only while the freeze is enabled.
    void setPauseAnimationActiveState(bool state)
    {
        if (!state || pauseAnimationEnabled) pauseAnimationActive = state;
    }
    void setNumberOfFrames(int framesPerSecond) { numberOfFrames = framesPerSecond; }
    void storeCharacterBones();

protected:
    void onLateUpdate() override;

private:
    struct Snapshot {
        Ref<Transform> bone;
        Vec3 localPosition;
        Quat localRotation;
    };

    Routine holdPoses(float seconds);
    Routine stopAnimator(float seconds);
    void takeSnapshots();

    List<Snapshot> snapshots;
    float updateTime = 0;
    RoutineHandle freezeRoutine;
};

}
