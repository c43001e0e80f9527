/*
 * Declares one component that keeps a character's powers, with nested structs for the data of a
 * single power and for the HUD, hand and shooting settings. The fields mix designer settings,
 * links to other components and running state, and they are public, so outside code can read and
 * change them between calls. The aim state is spread over several booleans: two say in which view
 * the character aims, and others say whether firing started that aim and whether it outlives the
 * fire button. Methods that start or end an aim must change these together and pass the result on
 * to the player controller. The small setters and getters inline here touch only their own field,
 * while the heavier operations are defined in source files.
 */
#pragma once
#include "platform/gameplay.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/weaponRotationPointInfo.h"
#include "weapons/projectiles/internal/projectileRecords.h"
#include "weapons/projectiles/projectileInfo.h"

namespace Torvane {

// These types appear below only inside Ref, so a declaration is enough and the header stays light.
// A source file that calls their methods must include the full headers. IKWeaponSystem is
// different: its nested weaponShotShakeInfo is used here, and a nested type cannot be declared
// without its enclosing class.
class AudioSource;
class Camera;
class IKSystem;
class Light;
class RawImage;
class RectTransform;
class Slider;
class Text;
class Texture;
class decalManager;
class grabObjects;
class headBob;
class headTrack;
class launchTrayectory;
class playerCamera;
class playerController;
class playerInputManager;
class playerStatsSystem;
class playerWeaponsManager;
class powersListManager;
class projectileSystem;
class upperBodyRotationSystem;

/// A character's powers: the list of them, the one energy pool they all draw on, choosing the current one, aiming it
/// and firing it. The player's input and the AI's powers brain drive it through the same operations.
class otherPowers : public Component {
public:
    /// One power. Its shot settings travel into every projectile it fires.
    struct Powers : projectileShotSettings {
        // The four values belong to the base struct, so they cannot be given as member
        // initialisers here and are assigned in the body, replacing whatever the base set. A new
        // base setting that needs another default for powers goes here too.
        Powers()
        {
            customRaycastCheckingDistance = 0.1f;
            impactForceToVehiclesMultiplier = 1;
            applyExplosionForceToVehicles = true;
            explosionForceToVehiclesMultiplier = 0.2f;
        }

