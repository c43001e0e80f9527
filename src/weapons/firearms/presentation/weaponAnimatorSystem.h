#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class IKWeaponSystem;

/// Plays a first-person weapon's own animation (weapon and arms together) for what its presentation asks: idle, walk,
/// run, shoot, reload, draw, holster, aim and the melee blow. It times the states that end by themselves and reports
/// their end back, reloads round by round when so set, and runs the animator only while the weapon is in its
/// first-person state.
class weaponAnimatorSystem : public Component {
public:
    /// A mesh part whose local pose comes back when the first-person state ends.
    struct weaponMeshPartInfo {
        Ref<Transform> weaponMeshTransform;
        Vec3 originalWeaponMeshPosition;  ///< Captured at start-up.
        Quat originalWeaponMeshRotation;
    };

    /// One of several melee blows; its name is not used, only its times.
    struct weaponMeleeAttackInfo {
        std::string meleeAttackAnimatorName = "Melee Attack";
        float meleeAttackAnimationDuration = 1;
        float meleeAttackStartDuration = 0.4f;
        float meleeAttackMiddleDuration = 0.3f;
        float meleeAttackEndDuration = 0.3f;
    };

    // ---- State names ----

    std::string idleAnimatorName = "Idle";
    std::string walkAnimatorName = "Walk";
    std::string runAnimatorName = "Run";
    std::string shootAnimatorName = "Shoot";
    std::string shootAimAnimatorName = "Aim Shoot";
    std::string reloadWithAmmoAnimatorName = "Reload With Ammo";
    std::string reloadWithoutAmmoAnimatorName = "Reload Without Ammo";
    std::string reloadProjectileCloseAnimatorName = "Reload Close";
    std::string drawAnimatorname = "Draw";
    std::string holsterAnimatorName = "Holster";
    std::string aimInAnimatorName = "Aim In";
    std::string aimOutAnimatorName = "Aim Out";
    std::string meleeAttackAnimatorName = "Melee Attack";
    std::string noAmmoAnimatorName = "No Ammo";
    std::string shootLastProjectileAnimatorName = "Shoot Last Projectile";

    // ---- Settings ----

    bool weaponAnimatorEnabled = true;  ///< Every request is ignored while false.
    float shootDuration = 0.1f;  ///< Seconds; half of it for the last round.
    float reloadWithAmmoDuration = 4.5f;  ///< Seconds; round by round, for each round.
    float reloadWithoutAmmoDuration = 4.5f;  ///< Seconds of a reload from an empty magazine.
    float drawDuration = 0.8f;  ///< Seconds; the first-person draw waits this long.
    float holsterDuration = 0.8f;  ///< Seconds; the first-person holster waits this long.
    bool useMeleeAttackAnimation = false;
    float meleeAttackAnimationDuration = 1;
    float meleeAttackStartDuration = 0.4f;
    float meleeAttackMiddleDuration = 0.3f;
    float meleeAttackEndDuration = 0.3f;
    bool useMultipleMeleeAttacks = false;
    List<Shared<weaponMeleeAttackInfo>> meleeAttackAnimatorNameList;
    bool useReloadPosition = false;
    Ref<Transform> reloadPosition;  ///< Where the reload move goes.
    bool reloadProjectilesOneByOne = false;
    float reloadProjectileOpenDuration = 0.5f;  ///< Seconds to open the weapon before a round-by-round reload.
    float reloadProjectileCloseDuration = 0.5f;  ///< Seconds to close it after.
    bool useReloadProjectileClose = false;
    bool pauseRegularReloadSound = false;
    bool useIdleAnimation = true;
    bool useWalkAnimation = true;
    bool useRunAnimation = true;
    bool useAimInAnimation = true;
    bool useAimOutAnimation = true;
    bool useAimExtraMovement = true;  ///< The aim move runs as well.
    bool useWalkRunExtraMovement = false;  ///< The walk and run poses move as well.
    bool useAnimationForRecoilWithoutAim = false;
    bool useAnimationForRecoilWithAim = false;
    bool checkIfNoAmmoRemain = false;  ///< The last round's shot, then the empty idle.
    Ref<Transform> mainWeaponMeshParent;
    Vec3 weaponMeshOffsetAnimatorFirstPerson;
    List<Shared<weaponMeshPartInfo>> weaponMeshPartInfoList;
    bool showDebugPrint = false;
    Event<> eventOnReloadProjectileOpen;
    Event<> eventOnReloadProjectileOneByone;
    Event<> eventOnReloadProjectileClose;
    Ref<IKWeaponSystem> mainIKWeaponSystem;
    Ref<Animator> weaponAnimator;

    // ---- State ----

    int idleAnimatorID = 0;
    int walkAnimatorID = 0;
    int runAnimatorID = 0;
    int shootAnimatorID = 0;
    int shootAimAnimatorID = 0;
    int reloadWithAmmoAnimatorID = 0;
    int reloadWithoutAmmoAnimatorID = 0;
    int drawAnimatorID = 0;
    int hoslterAnimatorID = 0;
    int aimInAnimatorID = 0;
    int aimOutAnimatorID = 0;
    int meleeAttackAnimatorID = 0;
    int reloadProjectileCloseAnimatorID = 0;
    int noAmmoAnimatorID = 0;
    int shootLastProjectileAnimatorID = 0;

    bool idleActive = false;
    bool walkActive = false;
    bool runActive = false;
    bool shootActive = false;
    bool reloadActive = false;
    bool drawActive = false;
    bool holsterActive = false;
    bool aimActive = false;
    bool aimInActive = false;
    bool aimOutActive = false;
    bool reloadWithoutAmmoActive = false;
    bool meleeAttackActive = false;
    bool noAmmoActive = false;
    bool idleCurrentlyActive = false;
    bool walkCurrentlyActive = false;
    bool runCurrentlyActive = false;
    bool meleeAttackCurrentlyActive = false;
    bool aimingPreviously = false;
    bool weaponInFirstPersonStateActive = false;
    RoutineHandle animatorRoutine;
    Shared<weaponMeleeAttackInfo> currentWeaponMeleeAttackInfo;

    // ---- Requests ----

    void setIdleState(bool state);
    void setWalkState(bool state);
    void setRunState(bool state);
    void setShootState(bool state);
    void setReloadState(bool state);
    void setAimState(bool state);
    void setDrawState(bool state);
    void setHolsterState(bool state);
    void setWeaponInFirstPersonStateActiveState(bool state);

    /// False when refused: disabled, reloading, or already striking.
    bool setMeleeAttackState(bool state);
    void setMeleeAttackInfo();
    float getMeleeAttackStartDuration() const;
    float getMeleeAttackMiddleDuration() const;
    float getMeleeAttackEndDuration() const;
    float getDrawDuration() const { return drawDuration; }
    float getHolsterDuration() const { return holsterDuration; }
    void resetActiveStates();
    void stopAnimatorRoutine();

    /// Design time: hands this driver to the presentation and switches it on or off.
    void enableOrDisableWeaponAnimator(bool state);

protected:
    void onStart() override;

private:
    /// One loop state: idle, walk or run.
    void setLoopState(bool state, bool& active, bool& currentlyActive, const char* label);
    void clearLoopStates();
    void crossFadeTo(int state);
    void updateAnimatorValues();
    void print(const char* label, bool state) const;

    Routine shootRoutine(bool emptiesWeapon);
    Routine reloadRoutine();
    Routine meleeAttackRoutine();
};

}
