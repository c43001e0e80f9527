#pragma once
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"

namespace Torvane {

/// The attacks and movement values of an attack template, which a weapon can take in place of its own.
struct meleeWeaponInfo {
    bool setNewMovementValues = false;
    bool setNewIdleID = false;
    int idleIDUsed = 0;
    bool useStrafeMode = false;
    int strafeIDUsed = 0;
    bool activateStrafeModeOnLockOnTargetActive = false;
    bool toggleStrafeModeIfRunningActive = false;
    bool setSprintEnabledStateWithWeapon = false;
    bool sprintEnabledStateWithWeapon = false;
    bool setNewCrouchID = false;
    int crouchIDUsed = 0;
    bool setNewMovementID = false;
    int movementIDUsed = 0;
    List<Shared<grabPhysicalObjectMeleeAttackSystem::attackInfo>> mainAttackInfoList;
};

/// An attack template: a named set of attacks that weapons share.
class meleeWeaponAttackInfo : public Asset {
public:
    std::string Name;
    int ID = 0;  ///< The template's number, for reference; weapons choose templates by index or by `Name`.
    meleeWeaponInfo mainMeleeWeaponInfo;
};

}