        std::string Name;
        Ref<SceneObject> projectile;  ///< Template of what it fires.
        int numberKey = 0;  ///< Its number key and wheel slot, from 1; -1 when on no slot.
        // Read by checkCustomReticle, which shows either the custom or the regular reticle object
        // and sets the `customReticle` texture only when this is true.
        bool useCustomReticle = false;
        Ref<Texture> customReticle;
        Ref<Texture> texture;  ///< Its icon on the HUD and the wheel.
        bool powerEnabled = true;  ///< Owned and selectable.
        bool powerAssigned = true;  ///< Sits in a wheel slot.
        // isThereEnergy does not look at this cost: with 1 energy left and a cost of 5 it still
        // answers true.
        float amountPowerNeeded = 0;  ///< Energy a shot.
        bool useRecoil = true;
        float recoilSpeed = 10;
        float recoilAmount = 0.1f;
        bool shootAProjectile = false;
        bool powerWithAbility = false;  ///< Runs its button events instead of firing.
        bool useDownButton = false;
        Event<> downButtonAction;
        bool useHoldButton = false;
        Event<> holdButtonAction;
        bool useUpButton = false;
        Event<> upButtonAction;
        bool useSecondaryAction = false;
        Event<> secondaryAction;
        bool automatic = false;  ///< Fires while held.
        bool useBurst = false;
        int burstAmount = 0;
        bool useFireRate = false;
        // This is an interval, not a frequency, so a larger value fires more slowly: 0.1 means at
        // most ten shots a second and 0.5 at most two.
        float fireRate = 0;  ///< Seconds between shots.
        float projectileDamage = 0;  ///< Health points each projectile of the power takes.
        bool useProjectileSpread = false;
        float spreadAmount = 0;  ///< Degrees.
        bool canDamageProjectileOwner = false;
        bool useEventToCall = false;
        Event<> eventToCall;  ///< Fired instead of a projectile.
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        List<Tag> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;
        bool applyForceAtShoot = false;
        // Being relative to the camera, (0, 0, -1) points straight back from the view whichever
        // way the character faces.
        Vec3 forceDirection;  ///< In the camera's axes: right, up, forward.
        float forceAmount = 0;
        int homingProjectilesMaxAmount = 0;  ///< Most targets that a homing power locks on to at once.
        float forceMassMultiplier = 1;
        Ref<AudioClip> shootSoundEffect;
        // Created with the power, so it is there before a designer or a script assigns anything.
        Shared<AudioElement> shootAudioElement = makeShared<AudioElement>();
        Ref<SceneObject> shootParticles;  ///< Template.
        List<Tag> tagToLocate;  ///< Tags that the lock-on and seekers take.
        std::string locatedEnemyIconName = "Homing Located Enemy";
        // The two views are switched separately, and the parabola also needs `launchProjectile`
        // from the shot settings. With only this flag set, checkParableTrayectory shows the curve
        // in third person and hides it in first.
        bool activateLaunchParableThirdPerson = false;
        bool activateLaunchParableFirstPerson = false;
        bool useParableSpeed = false;
        Ref<Transform> parableDirectionTransform;
        bool useMaxDistanceWhenNoSurfaceFound = false;
        /// Metres ahead that a launch aims at when the aim meets nothing, with `useMaxDistanceWhenNoSurfaceFound`.
        float maxDistanceWhenNoSurfaceFound = 0;
        bool breakThroughObjects = false;
        bool infiniteNumberOfImpacts = false;
        int numberOfImpacts = 0;
        bool canDamageSameObjectMultipleTimes = false;
        bool ignoreNewRotationOnProjectileImpact = false;
        int impactDecalIndex = 0;
        std::string impactDecalName;
        bool useShake = false;
        bool useShakeInFirstPerson = false;
        bool useShakeInThirdPerson = false;
        bool sameValueBothViews = false;
        // Each view has its own shake data, and both are created with the power so that neither
        // starts out null.
        Shared<IKWeaponSystem::weaponShotShakeInfo> thirdPersonShakeInfo =
            makeShared<IKWeaponSystem::weaponShotShakeInfo>();
        Shared<IKWeaponSystem::weaponShotShakeInfo> firstPersonShakeInfo =
            makeShared<IKWeaponSystem::weaponShotShakeInfo>();
        bool showShakeSettings = false;
        bool useMuzzleFlash = false;
        Ref<Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0;  ///< Seconds.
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
    };

    /// A power that designer events turn on and off. Declared for them; this component holds none.
    struct powerInfo {
        std::string Name;
        Event<> eventToEnable;
        Event<> eventToDisable;
    };

    struct powersSettings {
        // useAimMode returns at once while this is false, which blocks both starting and ending a
        // third-person aim by the button. deactivateAimMode does not ask for it, so code can still
        // force an aim to end. The first-person aim comes with the change of view and ignores it.
        bool aimModeEnabled = false;
        bool shootEnabled = false;
        bool changePowersEnabled = false;
        // Without a cursor object, enableOrDisablePowerCursor and checkCustomReticle do nothing,
        // so the reticles below stay as they are.
        Ref<SceneObject> cursor;
        Ref<SceneObject> regularReticle;
        Ref<SceneObject> customReticle;
        Ref<RawImage> customReticleImage;
        Ref<Slider> powerBar;
        Ref<Text> powerBarText;
    };

    struct aimSettings {
        Ref<SceneObject> leftHand;
        Ref<SceneObject> rightHand;
        // setAimModeSide keeps it up to date in first person as well, because
        // changeCameraToThirdOrFirstView hangs the shoot zone under it again on the way back to
        // third person.
        Ref<SceneObject> handActive;  ///< The shoot zone hangs under it in third person.
    };

    struct shootSettings {
        List<Shared<Powers>> powersList;
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        List<Tag> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;
        LayerMask targetToDamageLayer;  ///< Given to every projectile.
        bool useCustomIgnoreTags = false;
        List<Tag> customTagsToIgnoreList;
        float powerAmount = 0;  ///< The energy there is.
        float maxPowerAmount = 0;  ///< Most energy there can be; 0 makes the starting `powerAmount` the most.
        int powersSlotsAmount = 0;  ///< Number keys in use.
        int homingProjectilesMaxAmount = 0;
        Ref<RawImage> selectedPowerIcon;
        Ref<RawImage> selectedPowerHud;
        // Its parent changes with the view: the active hand in third person, the main camera in
        // first person. Code that needs its place should therefore read the world position and not
        // store a local one.
        Ref<Transform> shootZone;  ///< Where projectiles appear.
        // Only its local position is read. It is applied to the shoot zone as an offset from the
        // camera.
        Ref<Transform> firstPersonShootPosition;
        float minSwipeDist = 20;  ///< Screen pixels.
    };

