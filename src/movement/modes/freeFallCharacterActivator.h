#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerController;

/// Free fall: after long enough in the air in a normal fall, the character lies down to fall (his own air id, his
/// capsule along his forward, a camera state), with a turbo that raises gravity, shakes the camera and limits the
/// speed. Landing, aiming, a double jump or any movement mode in the air ends it. It is not a movement mode: it only
/// watches the controller, each frame.
class freeFallCharacterActivator : public Component {
public:
    // Settings
    bool checkCharacterFallEnabled = true;
    float minTimeOnAirToActivateFreeFall = 2;  ///< Seconds in the air.
    int regularAirID = -1;  ///< The "Air ID" of a normal fall: free fall starts only from it.
    int freeFallID = 3;  ///< "Air ID" in free fall.
    bool setNewCameraStateOnFreeFallActive = false;
    std::string newCameraStateOnFreeFall;
    Vec3 capsuleColliderCenter = {0, 1, 0};  ///< The lying capsule's centre.
    bool useMinFallSpeedToActivateState = false;
    float minFallSpeedToActivateState = 0;  ///< m/s down.
    bool avoidFallDamageOnFreeFall = false;
    bool avoidFallDamageOnFreeFallOnlyOnTurbo = false;
    bool fallTurboEnabled = true;
    float fallTurboMultiplier = 2;  ///< Gravity multiplier during turbo.
    bool useCameraShake = false;
    std::string regularCameraShakeName;
    bool useMaxFallSpeed = false;  ///< Limit the speed during turbo...
    float maxFallSpeed = 0;  ///< ...to this, in m/s.
    bool useEventOnLandingWithTurbo = false;
    Event<> eventOnLandingWithTurbo;

    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;

    // State
    bool checkingFreeFall = false;
    bool freeFallActive = false;
    bool freeFallPaused = false;
    bool fallTurboActive = false;
    float lastTimeFalling = 0;
    float lastTimeJump = 0;  ///< The controller's last double jump when free fall began.
    std::string previousCameraState;
    bool resetCheckOnFreeFallActive = false;

    void inputEnableOrDisableFallTurbo(bool state);
    void setTurboState(bool state);
    void setFreeFallState(bool state);
    void resetRegularPlayerValues();
    void disableFreeFallActiveState();
    void setFreeFallPausedState(bool state);
    void setResetCheckOnFreeFallActiveState(bool state) { resetCheckOnFreeFallActive = state; }
    void stopFreeFallStateIfActive();
    bool checkFallSpeed() const;

protected:
    void onUpdate() override;

private:
    void endFreeFall();
    bool fallCanGoOn() const;
};

}
