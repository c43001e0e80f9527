/*
 * Keeps the settings, links, starting values and running state of a single weapon as public
 * fields, with short queries and setters inline and longer work in the topic files. Many values
 * come in pairs: a live one in `weaponSettings`, which the modifiers overwrite, and an
 * `original...` field that puts it back, so the second must be filled before the first restore.
 * Ammunition queries rest mainly on `clipSize`, the loaded rounds, `ammoPerClip`, the magazine's
 * base size, and the reserve counts. The update, reload, muzzle flash and shells run as routines,
 * each with its own handle.
 */
#pragma once
#include "core/audio/AudioElement.h"
#include "weapons/firearms/firing/weaponInfo.h"
#include "weapons/projectiles/internal/projectileRecords.h"
#include "weapons/projectiles/projectileInfo.h"

namespace Torvane {

// Declaring these names is enough because the class holds them only through `Ref`. A source file
// that calls into one must include its header, as modifiers.cpp does for three of them, and so
// would any inline method added here that did the same.
class IKWeaponSystem;
class decalManager;
class durabilityInfo;
class ignoreCollisionSystem;
class launchTrayectory;
class noiseMeshSystem;
class playerWeaponsManager;
class projectileSystem;
class weaponShellSystem;

/// Fires and reloads one firearm. It sits on the child of the object that carries the weapon's `IKWeaponSystem`,
/// owns the weapon's settings, spends its rounds and launches its projectiles; the character's hub says when.
/// Each group of operations below names its file in this folder.
class playerWeaponSystem : public Component {
public:
    // Links, filled when the weapon is built or added to a character
    Ref<SceneObject> playerControllerObject;
    Ref<SceneObject> playerCameraObject;  ///< Its axes bend the launch curve.
    // The live values. Modifiers write into them directly, so a field read here shows the mode in
    // force now, which may differ from the one the weapon started with.
    weaponInfo weaponSettings;
    // May be unset; the forward and backward actions test it before they report movement.
    Ref<IKWeaponSystem> IKWeaponManager;
    // The character's hub. Without it, `checkDurabilityOnAttack` and
    // `breakFullDurabilityOnCurrentWeapon` do nothing, and its own
    // `checkDurabilityOnObjectEnabled` can switch both off too.
    Ref<playerWeaponsManager> weaponsManager;
    Ref<launchTrayectory> parable;  ///< The launch preview among the children; may be unset.
    Ref<Collider> playerCollider;  ///< Ignored by the aim rays, the shells and the dropped magazines.
    Ref<Collider> FBAWeaponCollider;
    bool FBAWeaponColliderAssigned = false;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<ClipPlayer> weaponAnimation;  ///< The weapon's own fire and reload clips.
    Ref<AudioSource> weaponEffectsSource;

    // Shooting
    Ref<SceneObject> weaponProjectile;  ///< Template; must carry a `projectileSystem`.
    LayerMask layer;  ///< What the aim rays hit, unless the hub gives its own.
    bool projectilesPoolEnabled = true;  ///< Projectiles, muzzle particles and shells come from the pool.
    int maxAmountOfPoolElementsOnWeapon = 30;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;
    int impactDecalIndex = 0;  ///< Chosen by name from the decal manager's list.

    // Impact decal, chosen when the weapon is set up
    List<std::string> impactDecalList;
    std::string impactDecalName;
    std::string mainDecalManagerName = "Decal Manager";
    Ref<decalManager> impactDecalManager;

    // Weapon parent taken from the character's skeleton
    bool useHumanBodyBonesEnum = false;
    HumanBone weaponParentBone = HumanBone::hips;

    // Target marking, read by the hub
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
    Shared<AudioElement> markTargetAudioElement;

    // Dual-weapon events
    bool useEventOnSetDualWeapon = false;
    Event<> eventOnSetRightWeapon;
    Event<> eventOnSetLeftWeapon;
    bool useEventOnSetSingleWeapon = false;
    Event<> eventOnSetSingleWeapon;

