// Start-up, activation, selection and firing of the vehicle's weapons.
#include "vehicles/weapons/vehicleWeaponSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/utilities/objects.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "inventory/breakables/explosiveBarrel.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/weapons/internal/vehicleWeaponShot.h"
#include "vehicles/weapons/vehicleLaser.h"
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

namespace {

constexpr int weaponSearchLimit = 100;  ///< Passes through the slots before a change of weapon gives up.
constexpr float missTrailLength = 50;
constexpr float missTrailSpeedMultiplier = 0.3f;
constexpr float rayHitLift = 0.02f;  ///< Along the hit normal, so that a ray shot lands just off the surface.

}

// Start-up

void vehicleWeaponSystem::onStart()
{
    for (const Shared<vehicleWeapons>& weapon : weapons) {
        if (weapon->reloadSoundEffect) weapon->reloadAudioElement->clip = weapon->reloadSoundEffect;
        if (weapon->shootSoundEffect) weapon->shootAudioElement->clip = weapon->shootSoundEffect;
        if (weapon->impactSoundEffect) weapon->impactAudioElement->clip = weapon->impactSoundEffect;
        if (weapon->outOfAmmo) weapon->outOfAmmoAudioElement->clip = weapon->outOfAmmo;
        for (const Ref<AudioClip>& clip : weapon->shellDropSoundList) {
            auto element = makeShared<AudioElement>();
            element->clip = clip;
            weapon->shellDropAudioElements.add(element);
        }
    }
    if (outOfAmmo) outOfAmmoAudioElement->clip = outOfAmmo;

    if (weaponsEnabled) initializeComponents();
}

void vehicleWeaponSystem::initializeComponents()
{
    if (componentsInitialized) return;
    componentsInitialized = true;

    if (parable) parableGameObject = parable->object();
    touchPlatform = touchJoystick::checkTouchPlatform();

    if (weaponIndexToStart >= weapons.size() || weaponIndexToStart < 0) {
        Log::warning("WARNING: The weapon index configured is higher than the current amount of weapons in the "
                     "vehicle, check that the index is lower than the current amount of weapons.");
    } else {
        choosedWeapon = weaponIndexToStart;
        currentWeapon = weapons[choosedWeapon];
        currentWeaponLocated = true;
        currentWeaponName = currentWeapon->Name;
    }

    if (!vehicle) vehicle = object();
    if (weaponsSlotsAmount <= 9) weaponsSlotsAmount++;
    if (vehicleCameraManager) vehicleCameraManagerTransform = vehicleCameraManager->transform();
}

// Each frame

void vehicleWeaponSystem::onUpdate()
{
    if (!weaponsEnabled) return;

    if (weaponsActivate && currentWeapon) {
        aimWeapons();
        if (touchEnabled)
            checkSwipes();
        else
            checkNumberKeys();
        updateProjectileDirection();
        checkAutoShootOnTag();
        updateHomingLaserAndLaunch();
        checkIfDisableWeaponCursor();
        if (autoShootOnTagActive) shootWeapon(true);
    }

    cleanShells();
}

void vehicleWeaponSystem::updateHomingLaserAndLaunch()
{
    if (aimingHomingProjectile) lockHomingTargets();
    if (usingLaser) updateLaser();
    if (launchingProjectile) updateLaunch();
}

// Activation

void vehicleWeaponSystem::changeWeaponState(bool state)
{
    if (!weaponsEnabled) return;

    weaponsActivate = state;
    if (state) {
        vehicleHUDInfoManager = hudManager ? hudManager->getCurrentVehicleHUDInfo() : nullptr;
        touchEnabled = actionManager && actionManager->input && actionManager->input->isUsingTouchControls();
        if (currentWeapon) weaponChanged();

        currentDriver = hudManager ? hudManager->getCurrentDriver() : nullptr;
        if (const auto registry = componentOf<playerComponentsManager>(currentDriver)) {
            playerCameraManager = registry->getPlayerCamera();
            mainCamera = playerCameraManager ? playerCameraManager->getMainCamera() : nullptr;
            usingScreenSpaceCamera = playerCameraManager && playerCameraManager->isUsingScreenSpaceCamera();
            playerInput = registry->getPlayerInputManager();
        }

        checkCurrentWeaponCustomReticle();
        getWeaponCursorElements();
        checkIfEnableWeaponCursor();
    } else {
        rotationX = 0;
        rotationY = 0;
        if (hasBaseRotation) restart(baseResetRoutine, resetBaseRotation());
        if (usingLaser) changeWeaponLaserState(false);
    }

    setParableState(weaponsActivate);
    if (!state && !locatedEnemies.empty()) {
        aimingHomingProjectile = false;
        removeLocatedEnemiesIcons();
    }
}

