#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;
class headTrack;
class meleeWeaponRangeAttacksSystem;
class playerCamera;
class playerController;
class simpleWeaponSystem;

/// Fires the ranged attacks of the melee weapon in the hand. The character carries one light firearm component per
/// kind of shot; switched on with a weapon in the hand, ranged mode binds the weapon's first ranged attack to the
/// component of its id and hands it the weapon's muzzle points. Designer-wired events then fire one shot, start or
/// stop continuous fire, aim and show reticles. While firing, the armed combat system may take a strafe mode and a
/// crouch id of its own, given back at the stop, and the character aims with the head following the camera.
class meleeWeaponRangeAttacksManager : public Component {
public:
    /// One kind of shot on the character.
    struct rangeWeaponSystemInfo {
        std::string Name;
        int rangeWeaponID = 0;  ///< Matched against the weapon's ranged attacks.
        bool isCurrentWeapon = false;
        bool useStrafeMode = false;  ///< Strafe while firing.
        int strafeIDUsed = 0;
        bool previousStrafeMode = false;
        int previousStrafeID = -1;  ///< Saved at the start of fire; -1: nothing saved.
        bool setNewCrouchID = false;  ///< Another crouch id while firing.
        int crouchIDUsed = 0;
        int previousCrouchID = -1;  ///< Saved at the start of fire; -1: nothing saved.
        Ref<simpleWeaponSystem> mainSimpleWeaponSystem;  ///< The firearm component that shoots.
    };

    // Settings
    bool rangeAttacksActive = false;  ///< Ranged mode is on.
    float aimingActiveBodyWeight = 0.5f;  ///< The head track's body weight while firing; 0 leaves it alone.
    bool showDebugPrint = false;
    int currentRangeWeaponID = 0;
    int currentRangeWeaponInfo = 0;  ///< Position of the current ranged attack in the weapon's list.
    bool aimingActive = false;
    List<Shared<rangeWeaponSystemInfo>> rangeWeaponSystemInfoList;
    bool useEventsOnAim = false;
    Event<> eventOnStartAiming;
    Event<> eventOnStopAiming;
    bool callEventsOnDisableRangeAttacksState = false;  ///< Switching ranged mode off fires the stop-aiming events.

    // Links set in the scene
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<headTrack> mainHeadTrack;

    // State
    Ref<meleeWeaponRangeAttacksSystem> currentMeleeWeaponRangeAttacksSystem;
    Shared<rangeWeaponSystemInfo> currentRangeWeaponSystemInfo;
    Ref<simpleWeaponSystem> currentSimpleWeaponSystem;
    bool currentSimpleWeaponSystemAssigned = false;
    bool firingCurrentSimpleWeaponSystem = false;

    void setMeleeWeaponRangeAttackManagerActiveState(bool state);
    void setCurrentRangeWeaponSystemByID(int rangeWeaponID);

    // Firing
    void fireCurrentRangeWeapon();
    void fireCurrentRangeWeaponByAttackRangeID(int newRangeID);
    void startFireCurrentRangeWeapon();
    void startFireCurrentRangeWeaponByAttackRangeID(int newRangeID);
    void stopFireCurrentRangeWeapon();
    void forceStopFireCurrentRangeWeapon();

    // Reticles
    void enableCustomReticle(std::string reticleName);
    void disableCustomReticle(std::string reticleName);
    void disableAllCustomReticle();

    // Aiming
    void inputSetAimState(bool state);
    void setAimState(bool state);
    void inputToggleAimState();

private:
    bool selectRangeAttackByID(int newRangeID);
    void setMuzzlePointsOfCurrentAttack();
    void checkEventOnCurrentRangeAttack();
    void checkEventsOnAim(bool state);
};

}
