/*
 * Declares the component that fires, reloads and feeds the HUD for a gun mounted on another gun,
 * together with the record of its settings and live rounds. Input calls pass through
 * `fireInputAllowed` to the one-argument `shootWeapon`, which handles the character's state, and
 * then to the two-argument one, which fires. Each projectile goes through `fireProjectile`, which
 * fills the shared working members below and hands over a record from `setProjectileInfo`. Rounds
 * live in `weaponSettings`, or in the carrying gun when they are shared. `getWeaponComponents` has
 * to link the character and camera before a shot can happen.
 */
#pragma once
#include "core/audio/AudioElement.h"
#include "weapons/projectiles/internal/projectileRecords.h"
#include "weapons/projectiles/projectileInfo.h"

namespace Torvane {

class IKWeaponSystem;
class Text;
class decalManager;
class launchTrayectory;
class noiseMeshSystem;
class playerWeaponSystem;
class playerWeaponsManager;
class projectileSystem;
class weaponShellSystem;

/// A smaller firearm carried by another one, such as a grenade launcher under a rifle. It borrows the character's
/// hub for its gates, camera and HUD panel, and the carrying gun's presentation for its fire gate and recoil, but
/// keeps its own settings, rounds, reload, shells and sounds.
class weaponSystem : public Component {
public:
    /// The attachment firearm's own settings and live rounds; smaller than the main firearms' record.
    struct weaponInfo : projectileShotSettings {
        std::string Name;
        bool fireWeaponForward = false;  ///< Aim along this object's forward axis instead of the camera centre.

        // Rounds
        int ammoPerClip = 0;  ///< Capacity; replaced at start-up by the rounds loaded then.
        bool removePreviousAmmoOnClip = false;
        bool infiniteAmmo = false;
        int remainAmmo = 0;  ///< The reserve.
        int clipSize = 0;  ///< Loaded now.
        bool dropClipWhenReload = false;
        Ref<Transform> positionToDropClip;
        Ref<SceneObject> clipModel;
        bool startWithEmptyClip = false;
        bool autoReloadWhenClipEmpty = true;
        // The limit applies to the reserve, not to the loaded rounds. While this is off,
        // `hasMaximumAmmoAmount` answers false whatever `ammoLimit` holds.
        bool useAmmoLimit = false;
        int ammoLimit = 0;
        int auxRemainAmmo = 0;  ///< The reserve as pickups count it.

        // Firing
        bool shootAProjectile = false;
        // A shot with this set stamps `lastShoot` even when `projectilePosition` is empty, so
        // `fireRate` still spaces out a weapon that has no muzzles.
        bool weaponWithAbility = false;
        bool setProjectileMeshRotationToFireRotation = false;
        bool ignoreShield = false;
        bool canActivateReactionSystemTemporally = false;
        int damageReactionID = -1;
        int damageTypeID = -1;
        bool damageCanBeBlocked = true;
        // Fires for as long as the button is held, through `inputShootWeaponOnPress`. Without it,
        // one press gives one call to fire.
        bool automatic = false;
        // Takes precedence over `automatic`: with both set, the press starts the shot and holding
        // the button adds no calls.
        bool useBurst = false;
        int burstAmount = 0;
        float fireRate = 0;  ///< Seconds between shots at least.
        float reloadTime = 0;  ///< Seconds a reload takes.
        // The base value. With a manager linked, `setProjectileInfo` adds the character's extra
        // damage and then multiplies the sum.
        float projectileDamage = 0;
        int projectilesPerShoot = 0;  ///< Per muzzle and shot; 0 makes none.
        bool useProjectileSpread = false;
        float spreadAmount = 0;  ///< Degrees, carried in first person.
        // When set, third person uses `spreadAmount` and `thirdPersonSpreadAmount` is ignored.
        bool sameSpreadInThirdPerson = false;
        float thirdPersonSpreadAmount = 0;
        // While this is off, aiming in first person removes the spread altogether. While on, the
        // carried spread stays unless `useLowerSpreadAiming` replaces it.
        bool useSpreadAming = false;
        // Read only when `useSpreadAming` is also set, and only while aiming in first person.
        bool useLowerSpreadAiming = false;
        float lowerSpreadAmount = 0;
        bool canDamageProjectileOwner = true;
        List<Ref<Transform>> projectilePosition;  ///< The muzzles; each shot fires from all of them.
        bool checkCrossingSurfacesOnCameraDirection = true;
        bool applyForceAtShoot = false;
        // Measured along the camera's axes: x right, y up, z forward. For example (0, 0, -1) with
        // a `forceAmount` of 5 pushes 5 units backwards from the view.
        Vec3 forceDirection;
        float forceAmount = 0;
        float forceMassMultiplier = 1;
        std::string locatedEnemyIconName = "Homing Located Enemy";
        List<Tag> tagToLocate;

