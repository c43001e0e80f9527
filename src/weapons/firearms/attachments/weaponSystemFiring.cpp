/*
 * Turns fire input into projectiles, spent rounds, recoil, sound and noise, and refills the
 * magazine after a timed wait. A press or release passes the character's gates first, then the
 * weapon's own gates, and only then do the effects and the loop over the muzzles run. Most of the
 * detailed work is done by `shotEffects` helpers, which receive this component or its settings,
 * while the code here fixes the order and keeps the counts. With shared rounds, spending and
 * reloading act on the carrying gun instead of this weapon's own magazine.
 */
#include "core/audio/AudioPlayer.h"
#include "weapons/firearms/attachments/weaponSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/projectiles/projectileSystem.h"

// The attachment firearm's shot, its rounds and reload, and what the shot makes seen and heard. Every ray is
// unlimited and uses the component's own layers.

namespace Torvane {

namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();

}

// ---- Fire input ----

bool weaponSystem::fireInputAllowed()
{
    if (!weaponsManager || !weaponsManager->canUseWeaponsInput()) return false;
    // Runs before the flags in the next line are read. Third person needs the weapon to be aimed,
    // while in first person carrying it is enough.
    checkCarryAndAimStates();
    return (aimingInThirdPerson || carryingWeaponInFirstPerson) && weaponsManager->cursorLocked;
}

void weaponSystem::inputShootWeaponOnPressDown()
{
    if (!fireInputAllowed()) return;
    // The exact opposite of the condition in `inputShootWeaponOnPress`, so for each mix of
    // `automatic` and `useBurst` just one of the two handlers fires. An automatic weapon with
    // burst is fired from here.
    if (!weaponSettings.automatic || weaponSettings.useBurst) shootWeapon(true);
}

void weaponSystem::inputShootWeaponOnPress()
{
    if (!fireInputAllowed()) return;
    if (weaponSettings.automatic && !weaponSettings.useBurst) shootWeapon(true);
}

void weaponSystem::inputShootWeaponOnPressUp()
{
    if (!fireInputAllowed()) return;
    // A release goes through the firing path too, because ability buttons and homing weapons are
    // told whether the button went down or up.
    shootWeapon(false);
}

void weaponSystem::shootWeapon(bool state)
{
    // Stands before the release branch, so a busy character blocks releases as well as presses.
    if (!weaponsManager || weaponsManager->playerIsBusy()) return;
    if (!state) {
        weaponsManager->setShootingState(false);
        shootWeapon(!weaponsManager->isFirstPersonActive(), false);
        return;
    }
    // Checked after the release branch: a running burst swallows new presses but still lets a
    // release through.
    if (shootingBurst) return;
    // Brings back a cursor that the carrying gun had hidden, and clears its flag so that this
    // happens once per hiding.
    if (IKWeaponManager && IKWeaponManager->cursorHidden) {
        weaponsManager->enableOrDisableGeneralWeaponCursor(true);
        IKWeaponManager->cursorHidden = false;
    }
    weaponsManager->disablePlayerRunningState();
    // Worked out before the shot, since firing may use up the last round.
    weaponsManager->setShootingState(!reloading && getClipSize() >= 1);
    shootWeapon(!weaponsManager->isFirstPersonActive(), true);
    weaponsManager->setLastTimeFired();
}

void weaponSystem::checkWeaponAbility(bool keyDown)
{
    shotEffects::checkAbilityButtons(weaponSettings, keyDown);
}

// ---- One shot ----

void weaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown)
{
    weaponInfo& s = weaponSettings;
    if (!IKWeaponManager || !weaponsManager || !mainCameraTransform) {
        Log::warning("WARNING: the attachment weapon {} is not linked to a weapon and a character; it cannot fire",
                     s.Name);
        return;
    }
    // The carrying gun decides first. While it cannot fire or is moving, or while this weapon
    // reloads, nothing below happens, not even the ability buttons or the empty click.
    if (!IKWeaponManager->weaponCanFire()) return;
    if (IKWeaponManager->moving || reloading) return;

    // Comes before the magazine test, so the ability buttons work with no rounds loaded.
    checkWeaponAbility(shootAtKeyDown);

    if (getClipSize() < 1) {
        // Clicks only when the reserve is used up too. With rounds left in reserve the press ends
        // silently.
        if (getRemainAmmo() == 0 && !s.infiniteAmmo) playWeaponSoundEffect(false);
        return;
    }
    // The gap must be exceeded, not just reached: after a shot at 10.0 with a `fireRate` of 0.2, a
    // press at exactly 10.2 is still refused. Everything after this point belongs to a shot that
    // is in time.
    if (Time::now() <= lastShoot + s.fireRate) return;
    if (s.shootAProjectile || s.launchProjectile) weaponsManager->setVisibleToAIState(true);

    // Receives both the homing setting and the button direction, so press and release can be
    // treated differently. No recoil, sound or round is spent when it refuses.
    if (!shotEffects::triggerFires(*this, s.isHommingProjectile, shootAtKeyDown)) return;

    if (weaponHasAnimation && (animationForwardPlayed || animationBackPlayed)) return;

    shotEffects::startBurst(*this, s);

    // The carrying gun's shake, kick and camera noise
    if (IKWeaponManager->sameValueBothViews) {
        weaponsManager->setHeadBobShotShakeState(*IKWeaponManager->thirdPersonshotShakeInfo);
    } else {
        if (weaponsManager->carryingWeaponInFirstPerson && IKWeaponManager->useShotShakeInFirstPerson)
            weaponsManager->setHeadBobShotShakeState(*IKWeaponManager->firstPersonshotShakeInfo);
        if (weaponsManager->carryingWeaponInThirdPerson && IKWeaponManager->useShotShakeInThirdPerson)
            weaponsManager->setHeadBobShotShakeState(*IKWeaponManager->thirdPersonshotShakeInfo);
    }
    IKWeaponManager->startRecoil(isThirdPersonView);
    IKWeaponManager->setLastTimeMoved();
    if (s.shakeUpperBodyWhileShooting) weaponsManager->checkShakeUpperBodyRotationRoutine(s.shakeAmount, s.shakeSpeed);
    IKWeaponManager->setShotCameraNoise();
    checkWeaponShootNoise();
    playWeaponSoundEffect(true);
    enableMuzzleFlashLight();

    // Read once, like the direction further down, so all projectiles of this shot are aimed along
    // the same camera ray.
    const Vec3 aimOrigin = mainCameraTransform->position();
    createMuzzleFlash();

    // A muzzle behind a surface that the camera sees past shoots from the camera instead.
    const bool crossing =
        !isThirdPersonView && shotEffects::muzzleCrossesSurface(s, aimOrigin, mainCameraTransform->forward(), unlimited,
                                                                layer, hitCamera, hitWeapon);

    if (weaponHasAnimation && weaponAnimation) shotEffects::playFireAnimation(*this, s);
    // Clears the mark that `createShells` sets, so this shot starts with no shell recorded for it.
    shellCreated = false;

    const Vec3 cameraDirection = mainCameraTransform->forward();
    // Each muzzle costs one round however many projectiles it makes. Two muzzles with
    // `projectilesPerShoot` at 3 send out 6 projectiles for 2 rounds. A missing muzzle costs
    // nothing.
    for (int muzzle = 0; muzzle < s.projectilePosition.size(); muzzle++) {
        currentProjectilePosition = s.projectilePosition[muzzle];
        if (!currentProjectilePosition) {
            Log::warning("WARNING: muzzle {} of the attachment weapon {} is missing; it is skipped", muzzle, s.Name);
            continue;
        }
        for (int shot = 0; shot < s.projectilesPerShoot; shot++)
            fireProjectile(muzzle, cameraDirection, aimOrigin, crossing);
        useAmmo();
        lastShoot = Time::now();
        destroyShellsTimer = 0;
    }

    if (s.weaponWithAbility) {
        lastShoot = Time::now();
        destroyShellsTimer = 0;
    }

    if (s.applyForceAtShoot) {
        // Converts the setting from camera axes to a world direction before scaling it, so the
        // push follows where the player looks.
        forceDirection = (mainCameraTransform->right() * s.forceDirection.x +
                          mainCameraTransform->up() * s.forceDirection.y + cameraDirection * s.forceDirection.z) *
                         s.forceAmount;
        weaponsManager->externalForce(forceDirection);
    }

    shotEffects::endHomingAim(*this, s.isHommingProjectile, shootAtKeyDown);
}