void vehicleWeaponSystem::setWeaponsEnabledState(bool state)
{
    weaponsEnabled = state;
    if (state) initializeComponents();
}

void vehicleWeaponSystem::setWeaponsEnabedStateAndWeaponMeshes(bool state)
{
    setWeaponsEnabledState(state);
    if (mainVehicleWeaponsGameObject) mainVehicleWeaponsGameObject->setActive(state);
}

void vehicleWeaponSystem::setMainVehicleWeaponsGameObjectParent(Ref<Transform> newParent)
{
    if (mainVehicleWeaponsGameObject) mainVehicleWeaponsGameObject->transform()->setParent(newParent);
}

std::string vehicleWeaponSystem::getCurrentWeaponName() const
{
    return currentWeapon ? currentWeapon->Name : std::string();
}

int vehicleWeaponSystem::getCurrentWeaponClipSize() const
{
    return currentWeapon ? currentWeapon->clipSize : 0;
}

int vehicleWeaponSystem::getCurrentWeaponRemainAmmo() const
{
    return currentWeapon ? currentWeapon->remainAmmo : 0;
}

// Input

void vehicleWeaponSystem::inputShootWeapon()
{
    if (weaponsEnabled && weaponsActivate && currentWeapon && currentWeapon->automatic) shootWeapon(true);
}

void vehicleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton)
{
    if (!weaponsEnabled || !weaponsActivate) return;

    if (holdingButton) return shootWeapon(true);

    shootWeapon(false);
    lastShoot = 0;
    if (usingLaser && currentWeapon && currentWeapon->clipSize > 0) changeWeaponLaserState(false);
}

void vehicleWeaponSystem::inputNextOrPreviousWeapon(bool setNextWeapon)
{
    if (!weaponsEnabled || !weaponsActivate) return;

    if (setNextWeapon)
        chooseNextWeapon();
    else
        choosePreviousWeapon();
}

// Selection

void vehicleWeaponSystem::checkNumberKeys()
{
    if (!playerInput) return;

    const int pressed = playerInput->checkNumberInput(Math::min(weaponsSlotsAmount, 10));
    if (pressed < 0) return;

    for (int i = 0; i < weapons.size(); i++) {
        if (i == choosedWeapon || weapons[i]->numberKey != pressed || !weapons[i]->enabled) continue;
        choosedWeapon = i;
        weaponChanged();
    }
}

void vehicleWeaponSystem::checkSwipes()
{
    const int count = touchPlatform ? Input::touchCount() : 1;
    for (int i = 0; i < count; i++) {
        Touch finger;
        if (touchPlatform) {
            finger = Input::touch(i);
        } else {
            finger.position = Input::mousePosition();
            if (Input::mouseButtonDown(0))
                finger.phase = TouchPhase::Began;
            else if (Input::mouseButtonUp(0))
                finger.phase = TouchPhase::Ended;
            else
                finger.phase = TouchPhase::Stationary;
        }

        const bool onPanel = vehicleHUDInfoManager && vehicleHUDInfoManager->isFingerPressingTouchPanel();
        if (onPanel && !touching) {
            swipeStartPos = {finger.position.x, finger.position.y, 0};
            touching = true;
        }

        if (finger.phase != TouchPhase::Ended) continue;
        if (touching) {
            const float distance = Math::abs(finger.position.x - swipeStartPos.x);
            if (distance > minSwipeDist) {
                if (finger.position.x >= swipeStartPos.x)
                    choosePreviousWeapon();
                else
                    chooseNextWeapon();
            }
            touching = false;
        }
        if (vehicleHUDInfoManager) vehicleHUDInfoManager->setTouchingMenuPanelState(false);
    }
}

