#pragma once
#include "core/audio/AudioElement.h"
#include "weapons/projectiles/projectileShotSettings.h"

namespace Torvane {

/// The settings of one firearm, and its live ammunition.
///
/// `clipSize` is what the magazine holds now, never its capacity. The capacity is `ammoPerClip` plus the hub's
/// `magazineExtraSizeStat`; `remainAmmo` is the reserve beside the magazine, mirrored from the inventory object
/// `ammoName` when the weapon takes its rounds from the inventory. With `infiniteAmmo` a reload fills the magazine and
/// leaves the reserve alone. How each shot flies and lands is the `projectileShotSettings` it starts with; the order of
/// the fields after those is the order they are stored in.
struct weaponInfo : projectileShotSettings {
    weaponInfo() { impactAudioElement = nullptr; }

    // Identity
    std::string Name;  ///< The key by which the hub, the inventory, the save game and pickups find the weapon.
    int numberKey = 0;  ///< Selection number, 1 and up.

    // Ray shots and aim checks
    bool useInfiniteRaycastDistance = true;
    float maxRaycastDistance = 200;  ///< Metres a ray shot reaches, unless `useInfiniteRaycastDistance`.
    bool checkIfSurfacesCloseToWeapon = false;  ///< In third person, a wall at the muzzle takes the shot instead.
    float minDistanceToCheck = 2;  ///< Metres along the aim within which a wall takes the shot.
    bool fireWeaponForward = false;  ///< Shots follow the weapon's forward axis rather than the camera.

    // Ammunition
    bool weaponUsesAmmo = true;
    int ammoPerClip = 0;  ///< Capacity; 0 makes the starting `clipSize` the capacity.
    bool removePreviousAmmoOnClip = false;  ///< A reload throws away what is still loaded.
    bool infiniteAmmo = false;
    bool useRemainAmmoFromInventory = false;
    int remainAmmo = 0;  ///< Reserve rounds.
    int clipSize = 0;  ///< Rounds loaded now.
    bool startWithEmptyClip = false;
    bool useAmmoLimit = false;
    int ammoLimit = 0;
    int auxRemainAmmo = 0;  ///< The reserve as counted by pickups on their way in.
    std::string ammoName;  ///< Inventory object that holds the rounds.
    bool ignoreAnyWaitTimeOnReload = false;

    // Kind of shot
    bool shootAProjectile = false;
    bool weaponWithAbility = false;  ///< The trigger runs the button events below.
    bool setProjectileMeshRotationToFireRotation = false;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;

    // Fire mode, damage and muzzle count
    bool automatic = false;
    bool useBurst = false;
    int burstAmount = 0;
    float fireRate = 0;  ///< Least seconds between shots.
    float projectileDamage = 0;  ///< Health points each projectile takes, before the hub's damage stats.
    int projectilesPerShoot = 0;  ///< Per muzzle and shot.

    // Spread, in degrees
    bool useProjectileSpread = false;
    float thirdPersonSpreadAmountAiming = 0;  ///< Largest degrees off the aim on each axis, in third person.
    float thirdPersonSpreadAmountNoAiming =
        0;  ///< Largest degrees off the aim on each axis, in third-person free fire.
    float firstPersonSpreadAmountAiming = 0;  ///< Largest degrees off the aim on each axis, in first person, aiming.
    float firstPersonSpreadAmountNoAiming =
        0;  ///< Largest degrees off the aim on each axis, in first person, not aiming.

    // Explosion
    bool canDamageProjectileOwner = true;

    // Muzzles
    List<Ref<Transform>> projectilePosition;  ///< One per barrel; each shot fires from all, one round each.
    bool checkCrossingSurfacesOnCameraDirection = true;

    // Push on the shooter
    bool applyForceAtShoot = false;
    Vec3 forceDirection;  ///< In camera axes: right, up, forward.
    float forceAmount = 0;  ///< Scales the forward part only.

    // Impact force
    float forceMassMultiplier = 1;  ///< Kept for stored files; projectiles use their own value.

    // Homing lock-on
    std::string locatedEnemyIconName = "Homing Located Enemy";
    List<Tag> tagToLocate;

    // Launched projectiles and gravity
    bool activateLaunchParableThirdPerson = false;
    bool activateLaunchParableFirstPerson = false;
    bool useParableSpeed = false;  ///< Launch at the speed that lands on the aimed point.
    Ref<Transform> parableDirectionTransform;
    bool useMaxDistanceWhenNoSurfaceFound = false;
    float maxDistanceWhenNoSurfaceFound =
        0;  ///< Metres ahead that a launch aims at when the aim meets nothing, with `useMaxDistanceWhenNoSurfaceFound`.
    bool checkGravitySystemOnProjectile = true;
    bool checkCircumnavigationValuesOnProjectile = false;
    float gravityForceForCircumnavigationOnProjectile = 9.8f;