    // Selection and HUD
    int choosedPower = 0;
    int initialPowerIndex = 0;
    LayerMask layerToDamage;  ///< Of the aim rays.
    powersSettings settings;
    aimSettings aimsettings;
    shootSettings shootsettings;
    // This is not the same as the aim flags. After a change to first person with the powers mode
    // off, aimingInFirstPerson is true while this is false.
    bool usingPowers = false;  ///< Aiming a power.
    float auxPowerAmount = 0;  ///< Energy a pickup has promised, on top of what there is.
    bool showSettings = false;
    bool showAimSettings = false;
    bool showShootSettings = false;
    bool usedByAI = false;

    // Aiming and energy
    bool aimingInThirdPerson = false;  ///< Read by other components directly.
    bool aimingInFirstPerson = false;
    bool shooting = false;
    bool infinitePower = false;
    bool regeneratePower = false;
    bool constantRegenerate = false;
    float regenerateSpeed = 0;  ///< Energy a second, in constant mode.
    float regenerateTime = 0;  ///< Seconds after the last use before energy comes back.
    float regenerateAmount = 0;  ///< Energy at each step, in step mode.
    bool useAimAssistInThirdPerson = false;
    bool useMaxDistanceToCameraCenterAimAssist = false;
    float maxDistanceToCameraCenterAimAssist = 0;
    bool useAimAssistInLockedCamera = true;
    LayerMask targetForScorchLayer;
    bool powersModeActive = false;
    // Allows free fire: pressing fire in third person without aiming starts an aim by itself.
    // freeFireStart returns early while it is false.
    bool canFirePowersWithoutAiming = false;
    // When false, an aim started by firing leaves the camera in its normal state, while the
    // character still takes the aiming pose.
    bool useAimCameraOnFreeFireMode = false;
    // True from the fire press to its release, when that press started or renewed the aim. On
    // release checkToKeepPowersAfterAimingPowerFromShooting takes over, and the aim lasts until
    // timeToStopAimAfterStopFiring has passed.
    bool aimingPowerFromShooting = false;
    bool usingFreeFireMode = false;
    // The aim outlives the fire button while this is true. A new fire press clears it and sets
    // aimingPowerFromShooting again, so the two hand the aim back and forth.
    bool checkToKeepPowersAfterAimingPowerFromShooting = false;
    // Counted from lastTimeFired: after a last shot at 10.0 s the aim is still held at 10.85 s and
    // drops on the first check after that.
    float timeToStopAimAfterStopFiring = 0.85f;  ///< Seconds the aim lasts after the last free-fire shot.
    // Tells useAimMode whether the player asked for the aim. Free fire resets it before calling
    // useAimMode, so that an aim started by firing is not taken for a deliberate one.
    bool aimModeInputPressed = false;
    // Stays true after the fire button is released, so the arm pivot works for the whole of an aim
    // started by firing. It is cleared when the aim ends or when the aim button turns it into a
    // regular one.
    bool weaponAimedFromFiringActive = false;
    // Does the work of checkToKeepPowersAfterAimingPowerFromShooting when the controller says that
    // the player is not moving in a 3D world. It is set at the fire press itself and not at the
    // release.
    bool checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    bool headLookWhenAiming = false;
    float headLookSpeed = 0;
    Ref<Transform> headLookTarget;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    bool useEventOnStartStopAim = false;
    Event<> eventOnStartAim;
    Event<> eventOnStopAim;
    Shared<weaponRotationPointInfo> rotationPointInfo = makeShared<weaponRotationPointInfo>();
    // Used only for third-person aims; `powerRotationPoint` and `rotationPointInfo` are handed
    // over just before the upper body IK is turned on.
    bool usePowerRotationPoint = false;
    Ref<Transform> powerRotationPoint;

    // Links
    Ref<AudioSource> shootZoneAudioSource;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;
    Ref<IKSystem> IKSystemManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBobManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerController> playerControllerManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<headTrack> headTrackManager;
    Ref<decalManager> impactDecalManager;
    Ref<playerInputManager> playerInput;
    Ref<powersListManager> powersManager;  ///< The power wheel.
    Ref<Collider> playerCollider;
    Ref<RectTransform> cursorRectTransform;
    std::string mainDecalManagerName = "Decal Manager";
    Ref<launchTrayectory> parable;

