/*
 * Fires, animates and reloads a weapon whose rounds are split between a magazine, clipSize, and a
 * reserve, remainAmmo. Input leads to shootWeapon, which refuses or grants the shot and then calls
 * fireProjectile for each projectile of each muzzle; that takes a projectile, turns it, hands it
 * its settings and lets it fly or resolves it by a ray. onUpdate follows up with shells, the
 * backward animation and automatic reloads. The members hit, currentProjectile and
 * currentProjectileSystem carry results between these steps and are overwritten by each
 * projectile. onStart has to run before the first shot, since it sets the magazine's capacity and
 * the ray length.
 */
#include "weapons/firearms/firing/simpleWeaponSystem.h"
#include "core/audio/AudioPlayer.h"
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

namespace {

/// A ray that meets the shooter's own collider is cast again from this far beyond the hit.
constexpr float selfHitSkip = 0.2f;

}

// ---- Start-up and the frame ----

void simpleWeaponSystem::InitializeAudioElements()
{
    weaponSettings.InitializeAudioElements();
    if (outOfAmmo) outOfAmmoAudioElement->clip = outOfAmmo;
}

void simpleWeaponSystem::onStart()
{
    InitializeAudioElements();
    weaponInfo& s = weaponSettings;
    // The configured clipSize is the full load, so it is kept as the capacity before clipSize
    // starts to count rounds. With 30 and an empty start, ammoPerClip is 30 and clipSize 0; in the
    // other order the capacity would be 0 and manualReload would refuse every time.
    s.ammoPerClip = s.clipSize;
    if (s.startWithEmptyClip) s.clipSize = 0;
    if (!s.animation.empty()) {
        weaponHasAnimation = true;
        if (weaponAnimation) weaponAnimation->state(s.animation).speed = s.animationSpeed;
    } else {
        // Without an animation onUpdate ejects shells as soon as this is false, so it starts true
        // to keep a shell from dropping before the first shot.
        shellCreated = true;
    }
    originalWeaponSpeed = weaponSpeed;
    s.auxRemainAmmo = s.remainAmmo;
    if (mainPlayerWeaponsManager) usingScreenSpaceCamera = mainPlayerWeaponsManager->isUsingScreenSpaceCamera();
    // Aiming and shot rays have no length limit.
    currentRaycastDistance = std::numeric_limits<float>::infinity();
}

void simpleWeaponSystem::onDestroy()
{
    shotEffects::removeShells(*this, projectilesPoolEnabled);
}

void simpleWeaponSystem::onUpdate()
{
    weaponInfo& s = weaponSettings;
    const bool animationPlaying = weaponAnimation && weaponAnimation->isPlaying(s.animation);
    // Tested before the block below, which clears animationForwardPlayed; after it, the end of the
    // forward animation would go unseen here.
    if (!shellCreated && (!weaponHasAnimation || (animationForwardPlayed && !animationPlaying))) createShells();

    // While a reload waits, the empty magazine must not request another one: reloadWeapon restarts
    // the routine, so a request every frame would keep putting off the refill.
    if (!reloading) {
        if (weaponHasAnimation && s.clipSize > 0) {
            if (s.playAnimationBackward) {
                if (animationForwardPlayed && !animationPlaying && weaponAnimation) {
                    animationForwardPlayed = false;
                    animationBackPlayed = true;
                    ClipState& clip = weaponAnimation->state(s.animation);
                    // Playing backward needs both a negative speed and a start at the clip's end.
                    // A clip of 0.5 seconds at speed 1 starts at 0.5 and runs at -1 down to 0.
                    clip.speed = -s.animationSpeed;
                    clip.time = clip.length();
                    weaponAnimation->play(s.animation);
                }
                if (animationBackPlayed && weaponAnimation && !weaponAnimation->isPlaying(s.animation))
                    animationBackPlayed = false;
            } else {
                // Without a backward pass the flags are dropped at the next update, and from then
                // on only the fire rate holds back the next shot.
                animationForwardPlayed = false;
                animationBackPlayed = false;
            }
        } else if ((weaponHasAnimation && s.clipSize <= 0) || (!weaponHasAnimation && s.clipSize == 0)) {
            // With no reserve the reload is not even tried, because waitToReload would play the
            // empty click on every frame.
            if ((s.remainAmmo > 0 || s.infiniteAmmo) && s.autoReloadWhenClipEmpty)
                reloadWeapon(s.reloadDelayThirdPerson);
        }
    }
    checkDroppedShellsRemoval();
}