void weaponSystem::fireProjectile(int muzzle, Vec3 cameraDirection, Vec3 aimOrigin, bool crossing)
{
    weaponInfo& s = weaponSettings;
    newProjectileObject =
        shotEffects::spawn(weaponProjectile, currentProjectilePosition->position(), mainCameraTransform->rotation(),
                           projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
    currentProjectileSystem =
        newProjectileObject ? newProjectileObject->getComponent<projectileSystem>() : Ref<projectileSystem>();
    if (!currentProjectileSystem) {
        Log::warning("WARNING: the projectile of the attachment weapon {} has no projectile component", s.Name);
        return;
    }
    // With pooling on, the object may have been fired before, so it is reset before any of this
    // shot's values are applied.
    currentProjectileSystem->checkToResetProjectile();
    const Ref<Transform> projectileTransform = newProjectileObject->transform();

    // The projectile starts at the muzzle but the aim starts at the camera, so it is turned
    // towards the point the camera ray hits. On a miss, a trigger collider or a forward-firing
    // weapon it keeps its spawn rotation.
    if (!s.launchProjectile && !crossing) {
        if (Physics::raycast(aimOrigin, cameraDirection, hit, unlimited, layer) && !s.fireWeaponForward &&
            !hit.collider->isTrigger())
            projectileTransform->lookAt(hit.point);
    }

    if (s.launchProjectile) {
        currentProjectileRigidbody = shotEffects::holdForLaunch(
            newProjectileObject, currentProjectileSystem->mainRigidbody, weaponsManager->getCurrentNormal());
        // The target point must be known before the launch, because `getParableSpeed` reads
        // `objectiveFound`. On a miss `aimedZone` is left as it was.
        if (s.useParableSpeed) {
            objectiveFound = Physics::raycast(aimOrigin, cameraDirection, hit, unlimited, layer);
            if (objectiveFound) aimedZone = hit.point;
        }
        launchCurrentProjectile(newProjectileObject, currentProjectileRigidbody, cameraDirection);
    }

    Vec3 spread;
    if (s.useProjectileSpread) {
        spread = setProjectileSpread();
        // The same angles are applied again to the ray direction below, because the ray is built
        // from the camera or muzzle and does not follow the projectile's rotation.
        projectileTransform->rotate(spread);
    }
    currentProjectileSystem->setProjectileInfo(setProjectileInfo());

    shotEffects::giveSeekerTarget(*this, currentProjectilePosition->position());
    // The bound check covers more muzzles than enemies: with 2 enemies located, muzzles 0 and 1
    // get one each and muzzle 2 gets none here. All projectiles of one muzzle share its enemy.
    if (aimingHommingProjectile && locatedEnemies.size() > muzzle)
        currentProjectileSystem->setEnemy(locatedEnemies[muzzle]);

    // Free flight ends here. A crossing muzzle is sent on to the ray even if the weapon normally
    // fires flying projectiles, so the shot does not start behind the surface.
    if (!s.useRayCastShoot && !crossing) {
        currentProjectileSystem->initializeProjectile();
        return;
    }
    Vec3 origin = aimOrigin;
    Vec3 direction = cameraDirection;
    // Crossing overrides forward firing, which keeps the camera as the origin in that case.
    if (s.fireWeaponForward && !crossing) {
        origin = currentProjectilePosition->position();
        direction = transform()->forward();
    }
    if (spread != Vec3::zero) direction = Quat::euler(spread) * direction;
    if (Physics::raycast(origin, direction, hit, unlimited, layer)) {
        currentProjectileSystem->rayCastShoot(hit.collider, hit.point, direction);
    } else {
        // Without a hit there is no collider to pass on, so the projectile is initialised and then
        // ended at once.
        currentProjectileSystem->initializeProjectile();
        currentProjectileSystem->destroyProjectile();
    }
}

void weaponSystem::removeLocatedEnemiesIcons()
{
    if (weaponsManager) {
        // The icons have to go before the list is cleared, because the list says which enemies
        // carry one. Without a manager the list is still emptied.
        for (const Ref<SceneObject>& enemy : locatedEnemies) weaponsManager->removeLocatedEnemiesIcons(enemy);
    }
    locatedEnemies.clear();
}

// ---- Projectiles ----

Shared<projectileInfo> weaponSystem::setProjectileInfo()
{
    newProjectileInfo = shotRecords.next();
    projectileInfo& p = *newProjectileInfo;
    shotEffects::copyProjectileSettings(weaponSettings, p);
    if (weaponsManager) {
        // For example, a base of 10 with an extra of 5 and a multiplier of 2 gives (10 + 5) * 2 =
        // 30. The extra is multiplied along with the base.
        p.projectileDamage =
            (weaponSettings.projectileDamage + weaponsManager->extraDamageStat) * weaponsManager->damageMultiplierStat;
        p.targetToDamageLayer = weaponsManager->targetToDamageLayer;
        p.targetForScorchLayer = weaponsManager->targetForScorchLayer;
    } else {
        p.projectileDamage = weaponSettings.projectileDamage;
    }
    shotEffects::copyFirearmShotSettings(*this, p);
    p.useRemoteEventOnObjectsFound = useRemoteEventOnObjectsFound;
    p.remoteEventNameList = remoteEventNameList;
    p.useRemoteEventOnObjectsFoundOnExplosion = useRemoteEventOnObjectsFoundOnExplosion;
    p.remoteEventNameOnExplosion = remoteEventNameOnExplosion;
    return newProjectileInfo;
}

Vec3 weaponSystem::setProjectileSpread()
{
    const weaponInfo& s = weaponSettings;
    float largest = 0;
    // Later tests override earlier ones. With `spreadAmount` at 4 and `lowerSpreadAmount` at 1,
    // carrying in first person gives 4, and aiming there gives 0, 4 or 1 depending on the two
    // aiming flags. With no carry or aim flag set it stays 0.
    if (carryingWeaponInFirstPerson) largest = s.spreadAmount;
    if (carryingWeaponInThirdPerson) largest = s.sameSpreadInThirdPerson ? s.spreadAmount : s.thirdPersonSpreadAmount;
    if (aimingInFirstPerson) {
        if (!s.useSpreadAming)
            largest = 0;
        else if (s.useLowerSpreadAiming)
            largest = s.lowerSpreadAmount;
    }
    return shotEffects::randomSpread(largest);
}

Ref<SceneObject> weaponSystem::setSeekerProjectileInfo(Vec3 shootPosition)
{
    // Fetched on first need and then kept, for the case where the camera link is still empty.
    if (!mainCamera && weaponsManager) mainCamera = weaponsManager->getMainCamera();
    return shotEffects::findSeekerTarget(*this, weaponSettings, shootPosition,
                                         weaponsManager ? weaponsManager->targetToDamageLayer : LayerMask{});
}

void weaponSystem::launchCurrentProjectile(Ref<SceneObject> currentProjectile, Ref<Rigidbody> projectileRigidbody,
                                           Vec3 cameraDirection)
{
    shotEffects::launch(*this, currentProjectile, projectileRigidbody, cameraDirection);
}

Vec3 weaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    // Uses the `objectiveFound` left by the latest aiming ray, so a caller has to refresh that
    // before passing a new target.
    return shotEffects::parableSpeed(origin, target, objectiveFound, weaponSettings.useMaxDistanceWhenNoSurfaceFound,
                                     weaponSettings.maxDistanceWhenNoSurfaceFound, cameraDirection, playerCameraObject);
}