    // Ability groups switched with the weapon
    bool useAbilitiesListToEnableOnWeapon = false;
    List<std::string> abilitiesListToEnableOnWeapon;
    bool useAbilitiesListToDisableOnWeapon = false;
    List<std::string> abilitiesListToDisableOnWeapon;

    // Shot effects
    Ref<AudioClip> outOfAmmo;
    Shared<AudioElement> outOfAmmoAudioElement;
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;
    bool silencerActive = false;
    float weaponSpeed = 1;  ///< Pitch of the shot and click.
    // Copied into `weaponSpeed` by `setNormalVelocity`. It begins at 0, so it must be filled with
    // the normal pitch before that call, or the pitch becomes 0.
    float originalWeaponSpeed = 0;

    // Durability
    bool useObjectDurability = false;
    // A cost, so it is kept positive: `checkDurabilityOnAttack` negates it, and a negative value
    // here would add durability with each attack.
    float durabilityUsedOnAttack = 1;
    Ref<durabilityInfo> mainDurabilityInfo;

    // Editor display only
    bool showAllSettings = false;
    bool showHUDSettings = false;
    bool showWeaponSettings = false;
    bool showProjectileSettings = false;
    bool showAmmoSettings = false;
    bool showEventsSettings = false;
    bool showFireTypeSettings = false;
    bool showSoundAndParticlesSettings = false;
    bool showOtherSettings = false;

    // State: carrying and aiming
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool carryingWeaponPreviously = false;
    bool usingDualWeapon = false;
    bool usingRightHandDualWeapon = false;
    bool fullBodyAwarenessActive = false;
    float lastTimeAimWeapon = 0;
    Ref<Transform> originalParent;
    bool usingScreenSpaceCamera = false;
    bool currentWeapon = false;
    float lastTimeWeaponActive = 0;
    bool weaponObjectActive = true;
    bool weaponUpdateActive = false;
    bool componentsInitialized = false;
    bool weaponSettingsHUDLocated = false;

    // State: shooting
    float lastShoot = 0;
    bool shootingBurst = false;
    int currentBurstAmount = 0;
    bool aimingHommingProjectile = false;
    List<Ref<SceneObject>> locatedEnemies;
    float currentRaycastDistance = 0;
    LayerMask currentLayerToCheck;
    int projectilePositionCount = 0;
    bool weaponCrossingSurface = false;
    RaycastHit hit;
    RaycastHit hitCamera;
    RaycastHit hitWeapon;
    RaycastHit surfaceFoundHit;
    bool surfaceFound = false;
    Vec3 aimedZone;
    bool objectiveFound = false;
    Ref<Transform> currentProjectilePosition;
    Ref<SceneObject> newProjectileObject;
    Ref<projectileSystem> currentProjectileSystem;
    Ref<Rigidbody> currentProjectileRigidbody;
    Shared<projectileInfo> newProjectileInfo;
    Ref<SceneObject> closestEnemy;
    Vec3 forceDirection;  ///< Last push on the shooter.
    bool projectileSpecialActionActive = false;
    bool projectileSpecialActionValue = false;
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool weaponHasAnimation = false;

    // State: ammunition and reloading
    bool reloading = false;
    bool reloadingWithAnimationActive = false;  ///< A reload played by the character; blocks shots too.
    bool checkReloadWeaponState = false;
    int projectilesInMagazine = -1;  ///< Rounds handed in from outside; -1 none.
    int originalClipSize = 0;
    Ref<SceneObject> newClipToDrop;
    Ref<ignoreCollisionSystem> newClipIgnoreCollisionSystem;
    Ref<SceneObject> currentMagazine;

