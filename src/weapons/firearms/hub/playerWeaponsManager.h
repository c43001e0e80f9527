#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class IKWeaponSystem;

class RectTransform;

/// A character's firearms: which is carried, and drawing, aiming, firing and changing them.
class playerWeaponsManager : public Component {
public:
    bool ignoreCheckUsingDevicesOnWeaponAttachmentsActive = false;
    bool openWeaponAttachmentsMenuPaused = false;
    bool weaponsModeActive = false;
    bool fireWeaponsInputActive = true;
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool aimModeInputPressed = false;
    bool usingDualWeapon = false;
    bool reloadingWithAnimationActive = false;
    bool editingWeaponAttachments = false;
    bool firstPersonActive = false;
    bool lockedCameraActive = false;
    bool running = false;
    bool playerRunningWithNewFov = false;
    bool carryWeaponInLowerPositionActive = false;
    bool ignoreCrouchWhileWeaponActive = false;
    bool drawKeepWeaponWhenModeChanged = false;
    bool drawWeaponWhenResurrect = false;
    bool useQuickDrawWeapon = false;
    bool forceWeaponToUseQuickDrawKeepWeaponActive = false;
    bool ignoreUseDrawKeepWeaponAnimation = false;
    Ref<Transform> thirdPersonParent;
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    Ref<RectTransform> cursorRectTransform;

    bool isUsingWeapons() const { return carryingWeaponInFirstPerson || carryingWeaponInThirdPerson; }
    bool isAimingWeapons() const { return aimingInFirstPerson || aimingInThirdPerson; }
    void setThirdPersonParent(Ref<Transform> parent) { thirdPersonParent = parent; }
    void setRightHandTransform(Ref<Transform> hand) { rightHandTransform = hand; }
    void setLeftHandTransform(Ref<Transform> hand) { leftHandTransform = hand; }

    // TODO(weapons): ask the current weapon or pair
    bool isPlayerCarringWeapon() const { return false; }
    // TODO(weapons): ask the current weapon or pair
    bool isCharacterShooting() const { return false; }
    // TODO(weapons): compare with the current weapon or pair
    bool isPlayerUsingWeapon(std::string_view weaponName) const { return false; }
    // TODO(weapons): look for an enabled weapon
    bool checkIfWeaponsAvailable() const { return false; }
    // TODO(weapons): look for an enabled weapon of that name
    bool checkIfWeaponEnabledByName(std::string_view weaponName) const { return false; }
    // TODO(weapons): tell whether a weapon is moving, or none is carried
    bool checkIfWeaponStateIsBusy() const { return true; }
    // TODO(weapons): tell whether the weapons are at rest
    bool checkPlayerIsNotCarringWeapons() const { return true; }
    // TODO(weapons): ask the current weapon or pair
    bool currentWeaponIsMoving() const { return false; }
    // TODO(weapons): tell whether a change or holstering runs
    bool weaponsAreMoving() const { return false; }
    // TODO(weapons): ask the current weapon
    bool currentWeaponUsesHeadLookWhenAiming() const { return false; }
    // TODO(weapons): ask the current weapon
    Vec3 getCurrentHeadLookTargetPosition() const { return {}; }
    // TODO(weapons): ask the current weapon
    float getCurrentWeaponHeadLookSpeed() const { return 0; }
    // TODO(weapons): draw or put away the current weapon
    void inputDrawWeapon() {}
    // TODO(weapons): toggle aiming
    void inputAimWeapon() {}
    // TODO(weapons): press or release the trigger
    void inputHoldOrReleaseShootWeapon(bool holding) {}
    // TODO(weapons): start or stop aiming
    void setAimWeaponState(bool state) {}
    // TODO(weapons): start or stop held fire
    void setHoldShootWeaponState(bool state) {}
    // TODO(weapons): end free fire and stop shooting
    void resetWeaponFiringAndAimingIfPlayerDisabled() {}
    // TODO(weapons): note the time and tell the controller
    void setLastTimeFired() {}
    // TODO(weapons): select that weapon
    void selectWeaponByName(std::string_view weaponName, bool draw) {}
    // TODO(weapons): draw the current weapon or pair
    void checkIfDrawSingleOrDualWeapon() {}
    // TODO(weapons): put the weapon or pair away
    void checkIfKeepSingleOrDualWeapon() {}
    // TODO(weapons): put a carried weapon away at once
    void checkIfDisableCurrentWeapon() {}
    // TODO(weapons): note whether the next draw waits for its animation
    void checkIfDrawWeaponWithAnimationAfterAction() {}
    // TODO(weapons): restore the scene's quick-draw setting
    void setOriginalUseQuickDrawWeaponState() {}
    // TODO(weapons): tell the weapon that the hand is in place
    void weaponReadyToMove() {}
    // TODO(weapons): put the weapon in the hand
    void weaponReadyToMoveDirectlyOnDrawHand() {}
    // TODO(weapons): tell that weapon that the hand is in place
    void dualWeaponReadyToMove(bool isRightWeapon) {}
    // TODO(weapons): put that weapon in the hand
    void dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon) {}
    // TODO(weapons): enter or leave weapons mode
    void setWeaponsModeActive(bool state) {}
    // TODO(weapons): drop the weapons on death
    void setDeadState(bool state) {}
    // TODO(weapons): tell the current weapons of an action
    void setActionActiveState(bool state) {}
    // TODO(weapons): tell the current weapons of a take-off
    void setWeaponsJumpStartPositionState(bool state) {}
    // TODO(weapons): tell the current weapons of a landing
    void setWeaponsJumpEndPositionState(bool state) {}
    // TODO(weapons): seat the weapons for the view
    void setCurrentWeaponsParent(bool isFirstPerson) {}
    // TODO(weapons): seat the weapons for the view
    void setFullBodyAwarenessActiveState(bool state, bool atDesignTime, Ref<Transform> pivot) {}
    // TODO(weapons): move the weapons camera's field of view
    void changeWeaponsCameraFov(bool increase, float target, float speed) {}
    // TODO(weapons): let go of the hands' goals
    void resetWeaponHandIKWeight() {}
    // TODO(weapons): switch the hands' goals
    void enableOrDisableIKOnHands(bool state) {}
    // TODO(weapons): switch the hands' goals for an action
    void enableOrDisableIKOnWeaponsDuringAction(bool state) {}
    // TODO(weapons): show or hide the carried weapons
    void enableOrDisableCurrentWeaponsMesh(bool state) {}
    // TODO(weapons): show or hide every enabled weapon
    void enableOrDisableEnabledWeaponsMesh(bool state) {}
    // TODO(weapons): enable or disable every weapon
    void enableOrDisableWeaponsList(bool state) {}
    // TODO(weapons): gather the weapons among the children
    void setWeaponList() {}
    // TODO(weapons): hold the weapons while the game is paused
    void setGamePausedState(bool state) {}
    // TODO(weapons): restart the idle timer
    void setLastTimeMoved() {}
    // TODO(weapons): toggle the attachment editor when the weapon is idle
    void editWeaponAttachmentsByCheckingBusyState() {}

    List<Ref<IKWeaponSystem>> weaponsList;
};

}