// ---- Rounds and reloading ----

void weaponSystem::updateAttachmentAmmoText()
{
    if (weaponsManager) weaponsManager->setAttachmentPanelAmmoText(toText(getClipSize()));
}

void weaponSystem::useAmmo()
{
    if (useAmmoFromMainPlayerWeaponSystem && mainPlayerWeaponSystem) {
        mainPlayerWeaponSystem->useAmmo();
        // Leaves before the lines below, so this weapon's own magazine and panel text stay
        // untouched when rounds are shared.
        return;
    }
    // Several muzzles may share one round, so the count can go below zero.
    weaponSettings.clipSize--;
    updateAttachmentAmmoText();
}

void weaponSystem::useAmmo(int amount)
{
    if (useAmmoFromMainPlayerWeaponSystem && mainPlayerWeaponSystem) {
        mainPlayerWeaponSystem->useAmmo(amount);
        return;
    }
    // Capped at what is loaded: asking for 5 with 3 in the magazine takes 3 and leaves 0.
    weaponSettings.clipSize -= Math::min(getClipSize(), amount);
    updateAttachmentAmmoText();
}

void weaponSystem::checkRemainingAmmo()
{
    weaponInfo& s = weaponSettings;
    if (useAmmoFromMainPlayerWeaponSystem && mainPlayerWeaponSystem) {
        // Shared rounds: the carrying gun's reserve fills the carrying gun's magazine.
        playerWeaponSystem& main = *mainPlayerWeaponSystem;
        // With `ammoPerClip` at 6, 2 rounds loaded and 3 in reserve, the room is 4 and 3 rounds
        // move, leaving 5 loaded. Infinite rounds would move all 4 and leave the reserve alone. An
        // overfull magazine gives a negative room, which the test below turns into no move.
        const int room = s.ammoPerClip - main.weaponSettings.clipSize;
        const int moved = s.infiniteAmmo ? room : Math::min(main.weaponSettings.remainAmmo, room);
        if (moved > 0) {
            if (!s.infiniteAmmo) main.useRemainAmmo(moved);
            main.weaponSettings.clipSize += moved;
        }
    } else {
        shotEffects::refillMagazine(s);
    }
    updateAttachmentAmmoText();
    // Done after the rounds have moved, so the pickup count matches the reserve that is left.
    s.auxRemainAmmo = getRemainAmmo();
}