// ---- Fire input ----

void simpleWeaponSystem::inputShootWeaponOnPress()
{
    // A weapon that is not automatic ignores this input.
    if (weaponSettings.automatic) shootWeapon(true);
}

void simpleWeaponSystem::shootWeaponExternally()
{
    // The pair stands for a press and a release, so the ability buttons get both.
    shootWeapon(true);
    shootWeapon(false);
}

void simpleWeaponSystem::shootWeapon(bool state)
{
    // Without a manager the shot counts as third person, which also skips the test for a muzzle
    // that crosses a surface.
    const bool firstPerson = mainPlayerWeaponsManager && mainPlayerWeaponsManager->isFirstPersonActive();
    shootWeapon(!firstPerson, state);
}

void simpleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton)
{
    if (holdingButton)
        setHoldShootWeaponState(true);
    else
        stopUpdateHoldShootWeaponRoutine();
}

void simpleWeaponSystem::setHoldShootWeaponState(bool state)
{
    // Ends a hold that is still running, release included, so that two routines never fire side by
    // side.
    stopUpdateHoldShootWeaponRoutine();
    if (!state) return;
    holdShootWeaponRoutine = startRoutine(updateHoldShootWeaponRoutine());
    holdShootActive = true;
}

void simpleWeaponSystem::stopUpdateHoldShootWeaponRoutine()
{
    stopRoutine(holdShootWeaponRoutine);
    // The release goes out only if a hold was active, so stopping twice does not send a second
    // one.
    if (holdShootActive) shootWeapon(false);
    holdShootActive = false;
}

Routine simpleWeaponSystem::updateHoldShootWeaponRoutine()
{
    while (true) {
        // Asks for a shot on each physics step and leaves the spacing to the fire rate. With steps
        // of 0.04 s and a rate of 0.1 s, the requests 0.04 and 0.08 s after a shot are refused and
        // the one at 0.12 s fires.
        co_await Wait::physicsStep();
        shootWeapon(true);
    }
}

void simpleWeaponSystem::checkWeaponAbility(bool keyDown)
{
    shotEffects::checkAbilityButtons(weaponSettings, keyDown);
}

void simpleWeaponSystem::checkSendProjectileOnEventFire()
{
    // Runs once per muzzle. When a muzzle fires several projectiles, listeners get the last of
    // them.
    if (sendProjectileEventOnFire) projectileEventOnFire(currentProjectile);
}

// ---- One shot ----

void simpleWeaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown)
{
    weaponInfo& s = weaponSettings;
    // The ability buttons are told before any check, so they react even with an empty magazine.
    // The key state is used nowhere else in this method.
    checkWeaponAbility(shootAtKeyDown);

    if (s.clipSize < 1) {
        // The click means that both magazine and reserve are empty. With rounds in reserve the
        // refusal is silent.
        if (s.remainAmmo == 0 && !s.infiniteAmmo) playWeaponSoundEffect(false);
        return;
    }
    // The pause is in seconds and its end is excluded: after a shot at 10.0 with a rate of 0.5, a
    // request at exactly 10.5 is still refused.
    if (Time::now() <= lastShoot + s.fireRate) return;
    // Holds fire until onUpdate has cleared the flags of both the forward and the backward
    // animation.
    if (weaponHasAnimation && (animationForwardPlayed || animationBackPlayed)) return;
    if (!mainCameraTransform) {
        Log::warning("WARNING: the light weapon {} has no camera to aim with; set its links", s.Name);
        return;
    }

    // The checks that refuse a shot are all above, so noise, sound and light come only with a
    // granted one. They still come if a muzzle turns out to be missing below.
    checkWeaponShootNoise();
    playWeaponSoundEffect(true);
    enableMuzzleFlashLight();

    const Vec3 aimOrigin = mainCameraTransform->position();
    createMuzzleFlash();

    // Tested in first person only. A crossing makes fireProjectile leave the projectile unturned
    // and resolve the shot by a ray from the camera, even for a weapon that normally fires free
    // projectiles.
    const bool crossing =
        !isThirdPersonView && shotEffects::muzzleCrossesSurface(s, aimOrigin, mainCameraTransform->forward(),
                                                                currentRaycastDistance, layer, hitCamera, hitWeapon);

    if (weaponHasAnimation && weaponAnimation) shotEffects::playFireAnimation(*this, s);
    // Lets onUpdate eject the shells for this shot.
    shellCreated = false;

    const Vec3 cameraDirection = mainCameraTransform->forward();
    // Emptied once per shot and not per muzzle, so the list ends up with the projectiles of all
    // muzzles.
    lastProjectilesSystemListFired.clear();
    for (int muzzle = 0; muzzle < s.projectilePosition.size(); muzzle++) {
        currentProjectilePosition = s.projectilePosition[muzzle];
        if (!currentProjectilePosition) {
            Log::warning("WARNING: muzzle {} of the light weapon {} is missing; it is skipped", muzzle, s.Name);
            // A missing muzzle costs no round and does not stop the others.
            continue;
        }
        for (int shot = 0; shot < s.projectilesPerShoot; shot++) fireProjectile(cameraDirection, aimOrigin, crossing);
        // The cost is one round per muzzle, however many projectiles leave it. Two muzzles with 8
        // projectiles each fire 16 and take clipSize from 10 to 8.
        if (!s.infiniteAmmo) s.clipSize--;
        lastShoot = Time::now();
        destroyShellsTimer = 0;
        checkSendProjectileOnEventFire();
    }

    // Starts the fire-rate pause for an ability weapon even when its list of muzzles is empty and
    // the loop above did nothing.
    if (s.weaponWithAbility) {
        lastShoot = Time::now();
        destroyShellsTimer = 0;
    }
}

void simpleWeaponSystem::fireProjectile(Vec3 cameraDirection, Vec3 aimOrigin, bool crossing)
{
    weaponInfo& s = weaponSettings;
    // Cleared for each projectile, since aimProjectileAtSurface sets it only on success and would
    // otherwise leave the last result standing.
    surfaceFound = false;
    if (!takeProjectileToFire()) return;
    const Ref<Transform> projectileTransform = currentProjectile->transform();

    if (!s.launchProjectile && !crossing) {
        if (s.fireWeaponForward)
            projectileTransform->setRotation(currentProjectilePosition->rotation());
        else
            aimProjectileAtSurface(aimOrigin, cameraDirection);
    }
    if (s.launchProjectile) launchProjectileTowardsAim(aimOrigin, cameraDirection);

    Vec3 spread;
    if (s.useProjectileSpread) {
        // Drawn once and used for both the projectile's rotation and the ray below. A second draw
        // would send the ray a different way from the projectile.
        spread = setProjectileSpread();
        projectileTransform->rotate(spread);
    }
    // The settings go in before the projectile is initialised or its ray is cast, so both start
    // from this shot's values.
    currentProjectileSystem->setProjectileInfo(setProjectileInfo());

    shotEffects::giveSeekerTarget(*this, currentProjectilePosition->position());

    if (!s.useRayCastShoot && !crossing) {
        currentProjectileSystem->initializeProjectile();
        return;
    }
    Vec3 origin = aimOrigin;
    Vec3 direction = cameraDirection;
    // Firing forward starts the ray at the muzzle and follows the weapon's own axis. With a
    // crossing the camera's ray is kept, since the muzzle may be past the surface.
    if (s.fireWeaponForward && !crossing) {
        origin = currentProjectilePosition->position();
        direction = transform()->forward();
    }
    if (spread != Vec3::zero) direction = Quat::euler(spread) * direction;
    shootByRay(origin, direction);
}