    // Impact behaviour
    bool breakThroughObjects = false;
    bool infiniteNumberOfImpacts = false;
    int numberOfImpacts = 0;  ///< Impacts after which a projectile that breaks through is used up.
    bool canDamageSameObjectMultipleTimes = false;
    bool stopBreakThroughObjectsOnLayer = false;
    LayerMask layerToStopBreahtThroughObjects;
    bool ignoreNewRotationOnProjectileImpact = false;

    // Damage over time, sedation and push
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

    // Noise heard by the AI
    bool useNoise = false;
    float noiseRadius = 0;  ///< Metres within which the AI hears a shot.
    float noiseExpandSpeed = 0;  ///< Scale a second at which the ring that shows the noise grows to `noiseRadius`.
    bool useNoiseDetection = false;
    LayerMask noiseDetectionLayer;
    bool showNoiseDetectionGizmo = false;
    int noiseID = -1;
    bool useNoiseMesh = true;
    float noiseDecibels = 1;
    bool forceNoiseDetection = false;

    // Automatic shooting and shot avoidance, read by the hub
    bool autoShootOnTag = false;
    LayerMask layerToAutoShoot;
    List<Tag> autoShootTagList;
    float maxDistanceToRaycast = 0;
    bool shootAtLayerToo = false;
    bool avoidShootAtTag = false;
    LayerMask layertToAvoidShoot;
    List<Tag> avoidShootTagList;
    float avoidShootMaxDistanceToRaycast = 0;
    bool avoidShootAtLayerToo = false;
    bool useLowerPositionOnAvoidShoot = false;

    // Weapon object and its animations
    Ref<SceneObject> weaponMesh;
    Ref<Transform> weaponParent;  ///< Holds the weapon in third person.
    bool useFireAnimation = true;
    std::string animation;  ///< Fire clip; empty means none.
    float animationSpeed = 1;  ///< Playback speed of the firing animation; 1 as made.
    bool useReloadAnimation = false;
    bool useReloadOnThirdPerson = true;
    bool useReloadOnFirstPerson = true;
    std::string reloadAnimationName;
    float reloadAnimationSpeed = 0;
    bool playAnimationBackward = true;

    // Reload timing, dropped magazine and scorch mark
    bool dropClipWhenReload = false;
    bool dropClipWhenReloadFirstPerson = true;
    bool dropClipWhenReloadThirdPerson = true;
    Ref<Transform> positionToDropClip;
    Ref<SceneObject> clipModel;  ///< Template.
    bool autoReloadWhenClipEmpty = true;
    float delayDropClipWhenReloadThirdPerson =
        0;  ///< Seconds into a reload before the magazine falls, in third person.
    float delayDropClipWhenReloadFirstPerson = 0;  ///< The same in first person.
    Ref<Transform> magazineInHandTransform;
    Ref<SceneObject> magazineInHandObject;  ///< Template.
    float reloadTimeThirdPerson = 1;  ///< Seconds a reload takes in third person.
    float reloadTimeFirstPerson = 1;  ///< Seconds a reload takes in first person.
    bool useReloadDelayThirdPerson = false;
    float reloadDelayThirdPerson = 0;
    bool useReloadDelayFirstPerson = false;
    float reloadDelayFirstPerson = 0;
    bool usePreReloadDelayThirdPerson = false;
    float preReloadDelayThirdPerson = 0;
    bool usePreReloadDelayFirstPerson = false;
    float preReloadDelayFirstPerson = 0;

    // Upper-body shake while shooting
    bool shakeUpperBodyWhileShooting = false;
    float shakeAmount = 0;  ///< Degrees the chest twists about its up at each shot, out and back.
    float shakeSpeed = 0;  ///< Each half of the twist takes 1/this seconds; 0 or less: at once.
    bool shakeUpperBodyShootingDualWeapons = false;
    float dualWeaponShakeAmount = 0;  ///< Degrees, with a weapon in each hand; each hand twists its own way.
    float dualWeaponShakeSpeed = 0;  ///< Each half of that twist takes 1/this seconds.

    // Ejected shells
    Ref<SceneObject> shell;  ///< Template, carrying a `weaponShellSystem`.
    List<Ref<Transform>> shellPosition;
    /// Newtons, for one step and times the time scale, that throw each shell out of its port to the right.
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
    int maxAmountOfShellsBeforeRemoveThem = 15;  ///< Shells lying at once; beyond it the oldest go.