    // State: shot effects
    Ref<AudioSource> currentWeaponEffectsSource;
    List<Ref<AudioSource>> weaponEffectsSourceList;
    Ref<AudioSource> currentAudioSource;
    bool createNewWeaponEffectSource = false;
    bool playSoundPaused = false;
    bool pauseDrawKeepWeaponSounds = false;
    Ref<SceneObject> newMuzzleParticlesClone;
    bool shellCreated = false;
    List<Ref<SceneObject>> shells;
    float destroyShellsTimer = 0;
    bool shellsActive = false;
    bool shellsOnSceneToRemove = false;
    Ref<SceneObject> newShellClone;
    Ref<weaponShellSystem> newWeaponShellSystem;
    Ref<SceneObject> currentShellToRemove;
    // Created together with the component, whereas `outOfAmmoAudioElement` and
    // `markTargetAudioElement` are given no element here.
    Shared<AudioElement> newClipToShell = makeShared<AudioElement>();

    // State: starting values restored by the modifiers
    float originalFireRate = 0;
    // Also the base for `setProjectileDamageMultiplier` and the value `resetAmmoState` returns to,
    // so a change here alters every later restore of damage.
    float originalProjectileDamage = 0;
    bool originalAutomaticMode = false;
    // Takes precedence over `originalAutomaticMode` in `setOriginalBurstMode`: when true,
    // automatic fire comes back on whatever that field says.
    bool orignalUseBurst = false;
    bool originalSpreadState = false;
    bool originalIsExplosiveState = false;
    bool originalDamageTargetOverTimeState = false;
    bool originalRemoveDamageTargetOverTimeState = false;
    bool originalSedateCharactersState = false;
    bool originalPushCharacterState = false;
    bool originalProjectileWithAbilityState = false;
    bool originalSliceObjectsDetected = false;
    // Must be filled before `setOriginalWeaponProjectile` runs, since that call copies it over the
    // template even when it is unset.
    Ref<SceneObject> originalWeaponProjectile;
    int originalNumberKey = -1;  ///< -1: never changed.
    bool usingSight = false;