        // Launching
        bool activateLaunchParableThirdPerson = false;
        bool activateLaunchParableFirstPerson = false;
        bool useParableSpeed = false;  ///< Land on the aimed point.
        Ref<Transform> parableDirectionTransform;
        bool useMaxDistanceWhenNoSurfaceFound = false;
        float maxDistanceWhenNoSurfaceFound = 0;
        bool breakThroughObjects = false;
        bool infiniteNumberOfImpacts = false;
        int numberOfImpacts = 0;
        bool canDamageSameObjectMultipleTimes = false;
        bool ignoreNewRotationOnProjectileImpact = false;

        // Shakes, flash, damage over time, sedation and pushes
        bool shakeUpperBodyWhileShooting = false;
        float shakeAmount = 0;
        float shakeSpeed = 0;
        bool useMuzzleFlash = false;
        Ref<Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0;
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

        // Noise
        bool useNoise = false;
        float noiseRadius = 0;
        float noiseExpandSpeed = 0;
        bool useNoiseDetection = false;
        LayerMask noiseDetectionLayer;
        bool showNoiseDetectionGizmo = false;
        float noiseDecibels = 1;
        int noiseID = -1;
        bool forceNoiseDetection = false;
        bool useNoiseMesh = true;
        bool projectileCanBeDeflected = true;

        // Firing at tags by itself; kept for the designer, not read here
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        List<Tag> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;

        // Model, animation and shells
        Ref<SceneObject> weaponMesh;
        std::string animation;  ///< The fire clip on the legacy clip player; empty: none.
        float animationSpeed = 1;
        bool playAnimationBackward = true;
        Ref<SceneObject> shell;
        List<Ref<Transform>> shellPosition;
        float shellEjectionForce = 100;
        List<Ref<AudioClip>> shellDropSoundList;
        List<Shared<AudioElement>> shellDropAudioElements;
        bool useShellDelay = false;
        float shellDelayThirdPerson = 0;
        float shellDelayFirsPerson = 0;
        bool createShellsOnReload = false;
        bool checkToCreateShellsIfNoRemainAmmo = false;
        bool removeDroppedShellsAfterTime = true;
        float createShellsOnReloadDelayThirdPerson = 0;
        float createShellsOnReloadDelayFirstPerson = 0;
        int maxAmountOfShellsBeforeRemoveThem = 15;

        // Sounds and particles
        Ref<AudioClip> reloadSoundEffect;
        Shared<AudioElement> reloadAudioElement = makeShared<AudioElement>();
        Ref<AudioClip> cockSound;
        Shared<AudioElement> cockSoundAudioElement = makeShared<AudioElement>();
        Ref<AudioClip> shootSoundEffect;
        Shared<AudioElement> shootAudioElement = makeShared<AudioElement>();
        bool setShootParticlesLayerOnFirstPerson = false;
        Ref<SceneObject> shootParticles;

        // HUD
        Ref<Texture> weaponIconHUD;
        bool showWeaponNameInHUD = true;
        bool showWeaponIconInHUD = true;
        bool showWeaponAmmoSliderInHUD = true;
        bool showWeaponAmmoTextInHUD = true;
        Ref<Text> clipSizeText;

        // Ability and draw and aim events
        bool useDownButton = false;
        Event<> downButtonAction;
        bool useHoldButton = false;
        Event<> holdButtonAction;
        bool useUpButton = false;
        Event<> upButtonAction;
        bool useStartDrawAction = false;
        Event<> startDrawAction;
        bool useStopDrawAction = false;
        Event<> stopDrawAction;
        bool useStartDrawActionThirdPerson = false;
        Event<> startDrawActionThirdPerson;
        bool useStopDrawActionThirdPerson = false;
        Event<> stopDrawActionThirdPerson;
        bool useStartDrawActionFirstPerson = false;
        Event<> startDrawActionFirstPerson;
        bool useStopDrawActionFirstPerson = false;
        Event<> stopDrawActionFirstPerson;
        bool useStartAimActionThirdPerson = false;
        Event<> startAimActionThirdPerson;
        bool useStopAimActionThirdPerson = false;
        Event<> stopAimActionThirdPerson;
        bool useStartAimActionFirstPerson = false;
        Event<> startAimActionFirstPerson;
        bool useStopAimActionFirstPerson = false;
        Event<> stopAimActionFirstPerson;
        bool showDrawAimFunctionSettings = false;

        void InitializeAudioElements();
    };

