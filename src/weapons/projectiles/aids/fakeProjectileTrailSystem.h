#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A trail that flies from the muzzle to a hit point, so that a hit-scan shot looks like a flying bullet.
class fakeProjectileTrailSystem : public Component {
public:
    bool trailEnabled = true;
    bool trailActive = false;
    Vec3 targetPosition;
    Ref<TrailRenderer> mainTrail;
    float reduceTrailTimeSpeed = 4;  ///< Trail seconds taken off a second, once it has stopped.
    bool movementActive = true;
    bool disableInsteadOfDestroyActive = false;
    float speedMultiplier = 0;  ///< Seconds the trail takes to reach its target; 0 puts it there at once.
    float maxSpawnTime = 5;  ///< Seconds, with `destroyTrailAfterTime`.
    bool destroyTrailAfterTime = false;
    float timerSpeed = 0;  ///< Progress, 0 to 1.
    Vec3 originalPosition;
    float lastTimeInstantiated = 0;

    void instantiateFakeProjectileTrail(Vec3 target);
    void resetFakeProjectileTrail();
    void stopTrailMovement() { movementActive = false; }
    void setSpeedMultiplier(float value) { speedMultiplier = value; }
    void setDestroyTrailAfterTimeState(bool state) { destroyTrailAfterTime = state; }
    void changeDestroyForSetActiveFunction(bool state) { disableInsteadOfDestroyActive = state; }

protected:
    void onUpdate() override;

private:
    void endTrail();
};

}