    // Selection switches and third-person aiming
    bool changePowersWithNumberKeysActive = true;
    bool changePowersWithMouseWheelActive = true;
    bool changePowersWithKeysActive = true;
    bool useLowerRotationSpeedAimedThirdPerson = false;
    float verticalRotationSpeedAimedInThirdPerson = 4;
    float horizontalRotationSpeedAimedInThirdPerson = 4;
    // Applies to aims that the player starts, not to those started by firing.
    bool runWhenAimingPowerInThirdPerson = false;
    // Ends the run when the aim ends, but only if the character was not running before it.
    // `runningPreviouslyAiming` remembers that.
    bool stopRunIfPreviouslyNotRunning = false;
    bool runningPreviouslyAiming = false;
    Ref<SceneObject> powersInfoPanel;  ///< Shown while the powers mode is on.

    // State
    std::string currentPowerName;
    // May be null, and the cursor and parabola code checks for that before reading it.
    Shared<Powers> currentPower;
    Ref<SceneObject> currentProjectile;  ///< The last one fired.
    int amountPowersEnabled = 0;
    Ref<playerStatsSystem> playerStatsManager;
    std::string energyStatName = "Current Energy";
    bool hasPlayerStatsManager = false;
    bool actionActive = false;
    bool firstPersonActive = false;
    bool canMove = false;  ///< Read by other components directly.
    bool touching = false;
    bool showElements = false;
    Vec3 swipeStartPos;
    // If any target is left when an aim ends, deactivateAimMode stops the lock-on and removes the
    // icons.
    List<Ref<SceneObject>> locatedEnemies;  ///< Targets of the lock-on.
    RaycastHit hit;
    float powerSelectionTimer = 0;
    float lastTimeUsed = 0;
    // The clock of the kept aim. A shot that does not refresh it would let a free-fire aim drop
    // while the player is still shooting in short taps.
    float lastTimeFired = 0;
    bool selection = false;
    bool playerIsDead = false;
    bool homingProjectiles = false;  ///< The lock-on is running.
    bool touchPlatform = false;
    Touch currentTouch;
    Ref<SceneObject> closestEnemy;
    List<std::string> impactDecalList;
    Ref<SceneObject> parableGameObject;
    bool objectiveFound = false;
    Vec3 aimedZone;
    Vec3 forceDirection;
    RoutineHandle muzzleFlashCoroutine;
    bool playerCurrentlyBusy = false;
    bool startInitialized = false;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    bool grabObjectsAttached = false;
    float lastShoot = 0;
    // 0.2 allows at most five presses a second.
    float minimumFireRate = 0.2f;  ///< Seconds between presses of a power without a fire rate.
    bool shootingBurst = false;
    int currentBurstAmount = 0;
    bool fingerPressingTouchPanel = false;
    float screenWidth = 0;
    float screenHeight = 0;
    bool powersManagerLocated = false;
    bool autoShootOnTagActive = false;
    Ref<SceneObject> previousTargetDetectedOnAutoShootOnTag;
    Ref<SceneObject> currentTargetDetectedOnAutoShootOnTag;
    bool otherPowersInputPaused = false;
    // Raised only around the deactivateAimMode call in a change of view, so that the camera's own
    // aiming is left alone while everything else is reset.
    bool ignoreDeactivateAiming = false;