    // Settings
    weaponInfo weaponSettings;
    Ref<AudioClip> outOfAmmo;
    Shared<AudioElement> outOfAmmoAudioElement = makeShared<AudioElement>();
    Ref<SceneObject> weaponProjectile;  ///< Template; must carry a `projectileSystem`.
    LayerMask layer;  ///< What every aim, crossing and ray-shot ray hits.
    // Covers both the projectiles and the ejected shells, and `maxAmountOfPoolElementsOnWeapon` is
    // likewise passed along for both.
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    List<std::string> impactDecalList;
    int impactDecalIndex = 0;
    std::string impactDecalName;
    bool getImpactListEveryFrame = false;
    Ref<decalManager> impactDecalManager;
    bool canMarkTargets = false;
    List<Tag> tagListToMarkTargets;
    LayerMask markTargetsLayer;
    std::string markTargetName;
    float maxDistanceToMarkTargets = 0;
    bool canMarkTargetsOnFirstPerson = false;
    bool canMarkTargetsOnThirdPerson = false;
    bool aimOnFirstPersonToMarkTarget = false;
    bool useMarkTargetSound = false;
    Ref<AudioClip> markTargetSound;
    Shared<AudioElement> markTargetAudioElement = makeShared<AudioElement>();
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;
    // Takes effect only when `mainPlayerWeaponSystem` is set as well; otherwise `useAmmo` and
    // `checkRemainingAmmo` fall back to this weapon's own counts.
    bool useAmmoFromMainPlayerWeaponSystem = false;  ///< Spend and reload from the carrying gun's rounds.
    Ref<IKWeaponSystem> IKWeaponManager;  ///< The carrying gun's presentation.
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;  ///< The carrying gun's firing component.

    // Links, set by `getWeaponComponents`
    Ref<SceneObject> playerControllerObject;
    // Null until linked. The fire input and both `shootWeapon` overloads do nothing useful without
    // it, while the effect and record methods check it and carry on with neutral values.
    Ref<playerWeaponsManager> weaponsManager;
    Ref<SceneObject> playerCameraObject;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    Ref<AudioSource> weaponsEffectsSource;
    Ref<ClipPlayer> weaponAnimation;
    Ref<launchTrayectory> parable;
    Ref<Collider> playerCollider;

    // State
    bool reloading = false;
    // These four flags choose the spread and decide whether input may fire. `fireInputAllowed`
    // calls `checkCarryAndAimStates` before it reads them.
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool usingWeapon = false;  ///< The attachment's HUD panel is in use.
    List<Ref<SceneObject>> shells;
    float destroyShellsTimer = 0;
    // Scratch result that `fireProjectile` overwrites with each ray it casts, so its content is
    // only good right after the cast that filled it.
    RaycastHit hit;
    RaycastHit hitCamera;
    RaycastHit hitWeapon;
    // Time of the latest shot, compared with `fireRate` before the next one.
    float lastShoot = 0;
    // While the weapon has a fire animation, either of these two flags being set holds back the
    // next shot.
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool shellCreated = false;
    bool weaponHasAnimation = false;
    // The push computed by the latest shot, in world space and already scaled. The setting of the
    // same name inside `weaponSettings` is the camera-relative input to it.
    Vec3 forceDirection;
    Ref<SceneObject> closestEnemy;
    bool aimingHommingProjectile = false;
    // Indexed by muzzle when a homing shot leaves: the first enemy goes to muzzle 0, the second to
    // muzzle 1, and muzzles beyond the end of the list get no enemy from it.
    List<Ref<SceneObject>> locatedEnemies;
    float weaponSpeed = 1;  ///< Pitch of the shot and click.
    // `setNormalVelocity` copies this back, so it has to hold the normal pitch before that is
    // called; its starting value is 0.
    float originalWeaponSpeed = 0;
    // Keeps its old value when the aiming ray finds nothing, so read it only while
    // `objectiveFound` is true.
    Vec3 aimedZone;
    bool objectiveFound = false;
    bool usingScreenSpaceCamera = false;
    // From here to `newProjectileInfo` are working members of the shot in progress. They are
    // replaced for each muzzle or projectile, so afterwards they describe the last one handled.
    Ref<Transform> currentProjectilePosition;
    Ref<SceneObject> newProjectileObject;
    Ref<projectileSystem> currentProjectileSystem;
    Ref<Rigidbody> currentProjectileRigidbody;
    Shared<projectileInfo> newProjectileInfo;
    // While true, a new press is ignored. Starting a reload clears it.
    bool shootingBurst = false;
    int currentBurstAmount = 0;
    Ref<SceneObject> newShellClone;
    Ref<weaponShellSystem> newWeaponShellSystem;
    Shared<AudioElement> newClipToShell = makeShared<AudioElement>();
    Ref<SceneObject> currentShellToRemove;
    bool shellsActive = false;
    bool shellsOnSceneToRemove = false;
    Ref<SceneObject> newMuzzleParticlesClone;
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;
    bool showSettings = false;
    bool usingSight = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    float screenWidth = 0;
    float screenHeight = 0;

