#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabPhysicalObjectMeleeAttackSystem;
class grabPhysicalObjectSystem;

/// Throws the character's melee weapon, calls it back along a curve, and teleports the character to it.
class meleeCombatThrowReturnWeaponSystem : public Component {
public:
    // Switches that the armed-combat component sets
    bool throwObjectEnabled = true;
    bool returnObjectEnabled = true;
    bool applyDamageOnSurfaceDetectedOnReturnEnabled = true;
    bool applyDamageOnObjectReturnPathEnabled = true;
    float generalDamageMultiplierOnObjectReturn = 1;
    float generalDamageMultiplierOnReturnPath = 1;
    float generalDamageOnSurfaceDetectedOnThrow = 1;
    bool throwObjectInputPausedForStamina = false;
    bool throwWeaponActionPaused = false;  ///< The throw input is refused.

    // State
    bool objectThrown = false;
    bool surfaceNotFound = false;
    bool objectThrownTravellingToTarget = false;
    bool continueObjecThrowActivated = false;
    float lastTimeObjectThrown = 0;  ///< Game time.
    float lastTimeObjectReturn = 0;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;
    std::string currentGrabbedWeaponInfoName;

    void setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem> newGrabPhysicalObjectSystem)
    {
        currentGrabPhysicalObjectSystem = newGrabPhysicalObjectSystem;
    }
    void setNewGrabPhysicalObjectMeleeAttackSystem(Ref<grabPhysicalObjectMeleeAttackSystem> newMeleeWeapon)
    {
        currentMeleeWeapon = newMeleeWeapon;
    }
    void setCurrentGrabbedWeaponInfo(std::string weaponInfoName) { currentGrabbedWeaponInfoName = weaponInfoName; }
    void setObjectThrownState(bool state) { objectThrown = state; }
    bool isCurrentWeaponThrown() const { return objectThrown; }
    void setSurfacecNotFoundState(bool state) { surfaceNotFound = state; }
    void setThrowWeaponActionPausedState(bool state) { throwWeaponActionPaused = state; }
    void setThrowObjectInputPausedForStaminaState(bool state) { throwObjectInputPausedForStamina = state; }
    void setGeneralDamageOnSurfaceDetectedOnThrowValue(float newValue)
    {
        generalDamageOnSurfaceDetectedOnThrow = newValue;
    }
    bool isObjectThrownTravellingToTarget() const { return objectThrownTravellingToTarget; }
    bool isContinueObjecThrowActivated() const { return continueObjecThrowActivated; }
    float getLastTimeObjectThrown() const { return lastTimeObjectThrown; }
    float getLastTimeObjectReturn() const { return lastTimeObjectReturn; }

    // TODO(melee): throw the weapon in hand, or call back the thrown one
    void inputThrowOrReturnObject() {}
    // TODO(melee): start holding the throw, marking targets
    void inputPressDownThrowObject() {}
    // TODO(melee): release a held throw
    void inputPressUpThrowObject() {}
    // TODO(melee): teleport the character to the thrown weapon
    void inputActivateTeleport() {}
    // TODO(melee): switch throwing on or off, cancelling a throw in process
    void setThrowObjectEnabledState(bool state) { throwObjectEnabled = state; }
    // TODO(melee): stop the throw and the return of a weapon that leaves the character
    void stopThrowStateOnRemoveMeleeWeapon() {}
    // TODO(melee): stop the throw in process and put the weapon back in the hand
    void cancelThrowObject() {}
};

}
