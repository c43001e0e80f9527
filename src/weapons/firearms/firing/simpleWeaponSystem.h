#pragma once
#include "core/audio/AudioElement.h"
#include "weapons/firearms/firing/weaponInfo.h"
#include "weapons/projectiles/internal/projectileRecords.h"
#include "weapons/projectiles/projectileInfo.h"

namespace Torvane {

class decalManager;
class noiseMeshSystem;
class playerWeaponsManager;
class projectileSystem;
class weaponShellSystem;

/// A light firearm for what shoots without being one of the character's guns: the bow, the ranged attacks of melee
/// weapons and the throwing abilities. It fires from its muzzles along the camera's aim, and can fire an object handed
/// to it instead of a new projectile. Its owner sets its links.
class simpleWeaponSystem : public Component {
public:
    // Settings
    weaponInfo weaponSettings;
    Ref<AudioClip> outOfAmmo;
    Shared<AudioElement> outOfAmmoAudioElement = makeShared<AudioElement>();
    Ref<SceneObject> weaponProjectile;  ///< Template; must carry a `projectileSystem`.
    LayerMask layer;  ///< What every aim and ray-shot ray hits.
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;  ///< Capacity of the pool of projectiles and shells.
    LayerMask targetToDamageLayer;  ///< What the projectiles damage and the seeker looks for.
    bool useCustomIgnoreTags = false;
    List<Tag> customTagsToIgnoreList;
    bool sendProjectileEventOnFire = false;
    Event<Ref<SceneObject>> projectileEventOnFire;  ///< With the last projectile, after each muzzle.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;
    std::string mainDecalManagerName = "Decal Manager";
    List<std::string> impactDecalList;
    int impactDecalIndex = 0;
    std::string impactDecalName;
    bool getImpactListEveryFrame = false;
    Ref<decalManager> impactDecalManager;
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";

    // Links, set by the owner
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    Ref<AudioSource> weaponsEffectsSource;
    Ref<ClipPlayer> weaponAnimation;
    Ref<Collider> playerCollider;
    Ref<SceneObject> playerControllerObject;  ///< The projectiles' owner and where the noise starts.
    Ref<SceneObject> playerCameraObject;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;

    // State
    bool reloading = false;
    bool externalProjectileToFireAssigned = false;
    Ref<SceneObject> externalProjectileToFire;  ///< Fired once, instead of the next new projectile.
    float lastShoot = 0;
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool shellCreated = false;
    bool weaponHasAnimation = false;
    float weaponSpeed = 1;  ///< Pitch of the shot and click.
    float originalWeaponSpeed = 0;
    float currentRaycastDistance = 0;
    bool surfaceFound = false;
    RaycastHit surfaceFoundHit;
    Vec3 aimedZone;
    bool objectiveFound = false;
    Ref<SceneObject> closestEnemy;
    Ref<SceneObject> currentProjectile;
    Ref<projectileSystem> currentProjectileSystem;
    Ref<Rigidbody> currentProjectileRigidbody;
    Ref<Transform> currentProjectilePosition;
    Shared<projectileInfo> newProjectileInfo;
    List<Ref<projectileSystem>> lastProjectilesSystemListFired;
    RaycastHit hit;
    RaycastHit hitCamera;
    RaycastHit hitWeapon;
    bool usingScreenSpaceCamera = false;
    bool holdShootActive = false;
    List<Ref<SceneObject>> shells;
    float destroyShellsTimer = 0;
    Ref<SceneObject> newShellClone;
    Ref<weaponShellSystem> newWeaponShellSystem;
    Shared<AudioElement> newClipToShell = makeShared<AudioElement>();
    Ref<SceneObject> currentShellToRemove;
    bool shellsActive = false;
    bool shellsOnSceneToRemove = false;
    Ref<SceneObject> newMuzzleParticlesClone;
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;
    bool usingWeapon = false;
    Vec3 forceDirection;
    bool usingSight = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    float screenWidth = 0;
    float screenHeight = 0;

