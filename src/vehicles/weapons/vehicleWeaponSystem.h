#pragma once
#include "camera/vehicle/vehicleCameraController.h"
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"
#include "vehicles/hud/playerHUDManager.h"
#include "weapons/projectiles/internal/projectileRecords.h"
#include "weapons/projectiles/projectileShotSettings.h"

namespace Torvane {

class vehicleHUDManager;
class inputActionManager;
class launchTrayectory;
class vehicleGravityControl;
class projectileSystem;
class playerCamera;
class playerInputManager;
class vehicleLaser;
struct projectileInfo;

/// A vehicle's weapons: an ordered list, one of them current, fired by the driver from one or more muzzles.
class vehicleWeaponSystem : public Component {
public:
    /// One weapon. Designers type the clip's capacity into `clipSize`; baking moves it into `ammoPerClip`.
    struct vehicleWeapons : projectileShotSettings {
        std::string Name;
        int numberKey = 0;  ///< The number key that selects it; also its place in the next and previous order.
        bool useCustomReticle = false;
        Ref<Texture> customReticle;
        bool useCustomReticleColor = false;
        Color customReticleColor{1, 1, 1, 1};
        bool useCustomReticleSize = false;
        Vec2 customReticleSize{60, 60};
        bool disableWeaponCursorWhileNotShooting = false;
        float delayToDisableWeaponCursor = 0;
        bool useRaycastAllToCheckSurfaceFound = true;  ///< Look past the own vehicle when the aim ray hits it.
        float maxDistanceToRaycastAll = 200;
        bool fireWeaponForward = false;
        bool enabled = false;

        // Ammunition
        int ammoPerClip = 0;
        bool removePreviousAmmoOnClip = false;
        bool infiniteAmmo = false;
        int remainAmmo = 0;  ///< Rounds carried outside the clip.
        int clipSize = 0;  ///< In the clip now.
        bool startWithEmptyClip = false;
        bool autoReloadWhenClipEmpty = true;
        bool useAmmoLimit = false;
        int ammoLimit = 0;
        int auxRemainAmmo = 0;  ///< The reserve as pickups are sized within one step.

        // Firing
        bool shootAProjectile = false;
        bool automatic = false;
        float fireRate = 0;  ///< Least seconds between shots.
        float reloadTime = 0;  ///< Seconds of game time that a reload takes.
        float projectileDamage = 0;  ///< Health points that each projectile takes from what it hits.
        int projectilesPerShoot = 0;  ///< Projectiles fired from each muzzle per shot.
        bool useProjectileSpread = false;
        float spreadAmount = 0;  ///< Degrees: the largest random turn of a projectile about each axis.
        List<Ref<Transform>> projectilePosition;  ///< The muzzles.

        // Shells
        bool ejectShellOnShot = false;
        Ref<SceneObject> shell;  ///< Template.
        List<Ref<Transform>> shellPosition;
        float shellEjectionForce =
            200;  ///< Newtons on a spent case, scaled by the time scale, along the muzzle's right.
        List<Ref<AudioClip>> shellDropSoundList;
        List<Shared<AudioElement>> shellDropAudioElements;

        Ref<SceneObject> weapon;  ///< The mesh: its forward, its laser and its animation.
        std::string animation;
        Ref<ClipPlayer> weaponAnimation;

        // Firing by itself at tagged targets
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        List<Tag> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;

        // Recoil
        bool applyForceAtShoot = false;
        Vec3 forceDirection;  ///< Along the reference transform's right, up and forward.
        bool useCustomTransformToForceShoot = false;
        Ref<Transform> customTransformToForceShoot;
        float forceAmount = 0;

        // Homing and seeking
        float forceMassMultiplier = 1;

        // Sounds
        Ref<AudioClip> reloadSoundEffect;
        Shared<AudioElement> reloadAudioElement = makeShared<AudioElement>();
        Ref<AudioClip> shootSoundEffect;
        Shared<AudioElement> shootAudioElement = makeShared<AudioElement>();
        Ref<AudioClip> outOfAmmo;
        Shared<AudioElement> outOfAmmoAudioElement = makeShared<AudioElement>();