void weaponSystem::getAmmo(int amount)
{
    // Must be read before the amount is added, since afterwards the reserve no longer shows that
    // the weapon had run dry. The reserve is then raised before `manualReload`, because a reload
    // that finds none gives up with a click.
    const bool empty = getRemainAmmo() == 0 && getClipSize() == 0;
    weaponSettings.remainAmmo += amount;
    if (empty && (carryingWeaponInFirstPerson || aimingInThirdPerson) && weaponSettings.autoReloadWhenClipEmpty)
        manualReload();
    weaponSettings.auxRemainAmmo = getRemainAmmo();
}

void weaponSystem::getAndUpdateAmmo(int amount)
{
    getAmmo(amount);
    updateAttachmentAmmoText();
}

void weaponSystem::manualReload()
{
    if (!reloading && getClipSize() < weaponSettings.ammoPerClip) reloadWeapon(weaponSettings.reloadTime);
}

void weaponSystem::reloadWeapon(float waitTimeAmount)
{
    // Runs through the stored handle, so a new request takes the place of a waiting reload instead
    // of running beside it.
    restart(reloadRoutine, waitToReload(waitTimeAmount));
}

Routine weaponSystem::waitToReload(float waitTimeAmount)
{
    shootingBurst = false;
    weaponInfo& s = weaponSettings;
    // Gives up before `reloading` is set, so a weapon with nothing in reserve clicks and is not
    // locked.
    if (getRemainAmmo() <= 0 && !s.infiniteAmmo) {
        playWeaponSoundEffect(false);
        co_return;
    }
    reloading = true;
    if (s.reloadAudioElement) playSound(s.reloadAudioElement);
    shotEffects::dropMagazine(s, playerCollider);
    // The sound and the dropped magazine come at the start, but the rounds move only after the
    // wait. `reloading` is cleared last, so no shot can slip in before the magazine is filled.
    co_await Wait::seconds(waitTimeAmount);
    checkRemainingAmmo();
    reloading = false;
}

// ---- Effects ----

void weaponSystem::createShells()
{
    shellCreated = true;
    shotEffects::ejectShells(*this, weaponSettings, projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon,
                             playerCollider);
}

void weaponSystem::checkDroppedShellsRemoval()
{
    shotEffects::removeShellsAfterDelay(*this, weaponSettings, projectilesPoolEnabled);
}

void weaponSystem::createMuzzleFlash()
{
    const bool firstPerson = weaponsManager && weaponsManager->isFirstPersonActive();
    // The manager is handed over as a plain pointer that may be null, and it is dereferenced only
    // after the test.
    shotEffects::createMuzzleParticles(*this, weaponSettings, firstPerson, weaponsManager ? &*weaponsManager : nullptr);
}

void weaponSystem::enableMuzzleFlashLight()
{
    if (!weaponSettings.useMuzzleFlash) return;
    // Quick shots share one handle, so each shot starts the flash afresh rather than adding
    // another routine for the same light.
    restart(muzzleFlashRoutine, enableMuzzleFlashRoutine());
}

Routine weaponSystem::enableMuzzleFlashRoutine()
{
    return shotEffects::flashMuzzleLight(weaponSettings.muzzleFlahsLight, weaponSettings.muzzleFlahsDuration);
}

void weaponSystem::playWeaponSoundEffect(bool hasAmmo)
{
    if (hasAmmo)
        shotEffects::playShot(weaponSettings.shootAudioElement, weaponsEffectsSource, weaponSpeed, object());
    else
        shotEffects::playEmptyClick(outOfAmmoAudioElement, weaponsEffectsSource, weaponSpeed, object(), lastShoot,
                                    weaponSettings.fireRate);
}

void weaponSystem::playSound(const Shared<AudioElement>& sound)
{
    shotEffects::playEffect(sound, weaponsEffectsSource, object());
}

void weaponSystem::checkWeaponShootNoise()
{
    // The noise is centred on the character when one is linked, and on this weapon otherwise.
    const Vec3 characterPosition =
        playerControllerObject ? playerControllerObject->transform()->position() : transform()->position();
    shotEffects::sendNoise(weaponSettings, characterPosition, noiseMeshManager, noiseMeshManagerFound,
                           mainNoiseMeshManagerName);
}

}