bool simpleWeaponSystem::takeProjectileToFire()
{
    bool external = false;
    // The flag tells a projectile that was handed in and has since been destroyed from one that
    // was never given.
    if (externalProjectileToFireAssigned) {
        if (externalProjectileToFire) {
            currentProjectile = externalProjectileToFire;
            currentProjectile->transform()->setPose(currentProjectilePosition->position(),
                                                    currentProjectilePosition->rotation());
            external = true;
        } else {
            // Destroyed before the shot: a new projectile goes instead.
            externalProjectileToFireAssigned = false;
        }
    }
    // A new projectile starts at the muzzle but faces the way the camera does, so it still flies
    // along the view if no surface is found to turn it to.
    if (!external)
        currentProjectile =
            shotEffects::spawn(weaponProjectile, currentProjectilePosition->position(), mainCameraTransform->rotation(),
                               projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);

    currentProjectileSystem =
        currentProjectile ? currentProjectile->getComponent<projectileSystem>() : Ref<projectileSystem>();
    // Returning false makes fireProjectile stop before it uses the missing component.
    if (!currentProjectileSystem) {
        Log::warning("WARNING: the projectile of the light weapon {} has no projectile component", weaponSettings.Name);
        return false;
    }
    if (external) {
        currentProjectileSystem->checkEventOnProjectileFiredExternally();
        // The projectile handed in serves once. In a shot of three, the first is that one and the
        // other two are spawned.
        externalProjectileToFire = nullptr;
        externalProjectileToFireAssigned = false;
    }
    currentProjectileSystem->checkToResetProjectile();
    // Added after the component check, so the list holds no null entries.
    lastProjectilesSystemListFired.add(currentProjectileSystem);
    return true;
}

void simpleWeaponSystem::aimProjectileAtSurface(Vec3 aimOrigin, Vec3 cameraDirection)
{
    // With no hit, or a trigger as the first hit, the projectile keeps the rotation it was taken
    // with.
    if (!Physics::raycast(aimOrigin, cameraDirection, hit, currentRaycastDistance, layer) || hit.collider->isTrigger())
        return;
    bool found = true;
    // In third person the camera may look through the shooter. A hit on the shooter at 3 m starts
    // a second ray 0.2 m beyond that point, which replaces the first hit.
    if (playerCollider && hit.collider == playerCollider)
        found = Physics::raycast(hit.point + cameraDirection * selfHitSkip, cameraDirection, hit,
                                 currentRaycastDistance, layer);
    if (!found) return;
    currentProjectile->transform()->lookAt(hit.point);
    surfaceFound = true;
    surfaceFoundHit = hit;
}

void simpleWeaponSystem::launchProjectileTowardsAim(Vec3 aimOrigin, Vec3 cameraDirection)
{
    // Without a manager the launch takes the world's up direction.
    const Vec3 normal = mainPlayerWeaponsManager ? mainPlayerWeaponsManager->getCurrentNormal() : Vec3::up;
    currentProjectileRigidbody =
        shotEffects::holdForLaunch(currentProjectile, currentProjectileSystem->mainRigidbody, normal);
    // Finds the point that getParableSpeed needs for the curved launch. objectiveFound tells it
    // whether a target point was found or the distance settings have to serve.
    if (weaponSettings.useParableSpeed) {
        if (surfaceFound) {
            aimedZone = surfaceFoundHit.point;
            objectiveFound = true;
        } else if (!Physics::raycast(aimOrigin, cameraDirection, hit, currentRaycastDistance, layer)) {
            objectiveFound = false;
        } else if (!playerCollider || hit.collider != playerCollider) {
            aimedZone = hit.point;
            objectiveFound = true;
        } else if (Physics::raycast(hit.point + cameraDirection * selfHitSkip, cameraDirection, hit,
                                    currentRaycastDistance, layer)) {
            aimedZone = hit.point;
            objectiveFound = true;
        }
    }
    launchCurrentProjectile(currentProjectile, currentProjectileRigidbody, cameraDirection);
}

