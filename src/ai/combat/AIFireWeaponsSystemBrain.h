#pragma once
#include "ai/combat/weaponCombatSideActions.h"

namespace Torvane {

class AINavMesh;
class playerWeaponsManager;

/// Makes a computer-controlled character fight with firearms. It presses the same inputs of the character's
/// weapons hub that a player's buttons press (draw, aim, fire, change, drop) and moves only through its brain and
/// navigation. It also owns the side actions that every combat brain shares: a random walk around the target, a
/// roll, a jump towards a distant target, a timed attack pause and a walk while waiting for a turn to attack.
class AIFireWeaponsSystemBrain : public weaponCombatSideActions {
public:
    /// One weapon the character may use, by the name the weapons hub knows it by.
    struct AIWeaponInfo {
        std::string Name;
        bool weaponEnabled = false;
        bool isCurrentWeapon = false;
        float minTimeToUseNewWeaponAfterChange = 1.8f;  ///< Seconds with no aiming, drawing or firing after a change.
    };

    // Settings
    bool weaponsSystemEnabled = true;
    bool drawWeaponsWhenResumingAI = false;
    bool drawWeaponWhenAttackModeSelected = false;
    bool keepWeaponsIfNotTargetsToAttack = false;  ///< Holsters on a reset; otherwise only stops aiming.
    bool canDropWeaponExternallyEnabled = true;
    bool attackEnabled = false;
    float fireWeaponAttackRate = 0.17f;  ///< Seconds between fire presses.
    bool changeWeaponAfterTimeEnabled = false;
    bool changeWeaponRandomly = false;
    Vec2 randomChangeWeaponRate;  ///< Seconds.
    int currentWeaponIndex = 0;
    List<Shared<AIWeaponInfo>> AIWeaponInfoList;

    float minWaitTimeAfterRollActive = 1.3f;  ///< Seconds after a roll before the next attack.

    bool useEventsOnCombatActive = false;
    Event<> eventOnCombatActive;
    Event<> eventOnCombatDeactivate;
    bool showDebugPrint = false;

    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<AINavMesh> mainAINavmeshManager;

    // Activity
    bool weaponsSystemActive = false;
    bool AIPaused = false;
    bool behaviorStatesPaused = false;

    // Weapon
    bool weaponEquiped = false;
    bool aimingWeapon = false;
    bool shootingWeapon = false;
    bool characterHasWeapons = false;
    bool checkIfAICarryingWeapon = false;
    float lastTimeWeaponEquippedChecked = 0;
    bool checkIfDrawWeaponActive = false;
    Shared<AIWeaponInfo> currentAIWeaponInfo;

    // Distances, copied from the brain in each combat step
    float currentPathDistanceToTarget = 0;
    float minDistanceToAim = 0;
    float minDistanceToDraw = 0;
    float minDistanceToShoot = 0;
    bool canUseAttackActive = false;
    bool cancelCheckAttackState = false;
    bool onSpotted = false;

    float lastTimeFireWeaponAttackAtDistance = 0;

    // Weapon change
    bool checkingToChangeWeaponActive = false;
    float lastTimeChangeWeapon = 0;
    float timeToChangeWeapon = 0;
    bool changeWeaponCheckActive = false;
    float currentMinTimeToUseNewWeaponAfterChange = 0;

    // Called through the behaviour adapter
    void updateAI();
    void updateMainFireWeaponsBehavior();
    void updateInsideMinDistance(bool state);
    void setDrawOrHolsterWeaponState(bool state);
    void setAimWeaponState(bool state);
    void setShootWeaponState(bool state);
    void dropWeapon();
    void resetBehaviorStates();
    void updateWeaponsAvailableState();
    void updateIfCarryingWeapon();
    void setWeaponsSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);
    void checkNoFireWeaponsAvailableState();
    void disableOnSpottedState() {}

    // Designer-wired
    void inputWeaponMeleeAttack();
    void shootTarget();
    void pauseAttackDuringXTime(float newDuration);
    void setUseRandomWalkEnabledState(bool state);
    void setOriginalUseRandomWalkEnabledState();
    void updateMainFireWeaponsAttack(bool newCanUseAttackActiveState)
    {
        canUseAttackActive = newCanUseAttackActiveState;
    }
    void resetRollState();
    void resetStates();
    void checkIfResetStatsOnRandomWalk();
    void resetAttackState();
    void stopAim();
    void setBehaviorStatesPausedState(bool state);
    void checkIfDrawWeaponsWhenResumingAI();
    bool isWeaponEquiped() const { return weaponEquiped; }
    void setNewWeaponByName(std::string weaponName);

    // Steps
    void updateLookAtTargetIfBehaviorPaused();
    void checkAttackState();
    void setNextWeapon();
    bool checkIfStealWeaponFromCurrentTarget();
    void checkWalkState();
    void resetRandomWalkState();
    void checkRollState();
    void checkJumpState();

protected:
    void onStart() override;

private:
    bool fireConditionsHold();
    bool weaponChangeInProgress() const;
    bool waitingAfterWeaponChange();
    void lookAtPlaceToShoot();
    void print(const std::string& text) const;
};

}