    // Shooting (shooting.cpp)
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown, bool fullbodyAwarenessActive);
    float getFireRate();
    void checkWeaponAbility(bool keyDown);
    void checkWeaponAbilityHoldButton();
    bool isShootingBurst() const { return shootingBurst; }
    Vec3 setProjectileSpread();
    Shared<projectileInfo> setProjectileInfo();
    Ref<SceneObject> setSeekerProjectileInfo(Vec3 shootPosition);
    void launchCurrentProjectile(Ref<SceneObject> currentProjectile, Ref<Rigidbody> projectileRigidbody,
                                 Vec3 cameraDirection);
    Vec3 getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection);
    void removeLocatedEnemiesIcons();
    // Leaves `projectileSpecialActionValue` as it was; a caller that wants both flags changed has
    // to call both setters.
    void setProjectileSpecialActionActiveState(bool state) { projectileSpecialActionActive = state; }
    void setProjectileSpecialActionValue(bool state) { projectileSpecialActionValue = state; }

    // Ammunition (ammunition.cpp)
    void useAmmo();
    void useAmmo(int amount);
    bool remainAmmoInClip() const { return weaponSettings.clipSize > 0; }
    bool hasAnyAmmo() const;
    // The exact opposite of `remainAmmoInClip` only while `clipSize` stays at 0 or above: at -1
    // both would answer false. Code that lowers the count must therefore stop at 0.
    bool isCurrentMagazineEmpty() const { return weaponSettings.clipSize == 0; }
    // Looks at the reserve alone. A weapon with `infiniteAmmo` on and a reserve of 0 still reports
    // empty, so callers that care must test that setting too.
    bool isRemainAmmoEmpty() const { return weaponSettings.remainAmmo == 0; }
    // The rounds loaded now, the same value as `getWeaponClipSize`. For how many the magazine is
    // built to hold, use `getMagazineSize`.
    int getProjectilesInMagazine() const { return weaponSettings.clipSize; }
    int getWeaponClipSize() const { return weaponSettings.clipSize; }
    // The base size, without the extra that the hub may add; `getMagazineCapacity` includes it.
    int getMagazineSize() const { return weaponSettings.ammoPerClip; }
    // Measured against the base size, not the capacity. A size of 30 with 12 loaded gives 18,
    // while 35 loaded gives -5, so a caller that adds the result to something must allow for a
    // negative number.
    int getAmmoAmountToRefillMagazine() const { return weaponSettings.ammoPerClip - weaponSettings.clipSize; }
    std::string getCurrentAmmoText() const;
    bool isUseRemainAmmoFromInventoryActive() const;
    std::string getWeaponSystemAmmoName() const { return weaponSettings.ammoName; }
    /// `ammoPerClip` plus the hub's extra magazine size.
    int getMagazineCapacity() const;

    // Reloading (ammunition.cpp)
    void manualReload();
    void reloadWeapon();
    void stopReloadRoutine();
    void stopReloadAction();
    bool canUseReloadAnimation() const;
    // Covers one kind of reload only. To learn whether the weapon is busy with either kind, also
    // ask `isReloadingWithAnimationActive`.
    bool isWeaponReloading() const { return reloading; }
    // Nothing here times out: whoever passes true must pass false when the character's reload ends
    // or is cut short, or shots stay blocked.
    void setReloadingWithAnimationActiveState(bool state) { reloadingWithAnimationActive = state; }
    bool isReloadingWithAnimationActive() const { return reloadingWithAnimationActive; }
    void checkRemainAmmo();
    void reloadSingleProjectile();
    void placeMagazineInPlayerHand(bool state);
    // Overwrites the setting, and this class has no `original...` field for it, so a caller that
    // wants the old time back must keep it.
    void setNewReloadTimeFirstPerson(float value) { weaponSettings.reloadTimeFirstPerson = value; }

    // Set-up, pickups and magazine changes (ammunition.cpp)
    void setAmmoValues();
    void setInitialProjectilesInMagazine(int amount);
    void setRemainAmmoAmount(int amount);
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount);
    void useRemainAmmo(int amount);
    // Adds to `auxRemainAmmo` only and leaves `remainAmmo` alone. The sum is not held to
    // `ammoLimit`, so a caller that must respect the limit first cuts the amount with
    // `ammoAmountToMaximumLimit`.
    void addAuxRemainAmmo(int amount) { weaponSettings.auxRemainAmmo += amount; }
    // Does not look at `useAmmoLimit`, so the answer matters only when `hasAmmoLimit` is true.
    // With a limit of 100, a count of 99 gives true and 100 gives false.
    bool canIncreaseRemainAmmo() const { return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit; }
    bool hasAmmoLimit() const { return weaponSettings.useAmmoLimit; }
    bool hasMaximumAmmoAmount() const;
    // A limit of 100 and a count of 80 leave room for 20. A count above the limit gives a negative
    // number, which must not be handed on as an amount to add.
    int ammoAmountToMaximumLimit() const { return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo; }
    void setMagazineSize(int amount);
    void setOriginalMagazineSize();
    void setCurrentProjectilesInMagazine(int amount);
    // Has no restoring partner, so a caller that turns this on for a while must remember what it
    // was.
    void setInfiniteAmmoValue(bool state) { weaponSettings.infiniteAmmo = state; }
    void checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem();
    void checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey();

    // Links, start-up and the update routine (lifecycle.cpp)
    void InitializeAudioElements();
    void initializeComponents();
    void makeRoomForFire();
    void getWeaponComponents();
    void setCharacter(Ref<SceneObject> pController, Ref<SceneObject> pCamera);
    void setWeaponParent(Ref<Transform> parent, Ref<Animator> animatorToUse);
    void activateWeaponUpdate();
    void stopActivateWeaponUpdate();
    bool isWeaponUpdateActive() const { return weaponUpdateActive; }
    void updateWeaponState();

    // Carrying and aiming (lifecycle.cpp)
    void setCurrentWeaponState(bool state);
    void setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry);
    void setWeaponCarryStateAtOnce(bool state);
    // Raises the flag and takes no argument to lower it, so it has to be cleared by writing the
    // field itself.
    void setPauseDrawKeepWeaponSound() { pauseDrawKeepWeaponSounds = true; }
    void setWeaponAimState(bool thirdPersonAim, bool firstPersonAim);
    void checkParableTrayectory(bool usingThirdPerson, bool usingFirstPerson);
    void checkWeaponDrawEvents();
    void checkWeaponAimEvents();
    void checkWeaponDrawEventsOnFullBodyAwarenessChangeState();
    void setFullBodyAwarenessActiveState(bool state) { fullBodyAwarenessActive = state; }
    void checkSniperSightUsedOnWeapon();
    void setUsingDualWeaponState(bool state);
    void setUsingRightHandDualWeaponState(bool state);

    // The weapon's own ammunition panel (lifecycle.cpp)
    void enableHUD(bool state);
    void enableHUDTemporarily(bool state);
    void changeHUDPosition(bool thirdPerson);
    void updateAmmoInfo();
    Ref<SceneObject> getWeaponHUDObject() const { return weaponSettings.HUD; }

    // The weapon's object (lifecycle.cpp)
    void getImpactListInfo();
    void resetWeaponMeshTransform();
    void enableOrDisableWeaponMesh(bool state);
    // True for either view. Code that depends on the view must read the two fields, as
    // `canUseSecondaryAction` does.
    bool carryingWeapon() const { return carryingWeaponInThirdPerson || carryingWeaponInFirstPerson; }
    bool isAimingWeapon() const { return aimingInThirdPerson || aimingInFirstPerson; }
    bool weaponIsMoving() const;
    bool isWeaponOnRecoil() const;
    Ref<IKWeaponSystem> getIKWeaponSystem() const { return IKWeaponManager; }
    Ref<playerWeaponsManager> getPlayerWeaponsManger() const { return weaponsManager; }
    Ref<Transform> getMainCameraTransform() const { return mainCameraTransform; }
    Ref<Transform> getWeaponParent() const { return originalParent; }
    Ref<Transform> getWeaponsParent() const { return weaponSettings.weaponParent; }
    std::string getWeaponSystemName() const { return weaponSettings.Name; }
    int getWeaponNumberKey() const { return weaponSettings.numberKey; }

    // Shot effects (effects.cpp)
    void checkWeaponCameraShake();
    void checkMeleeAttackShakeInfo();
    void checkWeaponShootNoise();
    void playWeaponSoundEffect(bool hasAmmo);
    Ref<AudioSource> getAudioSourceFromPool();
    void playSound(const Shared<AudioElement>& clipSound);
    void pauseOrResumePlaySoundOnWeapon(bool state) { playSoundPaused = state; }
    void enableMuzzleFlashLight();
    void createMuzzleFlash();
    void createShells();
    void createShellsWithDelay();
    void createShellsAtOnce();
    void checkDroppedShellsRemoval();
    void setSilencerState(bool state) { silencerActive = state; }
    // Works on the present pitch, so calls stack: from 1, two calls with 0.5 give 0.25. A single
    // `setNormalVelocity` undoes them all, so two overlapping slowdowns cannot be lifted one at a
    // time.
    void setReducedVelocity(float multiplierValue) { weaponSpeed *= multiplierValue; }
    void setNormalVelocity() { weaponSpeed = originalWeaponSpeed; }
    void setWeaponShootSoundEffect(Ref<AudioClip> clip);
    void setWeaponImpactSoundEffect(Ref<AudioClip> clip);

    // Settings changed for a while and restored (modifiers.cpp)
    void setAutomaticFireMode(bool state) { weaponSettings.automatic = state; }
    // Restores this flag without regard to burst; `setOriginalBurstMode` is the call that restores
    // both.
    void setOriginalAutomaticFireMode() { weaponSettings.automatic = originalAutomaticMode; }
    void setBurstModeState(bool state);
    void setOriginalBurstMode();
    void setFireRate(float value) { weaponSettings.fireRate = value; }
    void setOriginalFireRate() { weaponSettings.fireRate = originalFireRate; }
    // Holds until the next writer: the multiplier, the restore and both ammo modes that go through
    // `resetAmmoState` replace it.
    void setProjectileDamage(float value) { weaponSettings.projectileDamage = value; }
    void setOriginalProjectileDamage() { weaponSettings.projectileDamage = originalProjectileDamage; }
    // Starts from the original damage, so calls replace one another and do not stack. With a base
    // of 20, passing 2 and then 3 gives 60, not 120, and passing 1 gives the starting damage
    // again.
    void setProjectileDamageMultiplier(float value)
    {
        weaponSettings.projectileDamage = originalProjectileDamage * value;
    }
    void setSpreadState(bool state) { weaponSettings.useProjectileSpread = state; }
    void setOriginalSpreadState() { weaponSettings.useProjectileSpread = originalSpreadState; }
    // There is no stored starting value for this one; it is ended by passing false.
    void setKillOneShotState(bool state) { weaponSettings.killInOneShot = state; }
    // `resetAmmoState` writes the same flag, so whichever of the two runs last decides.
    void setExplosiveAmmoState(bool state) { weaponSettings.isExplosive = state; }
    void setOriginalExplosiveAmmoState() { weaponSettings.isExplosive = originalIsExplosiveState; }
    void setDamageOverTimeAmmoState(bool state) { weaponSettings.damageTargetOverTime = state; }
    void setOriginalDamageOverTimeAmmoState();
    void setRemoveDamageOverTimeAmmoState(bool state);
    void setOriginalRemoveDamageOverTimeAmmoState();
    void setSedateAmmoState(bool state);
    void setOriginalSedateAmmoState();
    // Changes only the damage settings, not the flag of the mode that asked for it. Go through the
    // sedate or damage-removal setters, which write their flag and then call this, so that the
    // flag and the damage agree.
    void resetAmmoState(bool state);
    void setPushCharacterState(bool state) { weaponSettings.pushCharacter = state; }
    void setOriginalPushCharacterState() { weaponSettings.pushCharacter = originalPushCharacterState; }
    // Stores the reference as given, even an unset one, so the caller must pass a real template
    // that meets the rule on `weaponProjectile`. `originalWeaponProjectile` is not touched and can
    // still bring the first one back.
    void setNewWeaponProjectile(Ref<SceneObject> newProjectile) { weaponProjectile = newProjectile; }
    void setOriginalWeaponProjectile() { weaponProjectile = originalWeaponProjectile; }
    void setProjectileWithAbilityState(bool state) { weaponSettings.projectileWithAbility = state; }
    void setOriginalProjectileWithAbilityValue();
    void setSliceObjectsDetectedState(bool state) { weaponSettings.sliceObjectsDetected = state; }
    void setOriginalSliceObjectsDetected() { weaponSettings.sliceObjectsDetected = originalSliceObjectsDetected; }
    // No starting value is kept for this setting either, so a caller that changes it for a while
    // has to restore it.
    void setWeaponUseRayCastShoot(bool state) { weaponSettings.useRayCastShoot = state; }
    void setNumberKey(int value);
    // Gives -1 until `setNumberKey` has been called once, not the present key. On -1, use
    // `getWeaponNumberKey`, which still holds the unchanged key.
    int getOriginalWeaponNumberKey() const { return originalNumberKey; }
    void setUsingSightState(bool state) { usingSight = state; }
    bool isUsingSight() const { return usingSight; }

    // Secondary, step and activation actions (modifiers.cpp)
    bool canUseSecondaryAction() const;
    void activateSecondaryAction();
    void activateSecondaryActionOnDownPress();
    void activateSecondaryActionOnUpPress();
    void activateSecondaryActionOnUpHold();
    void activateForwardAcion();
    void activateBackwardAcion();
    void checkEventsOnWeaponActivatedOrDeactivated(bool state);

    // Durability; without it nothing happens and amounts read -1 (modifiers.cpp)
    void checkDurabilityOnAttack();
    void breakFullDurabilityOnCurrentWeapon();
    // Sets the amount and the inventory index together; `setInventoryObjectIndex` changes the
    // index alone. Neither asks for the hub, so both work before `weaponsManager` is linked.
    void initializeDurabilityValue(float newAmount, int currentObjectIndex);
    void setInventoryObjectIndex(int index);
    void updateDurabilityAmountState();
    void repairObjectFully();
    float getDurabilityAmount() const;
    // Ignored while durability is off, so `useObjectDurability` has to be set before the cost is.
    void setDurabilityUsedOnAttackValue(float value)
    {
        if (useObjectDurability) durabilityUsedOnAttack = value;
    }

    // Reticles and icons (modifiers.cpp)
    bool useCustomReticleEnabled() const { return weaponSettings.useCustomReticle; }
    // Returns the texture whatever the switch says, and it may be unset, so ask
    // `useCustomReticleEnabled` first. The aim reticle follows the same pattern with its own
    // switch.
    Ref<Texture> getRegularCustomReticle() const { return weaponSettings.regularCustomReticle; }
    bool useAimCustomReticleEnabled() const { return weaponSettings.useAimCustomReticle; }
    Ref<Texture> getAimCustomReticle() const { return weaponSettings.aimCustomReticle; }
    Ref<Texture> getWeaponIcon() const { return weaponSettings.weaponIcon; }
    Ref<Texture> getWeaponInventorySlotIcon() const { return weaponSettings.weaponInventorySlotIcon; }
    void setWeaponInventorySlotIcon(Ref<Texture> icon);

    // Set-up tools, run by bake calls (each in the file of its topic)
    void setWeaponSystemName(std::string value);
    void setWeaponSystemAmmoName(std::string value);
    void setMagazineSizeFromEditor(float value);
    void setRemainAmmoAmountFromEditor(int value);
    void setInfiniteAmmoValueFromEditor(bool state);
    void setFireRateFromEditor(float value);
    void setProjectileDamageFromEditor(float value);
    void setDurabilityUsedOnAttackValueFromEditor(float value);
    void setObjectNameFromEditor(std::string value);
    void setDurabilityAmountFromEditor(float value);
    void setMaxDurabilityAmountFromEditor(float value);
    void setWeaponInventorySlotIconInEditor(Ref<Texture> icon);
    void updateComponent();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    projectileRecords shotRecords;  ///< What each shot is given to carry.
    Routine runWeaponUpdate();
    Routine runReload();
    Routine runMuzzleFlash();
    Routine runShellDelay();
    void finishReload();
    void dropMagazine();

    // Steps of a shot (shooting.cpp)
    void refillEmptyClip();
    void shakeUpperBodyForShot();
    void fireFromEachMuzzle(Vec3 cameraDirection, bool fullbodyAwarenessActive);
    void pushShooterBack();
    void fireProjectile(int muzzle, Vec3 cameraDirection, Vec3 shooterNormal, bool fullbodyAwareness);
    void aimFlyingProjectile(Ref<Transform> projectileTransform, Vec3 cameraDirection);
    void applyShooterGravity(Vec3 shooterNormal);
    void findParableLandingPoint(Vec3 cameraDirection);
    void rayCastShot(Vec3 cameraDirection, Vec3 spread, bool fullbodyAwareness);

    // Steps of the update (each in the file of its topic)
    void checkShellsAfterShot();
    void advanceFireAnimation();
    void checkAutomaticReloadOnUpdate();
    void checkAutomaticReloadOnAim();
    void checkHommingLockOn();
    void checkBurstContinuation();
    bool checkWeaponHUD();
    void linkLaunchPreview();

    // Muzzle particles and shells, pooled or not (effects.cpp)
    Ref<SceneObject> spawnEffect(Ref<SceneObject> effectTemplate, Ref<Transform> place);
    void removeEffect(Ref<SceneObject> effect);

    // One handle for each routine declared above, in the same order, kept as members so that they
    // outlast the call that starts the routine.
    RoutineHandle updateWeaponRoutine;
    RoutineHandle reloadRoutine;
    RoutineHandle muzzleFlashRoutine;
    RoutineHandle shellRoutine;
};

}