    // Free-aim arm pivot
    bool useFreeAimMode = false;
    // Guards the one-time setup of the pivot. If the setup ran again, previousPlayerStatusID would
    // be overwritten with the free-aim status and the real one would be lost.
    bool freeAimModeeActive = false;
    Ref<Transform> armsPivotRotationTransform;
    // Share of the remaining angle covered per second, not degrees: at 10 and a frame of 0.02 s
    // the pivot covers a fifth of what is left. The share is capped at 1, so a long frame lands on
    // the target and does not overshoot.
    float armsPivotRotationSpeed = 10;
    // Limits both sides, so a camera 100 degrees to one side turns the arms by 60.
    float armsPivotClampRotation = 60;  ///< Degrees.
    // Applied before the clamp: with 0.5, a camera at 100 degrees gives 50, which is inside the
    // limit of 60.
    float armsPivotRotationMultiplier = 1;
    // Taken off 180, so at 10 the arms keep their side from 170 degrees on, even when the camera
    // crosses straight behind the body.
    float freeAimModLookInOppositeDirectionExtraRange = 10;  ///< Degrees.
    int freeAimModePlayerStatusID = -1;
    float currentArmsPivotRotation = 0;
    // Together with the next flag it remembers the side on which the arms last looked. When
    // updateFreeAimArmsPivot switches sides it changes both, so one is true and the other false.
    bool checkToLookAtLeft = false;
    bool checkToLookAtRight = true;
    // The marker differs from the default of freeAimModePlayerStatusID, so a stored status of -1
    // still counts as stored and is restored.
    int previousPlayerStatusID = -100;  ///< -100: none stored.
    bool canCrouchWhenUsingPowersOnThirdPerson = true;
    // Makes aimOrKeepPower set newAnimatorCrouchID on the weapons manager at the start of an aim.
    // `newAnimatorCrouchIDActive` records that it did, so the ID goes back to 0 only after having
    // been set here.
    bool setNewAnimatorCrouchID = false;
    int newAnimatorCrouchID = 0;
    bool newAnimatorCrouchIDActive = false;
    // Starts false, so the pivot's first look within 45 degrees calls setAimModeSide even if
    // nothing has chosen a hand yet.
    bool usingRightArm = false;

