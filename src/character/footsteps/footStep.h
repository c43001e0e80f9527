#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class footStepManager;
class playerController;

/// The trigger on one foot: it makes a step whenever it enters the ground.
class footStep : public Component {
public:
    enum class footType { left, right, center };

    // Settings
    bool footStepEnabled = true;
    LayerMask layer;  ///< What counts as ground.
    footType footSide = footType::left;
    float waitTimeBetweenWalkSteps = 0.4f;  ///< The fewest seconds between two steps of this foot.
    float waitTimeBetwennRunSteps = 0.1f;
    Ref<footStepManager> mainFootStepManager;
    Ref<AudioSource> audioSource;
    Ref<playerController> playerControllerManager;

    // State
    Vec2 volumeRange{0.8f, 1.2f};
    float lastTimeStep = 0;
    bool running = false;
    Ref<SceneObject> currentSurface;

    void setStepVolumeRange(Vec2 newRange) { volumeRange = newRange; }
    void setOriginalStepVolume();
    void enableOrDisableFootStep(bool state) { footStepEnabled = state; }
    void setFooStepStateWithDelay(bool state, float delay);

protected:
    void onTriggerEnter(Ref<Collider> other) override;

private:
    Routine setStateAfterDelay(bool state, float delay);

    RoutineHandle stateRoutine;
};

}