void vehicleWeaponSystem::chooseNextWeapon()
{
    if (!weaponsActivate || !currentWeapon) return;

    int slot = currentWeapon->numberKey;
    for (int pass = 0; pass <= weaponSearchLimit; pass++) {
        slot = slot + 1 > weaponsSlotsAmount ? 0 : slot + 1;
        int found = -1;
        for (int i = 0; i < weapons.size(); i++)
            if (weapons[i]->enabled && weapons[i]->numberKey == slot) found = i;
        if (found < 0) continue;

        choosedWeapon = found;
        return weaponChanged();
    }
}

void vehicleWeaponSystem::choosePreviousWeapon()
{
    if (!weaponsActivate || !currentWeapon) return;

    int slot = currentWeapon->numberKey;
    for (int pass = 0; pass <= weaponSearchLimit; pass++) {
        slot = slot - 1 < 0 ? weaponsSlotsAmount : slot - 1;
        int found = -1;
        for (int i = weapons.size() - 1; i >= 0; i--)
            if (weapons[i]->enabled && weapons[i]->numberKey == slot) found = i;
        if (found < 0) continue;

        choosedWeapon = found;
        return weaponChanged();
    }
}

void vehicleWeaponSystem::weaponChanged()
{
    if (!weapons.hasIndex(choosedWeapon)) {
        Log::warning("The vehicle has no weapon at index {}", choosedWeapon);
        return;
    }

    currentWeapon = weapons[choosedWeapon];
    currentWeaponLocated = true;
    currentWeaponName = currentWeapon->Name;
    if (hudManager) {
        hudManager->setWeaponName(currentWeapon->Name, currentWeapon->ammoPerClip, currentWeapon->clipSize);
        updateAmmo();
    }
    setParableState(true);
    removeLocatedEnemiesIcons();
    checkCurrentWeaponCustomReticle();
    checkIfEnableWeaponCursor();
}

// Firing

void vehicleWeaponSystem::shootWeapon(bool shootAtKeyDown)
{
    if (!shootAtKeyDown && !aimingHomingProjectile) {
        shootingPreviously = false;
        return;
    }
    if (!weaponsActivate || weaponsPaused || !currentWeapon) return;

    const Shared<vehicleWeapons> weapon = currentWeapon;
    if (weapon->clipSize <= 0) {
        if (weapon->autoReloadWhenClipEmpty) autoReload();
        return;
    }
    if (Time::now() <= lastShoot + weapon->fireRate) return;

    shootingPreviously = true;
    if (weapon->isHommingProjectile && shootAtKeyDown) {
        aimingHomingProjectile = true;
        return;
    }

    const bool releaseWithoutTargets = weapon->isHommingProjectile && locatedEnemies.empty();
    if (releaseWithoutTargets || (!shootAtKeyDown && !weapon->isHommingProjectile)) {
        aimingHomingProjectile = false;
        shootingPreviously = false;
        checkShotShake();
        return;
    }

    checkShotShake();
    if (weapon->isLaser) return changeWeaponLaserState(true);

    playWeaponSoundEffect(true);
    createMuzzleFlash();
    if (weapon->weapon && !weapon->animation.empty() && weapon->weaponAnimation) {
        if (weapon->launchProjectile) {
            weapon->weaponAnimation->state(weapon->animation).speed = 1;
            if (weapon->projectileModel) weapon->projectileModel->setActive(false);
        }
        weapon->weaponAnimation->play(weapon->animation);
    }

    const Vec3 shotUp = gravityControlManager ? gravityControlManager->getCurrentNormal() : Vec3::up;
    for (int i = 0; i < weapon->projectilePosition.size(); i++) {
        const Ref<Transform> muzzle = weapon->projectilePosition[i];
        if (!muzzle) {
            Log::warning("The muzzle {} of the vehicle weapon {} is missing; it is skipped", i, weapon->Name);
            continue;
        }
        for (int k = 0; k < weapon->projectilesPerShoot; k++) fireProjectile(muzzle, i, shotUp);

        useAmmo();
        lastShoot = Time::now();
        checkIfEnableWeaponCursor();

        if (weapon->applyForceAtShoot && mainRigidbody) {
            const Ref<Transform> reference =
                weapon->useCustomTransformToForceShoot
                    ? weapon->customTransformToForceShoot
                    : (vehicleCameraManager ? vehicleCameraManager->getCurrentCameraTransform() : nullptr);
            if (reference) {
                const Vec3 direction = weapon->forceDirection.x * reference->right() +
                                       weapon->forceDirection.y * reference->up() +
                                       weapon->forceDirection.z * reference->forward();
                mainRigidbody->addForce(weapon->forceAmount * direction * mainRigidbody->mass(), ForceMode::impulse);
            }
        }
    }

    createShells();

    if (weapon->isHommingProjectile && !shootAtKeyDown && aimingHomingProjectile) {
        if (!locatedEnemies.empty()) removeLocatedEnemiesIcons();
        aimingHomingProjectile = false;
    }
}