void simpleWeaponSystem::shootByRay(Vec3 origin, Vec3 direction)
{
    // When the ray meets nothing, the projectile is initialised and destroyed at once instead of
    // flying on.
    if (!Physics::raycast(origin, direction, hit, currentRaycastDistance, layer)) {
        currentProjectileSystem->initializeProjectile();
        currentProjectileSystem->destroyProjectile();
        return;
    }
    // The second cast writes into hit as well, so the lines below see the surface behind the
    // shooter and not the shooter.
    if (playerCollider && hit.collider == playerCollider &&
        !Physics::raycast(hit.point + direction * selfHitSkip, direction, hit, currentRaycastDistance, layer)) {
        // Past the shooter there is nothing: the projectile flies by itself.
        currentProjectileSystem->initializeProjectile();
        return;
    }
    if (weaponSettings.useFakeProjectileTrails) currentProjectileSystem->creatFakeProjectileTrail(hit.point);
    // The direction passed on includes the spread, so it matches the ray that found this point.
    currentProjectileSystem->rayCastShoot(hit.collider, hit.point, direction);
}

// ---- Projectiles handed in, muzzles and tags ----

void simpleWeaponSystem::addExternalProjectileToFire(Ref<SceneObject> projectile)
{
    externalProjectileToFire = projectile;
    // Passing null withdraws the waiting projectile, and the next shot spawns its own.
    externalProjectileToFireAssigned = projectile != nullptr;
}

void simpleWeaponSystem::removeExternalProjectileToFire(Ref<SceneObject> projectile)
{
    // Only the projectile that is waiting can be withdrawn; naming another one leaves it in place.
    if (externalProjectileToFire && externalProjectileToFire == projectile) addExternalProjectileToFire(nullptr);
}

void simpleWeaponSystem::sendRemoteEventToExternalProjectile(std::string remoteEventName)
{
    if (!externalProjectileToFire) return;
    if (const Ref<projectileSystem> projectile = externalProjectileToFire->getComponent<projectileSystem>())
        projectile->checkRemoteEventOnProjectile(std::move(remoteEventName));
}

void simpleWeaponSystem::setCustomprojectilePosition(const List<Ref<Transform>>& newProjectilePosition)
{
    // Replaces the whole list. The number of muzzles also sets how many rounds a shot costs.
    weaponSettings.projectilePosition = newProjectilePosition;
}

void simpleWeaponSystem::setCustomTagsToIgnore(const List<Tag>& newList)
{
    customTagsToIgnoreList = newList;
    useCustomIgnoreTags = true;
}

// The overload without a list undoes the other: it turns the custom tags off and empties them, so
// the settings of later shots carry none.
void simpleWeaponSystem::setCustomTagsToIgnore()
{
    useCustomIgnoreTags = false;
    customTagsToIgnoreList.clear();
}

// ---- Projectile settings and launches ----

