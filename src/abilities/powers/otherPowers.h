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
    bool firstPersonActive = false;
    bool canMove = true;  ///< Read by other components directly.

    bool isFirstPersonActive() const { return firstPersonActive; }
    // TODO(abilities): tell whether the character uses a device, a sub-menu or a menu
    bool playerIsBusy() const { return false; }
    // TODO(abilities): show or hide the power cursor
    void enableOrDisablePowerCursor(bool state) {}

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

    float auxPowerAmount = 0;

    // TODO(abilities): give the powers' energy
    float getCurrentEnergyAmount() const { return 0; }
    // TODO(abilities): give the most energy there can be
    float getMaxEnergyAmount() const { return 0; }
    // TODO(abilities): give the room left for pickups
    float getEnergyAmountToLimit() const { return 0; }

    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }

    // TODO(abilities): add energy
    void getEnergy(float amount) {}
    // TODO(abilities): spend energy
    void removeEnergy(float amount) {}

    // TODO(abilities): switch the power's aim on or off
    void useAimMode() {}
};

}