    // Energy
    void getEnergy(float amount);
    void usePowerBar(float amount);
    void removeEnergy(float amount);
    // Asks only for more than zero, not for the cost of a shot. Infinite power answers true even
    // at 0.
    bool isThereEnergy() const { return shootsettings.powerAmount > 0 || infinitePower; }
    float getCurrentEnergyAmount() const { return shootsettings.powerAmount; }
    float getMaxEnergyAmount() const { return shootsettings.maxPowerAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    // Leaves out the energy already promised: a maximum of 100 with 30 promised gives 70, whatever
    // powerAmount holds.
    float getEnergyAmountToLimit() const { return shootsettings.maxPowerAmount - auxPowerAmount; }
    void increaseMaxPowerAmount(float amount);
    // Passes on only the missing part, so 35 of 100 calls getEnergy with 65. `maxPowerAmount` must
    // be set first.
    void setPowerAmountOnMaxValue() { getEnergy(shootsettings.maxPowerAmount - shootsettings.powerAmount); }
    // The initializers and speed setters here assign without limits and leave the slider alone.
    void initializePowerAmount(float value) { shootsettings.powerAmount = value; }
    void initializeMaxPowerAmount(float value) { shootsettings.maxPowerAmount = value; }
    void initializeRegenerateSpeed(float value) { regenerateSpeed = value; }
    void increaseRegenerateSpeed(float value) { regenerateSpeed += value; }
    void updateEnergyAmountWithoutUpdatingStatManager(int statId, float value);
    void updateMaxEnergyAmountWithoutUpdatingStatManager(int statId, float value);
    // Changes only the field and ignores `statId`, so nothing is reported back to the stats
    // manager.
    void updateRegenerateSpeedAmountWithoutUpdatingStatManager(int statId, float value) { regenerateSpeed = value; }
    void updateSlider(float value);
    void updateSliderInternally(float value);
    void updateSliderMaxValue(float maxValue);

    // Selection and mode
    void chooseNextPower();
    void choosePreviousPower();
    void setCurrentPowerByName(std::string_view powerName);
    void setPower(const Shared<Powers>& power);
    void enableRegularPowerListElement(std::string_view powerName);
    void disableRegularPowerListElement(std::string_view powerName);
    void enableOrDisableAllPowers(bool state);
    int getNumberOfPowersAvailable() const;
    int getPowerIndexByNumberKey(int numberKey) const;
    Shared<Powers> getCurrentPower() const { return currentPower; }
    void changePowerState(const Shared<Powers>& power, int numberKey, bool assigned, int delta);
    void setPowersModeState(bool state);
    bool isPowersModeActive() const { return powersModeActive; }
    bool isUsingPowers() const { return usingPowers; }
    bool isFirstPersonActive() const { return firstPersonActive; }
    bool canPlayerMove() const { return canMove; }
    bool isActionActiveInPlayer() const;
    bool playerIsBusy() const;
    bool canUseInput() const;
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setShootEnabledState(bool state) { settings.shootEnabled = state; }
    void setTouchingMenuPanelState(bool state) { fingerPressingTouchPanel = state; }
    void setRunEnabledState(bool state);
    void setOtherPowersInputPausedState(bool state);
    void death(bool state);
    void setActionActiveState(bool state) { actionActive = state; }
    void enableOrDisablePowersInfoPanel(bool state);
    void enableOrDisableIKOnPowersDuringAction(bool state);
    void updateAmountPowersEnabled();
    void setFirstPowerAvailable();
    void powerChanged();

    // Input
    void inputNextOrPreviousPowerByButton(bool next);
    void inputNextOrPreviousPowerByMouse(bool next);
    void inputActivateSecondaryAction();
    void inputHoldOrReleaseShootPower(bool holdingButton);
    void inputHoldShootPower();
    void inputSetAimPowerState(bool state);
    void inputAimPower();

    // Design-time tools
    void updateComponent() {}
    void getImpactListInfo();

    // Aiming
    void useAimMode();
    void aimOrKeepPower();
    void activateAimMode();
    void deactivateAimMode();
    void aimOrKeepPowerInThirdPerson(bool state);
    void aimOrKeepPowerInFirstPerson(bool state);
    // Clears the aim flags only. The cursor, camera, IK and events stay as they are until
    // deactivateAimMode runs.
    void keepPower();
    void setAimOrKeepPowerState(bool firstPerson, bool thirdPerson);
    bool isAimingPower() const { return aimingInFirstPerson || aimingInThirdPerson; }
    bool isAimingPowerInFirstPerson() const { return aimingInFirstPerson; }
    bool isAimingPowerInThirdPerson() const { return aimingInThirdPerson; }
    void setUsingPowersState(bool state);
    void setAimModeSide(bool rightSide);
    void enableOrDisablePowerCursor(bool state);
    void checkCustomReticle();
    void checkParableTrayectory(bool state);
    void changePlayerMode(bool state);
    void checkIfChangePlayerMode();
    void checkIfChangePlayerModeAccordingToViewType();
    void changeCameraToThirdOrFirstView(bool isFirstPersonActive);
    void disableFreeFireModeState();
    void disableFreeFireModeAfterStopFiring();
    void disableFreeAimArmsState();
    void resetPowerFiringAndAimingIfPlayerDisabled();
    void checkEventsOnAimStateChange(bool state);

    // Firing
    void shootPower(bool state);
    void powerShoot(bool shootAtKeyDown);
    void shootPowerExternally();
    void shootPowerExternally(std::string_view powerName);
    // Leaves lastTimeFired as it is, so resetting the rate limit does not shorten or extend a kept
    // aim.
    void resetLastShoot() { lastShoot = 0; }
    float getLastTimeFired() const { return lastTimeFired; }
    void setLastTimeFired();
    void fireHomingProjectiles();
    void checkAutoShootOnTag();
    void resetAutoShootValues();
    void removeLocatedEnemiesIcons();
    Shared<projectileInfo> setPowerProjectileInfo(const Powers& power);
    void launchCurrentProjectile(Ref<Rigidbody> projectileRigidbody, Vec3 cameraDirection);
    Vec3 getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection);
    Vec3 setProjectileSpread();
    Ref<SceneObject> setSeekerProjectileInfo();
    void createShootParticles();
    void checkPowerAbility(bool keyDown);
    void checkPowerShake();
    void activatePowerHandRecoil();
    void enableMuzzleFlashLight();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void regenerateEnergy();
    void checkNumberKeys();
    void updateSelectedPowerIcon();
    void checkTouchSwipe();
    bool searchNextPower(int key);
    bool searchPreviousPower(int key);
    bool canUsePowerInput() const;
    bool canFireInput() const;
    void fireProjectile();
    // Starts an aim from the fire button; freeFireRelease must follow when the button goes up, or
    // the aim counts as still firing and never starts its countdown.
    void freeFireStart();
    void freeFireRelease();
    void checkStopAimAfterFiring();
    // Meant to run once a frame, because it eases by the frame time. It must also run while no
    // free-fire aim is active, since that is when it brings the arms back to zero.
    void updateFreeAimArmsPivot();
    void continueBurst();
    void searchHomingTargets();
    bool aimRay(RaycastHit& result) const;
    void placeShootZone();
    Routine flashMuzzleLight();

    projectileRecords shotRecords;  ///< What each shot is given to carry.
};

}