Shared<projectileInfo> simpleWeaponSystem::setProjectileInfo()
{
    newProjectileInfo = shotRecords.next();
    projectileInfo& p = *newProjectileInfo;
    // The common settings are copied first, so where an assignment below writes the same field,
    // the later value holds.
    shotEffects::copyProjectileSettings(weaponSettings, p);
    p.projectileDamage = weaponSettings.projectileDamage;
    p.targetToDamageLayer = targetToDamageLayer;
    if (mainPlayerWeaponsManager) p.targetForScorchLayer = mainPlayerWeaponsManager->targetForScorchLayer;
    p.useCustomIgnoreTags = useCustomIgnoreTags;
    p.customTagsToIgnoreList = customTagsToIgnoreList;
    shotEffects::copyFirearmShotSettings(*this, p);
    p.useRemoteEventOnObjectsFound = useRemoteEventOnObjectsFound;
    p.remoteEventNameList = remoteEventNameList;
    p.useRemoteEventOnObjectsFoundOnExplosion = useRemoteEventOnObjectsFoundOnExplosion;
    p.remoteEventNameOnExplosion = remoteEventNameOnExplosion;
    return newProjectileInfo;
}

Vec3 simpleWeaponSystem::setProjectileSpread()
{
    // The aimed third-person amount is used in first person too.
    return shotEffects::randomSpread(weaponSettings.thirdPersonSpreadAmountAiming);
}

Ref<SceneObject> simpleWeaponSystem::setSeekerProjectileInfo(Vec3 shootPosition)
{
    return shotEffects::findSeekerTarget(*this, weaponSettings, shootPosition, targetToDamageLayer);
}

void simpleWeaponSystem::launchCurrentProjectile(Ref<SceneObject> projectile, Ref<Rigidbody> projectileRigidbody,
                                                 Vec3 cameraDirection)
{
    shotEffects::launch(*this, projectile, projectileRigidbody, cameraDirection);
}

Vec3 simpleWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    // Relies on objectiveFound from launchProjectileTowardsAim, so the aim has to be worked out
    // before the speed is asked for.
    return shotEffects::parableSpeed(origin, target, objectiveFound, weaponSettings.useMaxDistanceWhenNoSurfaceFound,
                                     weaponSettings.maxDistanceWhenNoSurfaceFound, cameraDirection, playerCameraObject);
}

// ---- Rounds and reloading ----

void simpleWeaponSystem::manualReload()
{
    // Refused during a reload, whose wait would start again, and with a full magazine.
    if (!reloading && weaponSettings.clipSize < weaponSettings.ammoPerClip)
        reloadWeapon(weaponSettings.reloadDelayThirdPerson);
}

void simpleWeaponSystem::reloadWeapon(float waitTimeAmount)
{
    // A reload that is still waiting is dropped and the wait starts from zero.
    restart(reloadRoutine, waitToReload(waitTimeAmount));
}

Routine simpleWeaponSystem::waitToReload(float waitTimeAmount)
{
    weaponInfo& s = weaponSettings;
    // With nothing to load, the click sounds and reloading is never raised, so the weapon is not
    // left in that state.
    if (s.remainAmmo <= 0 && !s.infiniteAmmo) {
        playWeaponSoundEffect(false);
        co_return;
    }
    reloading = true;
    if (s.reloadAudioElement) playSound(s.reloadAudioElement);
    shotEffects::dropMagazine(s, playerCollider);
    co_await Wait::seconds(waitTimeAmount);
    // The rounds arrive only after the wait. Until then clipSize and remainAmmo keep their old
    // values, and so does the text made from them.
    checkRemainingAmmo();
    reloading = false;
}

void simpleWeaponSystem::checkRemainingAmmo()
{
    weaponInfo& s = weaponSettings;
    shotEffects::refillMagazine(s);
    // Copied after the refill, so that auxRemainAmmo matches the reserve that is left.
    s.auxRemainAmmo = s.remainAmmo;
}

void simpleWeaponSystem::useAmmo()
{
    // Takes a round without a lower limit, so a caller should know that one is there. The overload
    // with an amount stops at zero.
    weaponSettings.clipSize--;
}