    // Links and state
    void getWeaponComponents(Ref<playerWeaponsManager> manager);
    std::string getWeaponSystemName() const { return weaponSettings.Name; }
    void setUsingWeaponState(bool state);
    void setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry);
    void setWeaponAimState(bool thirdPersonAim, bool firstPersonAim);
    void checkCarryAndAimStates();
    void checkParableTrayectory(bool usingThirdPerson, bool usingFirstPerson);
    void InitializeAudioElements();

    // Rounds
    int getClipSize() const;
    int getWeaponClipSize() const { return getClipSize(); }
    int getRemainAmmo() const;
    bool infiniteAmmoActive() const { return weaponSettings.infiniteAmmo; }
    // Compares with zero rather than testing for non-zero, because a count below zero must also
    // read as empty.
    bool remainAmmoInClip() const { return getClipSize() > 0; }
    // Counts the reserve as well as the loaded rounds, so true does not mean the weapon can fire
    // at once; it may have to reload first.
    bool hasAnyAmmo() const { return getRemainAmmo() > 0 || getClipSize() > 0 || weaponSettings.infiniteAmmo; }
    bool hasAmmoLimit() const { return weaponSettings.useAmmoLimit; }
    bool hasMaximumAmmoAmount() const
    {
        return weaponSettings.useAmmoLimit && getRemainAmmo() >= weaponSettings.ammoLimit;
    }
    // Works on the pickup count and does not look at `useAmmoLimit`. Ask `hasAmmoLimit` first:
    // with the default limit of 0 and a count of 0 this is false.
    bool canIncreaseRemainAmmo() const { return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit; }
    // With a limit of 90 and a pickup count of 75 this gives 15. It turns negative when the count
    // is above the limit.
    int ammoAmountToMaximumLimit() const { return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo; }
    // Raises only the pickup count and leaves the real reserve alone. The next `getAmmo` or
    // `checkRemainingAmmo` sets the count back to the real reserve.
    void addAuxRemainAmmo(int amount) { weaponSettings.auxRemainAmmo += amount; }
    std::string getCurrentAmmoText() const;
    // Repeated calls multiply: 0.5 applied twice to a pitch of 1 leaves 0.25. A single
    // `setNormalVelocity` undoes them all.
    void setReducedVelocity(float multiplierValue) { weaponSpeed *= multiplierValue; }
    void setNormalVelocity() { weaponSpeed = originalWeaponSpeed; }

    // Firing (weaponSystemFiring.cpp)
    void inputShootWeaponOnPressDown();
    void inputShootWeaponOnPress();
    void inputShootWeaponOnPressUp();
    // Takes the button state, true for pressed. The overload below takes the view first and the
    // button second, so adding or dropping an argument silently changes which stage is entered.
    void shootWeapon(bool state);
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown);
    void checkWeaponAbility(bool keyDown);
    void removeLocatedEnemiesIcons();
    Shared<projectileInfo> setProjectileInfo();
    // Despite its name it stores nothing; it returns the angles for one projectile, and each call
    // draws new ones.
    Vec3 setProjectileSpread();
    Ref<SceneObject> setSeekerProjectileInfo(Vec3 shootPosition);
    void launchCurrentProjectile(Ref<SceneObject> currentProjectile, Ref<Rigidbody> projectileRigidbody,
                                 Vec3 cameraDirection);
    Vec3 getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection);

    // Rounds and reloading (weaponSystemFiring.cpp)
    void useAmmo();
    void useAmmo(int amount);
    void checkRemainingAmmo();
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount);
    void manualReload();
    // Has no guards of its own: it restarts the reload even if one is running or the magazine is
    // full. `manualReload` makes those checks first.
    void reloadWeapon(float waitTimeAmount);
    Routine waitToReload(float waitTimeAmount);

    // Effects (weaponSystemFiring.cpp)
    void createShells();
    void checkDroppedShellsRemoval();
    void createMuzzleFlash();
    void enableMuzzleFlashLight();
    Routine enableMuzzleFlashRoutine();
    void playWeaponSoundEffect(bool hasAmmo);
    void playSound(const Shared<AudioElement>& sound);
    void checkWeaponShootNoise();

    // Set-up tools, run by bake calls
    void getImpactListInfo();
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // `setProjectileInfo` takes the next record for each projectile, then overwrites it with the
    // current settings.
    projectileRecords shotRecords;  ///< What each shot is given to carry.
    void checkHommingLockOn();
    bool fireInputAllowed();
    // Expects `currentProjectilePosition` to be set and not null, and the camera and manager links
    // to be present; `shootWeapon` checks all of these before calling.
    void fireProjectile(int muzzle, Vec3 cameraDirection, Vec3 aimOrigin, bool crossing);
    void updateAttachmentAmmoText();
    RoutineHandle muzzleFlashRoutine;
    RoutineHandle reloadRoutine;
};

}
