#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's powers: choosing, aiming and firing them.
class otherPowers : public Component {
public:
    struct aimSettings {
        Ref<SceneObject> leftHand;
        Ref<SceneObject> rightHand;
    };

    aimSettings aimsettings;
    bool aimingInThirdPerson = false;
    bool actionActive = false;

    // TODO(abilities): tell whether a power is aimed in either view
    bool isAimingPower() const { return false; }
    // TODO(abilities): press or release the power
    void inputHoldOrReleaseShootPower(bool holding) {}
    // TODO(abilities): keep the power firing
    void inputHoldShootPower() {}
    // TODO(abilities): select that power
    void setCurrentPowerByName(std::string_view powerName) {}
    // TODO(abilities): choose the hand that aims
    void setAimModeSide(bool isRight) {}
    // TODO(abilities): end third-person aiming
    void deactivateAimMode() {}
    // TODO(abilities): seat the shoot zone for the view
    void changeCameraToThirdOrFirstView(bool isFirstPerson) {}
    // TODO(abilities): switch the arm's aim for an action
    void enableOrDisableIKOnPowersDuringAction(bool state) {}
    // TODO(abilities): note the time and tell the controller
    void setLastTimeFired() {}
    // TODO(abilities): leave aim mode on death
    void death(bool state) {}
};

}
