#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

class manageAITarget;
class overrideInputManager;

/// An autonomous gun turret with three weapons: homing missiles, a damaging beam and a machine gun. While its
/// senses report a target it turns its base and head toward it, deploys the chosen weapon and fires at that
/// weapon's rate; with no target it sweeps its base around. A player can take it over by remote control.
class AITurret : public Component {
public:
    enum class weaponType { cannon = 0, laser = 1, machineGun = 2 };

    // Weapons
    weaponType currentWeapon = weaponType::cannon;
    bool randomWeaponAtStart = false;
    float rotationSpeed = 10;  ///< Interpolation rate per second; three times it is the idle sweep in degrees a second.
    float missileFireRate = 0.7f;  ///< Seconds between cannon shots.
    float machineGunFireRate = 0.1f;  ///< Seconds between machine-gun shots.
    Ref<SceneObject> regularProjectile;
    Ref<SceneObject> hommingMissile;
    Ref<SceneObject> bulletShell;
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    bool removeDroppedShellsAfterTime = true;
    int maxAmountOfShellsBeforeRemoveThem = 30;
    float shellEjectionForce = 100;
    List<Ref<AudioClip>> shellDropSoundList;
    LayerMask layer;  ///< What the aim rays hit.
    LayerMask layerToDamage;
    LayerMask layerForGravity;

    // Sounds
    Ref<AudioClip> locatedEnemy;
    AudioElement locatedEnemyAudioElement;
    Ref<AudioClip> machineGunSound;
    AudioElement machineGunAudioElement;
    Ref<AudioClip> laserSound;
    AudioElement laserAudioElement;
    Ref<AudioClip> cannonSound;
    AudioElement cannonAudioElement;
    Ref<AudioSource> audioSource;

    std::string machineGunAnimationName = "activateMachineGun";
    std::string cannonAnimationName = "activateCannon";

    // Manual control
    float inputRotationSpeed = 5;  ///< Degrees per unit of movement input per frame.
    Vec2 rangeAngleX;  ///< Pitch limits, degrees.
    float overrideRotationSpeed = 10;
    float raycastPositionRotationSpeed = 10;
    Ref<Transform> overridePositionToLook;
    bool useCustomInputCameraDirection = false;

    Ref<Shader> transparent;  ///< For the pieces that fade out after death.

    // Parts
    Ref<SceneObject> rotatingBase;
    Ref<SceneObject> head;
    Ref<SceneObject> rayCastPosition;
    Ref<SceneObject> laserShootPosition;
    Ref<SceneObject> laserBeam;
    Ref<SceneObject> cannonShootPosition;
    Ref<SceneObject> cannonShellPosition;
    Ref<SceneObject> aimCannon;
    Ref<SceneObject> machineGunShootPosition;
    Ref<SceneObject> machineGunShellPosition;
    Ref<SceneObject> aimMachineGun;
    Ref<SceneObject> rotor;
    Ref<manageAITarget> targetManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<ClipPlayer> machineGunAnim;
    Ref<ClipPlayer> cannonAnim;
    Ref<overrideInputManager> overrideInput;
    Ref<SceneObject> turretAttacker;  ///< Credited with the shots; this object when unset.

    // State
    int typeWeaponChoosed = 0;
    Ref<SceneObject> shootPosition;
    Ref<SceneObject> shellPosition;
    float shootTimerLimit = 0;
    float timer = 0;
    bool weaponsActive = false;
    bool shootingWeapons = false;
    float lastTimeWeaponsActivated = 0;
    bool cannonDeployed = false;
    bool machineGunDeployed = false;
    AudioElement currentWeaponAudioElement;
    bool controlOverriden = false;
    Ref<Transform> currentCameraTransformDirection;
    Vec2 currentLookAngle;
    Vec2 axisValues;
    float horizontalInput = 0;
    float verticalInput = 0;
    Quat currentRaycastPositionRotation;
    Ref<SceneObject> currentEnemyToShoot;
    float currentRotationSpeed = 0;
    float orignalRotationSpeed = 0;
    float speedMultiplier = 1;
    bool dead = false;
    List<Ref<Renderer>> rendererParts;
    bool kinematicActive = false;
    List<Ref<SceneObject>> shells;
    bool shellsOnSceneToRemove = false;
    bool shellsActive = false;
    float destroyShellsTimer = 0;
    std::string untaggedName = "Untagged";
    List<AudioElement> shellDropAudioElements;

    // Messages from the senses
    void setOnSpottedState(bool state);
    void cancelCheckSuspectTurret() { setOnSpottedState(false); }

    // Weapons
    void setWeapon();
    void setWeapon(int weaponNumber);
    void setRandomWeapon();
    void activateWeapon();
    void deactivateWeapon();
    void enableOrDisableWeapons(bool state);
    void chooseNextWeapon();
    void choosePreviousWeapon();
    void inputSetNextOrPreviousWeapon(bool state);
    void inputSetWeaponsState();
    void inputSetShootState(bool state);

    // Manual control
    void startOverride() { overrideTurretControlState(true); }
    void stopOverride() { overrideTurretControlState(false); }
    void overrideTurretControlState(bool state);
    void disableOverrideAfterDelay(float delayDuration);
    void stopDisableOverrideAfterDelayRoutine();
    void setNewCurrentCameraTransformDirection(Ref<Transform> newTransform)
    {
        currentCameraTransformDirection = newTransform;
    }
    void setNewTurretAttacker(Ref<SceneObject> newAttacker) { turretAttacker = newAttacker; }

    // Slow motion
    void setReducedVelocity(float speedMultiplierValue);
    void setNormalVelocity();

    void setDeathState();
    void dropCharacter(bool state) { kinematicActive = state; }
    void lootAtTurretTarget(Ref<Transform> objective);
    void shootWeapon(Ref<SceneObject> enemyToShoot, Ref<Transform> placeToShoot, bool checkTargetOnRaycast);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool deployClipPlaying() const;
    // The steps of a shot (shootWeapon)
    void chargeAndAimWeapon(Ref<SceneObject> enemyToShoot, Ref<Transform> placeToShoot, bool checkTargetOnRaycast);
    void aimRoundAlongCamera(SceneObject& projectile);
    void ejectShell();
    void stowClip(const Ref<ClipPlayer>& player, const std::string& clipName);
    void removeShells();
    void updateManualControl();
    void checkUprightAndGround();
    Routine disableOverrideRoutine(float delayDuration);
    Routine adjustOnSurface(Vec3 point, Vec3 normal);
    Routine rotateToRest(Ref<Transform> element);
    RoutineHandle disableOverrideHandle;
    // The head and the whole turret each return to rest on their own.
    RoutineHandle headRestRoutine;
    RoutineHandle turretRestRoutine;
    RoutineHandle surfaceRoutine;
};

}