        Ref<SceneObject> muzzleParticles;  ///< Template.
        std::string locatedEnemyIconName = "Homing Located Enemy";
        List<Tag> tagToLocate;

        // Launching along an arc
        bool activateLaunchParable = false;
        bool useParableSpeed = false;
        Ref<Transform> parableTrayectoryPosition;
        Ref<Transform> parableDirectionTransform;
        bool useMaxDistanceWhenNoSurfaceFound = false;
        float maxDistanceWhenNoSurfaceFound = 0;
        Ref<SceneObject> projectileModel;  ///< Shown on the launcher, hidden while a launch is under way.
        Ref<SceneObject> projectileToShoot;  ///< Template.

        bool showShakeSettings = false;
        vehicleCameraController::shakeSettingsInfo shootShakeInfo;
        int impactDecalIndex = 0;
        std::string impactDecalName;
        bool isLaser = false;

        bool breakThroughObjects = false;
        bool infiniteNumberOfImpacts = false;
        int numberOfImpacts = 0;
        bool canDamageSameObjectMultipleTimes = false;
        bool ignoreNewRotationOnProjectileImpact = false;

        bool useMuzzleFlash = false;
        Ref<Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0;  ///< Seconds of game time that the muzzle-flash light stays lit.

        bool damageTargetOverTime = false;
        float damageOverTimeDelay = 0;
        float damageOverTimeDuration = 0;
        float damageOverTimeAmount = 0;
        float damageOverTimeRate = 0;
        bool damageOverTimeToDeath = false;
        bool removeDamageOverTimeState = false;

        bool sedateCharacters = false;
        float sedateDelay = 0;
        bool useWeakSpotToReduceDelay = false;
        bool sedateUntilReceiveDamage = false;
        float sedateDuration = 0;

        bool pushCharacter = false;
        float pushCharacterForce = 0;
        float pushCharacterRagdollForce = 0;

        bool useRemoteEventOnObjectsFound = false;
        List<std::string> remoteEventNameList;
        bool useRemoteEventOnObjectsFoundOnExplosion = false;
        std::string remoteEventNameOnExplosion;

        bool ignoreShield = false;
        bool canActivateReactionSystemTemporally = false;
        int damageReactionID = -1;
        int damageTypeID = -1;
        bool damageCanBeBlocked = true;
        bool projectileCanBeDeflected = true;

        bool sliceObjectsDetected = false;
        LayerMask layerToSlice;
        bool useBodyPartsSliceList = false;
        List<std::string> bodyPartsSliceList;
        float maxDistanceToBodyPart = 0;
        bool randomSliceDirection = false;
        bool showSliceGizmo = false;
        bool activateRigidbodiesOnNewObjects = true;
        bool useGeneralProbabilitySliceObjects = false;
        float generalProbabilitySliceObjects = 0;
    };

    // Settings
    bool weaponsEnabled = true;  ///< False makes every operation a no-op.
    bool weaponsActivate = false;  ///< A driver is in the vehicle.
    Ref<AudioSource> weaponsEffectsSource;  ///< When set, every weapon sound plays through it.
    Ref<AudioClip> outOfAmmo;
    Shared<AudioElement> outOfAmmoAudioElement = makeShared<AudioElement>();
    LayerMask layer;  ///< What aim rays, shot rays and projectiles hit.
    LayerMask targetForScorchLayer;
    bool useCustomIgnoreTags = false;
    List<Tag> customTagsToIgnoreList;
    float minimumX = 25;  ///< Highest downward pitch, in degrees, that still aims.
    float maximumX = 315;  ///< Pitch from which upward aims count (315 is 45 degrees up).
    float minimumY = 360;
    float maximumY = 360;
    bool hasBaseRotation = true;
    Ref<SceneObject> mainVehicleWeaponsGameObject;
    Ref<SceneObject> baseX;  ///< The pitch part of the turning base.
    Ref<SceneObject> baseY;  ///< The yaw part.
    Ref<Transform> weaponLookDirection;
    int weaponsSlotsAmount = 0;  ///< The highest number slot in use.
    float minSwipeDist = 20;  ///< Screen pixels.
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    List<Shared<vehicleWeapons>> weapons;
    Ref<SceneObject> vehicle;  ///< This object when unset.

