#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A trigger volume on a slope that starts a character's slide as he enters and ends it as he leaves; or, set so,
/// only gives him its direction, a jump, or sticking to surfaces.
class slideZoneSystem : public Component {
public:
    // Settings
    Tag tagToCheck;  ///< Characters it reacts to.
    bool slideZoneActive = true;
    float slideSpeedMultiplier = 1;
    bool setEnterStateActive = true;
    bool setExitStateActive = true;
    bool justUpdateSlideTransform = false;  ///< Only hand over the direction.
    bool justActivateJumpStateOnSlide = false;  ///< Only make a sliding character jump.
    Vec3 impulseOnJump;  ///< Newton-seconds of the jump off the slide: y along the character's up, z along its forward.
    bool justSetAdhereToSurfacesActiveState = false;
    bool adhereToSurfacesActiveState = false;
    bool setResetGravityDirectionOnSlideExitEnabledState = false;
    bool resetGravityDirectionOnSlideExitEnabledState = false;
    Ref<Transform> slideTransform;  ///< Its forward is the way down, its right the way to steer.

    // State
    Ref<SceneObject> currentPlayer;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}