void simpleWeaponSystem::useAmmo(int amount)
{
    // Takes no more than the magazine holds: with 3 rounds left, a request for 5 uses 3 and leaves
    // 0.
    weaponSettings.clipSize -= Math::min(weaponSettings.clipSize, amount);
}

void simpleWeaponSystem::getAmmo(int amount)
{
    weaponInfo& s = weaponSettings;
    if (s.remainAmmo != 0) {
        s.remainAmmo += amount;
    } else {
        // The reserve is filled before the reload starts, because waitToReload gives up when it
        // finds none.
        s.remainAmmo = amount;
        if (s.clipSize == 0 && s.autoReloadWhenClipEmpty) manualReload();
    }
    s.auxRemainAmmo = s.remainAmmo;
}

std::string simpleWeaponSystem::getCurrentAmmoText() const
{
    // Twelve rounds read "12/Inf" with infinite ammunition and "12/90" with 90 in reserve.
    if (weaponSettings.infiniteAmmo) return toText(weaponSettings.clipSize) + "/Inf";
    return toText(weaponSettings.clipSize) + "/" + toText(weaponSettings.remainAmmo);
}

// ---- Effects ----

void simpleWeaponSystem::createShells()
{
    // Marks the shells as done, so onUpdate does not eject them again until the next shot clears
    // the flag.
    shellCreated = true;
    shotEffects::ejectShells(*this, weaponSettings, projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon,
                             playerCollider);
}

void simpleWeaponSystem::checkDroppedShellsRemoval()
{
    shotEffects::removeShellsAfterDelay(*this, weaponSettings, projectilesPoolEnabled);
}

void simpleWeaponSystem::createMuzzleFlash()
{
    const bool firstPerson = mainPlayerWeaponsManager && mainPlayerWeaponsManager->isFirstPersonActive();
    // The manager goes on as a plain pointer, null when none is linked; the test avoids
    // dereferencing an empty reference.
    shotEffects::createMuzzleParticles(*this, weaponSettings, firstPerson,
                                       mainPlayerWeaponsManager ? &*mainPlayerWeaponsManager : nullptr);
}

void simpleWeaponSystem::enableMuzzleFlashLight()
{
    if (!weaponSettings.useMuzzleFlash) return;
    // Restarting ends a flash that is still running, so quick shots do not leave several routines
    // working on the same light.
    restart(muzzleFlashRoutine, enableMuzzleFlashRoutine());
}

Routine simpleWeaponSystem::enableMuzzleFlashRoutine()
{
    // With no co_await or co_return this is an ordinary function that hands on the routine made by
    // the helper. The light and the duration are read from the settings at the call.
    return shotEffects::flashMuzzleLight(weaponSettings.muzzleFlahsLight, weaponSettings.muzzleFlahsDuration);
}

void simpleWeaponSystem::playWeaponSoundEffect(bool hasAmmo)
{
    if (hasAmmo)
        shotEffects::playShot(weaponSettings.shootAudioElement, weaponsEffectsSource, weaponSpeed, object());
    else
        shotEffects::playEmptyClick(outOfAmmoAudioElement, weaponsEffectsSource, weaponSpeed, object(), lastShoot,
                                    weaponSettings.fireRate);
}

void simpleWeaponSystem::playSound(const Shared<AudioElement>& sound)
{
    shotEffects::playEffect(sound, weaponsEffectsSource, object());
}

void simpleWeaponSystem::checkWeaponShootNoise()
{
    // The noise comes from where the player stands. Without a linked player object the weapon's
    // own position is used.
    const Vec3 position =
        playerControllerObject ? playerControllerObject->transform()->position() : transform()->position();
    shotEffects::sendNoise(weaponSettings, position, noiseMeshManager, noiseMeshManagerFound, mainNoiseMeshManagerName);
}

void simpleWeaponSystem::getImpactListInfo()
{
    shotEffects::listImpactDecals(*this, true);
}

}