void vehicleWeaponSystem::fireProjectile(Ref<Transform> muzzle, int muzzleIndex, Vec3 shotUp)
{
    vehicleWeapons& weapon = *currentWeapon;
    currentProjectile = shotEffects::spawn(weapon.projectileToShoot, muzzle->position(), muzzle->rotation(),
                                           projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
    if (!currentProjectile) return;

    currentProjectileSystem = currentProjectile->getComponent<projectileSystem>();
    if (currentProjectileSystem) {
        currentProjectileSystem->checkToResetProjectile();
        currentProjectileRigidbody = currentProjectileSystem->mainRigidbody;
    }
    const Ref<Transform> projectileTransform = currentProjectile->transform();

    RaycastHit hit;
    if (!weapon.launchProjectile) {
        if (Physics::raycast(currentMainCameraPosition, projectileDirectionToLook, hit, Math::infinity, layer) &&
            aimingCorrectly && !weapon.fireWeaponForward && !hit.collider->isTrigger())
            projectileTransform->lookAt(hit.point);
    } else if (!launchingProjectile) {
        if (weapon.projectileModel) {
            projectileTransform->setParent(muzzle);
            projectileTransform->setLocalRotation(Quat::euler(0, 0, -90));
        }
        if (!currentProjectileRigidbody) currentProjectileRigidbody = currentProjectile->getComponent<Rigidbody>();
        if (currentProjectileRigidbody) currentProjectileRigidbody->setKinematic(true);
        if (shotUp != Vec3::up)
            currentProjectile->getOrAddComponent<artificialObjectGravity>()->setCurrentGravity(-shotUp);
        if (const Ref<explosiveBarrel> barrel = currentProjectile->getComponent<explosiveBarrel>()) {
            barrel->canExplodeState(true);
            barrel->setExplosiveBarrelOwner(vehicle);
            barrel->setExplosionValues(weapon.explosionForce, weapon.explosionRadius);
        }
        if (weapon.useParableSpeed) {
            objectiveFound =
                Physics::raycast(currentMainCameraPosition, projectileDirectionToLook, hit, Math::infinity, layer);
            if (objectiveFound) aimedZone = hit.point;
        }
        launchingProjectile = true;
    }

    Vec3 spread;
    if (weapon.useProjectileSpread && weapon.spreadAmount > 0) {
        spread = shotEffects::randomSpread(weapon.spreadAmount);
        projectileTransform->rotate(spread);
    }

    if (!currentProjectileSystem) return;
    setProjectileInfo();

    if (weapon.isSeeker) {
        closestEnemy = shotEffects::findSeekerTarget(*this, weapon, muzzle->position(), layer);
        if (closestEnemy) {
            Log::info("{}", closestEnemy->name());
            currentProjectileSystem->setEnemy(closestEnemy);
        }
    }

    if (weapon.useRayCastShoot)
        shootRaycast(muzzle, spread);
    else
        currentProjectileSystem->initializeProjectile();

    if (aimingHomingProjectile && !locatedEnemies.empty()) {
        if (muzzleIndex < locatedEnemies.size()) {
            setProjectileInfo();
            currentProjectileSystem->setEnemy(locatedEnemies[muzzleIndex]);
            currentProjectileSystem->initializeProjectile();
        } else {
            currentProjectileSystem->destroyProjectile();
        }
    }
}

void vehicleWeaponSystem::shootRaycast(Ref<Transform> muzzle, Vec3 spread)
{
    const vehicleWeapons& weapon = *currentWeapon;
    const Ref<Transform> weaponTransform = weapon.weapon ? weapon.weapon->transform() : muzzle;
    const vehicleWeaponShot::aimInfo aim{
        .aimingCorrectly = aimingCorrectly,
        .fireWeaponForward = weapon.fireWeaponForward,
        .cameraUsesRotationInput = currentCameraUseRotationInput,
        .hasBaseRotation = hasBaseRotation,
        .cameraPosition = currentMainCameraPosition,
        .aimDirection = projectileDirectionToLook,
        .muzzlePosition = muzzle->position(),
        .weaponForward = weaponTransform->forward(),
        .lookPosition = weaponLookDirection ? weaponLookDirection->position() : muzzle->position(),
        .cameraForward = mainCameraTransform ? mainCameraTransform->forward() : projectileDirectionToLook,
        .spread = spread,
    };

    vehicleWeaponShot::rayShotPlan plan = vehicleWeaponShot::rayShot(aim);
    RaycastHit hit;
    bool found = false;
    Vec3 hitDirection = plan.direction;
    if (Physics::raycast(plan.origin, plan.direction, hit, Math::infinity, layer)) {
        if (!belongsToVehicle(hit.collider)) {
            found = true;
        } else if (!weapon.useRaycastAllToCheckSurfaceFound || weapon.fireWeaponForward) {
            found = Physics::raycast(muzzle->position(), plan.direction, hit, Math::infinity, layer) &&
                    !belongsToVehicle(hit.collider);
        } else {
            const vehicleWeaponShot::rayShotPlan past = vehicleWeaponShot::rayPastVehicle(aim);
            List<RaycastHit> all =
                Physics::raycastAll(past.origin, past.direction, weapon.maxDistanceToRaycastAll, layer);
            all.sort([](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
            for (const RaycastHit& entry : all) {
                if (belongsToVehicle(entry.collider)) continue;
                hit = entry;
                found = true;
                hitDirection = projectileDirectionToLook;
                break;
            }
        }
    }

    if (found) {
        if (weapon.useFakeProjectileTrails) currentProjectileSystem->creatFakeProjectileTrail(hit.point);
        currentProjectileSystem->rayCastShoot(hit.collider, hit.point + rayHitLift * hit.normal, hitDirection);
        return;
    }

    currentProjectileSystem->initializeProjectile();
    if (weapon.useFakeProjectileTrails) {
        currentProjectileSystem->creatFakeProjectileTrail(plan.origin + missTrailLength * plan.direction);
        currentProjectileSystem->setFakeProjectileTrailSpeedMultiplier(missTrailSpeedMultiplier);
        currentProjectileSystem->setDestroyTrailAfterTimeState(true);
    }
    currentProjectileSystem->destroyProjectile();
}

bool vehicleWeaponSystem::belongsToVehicle(Ref<Collider> collider) const
{
    if (!collider) return false;
    if (hudManager && hudManager->checkIfDetectSurfaceBelongToVehicle(collider)) return true;
    // The hub lists only solid parts; the vehicle's own triggers, such as the one it is used through, are its too.
    return vehicle && collider->transform()->isChildOf(vehicle->transform());
}

void vehicleWeaponSystem::setProjectileInfo()
{
    auto info = shotRecords.next();
    vehicleWeaponShot::fillProjectileInfo(*currentWeapon, *info);
    info->owner = vehicle;
    info->targetToDamageLayer = layer;
    info->targetForScorchLayer = targetForScorchLayer;
    info->useCustomIgnoreTags = useCustomIgnoreTags;
    info->customTagsToIgnoreList = customTagsToIgnoreList;
    info->forwardDirection = projectileDirectionToLook;
    info->projectilesPoolEnabled = projectilesPoolEnabled;
    info->maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
    currentProjectileSystem->setProjectileInfo(info);
}

// Launched projectiles

void vehicleWeaponSystem::updateLaunch()
{
    const vehicleWeapons& weapon = *currentWeapon;
    if (!weapon.weapon || weapon.animation.empty()) {
        launchCurrentProjectile();
        launchingProjectile = false;
        return;
    }
    if (!weapon.weaponAnimation || weapon.weaponAnimation->isPlaying(weapon.animation)) return;

    ClipState& clip = weapon.weaponAnimation->state(weapon.animation);
    if (clip.speed == 1) {
        clip.speed = -1;
        clip.time = clip.length();
        weapon.weaponAnimation->play(weapon.animation);
        if (currentProjectile) currentProjectile->transform()->setParent(nullptr);
        launchCurrentProjectile();
    } else if (clip.speed == -1) {
        launchingProjectile = false;
        if (weapon.projectileModel) weapon.projectileModel->setActive(true);
    }
}

void vehicleWeaponSystem::launchCurrentProjectile()
{
    if (!currentProjectile || !currentProjectileRigidbody) return;

    const vehicleWeapons& weapon = *currentWeapon;
    currentProjectileRigidbody->setKinematic(false);
    if (!weapon.useParableSpeed) {
        if (weapon.parableDirectionTransform)
            currentProjectileRigidbody->addForce(weapon.projectileSpeed * weapon.parableDirectionTransform->forward(),
                                                 ForceMode::impulse);
        return;
    }

    const Vec3 cameraDirection = mainCameraTransform ? mainCameraTransform->forward() : transform()->forward();
    const Vec3 velocity = getParableSpeed(currentProjectile->transform()->position(), aimedZone, cameraDirection);
    if (velocity == shotEffects::noParableTarget)
        currentProjectileRigidbody->addForce(100 * currentProjectile->transform()->forward(),
                                             ForceMode::velocityChange);
    else
        currentProjectileRigidbody->addForce(velocity, ForceMode::velocityChange);
}

Vec3 vehicleWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    const vehicleWeapons& weapon = *currentWeapon;
    const Ref<SceneObject> rig = vehicleCameraManager ? vehicleCameraManager->object() : object();
    return shotEffects::parableSpeed(origin, target, objectiveFound, weapon.useMaxDistanceWhenNoSurfaceFound,
                                     weapon.maxDistanceWhenNoSurfaceFound, cameraDirection, rig);
}

void vehicleWeaponSystem::setParableState(bool state)
{
    if (!parable) return;

    const bool show = state && currentWeapon && currentWeapon->activateLaunchParable && currentWeapon->launchProjectile;
    if (!show) return parable->changeParableState(false);

    if (currentWeapon->parableTrayectoryPosition) {
        parable->transform()->setPose(currentWeapon->parableTrayectoryPosition->position(),
                                      currentWeapon->parableTrayectoryPosition->rotation());
        if (!currentWeapon->projectilePosition.empty()) parable->shootPosition = currentWeapon->projectilePosition[0];
    }
    if (vehicleCameraManager) parable->mainCameraTransform = vehicleCameraManager->getCurrentCameraTransform();
    parable->changeParableState(true);
}

// Homing

void vehicleWeaponSystem::lockHomingTargets()
{
    if (locatedEnemies.size() >= currentWeapon->projectilePosition.size()) return;

    Vec3 origin = mainCameraTransform ? mainCameraTransform->position() : transform()->position();
    if (!currentCameraUseRotationInput && weaponLookDirection) origin = weaponLookDirection->position();
    RaycastHit hit;
    if (!Physics::raycast(origin, projectileDirectionToLook, hit, Math::infinity, layer)) return;

    const Ref<SceneObject> body = applyDamage::getCharacterOrVehicle(hit.collider->object());
    if (!body || body == vehicle) return;
    if (!currentWeapon->tagToLocate.contains(Tag(body->tag()))) return;

    const Ref<SceneObject> aimPoint = applyDamage::getPlaceToShootObject(body);
    if (!aimPoint || locatedEnemies.contains(aimPoint)) return;

    locatedEnemies.add(aimPoint);
    const auto registry = componentOf<playerComponentsManager>(currentDriver);
    const Ref<playerScreenObjectivesSystem> markers = registry ? registry->getPlayerScreenObjectivesSystem() : nullptr;
    if (markers) shotEffects::markLockedTarget(*markers, aimPoint, currentWeapon->locatedEnemyIconName);
}

void vehicleWeaponSystem::removeLocatedEnemiesIcons()
{
    if (locatedEnemies.empty()) return;

    const auto registry = componentOf<playerComponentsManager>(currentDriver);
    const Ref<playerScreenObjectivesSystem> markers = registry ? registry->getPlayerScreenObjectivesSystem() : nullptr;
    if (markers)
        for (const Ref<SceneObject>& target : locatedEnemies) markers->removeElementFromListByPlayer(target);
    locatedEnemies.clear();
}

// Lasers

void vehicleWeaponSystem::updateLaser()
{
    vehicleWeapons& weapon = *currentWeapon;
    if (weapon.clipSize > 0) {
        if (weapon.weaponAnimation && !weapon.animation.empty()) weapon.weaponAnimation->play(weapon.animation);
        if (Time::now() > lastShoot + weapon.fireRate) {
            lastShoot = Time::now();
            checkIfEnableWeaponCursor();
            playWeaponSoundEffect(true);
            useAmmo();
        }
        checkShotShake();
    } else if (weapon.autoReloadWhenClipEmpty) {
        autoReload();
    } else {
        // Dry, and no reload coming: the beam must not burn on for nothing.
        changeWeaponLaserState(false);
    }
}

void vehicleWeaponSystem::changeWeaponLaserState(bool state)
{
    if (!currentWeapon || !currentWeapon->weapon) return;

    if (!currentVehicleLaser) currentVehicleLaser = currentWeapon->weapon->getComponentInChildren<vehicleLaser>();
    if (!currentVehicleLaser) return;

    currentVehicleLaser->changeLaserState(state);
    usingLaser = state;
}

// Firing by itself at tagged targets

void vehicleWeaponSystem::resetAutoShootOnTag()
{
    if (!autoShootOnTagActive) return;

    shootWeapon(false);
    previousTargetDetectedOnAutoShootOnTag = nullptr;
    currentTargetDetectedOnAutoShootOnTag = nullptr;
    autoShootOnTagActive = false;
}

void vehicleWeaponSystem::checkAutoShootOnTag()
{
    const vehicleWeapons& weapon = *currentWeapon;
    RaycastHit hit;
    const Vec3 origin = mainCameraTransform ? mainCameraTransform->position() : transform()->position();
    const Vec3 forward = mainCameraTransform ? mainCameraTransform->forward() : transform()->forward();
    if (!weapon.autoShootOnTag ||
        !Physics::raycast(origin, forward, hit, weapon.maxDistanceToRaycast, weapon.layerToAutoShoot))
        return resetAutoShootOnTag();

    currentTargetDetectedOnAutoShootOnTag = hit.collider->object();
    if (previousTargetDetectedOnAutoShootOnTag &&
        previousTargetDetectedOnAutoShootOnTag == currentTargetDetectedOnAutoShootOnTag)
        return;
    previousTargetDetectedOnAutoShootOnTag = currentTargetDetectedOnAutoShootOnTag;

    Ref<SceneObject> body = applyDamage::getCharacterOrVehicle(currentTargetDetectedOnAutoShootOnTag);
    if (!body) body = currentTargetDetectedOnAutoShootOnTag;
    const bool match = weapon.autoShootTagList.contains(Tag(body->tag())) ||
                       (weapon.shootAtLayerToo && weapon.layerToAutoShoot.contains(body->layer()));
    if (match)
        autoShootOnTagActive = true;
    else
        resetAutoShootOnTag();
}

// Baking

void vehicleWeaponSystem::setVehicleWeaponsComponents()
{
    for (const Shared<vehicleWeapons>& weapon : weapons) {
        weapon->ammoPerClip = weapon->clipSize;
        if (weapon->weapon) weapon->weaponAnimation = weapon->weapon->getComponent<ClipPlayer>();
        if (weapon->startWithEmptyClip) weapon->clipSize = 0;
        weapon->auxRemainAmmo = weapon->remainAmmo;
    }
}

void vehicleWeaponSystem::getImpactListInfo()
{
    const auto manager = TVN_Utils::findOrCreateMainManager<decalManager>(mainDecalManagerName);
    if (!manager) return;

    impactDecalList.clear();
    for (const auto& surface : manager->impactListInfo) impactDecalList.add(surface->name);
}

}