    // Sounds and muzzle-flash light
    bool useSoundOnDrawKeepWeapon = false;
    Ref<AudioClip> drawWeaponSound;
    Shared<AudioElement> drawWeaponAudioElement;
    Ref<AudioClip> keepWeaponSound;
    Shared<AudioElement> keepWeaponAudioElement;
    bool useMuzzleFlash = false;
    Ref<Light> muzzleFlahsLight;
    float muzzleFlahsDuration = 0;  ///< Seconds the muzzle light stays on.
    Ref<AudioClip> reloadSoundEffect;
    Shared<AudioElement> reloadAudioElement;
    Ref<AudioClip> cockSound;
    Shared<AudioElement> cockSoundAudioElement;
    Ref<AudioClip> shootSoundEffect;
    Shared<AudioElement> shootAudioElement;  ///< Unset: shots are silent.
    Ref<AudioClip> silencerShootEffect;
    Shared<AudioElement> silencerShootAudioElement;
    bool useSoundsPool = false;  ///< Rapid shots overlap on pooled sources.
    int maxSoundsPoolAmount = 0;  ///< Pooled audio sources to begin with; the pool grows by one when all are playing.
    Ref<SceneObject> weaponEffectSourceTemplate;
    Ref<Transform> weaponEffectSourceParent;

    // Particles
    bool setShootParticlesLayerOnFirstPerson = false;
    Ref<SceneObject> shootParticles;  ///< Template.

    // Icons, reticles, sniper sight and ammunition HUD
    Ref<Texture> weaponIcon;
    Ref<Texture> weaponInventorySlotIcon;
    Ref<Texture> weaponIConHUD;
    bool showWeaponNameInHUD = true;
    bool showWeaponIconInHUD = true;
    bool showWeaponAmmoSliderInHUD = true;
    bool showWeaponAmmoTextInHUD = true;
    bool useReticleThirdPerson = false;
    bool useAimReticleThirdPerson = true;
    bool useReticleFirstPerson = true;
    bool useAimReticleFirstPerson = true;
    bool useCustomReticle = false;
    Ref<Texture> regularCustomReticle;
    bool useAimCustomReticle = false;
    Ref<Texture> aimCustomReticle;
    bool sniperSightThirdPersonEnabled = false;
    bool sniperSightFirstPersonEnabled = false;
    bool useCanvasHUD = true;
    Ref<Text> clipSizeText;
    Ref<Text> remainAmmoText;
    Ref<SceneObject> HUD;  ///< The weapon's own ammunition panel.
    Ref<SceneObject> ammoInfoHUD;
    bool useHUD = false;
    bool changeHUDPosition = false;
    bool disableHUDInFirstPersonAim = false;
    Ref<Transform> HUDTransformInThirdPerson;
    Ref<Transform> HUDTransformInFirstPerson;
    bool useHUDDualWeaponThirdPerson = false;
    bool useHUDDualWeaponFirstPerson = false;
    bool changeHUDPositionDualWeapon = false;
    Ref<Transform> HUDRightHandTransformThirdPerson;
    Ref<Transform> HUDLeftHandTransformThirdPerson;
    Ref<Transform> HUDRightHandTransformFirstPerson;
    Ref<Transform> HUDLeftHandTransformFirstPerson;

    // Ability buttons and fire event
    bool useDownButton = false;
    Event<> downButtonAction;
    bool useHoldButton = false;
    Event<> holdButtonAction;
    bool useUpButton = false;
    Event<> upButtonAction;
    bool useEventOnFireWeapon = false;
    Event<> eventOnFireWeapon;

    // Draw and aim events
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

    // Secondary and step actions
    bool useSecondaryAction = false;
    Event<> secondaryAction;
    bool useSecondaryActionOnDownPress = false;
    Event<> secondaryActionOnDownPress;
    bool useSecondaryActionOnUpPress = false;
    Event<> secondaryActionOnUpPress;
    bool useSecondaryActionOnHoldPress = false;
    Event<> secondaryActionOnHoldPress;
    bool useSecondaryActionsOnlyAimingThirdPerson = false;
    bool useForwardActionEvent = false;
    Event<> forwardActionEvent;
    bool useBackwardActionEvent = false;
    Event<> backwardActionEvent;

    // Reload events
    bool useReloadEvent = false;
    bool useReloadEventThirdPerson = false;
    bool useReloadEventFirstPerson = false;
    Event<> reloadSingleWeaponThirdPersonEvent;
    Event<> reloadDualWeaponThirdPersonEvent;
    Event<> reloadSingleWeaponFirstPersonEvent;
    Event<> reloadDualWeaponFirstPersonEvent;

    // Activation events
    bool useEventOnWeaponActivated = false;
    Event<> eventOnWeaponActivated;
    bool useEventOnWeaponDeactivated = false;
    Event<> eventOnWeaponDeactivated;

    // Projectile owner, deflection and slicing
    bool allowDamageForProjectileOwner = false;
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

    /// Puts each clip into its sound, and makes one drop sound per shell clip. Run once: the drop sounds are added.
    void InitializeAudioElements();
};

}