    // Aiming
    Ref<Transform> noInputWeaponDirection;
    bool canRotateWeaponsWithNoCameraInput = false;
    float noCameraInputWeaponRotationSpeed = 0;
    float weaponCursorMovementSpeed = 0;
    float weaponCursorHorizontalLimit = 0;
    float weaponCursorVerticalLimit = 0;
    LayerMask weaponCursorRaycastLayer;
    bool useWeaponCursorScreenLimit = false;
    float baseXRotationSpeed = 10;  ///< Fraction per second of the remaining turn that the `baseX` part closes.
    float baseYRotationSpeed = 10;  ///< Fraction per second of the remaining turn that the `baseY` part closes.

    std::string mainDecalManagerName = "Decal Manager";
    List<std::string> impactDecalList;
    int weaponIndexToStart = 0;

    // Companions
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<inputActionManager> actionManager;
    Ref<vehicleHUDManager> hudManager;
    Ref<launchTrayectory> parable;
    Ref<vehicleGravityControl> gravityControlManager;

    // State
    bool reloading = false;
    Shared<vehicleWeapons> currentWeapon;
    bool currentWeaponLocated = false;
    int choosedWeapon = 0;
    std::string currentWeaponName;
    float lastShoot = 0;
    float lastTimeFired = 0;
    bool aimingHomingProjectile = false;
    bool usingLaser = false;
    bool launchingProjectile = false;
    bool objectiveFound = false;
    Vec3 aimedZone;
    bool touchPlatform = false;
    bool touchEnabled = false;
    bool touching = false;
    Vec3 swipeStartPos;
    bool shootingPreviously = false;
    Ref<SceneObject> currentProjectile;
    Ref<projectileSystem> currentProjectileSystem;
    Ref<Rigidbody> currentProjectileRigidbody;
    Ref<SceneObject> closestEnemy;
    List<Ref<SceneObject>> locatedEnemies;
    List<Ref<SceneObject>> shells;
    bool shellsOnSceneToRemove = false;
    float destroyShellsTimer = 0;
    Shared<AudioElement> newClipToShell;
    Ref<SceneObject> currentDriver;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    bool usingScreenSpaceCamera = false;
    Ref<playerInputManager> playerInput;
    Ref<playerHUDManager> vehicleHUDInfoManager;
    bool weaponsPaused = false;
    Ref<vehicleLaser> currentVehicleLaser;
    bool componentsInitialized = false;
    bool autoShootOnTagActive = false;
    Ref<SceneObject> previousTargetDetectedOnAutoShootOnTag;
    Ref<SceneObject> currentTargetDetectedOnAutoShootOnTag;
    Ref<Transform> vehicleCameraManagerTransform;
    Ref<SceneObject> parableGameObject;

    // Aiming state
    float rotationX = 0;
    float rotationY = 0;
    bool aimingCorrectly = false;
    Vec3 baseXTargetRotation;
    Vec3 baseYTargetRotation;
    Ref<Transform> currentWeaponDirection;
    Ref<Transform> vehicleCameraTransform;
    Ref<Transform> mainCameraTransform;
    bool currentCameraUseRotationInput = false;
    Vec3 currentMainCameraPosition;
    Vec3 projectileDirectionToLook;
    bool playerCameraIsLocked = false;
    bool usingCameraWithNoInput = false;
    Ref<RectTransform> weaponCursor;
    Ref<RawImage> weaponCursorImage;
    playerHUDManager::vehicleHUDElements currentHUDElements;
    Vec2 currentLockedCameraCursorSize;
    float horizontaLimit = 0;
    float verticalLimit = 0;
    bool weaponCursorDisabled = false;
    bool usingCustomReticle = false;
    Vec2 axisValues;
    float horizontalMouse = 0;
    float verticalMouse = 0;
    Vec3 newCameraPosition;
    float posX = 0;
    float posY = 0;
    Ray newRay;
    Vec3 pointTargetPosition;
    bool pointTargetPositionFound = false;
    bool pointTargetPositionSurfaceFound = false;
    Ref<SceneObject> currentDetectedSurface;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentTargetToAim;
    Vec3 targetDirection;
    Quat targetRotation;
    Quat noInputWeaponDirectionTargetRotation;
    Vec2 lookAngle;