    // Firing
    void inputShootWeaponOnPressDown() { shootWeapon(true); }
    void inputShootWeaponOnPressUp() { shootWeapon(false); }
    void inputShootWeaponOnPress();
    void shootWeaponExternally();
    void shootWeapon(bool state);
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown);
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    void setHoldShootWeaponState(bool state);
    void stopUpdateHoldShootWeaponRoutine();
    Routine updateHoldShootWeaponRoutine();
    void checkWeaponAbility(bool keyDown);
    void checkSendProjectileOnEventFire();

    // Projectiles handed in and muzzles
    void addExternalProjectileToFire(Ref<SceneObject> projectile);
    void removeExternalProjectileToFire(Ref<SceneObject> projectile);
    void sendRemoteEventToExternalProjectile(std::string remoteEventName);
    void setCustomprojectilePosition(const List<Ref<Transform>>& newProjectilePosition);
    void setCustomTagsToIgnore(const List<Tag>& newList);
    void setCustomTagsToIgnore();
    Ref<projectileSystem> getCurrentProjectileSystem() const { return currentProjectileSystem; }
    const List<Ref<projectileSystem>>& getLastProjectilesSystemListFired() const
    {
        return lastProjectilesSystemListFired;
    }

    // Projectile settings and launches
    Shared<projectileInfo> setProjectileInfo();
    Vec3 setProjectileSpread();
    Ref<SceneObject> setSeekerProjectileInfo(Vec3 shootPosition);
    void launchCurrentProjectile(Ref<SceneObject> projectile, Ref<Rigidbody> projectileRigidbody, Vec3 cameraDirection);
    Vec3 getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection);
    void checkParableTrayectory(bool usingThirdPerson, bool usingFirstPerson) {}

    // Rounds and reloading
    void manualReload();
    void reloadWeapon(float waitTimeAmount);
    Routine waitToReload(float waitTimeAmount);
    void checkRemainingAmmo();
    void useAmmo();
    void useAmmo(int amount);
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount) { getAmmo(amount); }
    bool canIncreaseRemainAmmo() const { return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit; }
    bool hasMaximumAmmoAmount() const
    {
        return weaponSettings.useAmmoLimit && weaponSettings.remainAmmo >= weaponSettings.ammoLimit;
    }
    bool hasAmmoLimit() const { return weaponSettings.useAmmoLimit; }
    int ammoAmountToMaximumLimit() const { return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo; }
    void addAuxRemainAmmo(int amount) { weaponSettings.auxRemainAmmo += amount; }
    bool hasAnyAmmo() const
    {
        return weaponSettings.remainAmmo > 0 || weaponSettings.clipSize > 0 || weaponSettings.infiniteAmmo;
    }
    bool remainAmmoInClip() const { return weaponSettings.clipSize > 0; }
    int getWeaponClipSize() const { return weaponSettings.clipSize; }
    std::string getCurrentAmmoText() const;
    std::string getWeaponSystemName() const { return weaponSettings.Name; }
    void setReducedVelocity(float multiplierValue) { weaponSpeed *= multiplierValue; }
    void setNormalVelocity() { weaponSpeed = originalWeaponSpeed; }

    // Effects
    void createShells();
    void checkDroppedShellsRemoval();
    void createMuzzleFlash();
    void enableMuzzleFlashLight();
    Routine enableMuzzleFlashRoutine();
    void playWeaponSoundEffect(bool hasAmmo);
    void playSound(const Shared<AudioElement>& sound);
    void checkWeaponShootNoise();
    void InitializeAudioElements();

    // Set-up tools, run by bake calls
    void getImpactListInfo();

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    projectileRecords shotRecords;  ///< What each shot is given to carry.
    void fireProjectile(Vec3 cameraDirection, Vec3 aimOrigin, bool crossing);

    // A projectile's steps
    /// The projectile handed in, or a new one; false, with a warning, when it has no projectile component.
    bool takeProjectileToFire();
    void aimProjectileAtSurface(Vec3 aimOrigin, Vec3 cameraDirection);
    void launchProjectileTowardsAim(Vec3 aimOrigin, Vec3 cameraDirection);
    void shootByRay(Vec3 origin, Vec3 direction);
    RoutineHandle holdShootWeaponRoutine;
    RoutineHandle muzzleFlashRoutine;
    RoutineHandle reloadRoutine;
};

}
