#pragma once
#include "character/footsteps/noiseMeshSystem.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/decals/decalManager.h"
#include "weapons/firearms/firing/weaponShellSystem.h"
#include "weapons/projectiles/projectileInfo.h"

// What every firing component makes of a shot in the same way: the steps of the trigger, pooled effects, the noise the
// AI hears, the shells and their removal, and the speed of a throw onto a point. The settings records differ, so these
// take them by template; only the fields named here must agree.

namespace Torvane {
class playerWeaponsManager;
}

namespace Torvane::shotEffects {

/// Shells lie on the ground this long after the last shot.
constexpr float shellsLingerSeconds = 3;

/// Muzzle particles that come from no pool are destroyed after this long.
constexpr float muzzleParticlesLifetime = 1;

/// What `parableSpeed` answers when there is nothing to aim at.
inline const Vec3 noParableTarget{-1, -1, -1};

/// Takes an object from the pool, or makes one when the weapon does not pool.
inline Ref<SceneObject> spawn(Ref<SceneObject> effectTemplate, Vec3 position, Quat rotation, bool pooled, int poolSize)
{
    if (!effectTemplate) return nullptr;
    if (pooled) return TVN_PoolingSystem::Spawn(effectTemplate, position, rotation, poolSize);
    return instantiate(effectTemplate, position, rotation);
}

inline void remove(Ref<SceneObject> effect, bool pooled)
{
    if (!effect) return;
    if (pooled)
        TVN_PoolingSystem::Despawn(effect);
    else
        destroy(effect);
}

// The steps of a shot. `Firearm` holds its aim, burst and animation state under the usual names.

/// An ability weapon's button events: the down button's on a press, the up button's on a release, each where used.
template <class Settings> void checkAbilityButtons(Settings& s, bool keyDown)
{
    if (!s.weaponWithAbility) return;
    if (keyDown) {
        if (s.useDownButton) s.downButtonAction();
    } else if (s.useUpButton) {
        s.upButtonAction();
    }
}

/// Whether this edge of the trigger fires. A homing weapon takes aim on the press and fires on the release at the
/// targets it has located; any other fires on the press. An edge that does not fire, other than the homing press,
/// ends the aim.
template <class Firearm> bool triggerFires(Firearm& firearm, bool homing, bool press)
{
    if (homing) {
        if (press) {
            firearm.aimingHommingProjectile = true;
            return false;
        }
        if (firearm.locatedEnemies.empty()) {
            firearm.aimingHommingProjectile = false;
            return false;
        }
    } else if (!press) {
        firearm.aimingHommingProjectile = false;
        return false;
    }
    return true;
}

/// After a homing release has fired: the markers over its targets go and the aim ends.
template <class Firearm> void endHomingAim(Firearm& firearm, bool homing, bool press)
{
    if (!homing || press || !firearm.aimingHommingProjectile) return;
    if (!firearm.locatedEnemies.empty()) firearm.removeLocatedEnemiesIcons();
    firearm.aimingHommingProjectile = false;
}

/// A burst begins with the shot that finds none running; the frame update fires the rest.
template <class Firearm, class Settings> void startBurst(Firearm& firearm, const Settings& s)
{
    if (!s.automatic || !s.useBurst || firearm.shootingBurst || s.burstAmount < 1) return;
    firearm.shootingBurst = true;
    firearm.currentBurstAmount = s.burstAmount;
}

/// Whether muzzle 0 lies inside or behind a surface that the camera sees past: a ray from the camera and one from the
/// muzzle, both along `direction`, meet different colliders. Only where the settings ask and the muzzle is there.
template <class Settings>
bool muzzleCrossesSurface(const Settings& s, Vec3 cameraPosition, Vec3 direction, float length, LayerMask layer,
                          RaycastHit& hitCamera, RaycastHit& hitWeapon)
{
    if (!s.checkCrossingSurfacesOnCameraDirection || s.projectilePosition.empty() || !s.projectilePosition[0])
        return false;
    return Physics::raycast(cameraPosition, direction, hitCamera, length, layer) &&
           Physics::raycast(s.projectilePosition[0]->position(), direction, hitWeapon, length, layer) &&
           hitCamera.collider != hitWeapon.collider;
}

/// The fire animation forward at its speed, with the cocking sound.
template <class Firearm, class Settings> void playFireAnimation(Firearm& firearm, const Settings& s)
{
    firearm.weaponAnimation->state(s.animation).speed = s.animationSpeed;
    firearm.weaponAnimation->play(s.animation);
    firearm.animationForwardPlayed = true;
    if (s.cockSoundAudioElement) firearm.playSound(s.cockSoundAudioElement);
}

/// Readies a projectile for its throw: its body (the projectile's own, else the object's) is held still until the
/// launch, and a shooter who stands other than upright gives it his gravity. Answers the body.
Ref<Rigidbody> holdForLaunch(Ref<SceneObject> projectile, Ref<Rigidbody> projectileBody, Vec3 shooterNormal);

/// A seeker's projectile follows the target found from its muzzle, when there is one.
template <class Firearm> void giveSeekerTarget(Firearm& firearm, Vec3 muzzlePosition)
{
    if (!firearm.weaponSettings.isSeeker) return;
    firearm.closestEnemy = firearm.setSeekerProjectileInfo(muzzlePosition);
    if (firearm.closestEnemy) firearm.currentProjectileSystem->setEnemy(firearm.closestEnemy);
}

/// A shot's spread: a random turn of up to `largest` degrees either way about each axis, drawn x first, or none.
inline Vec3 randomSpread(float largest)
{
    if (largest <= 0) return Vec3::zero;
    const float x = Random::range(-largest, largest);
    const float y = Random::range(-largest, largest);
    const float z = Random::range(-largest, largest);
    return {x, y, z};
}

/// The target a seeker shot from `shootPosition` goes for: the nearest object with the settings' tag in the layer,
/// on screen when the settings ask. `Shooter` holds the camera and its screen-space flag under the usual names.
template <class Shooter, class Settings>
Ref<SceneObject> findSeekerTarget(Shooter& shooter, const Settings& settings, Vec3 shootPosition,
                                  LayerMask targetToDamageLayer)
{
    return applyDamage::setSeekerProjectileInfo({
        .shootPosition = shootPosition,
        .tagToLocate = settings.tagToLocate,
        .usingScreenSpaceCamera = shooter.usingScreenSpaceCamera,
        .targetOnScreenForSeeker = settings.targetOnScreenForSeeker,
        .mainCamera = shooter.mainCamera,
        .targetToDamageLayer = targetToDamageLayer,
        .attackerPosition = shooter.transform()->position(),
        .checkIfAttackerLocatedOnRaycast = false,
        .attackerCollider = nullptr,
    });
}

/// The velocity that lands a throw from `origin` on `target` after a flight of one second per 20 units, along the
/// camera rig's up axis. Without a target it aims `maxDistance` along the camera, or answers `noParableTarget`.
Vec3 parableSpeed(Vec3 origin, Vec3 target, bool targetFound, bool useMaxDistance, float maxDistance,
                  Vec3 cameraDirection, Ref<SceneObject> cameraRig);

/// The noise of a shot: a signal to the listeners and an expanding ring, as the settings ask. The ring's manager is
/// looked for until it is found.
template <class Settings>
void sendNoise(const Settings& settings, Vec3 characterPosition, Ref<noiseMeshSystem>& manager, bool& managerFound,
               const std::string& managerName)
{
    if (!settings.useNoise) return;
    if (settings.useNoiseDetection) {
        applyDamage::sendNoiseSignal(settings.noiseRadius, characterPosition, settings.noiseDetectionLayer,
                                     settings.noiseDecibels, settings.forceNoiseDetection,
                                     settings.showNoiseDetectionGizmo, settings.noiseID);
    }
    if (!settings.useNoiseMesh) return;
    if (!managerFound) {
        manager = TVN_Utils::findOrCreateMainManager<noiseMeshSystem>(managerName);
        managerFound = manager != nullptr;
    }
    if (manager) manager->addNoiseMesh(settings.noiseRadius, characterPosition + Vec3::up, settings.noiseExpandSpeed);
}

/// Ejects a shell at every ejection port, pushed along the port's right axis, and keeps at most the settings' number
/// lying about. `Firearm` holds the shell list, the timer and the two flags under the usual names.
template <class Firearm, class Settings>
void ejectShells(Firearm& firearm, const Settings& settings, bool pooled, int poolSize, Ref<Collider> shooter)
{
    if (!settings.shell) return;
    for (int index = 0; index < settings.shellPosition.size(); ++index) {
        const Ref<Transform> port = settings.shellPosition[index];
        if (!port) {
            Log::warning("WARNING: ejection port {} of the weapon {} is missing; it is skipped", index, settings.Name);
            continue;
        }
        firearm.newShellClone = spawn(settings.shell, port->position(), port->rotation(), pooled, poolSize);
        if (!firearm.newShellClone) continue;
        firearm.newWeaponShellSystem = firearm.newShellClone->template getComponent<weaponShellSystem>();
        if (!settings.shellDropAudioElements.empty())
            firearm.newClipToShell =
                settings.shellDropAudioElements[Random::range(0, settings.shellDropAudioElements.size())];
        if (firearm.newWeaponShellSystem) {
            const Vec3 force = port->right() * (settings.shellEjectionForce * TVN_Utils::getCurrentScaleTime());
            firearm.newWeaponShellSystem->setShellValues(force, shooter, firearm.newClipToShell);
        }
        if (!settings.removeDroppedShellsAfterTime) continue;
        firearm.shells.add(firearm.newShellClone);
        if (firearm.shells.size() > settings.maxAmountOfShellsBeforeRemoveThem) {
            firearm.currentShellToRemove = firearm.shells[0];
            firearm.shells.removeAt(0);
            remove(firearm.currentShellToRemove, pooled);
        }
        firearm.shellsActive = true;
        firearm.shellsOnSceneToRemove = true;
    }
}

/// The shells that the firearm still keeps go at once. A firearm that leaves the scene takes them with it: nothing
/// else would ever remove them.
template <class Firearm> void removeShells(Firearm& firearm, bool pooled)
{
    for (const Ref<SceneObject>& shell : firearm.shells) remove(shell, pooled);
    firearm.shells.clear();
    firearm.destroyShellsTimer = 0;
    firearm.shellsActive = false;
    firearm.shellsOnSceneToRemove = false;
}

/// Every frame: the shells go `shellsLingerSeconds` after the last shot, which resets the timer.
template <class Firearm, class Settings>
void removeShellsAfterDelay(Firearm& firearm, const Settings& settings, bool pooled)
{
    if (!firearm.shellsOnSceneToRemove || !settings.removeDroppedShellsAfterTime || !firearm.shellsActive) return;
    firearm.destroyShellsTimer += Time::delta();
    if (firearm.destroyShellsTimer <= shellsLingerSeconds) return;
    removeShells(firearm, pooled);
}

/// Throws a launched projectile: onto the firearm's aimed point when its settings ask for a parabola (at the speed of
/// its `getParableSpeed`, or 100 units a second along the projectile's forward axis when there was nothing to aim at),
/// else straight with the projectile speed. `Firearm` holds its settings and aimed point under the usual names.
template <class Firearm>
void launch(Firearm& firearm, Ref<SceneObject> projectile, Ref<Rigidbody> body, Vec3 cameraDirection)
{
    const auto& settings = firearm.weaponSettings;
    const Vec3 velocity =
        settings.useParableSpeed && projectile
            ? firearm.getParableSpeed(projectile->transform()->position(), firearm.aimedZone, cameraDirection)
            : Vec3::zero;
    if (!projectile || !body) return;
    body->setKinematic(false);
    if (settings.useParableSpeed) {
        if ((velocity - noParableTarget).lengthSquared() < 1e-10f)
            body->addForce(projectile->transform()->forward() * 100, ForceMode::velocityChange);
        else
            body->addForce(velocity, ForceMode::velocityChange);
        return;
    }
    const Vec3 direction =
        settings.parableDirectionTransform ? settings.parableDirectionTransform->forward() : cameraDirection;
    body->addForce(direction * settings.projectileSpeed, ForceMode::impulse);
}

/// The end of a reload for a firearm with rounds of its own: infinite rounds fill the magazine; otherwise the reserve
/// tops it up, or refills it whole when `removePreviousAmmoOnClip` throws the rest away.
template <class Settings> void refillMagazine(Settings& s)
{
    if (s.infiniteAmmo) {
        s.clipSize = s.ammoPerClip;
    } else if (s.clipSize != 0) {
        int moved = 0;
        if (s.removePreviousAmmoOnClip) {
            s.clipSize = 0;
            moved = Math::min(s.remainAmmo, s.ammoPerClip);
        } else {
            moved = Math::min(s.remainAmmo, s.ammoPerClip - s.clipSize);
        }
        s.remainAmmo -= moved;
        s.clipSize += moved;
    } else {
        s.clipSize = Math::min(s.remainAmmo, s.ammoPerClip);
        if (s.remainAmmo > 0) s.remainAmmo -= s.clipSize;
    }
}

/// A reload's dropped magazine: always a new object, which the shooter does not collide with.
template <class Settings> void dropMagazine(const Settings& s, Ref<Collider> shooter)
{
    if (!s.dropClipWhenReload || !s.clipModel || !s.positionToDropClip) return;
    const Ref<SceneObject> dropped =
        instantiate(s.clipModel, s.positionToDropClip->position(), s.positionToDropClip->rotation());
    const Ref<Collider> clipCollider = dropped ? dropped->getComponent<Collider>() : Ref<Collider>();
    if (clipCollider && shooter) Physics::ignoreCollision(clipCollider, shooter);
}

/// The hub's weapon layer for a part, for the view in use.
void setWeaponPartLayer(playerWeaponsManager& hub, Ref<SceneObject> part);

/// Muzzle particles at every muzzle, parented to it; in the weapon layer in first person when the settings ask.
template <class Firearm, class Settings>
void createMuzzleParticles(Firearm& firearm, const Settings& s, bool firstPerson, playerWeaponsManager* hub)
{
    if (!s.shootParticles) return;
    for (const Ref<Transform>& muzzle : s.projectilePosition) {
        if (!muzzle) continue;
        firearm.newMuzzleParticlesClone =
            spawn(s.shootParticles, muzzle->position(), muzzle->rotation(), firearm.projectilesPoolEnabled,
                  firearm.maxAmountOfPoolElementsOnWeapon);
        if (!firearm.newMuzzleParticlesClone) continue;
        if (s.setShootParticlesLayerOnFirstPerson && firstPerson && hub)
            setWeaponPartLayer(*hub, firearm.newMuzzleParticlesClone);
        if (!firearm.projectilesPoolEnabled) destroy(firearm.newMuzzleParticlesClone, muzzleParticlesLifetime);
        firearm.newMuzzleParticlesClone->transform()->setParent(muzzle);
    }
}

/// The light's flash after a shot, for the settings' duration.
Routine flashMuzzleLight(Ref<Light> light, float duration);

/// The shot's sound on the firearm's source at the firearm's pitch, or the empty click, which waits out the fire rate
/// like a shot. Light and attachment firearms share these; the main firearms pool their sources.
void playShot(const Shared<AudioElement>& shot, Ref<AudioSource> source, float pitch, Ref<SceneObject> owner);
bool playEmptyClick(const Shared<AudioElement>& click, Ref<AudioSource> source, float pitch, Ref<SceneObject> owner,
                    float& lastShoot, float fireRate);
void playEffect(const Shared<AudioElement>& sound, Ref<AudioSource> source, Ref<SceneObject> owner);

/// Fills a firearm's list of impact decal names from the shared decal manager, made when missing, and takes the
/// index of the chosen name; with `emptyChoiceLast` the list ends in one empty choice, as the surfaces' own lists do.
/// A set-up tool.
template <class Firearm> void listImpactDecals(Firearm& firearm, bool emptyChoiceLast)
{
    if (!firearm.impactDecalManager)
        firearm.impactDecalManager = TVN_Utils::findOrCreateMainManager<decalManager>(firearm.mainDecalManagerName);
    if (!firearm.impactDecalManager) return;
    firearm.impactDecalList.clear();
    for (auto& impact : firearm.impactDecalManager->impactListInfo) firearm.impactDecalList.add(impact->name);
    if (emptyChoiceLast) firearm.impactDecalList.add("");

    // The designer picks the kind by name; the shots carry its index.
    if (firearm.impactDecalName.empty()) return;
    const int chosen = firearm.impactDecalList.indexOf(firearm.impactDecalName);
    if (chosen >= 0) firearm.impactDecalIndex = chosen;
}

/// Puts the lock-on marker over a target that a homing weapon has taken: shown off screen too, without distances, in
/// white, and on no map. `Markers` is the firearms hub or a driver's screen markers.
template <class Markers> void markLockedTarget(Markers& markers, Ref<SceneObject> target, const std::string& iconName)
{
    markers.addElementToPlayerList(target,
                                   {
                                       .objectiveIconName = iconName,
                                       .useCloseDistance = false,
                                       .radiusDistance = 0,
                                       .showOffScreen = true,
                                       .showDistanceInfo = false,
                                       .showDistanceOffScreen = false,
                                       .useCustomObjectiveColor = false,
                                       .objectiveColor = Color::white,
                                       .removeCustomObjectiveColor = true,
                                       .iconOffset = 0,
                                   },
                                   {
                                       .addMapIcon = false,
                                       .showMapWindowIcon = false,
                                       .buildingIndex = -1,
                                       .addIconOnRestOfPlayers = false,
                                   });
}

/// The flight, impact, explosion, lifetime and sticking settings, which every firearm and vehicle weapon gives each
/// shot as they are.
template <class Settings> void copyCoreProjectileSettings(const Settings& s, projectileInfo& p)
{
    static_cast<projectileShotSettings&>(p) = static_cast<const projectileShotSettings&>(s);
}

// A shot's optional groups, each copied with its switch: what breaks through objects, damages over time, sedates,
// pushes a character and passes a shield.

template <class Settings> void copyBreakThroughSettings(const Settings& s, projectileInfo& p)
{
    p.breakThroughObjects = s.breakThroughObjects;
    p.infiniteNumberOfImpacts = s.infiniteNumberOfImpacts;
    p.numberOfImpacts = s.numberOfImpacts;
    p.canDamageSameObjectMultipleTimes = s.canDamageSameObjectMultipleTimes;
    p.ignoreNewRotationOnProjectileImpact = s.ignoreNewRotationOnProjectileImpact;
}

template <class Settings> void copyDamageOverTimeSettings(const Settings& s, projectileInfo& p)
{
    p.damageTargetOverTime = s.damageTargetOverTime;
    p.damageOverTimeDelay = s.damageOverTimeDelay;
    p.damageOverTimeDuration = s.damageOverTimeDuration;
    p.damageOverTimeAmount = s.damageOverTimeAmount;
    p.damageOverTimeRate = s.damageOverTimeRate;
    p.damageOverTimeToDeath = s.damageOverTimeToDeath;
    p.removeDamageOverTimeState = s.removeDamageOverTimeState;
}

template <class Settings> void copySedationSettings(const Settings& s, projectileInfo& p)
{
    p.sedateCharacters = s.sedateCharacters;
    p.sedateDelay = s.sedateDelay;
    p.useWeakSpotToReduceDelay = s.useWeakSpotToReduceDelay;
    p.sedateDuration = s.sedateDuration;
    p.sedateUntilReceiveDamage = s.sedateUntilReceiveDamage;
}

template <class Settings> void copyPushSettings(const Settings& s, projectileInfo& p)
{
    p.pushCharacter = s.pushCharacter;
    p.pushCharacterForce = s.pushCharacterForce;
    p.pushCharacterRagdollForce = s.pushCharacterRagdollForce;
}

template <class Settings> void copyShieldSettings(const Settings& s, projectileInfo& p)
{
    p.ignoreShield = s.ignoreShield;
    p.canActivateReactionSystemTemporally = s.canActivateReactionSystemTemporally;
    p.damageReactionID = s.damageReactionID;
}

/// What every firearm gives each of its shots from itself: the owner, the decal kind of the impacts, the pool and the
/// camera's forward axis. `Firearm` holds them under the usual names.
template <class Firearm> void copyFirearmShotSettings(const Firearm& firearm, projectileInfo& p)
{
    p.owner = firearm.playerControllerObject;
    p.impactDecalIndex = firearm.impactDecalIndex;
    p.projectilesPoolEnabled = firearm.projectilesPoolEnabled;
    p.maxAmountOfPoolElementsOnWeapon = firearm.maxAmountOfPoolElementsOnWeapon;
    if (firearm.mainCameraTransform) p.forwardDirection = firearm.mainCameraTransform->forward();
}

/// The projectile settings that the light and the attachment firearms copy unconditionally, under the same names:
/// every optional group as it stands, switched on or not.
template <class Settings> void copyProjectileSettings(const Settings& s, projectileInfo& p)
{
    copyCoreProjectileSettings(s, p);
    p.canDamageProjectileOwner = s.canDamageProjectileOwner;
    copyBreakThroughSettings(s, p);
    copyDamageOverTimeSettings(s, p);
    copySedationSettings(s, p);
    copyPushSettings(s, p);
    p.setProjectileMeshRotationToFireRotation = s.setProjectileMeshRotationToFireRotation;
    copyShieldSettings(s, p);
    p.damageTypeID = s.damageTypeID;
    p.damageCanBeBlocked = s.damageCanBeBlocked;
    p.projectileCanBeDeflected = s.projectileCanBeDeflected;
}

/// The grouped settings that the player's firearms and the vehicle weapons copy only while each group's switch is on;
/// a group that is off is left as the record has it. Slicing is a group of theirs alone.
template <class Settings> void copySwitchedProjectileSettings(const Settings& s, projectileInfo& p)
{
    if (s.breakThroughObjects) copyBreakThroughSettings(s, p);
    if (s.damageTargetOverTime) copyDamageOverTimeSettings(s, p);
    if (s.sedateCharacters) copySedationSettings(s, p);
    if (s.pushCharacter) copyPushSettings(s, p);
    if (s.ignoreShield) copyShieldSettings(s, p);
    if (s.sliceObjectsDetected) {
        p.sliceObjectsDetected = true;
        p.layerToSlice = s.layerToSlice;
        p.useBodyPartsSliceList = s.useBodyPartsSliceList;
        p.bodyPartsSliceList = s.bodyPartsSliceList;
        p.maxDistanceToBodyPart = s.maxDistanceToBodyPart;
        p.randomSliceDirection = s.randomSliceDirection;
        p.showSliceGizmo = s.showSliceGizmo;
        p.activateRigidbodiesOnNewObjects = s.activateRigidbodiesOnNewObjects;
        p.useGeneralProbabilitySliceObjects = s.useGeneralProbabilitySliceObjects;
        p.generalProbabilitySliceObjects = s.generalProbabilitySliceObjects;
    }
}

}