    // Driver and input
    void changeWeaponState(bool state);
    void getCameraInfo(Ref<Transform> cameraTransform, bool useRotationInput);
    std::string getCurrentWeaponName() const;
    int getCurrentWeaponClipSize() const;
    int getCurrentWeaponRemainAmmo() const;
    void inputShootWeapon();
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    void inputNextOrPreviousWeapon(bool setNextWeapon);
    void setWeaponsPausedState(bool state) { weaponsPaused = state; }
    void setWeaponsEnabledState(bool state);
    void setWeaponsEnabedStateAndWeaponMeshes(bool state);
    void setMainVehicleWeaponsGameObjectParent(Ref<Transform> newParent);
    bool isWeaponsEnabled() const { return weaponsEnabled; }

    // Selection and firing
    void initializeComponents();
    void chooseNextWeapon();
    void choosePreviousWeapon();
    void weaponChanged();
    void shootWeapon(bool shootAtKeyDown);
    void changeWeaponLaserState(bool state);
    void setParableState(bool state);
    void removeLocatedEnemiesIcons();
    /// The velocity that lands a launched projectile at the aim point, or (-1, -1, -1) when there is none.
    Vec3 getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection);

    // Aiming
    void getWeaponCursorElements();
    void checkCurrentWeaponCustomReticle();
    void checkIfEnableWeaponCursor();
    void checkIfDisableWeaponCursor();

    // Ammunition and effects
    void getAmmo(std::string_view ammoName, int amount);
    bool checkIfWeaponIsAvailable(std::string_view weaponName) const;
    bool hasAmmoLimit(std::string_view weaponName) const;
    bool hasMaximumAmmoAmount(std::string_view weaponName) const;
    bool hasMaximumAmmoAmount(Shared<vehicleWeapons> weaponToCheck) const;
    bool canIncreaseRemainAmmo(Shared<vehicleWeapons> weaponToCheck) const;
    int ammoAmountToMaximumLimit(Shared<vehicleWeapons> weaponToCheck) const;
    void addAuxRemainAmmo(Shared<vehicleWeapons> weaponToCheck, int amount);
    void enableMuzzleFlashLight();
    void testWeaponShake(int weaponIndex);
    void useAmmo();
    void autoReload();
    void updateAmmo();
    void playWeaponSoundEffect(bool hasAmmo);
    void createMuzzleFlash();
    void createShells();
    void checkShotShake();

    // Baking
    void setVehicleWeaponsComponents();
    void getImpactListInfo();
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    projectileRecords shotRecords;  ///< What each shot is given to carry.
    void aimWeapons();
    void moveWeaponCursor();
    void updateProjectileDirection();
    void checkNumberKeys();
    void checkSwipes();
    void checkAutoShootOnTag();
    void resetAutoShootOnTag();
    void updateHomingLaserAndLaunch();
    void lockHomingTargets();
    void updateLaser();
    void updateLaunch();
    void launchCurrentProjectile();
    void fireProjectile(Ref<Transform> muzzle, int muzzleIndex, Vec3 shotUp);
    void shootRaycast(Ref<Transform> muzzle, Vec3 spread);
    void setProjectileInfo();
    void applyShotShake(const vehicleWeapons& weapon);
    bool belongsToVehicle(Ref<Collider> collider) const;
    void cleanShells();
    void returnToPool(Ref<SceneObject> obj);
    Routine reloadWeapon(float waitTime);
    Routine muzzleFlashRoutine();
    Routine resetBaseRotation();

    RoutineHandle reloadRoutine;
    RoutineHandle muzzleFlashCoroutine;
    RoutineHandle baseResetRoutine;
    bool cursorElementsFound = false;
};

}
