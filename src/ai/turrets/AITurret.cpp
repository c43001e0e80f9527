/*
 * Drives a turret that aims and fires on its own or under manual control, carrying a laser, a
 * machine gun and a cannon. onUpdate is the hub: it fades a dead turret, or follows
 * targetManager's findings, and then handles shells, ground contact and manual input. Both control
 * modes fire through shootWeapon, which relies on chargeAndAimWeapon to run the shot timer.
 * setWeapon picks the data of the current weapon, while activateWeapon also deploys it, so a
 * weapon change in use needs both. Manual control pauses targetManager, which keeps the two modes
 * from steering together.
 */
#include "ai/turrets/AITurret.h"

#include "ai/turrets/enemyLaser.h"
#include "ai/turrets/manageAITarget.h"
#include "core/audio/AudioPlayer.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/remote/overrideInputManager.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "weapons/firearms/firing/weaponShellSystem.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

namespace {

/// Seconds after the last shot before the shells on the ground are cleared.
constexpr float shellLifetime = 3;
/// Fire input is ignored for this long after the weapons come on.
constexpr float weaponsWarmUp = 0.6f;
/// Degrees a second per unit of speed multiplier that the machine gun's rotor spins while it fires.
constexpr float rotorSpin = 800;
/// Seconds for the dead turret's pieces to fade out.
constexpr float fadeDuration = 5;

// A hit on any collider below the target in the hierarchy counts as a hit on the target. A missing
// target or collider counts as a miss.
bool hitsTarget(const RaycastHit& hit, const Ref<SceneObject>& target)
{
    if (!target || !hit.collider) return false;
    const auto struck = hit.collider->object();
    return struck == target || struck->transform()->isChildOf(target->transform());
}

}

void AITurret::onStart()
{
    locatedEnemyAudioElement.adopt(locatedEnemy, audioSource);
    machineGunAudioElement.adopt(machineGunSound, audioSource);
    laserAudioElement.adopt(laserSound, audioSource);
    cannonAudioElement.adopt(cannonSound, audioSource);
    // The shell sounds get a clip but no audio source here, unlike the turret's own sounds above.
    for (const auto& clip : shellDropSoundList) {
        AudioElement element;
        element.clip = clip;
        shellDropAudioElements.add(element);
    }
    // This default has to be in place before the laser beam is given its owner below.
    if (!turretAttacker) turretAttacker = object();

    setWeapon();
    if (laserBeam) {
        if (const auto beam = laserBeam->getComponent<enemyLaser>()) beam->owner = turretAttacker;
        laserBeam->setActive(false);
    }
    // The original speed is kept so that leaving manual control or a slowed state can restore it.
    currentRotationSpeed = orignalRotationSpeed = rotationSpeed;
    if (aimMachineGun) aimMachineGun->setActive(false);
    if (aimCannon) aimCannon->setActive(false);
    if (randomWeaponAtStart) setRandomWeapon();
}

// ---- Weapons ----

void AITurret::setWeapon()
{
    // The laser case leaves shootTimerLimit and shellPosition as they were, which does no harm
    // because shootWeapon returns for the laser before using either.
    typeWeaponChoosed = static_cast<int>(currentWeapon);
    switch (currentWeapon) {
    case weaponType::laser: shootPosition = laserShootPosition; break;
    case weaponType::machineGun:
        shootTimerLimit = machineGunFireRate;
        shootPosition = machineGunShootPosition;
        shellPosition = machineGunShellPosition;
        break;
    case weaponType::cannon:
        shootTimerLimit = missileFireRate;
        shootPosition = cannonShootPosition;
        shellPosition = cannonShellPosition;
        break;
    }
}

void AITurret::setWeapon(int weaponNumber)
{
    // A number outside 0 to 2 keeps the current weapon and merely applies its settings again.
    if (weaponNumber >= 0 && weaponNumber <= 2) currentWeapon = static_cast<weaponType>(weaponNumber);
    setWeapon();
}

void AITurret::setRandomWeapon()
{
    // The upper bound is left out, so the draw gives 0, 1 or 2.
    currentWeapon = static_cast<weaponType>(Random::range(0, 3));
    setWeapon();
}

void AITurret::stowClip(const Ref<ClipPlayer>& player, const std::string& clipName)
{
    // Stowing is the deploy clip played backwards. It has to start at the clip's end, because at
    // speed -1 from time 0 there would be nothing left to play.
    if (!player || !player->hasClip(clipName)) return;
    auto& state = player->state(clipName);
    state.speed = -1;
    state.time = state.length();
    player->play(clipName);
}

bool AITurret::deployClipPlaying() const
{
    // Stowing uses the same players, so this is true while a gun folds away as well as while it
    // unfolds.
    return (machineGunAnim && machineGunAnim->isPlaying()) || (cannonAnim && cannonAnim->isPlaying());
}

void AITurret::activateWeapon()
{
    AudioPlayer::PlayOneShot(locatedEnemyAudioElement, object(), Random::range(0.8f, 1.2f));
    typeWeaponChoosed = static_cast<int>(currentWeapon);

    const auto deploy = [&](const Ref<ClipPlayer>& player, const std::string& clipName) {
        if (!player || !player->hasClip(clipName)) return;
        auto& state = player->state(clipName);
        // An earlier stow may have left the speed at -1, so it is set forward again before
        // playing.
        state.speed = 1;
        player->play(clipName);
    };

    switch (currentWeapon) {
    case weaponType::cannon:
        if (aimCannon) aimCannon->setActive(true);
        setWeapon();
        // The two deployed flags make sure that a gun is stowed only if it is out; playing the
        // reversed clip on a folded gun would show it unfolded first.
        if (machineGunDeployed) {
            stowClip(machineGunAnim, machineGunAnimationName);
            machineGunDeployed = false;
        }
        if (laserBeam) laserBeam->setActive(false);
        deploy(cannonAnim, cannonAnimationName);
        cannonDeployed = true;
        currentWeaponAudioElement = cannonAudioElement;
        break;
    case weaponType::laser:
        setWeapon();
        // deactivateWeapon stows both guns but also switches the beam off and ends looping, so it
        // must run before the beam and its looped sound are started.
        deactivateWeapon();
        if (laserBeam) laserBeam->setActive(true);
        currentWeaponAudioElement = laserAudioElement;
        if (currentWeaponAudioElement.audioSource) currentWeaponAudioElement.audioSource->setLoop(true);
        AudioPlayer::Play(currentWeaponAudioElement, object());
        break;
    case weaponType::machineGun:
        if (aimMachineGun) aimMachineGun->setActive(true);
        setWeapon();
        if (cannonDeployed) {
            stowClip(cannonAnim, cannonAnimationName);
            cannonDeployed = false;
        }
        if (laserBeam) laserBeam->setActive(false);
        deploy(machineGunAnim, machineGunAnimationName);
        machineGunDeployed = true;
        currentWeaponAudioElement = machineGunAudioElement;
        break;
    }
}

void AITurret::deactivateWeapon()
{
    // Ending the loop lets the current pass of the sound run out instead of cutting it.
    if (currentWeaponAudioElement.audioSource) currentWeaponAudioElement.audioSource->setLoop(false);
    if (cannonDeployed) {
        stowClip(cannonAnim, cannonAnimationName);
        cannonDeployed = false;
    }
    if (machineGunDeployed) {
        stowClip(machineGunAnim, machineGunAnimationName);
        machineGunDeployed = false;
    }
    if (laserBeam) laserBeam->setActive(false);
}

void AITurret::setOnSpottedState(bool state)
{
    if (state) {
        activateWeapon();
    } else {
        // The head returns to its rest pose over several frames while the weapons are stowed.
        if (head) restart(headRestRoutine, rotateToRest(head->transform()));
        deactivateWeapon();
    }
}

void AITurret::enableOrDisableWeapons(bool state)
{
    weaponsActive = state;
    if (!state) {
        deactivateWeapon();
        return;
    }
    if (currentWeapon == weaponType::laser && laserBeam) laserBeam->setActive(true);
    activateWeapon();
}

void AITurret::chooseNextWeapon()
{
    currentWeapon = static_cast<weaponType>((static_cast<int>(currentWeapon) + 1) % 3);
    setWeapon();
    activateWeapon();
}

void AITurret::choosePreviousWeapon()
{
    // Adding 2 before the remainder steps back by one without going negative: 0 becomes 2, 2
    // becomes 1 and 1 becomes 0.
    currentWeapon = static_cast<weaponType>((static_cast<int>(currentWeapon) + 2) % 3);
    setWeapon();
    activateWeapon();
}

void AITurret::inputSetNextOrPreviousWeapon(bool state)
{
    if (state)
        chooseNextWeapon();
    else
        choosePreviousWeapon();
}

void AITurret::inputSetWeaponsState()
{
    enableOrDisableWeapons(!weaponsActive);
    // Starts the warm-up that inputSetShootState checks, and only when the toggle has turned the
    // weapons on.
    if (weaponsActive) lastTimeWeaponsActivated = Time::now();
}

void AITurret::inputSetShootState(bool state)
{
    // With weapons switched on at time 10, fire input begins to count after 10.6.
    if (weaponsActive && Time::now() > lastTimeWeaponsActivated + weaponsWarmUp) shootingWeapons = state;
}

// ---- Aiming and firing ----

void AITurret::lootAtTurretTarget(Ref<Transform> objective)
{
    if (!objective) return;
    const Vec3 up = transform()->up();
    // Used as the fraction of the remaining angle to close in this frame: speed 5 and a delta of
    // 0.02 give 0.1, so the turn slows down as it nears the target.
    const float factor = currentRotationSpeed * Time::delta();
    if (rotatingBase) {
        // The base turns about the turret's own up axis only, so the height of the target is
        // removed from its direction; the head below takes the full direction.
        const Vec3 flat = Vec3::projectOnPlane(objective->position() - rotatingBase->transform()->position(), up);
        // A target straight above or below leaves no flat direction to look along, and the base
        // then stays as it is.
        if (flat.length() > 1e-5f) {
            auto base = rotatingBase->transform();
            base->setRotation(Quat::slerp(base->rotation(), Quat::lookRotation(flat, up), factor));
        }
    }
    if (head) {
        auto headTransform = head->transform();
        const Vec3 direction = objective->position() - headTransform->position();
        if (direction.lengthSquared() > 1e-10f)
            headTransform->setRotation(
                Quat::slerp(headTransform->rotation(), Quat::lookRotation(direction, up), factor));
    }
}

void AITurret::shootWeapon(Ref<SceneObject> enemyToShoot, Ref<Transform> placeToShoot, bool checkTargetOnRaycast)
{
    // The laser fires no rounds; its beam object is switched on and off instead.
    if (currentWeapon == weaponType::laser) return;

    chargeAndAimWeapon(enemyToShoot, placeToShoot, checkTargetOnRaycast);
    // The timer grows by delta times speedMultiplier, so a limit of 0.5 at multiplier 0.5 means
    // one shot per second. Time gathered short of the limit is kept when the aim slips off the
    // target.
    if (timer < shootTimerLimit) return;
    timer = 0;
    // Each shot restarts the countdown to shell removal, so shells are not cleared during steady
    // fire.
    destroyShellsTimer = 0;

    Ref<SceneObject> projectileTemplate;
    if (currentWeapon == weaponType::cannon) {
        if (aimCannon)
            if (const auto recoil = aimCannon->getComponent<ClipPlayer>()) recoil->play("cannonRecoil");
        AudioPlayer::Play(currentWeaponAudioElement, object());
        projectileTemplate = hommingMissile;
    } else {
        AudioPlayer::Play(currentWeaponAudioElement, object());
        projectileTemplate = regularProjectile;
    }
    // Without a template or muzzle the shot ends here: the sound has played and the timer has
    // restarted, but no round or shell appears.
    if (!projectileTemplate || !shootPosition) return;

    const auto muzzle = shootPosition->transform();
    const auto projectile = projectilesPoolEnabled
                                ? TVN_PoolingSystem::Spawn(projectileTemplate, muzzle->position(), muzzle->rotation(),
                                                           maxAmountOfPoolElementsOnWeapon)
                                : instantiate(projectileTemplate, muzzle->position(), muzzle->rotation());
    if (!projectile) return;

    // Under manual control the round is turned to where the camera looks; otherwise it keeps the
    // muzzle's rotation.
    if (controlOverriden && currentCameraTransformDirection) aimRoundAlongCamera(*projectile);

    if (const auto system = projectile->getComponent<projectileSystem>()) {
        // The round may come from the pool after earlier use, so the reset comes first, then this
        // shot's owner, layer and enemy, and initializeProjectile once they are all set.
        system->checkToResetProjectile();
        system->setProjectileOnwer(turretAttacker);
        system->setTargetToDamageLayer(layerToDamage);
        system->setEnemy(enemyToShoot);
        system->initializeProjectile();
    }

    ejectShell();
}

/// The shot's timer runs while the gun points at the target (or always, without the check), and the gun in use
/// turns towards the place to shoot at; the machine gun's rotor spins.
void AITurret::chargeAndAimWeapon(Ref<SceneObject> enemyToShoot, Ref<Transform> placeToShoot, bool checkTargetOnRaycast)
{
    // No charge builds up while a gun is still unfolding or folding away, so it cannot fire in the
    // middle of the clip.
    if (!deployClipPlaying()) {
        bool onTarget = !checkTargetOnRaycast;
        if (!onTarget && rayCastPosition) {
            RaycastHit hit;
            const auto aim = rayCastPosition->transform();
            onTarget = Physics::raycast(aim->position(), aim->forward(), hit, Math::infinity, layer) &&
                       hitsTarget(hit, enemyToShoot);
        }
        if (onTarget) timer += Time::delta() * speedMultiplier;
    }

    const auto turnTowardPlace = [&](const Ref<SceneObject>& part) {
        if (!part || !placeToShoot) return;
        auto partTransform = part->transform();
        const Vec3 direction = placeToShoot->position() - partTransform->position();
        // With the place to shoot at practically on the part's pivot there is no direction to turn
        // to.
        if (direction.lengthSquared() < 1e-10f) return;
        partTransform->setRotation(Quat::slerp(partTransform->rotation(),
                                               Quat::lookRotation(direction, transform()->up()),
                                               currentRotationSpeed * Time::delta()));
    };

    if (currentWeapon == weaponType::cannon) {
        turnTowardPlace(aimCannon);
    } else {
        turnTowardPlace(aimMachineGun);
        if (rotor)
            rotor->transform()->setLocalRotation(rotor->transform()->localRotation() *
                                                 Quat::euler(0, 0, Time::delta() * rotorSpin * speedMultiplier));
    }
}

/// A camera behind the turret sees the turret first: the round looks past it for the real target.
void AITurret::aimRoundAlongCamera(SceneObject& projectile)
{
    // If the camera ray hits nothing, the round keeps the rotation it was spawned with.
    RaycastHit hit;
    const Vec3 direction = currentCameraTransformDirection->forward();
    if (Physics::raycast(currentCameraTransformDirection->position(), direction, hit, Math::infinity, layer)) {
        if (hit.collider->object() == turretAttacker) {
            RaycastHit beyond;
            // The second ray starts 0.2 units past the first hit, so that it does not begin on the
            // surface just struck.
            if (Physics::raycast(hit.point + direction * 0.2f, direction, beyond, Math::infinity, layer))
                projectile.transform()->lookAt(beyond.point);
        } else {
            projectile.transform()->lookAt(hit.point);
        }
    }
}

void AITurret::ejectShell()
{
    if (!bulletShell || !shellPosition) return;
    const auto port = shellPosition->transform();
    const auto shell =
        projectilesPoolEnabled
            ? TVN_PoolingSystem::Spawn(bulletShell, port->position(), port->rotation(), maxAmountOfPoolElementsOnWeapon)
            : instantiate(bulletShell, port->position(), port->rotation());
    if (!shell) return;
    if (const auto shellSystem = shell->getComponent<weaponShellSystem>()) {
        // Stays null when no drop sounds are configured, and the shell is then launched without
        // one.
        Shared<AudioElement> dropSound;
        if (!shellDropAudioElements.empty())
            dropSound = share(shellDropAudioElements[Random::range(0, shellDropAudioElements.size())]);
        shellSystem->setShellValues(port->forward() * shellEjectionForce * TVN_Utils::getCurrentScaleTime(), nullptr,
                                    dropSound);
    }
    if (removeDroppedShellsAfterTime) {
        shells.add(shell);
        // With a limit of 3, the fourth shell pushes out the first. New shells are added at the
        // end, so index 0 is the oldest.
        if (shells.size() > maxAmountOfShellsBeforeRemoveThem) {
            const auto oldest = shells[0];
            shells.removeAt(0);
            // Removal has to mirror how the shell was made: pooled shells go back to the pool,
            // instantiated ones are destroyed.
            if (projectilesPoolEnabled)
                TVN_PoolingSystem::Despawn(oldest);
            else
                destroy(oldest);
        }
        shellsOnSceneToRemove = true;
        shellsActive = true;
    }
}

void AITurret::removeShells()
{
    if (!shellsOnSceneToRemove || !removeDroppedShellsAfterTime || !shellsActive) return;
    destroyShellsTimer += Time::delta();
    if (destroyShellsTimer <= shellLifetime) return;
    for (const auto& shell : shells) {
        // A shell may have been destroyed elsewhere in the meantime, so empty references are
        // passed over.
        if (!shell) continue;
        if (projectilesPoolEnabled)
            TVN_PoolingSystem::Despawn(shell);
        else
            destroy(shell);
    }
    shells.clear();
    destroyShellsTimer = 0;
    shellsOnSceneToRemove = false;
    shellsActive = false;
}

// ---- Frame ----

void AITurret::onUpdate()
{
    if (dead) {
        for (const auto& part : rendererParts) {
            if (!part) continue;
            const auto material = part->material();
            Color color = material->color();
            // Alpha drops by 0.2 per second, so an opaque part takes five seconds. The first part
            // to reach zero takes the whole turret with it.
            color.a -= Time::delta() / fadeDuration;
            material->setColor(color);
            if (color.a <= 0) {
                destroy(object());
                return;
            }
        }
    } else if (targetManager && !targetManager->paused) {
        // While paused, as under manual control, neither tracking nor the idle sweep moves the
        // turret.
        if (targetManager->onSpotted) {
            lootAtTurretTarget(targetManager->placeToShoot);
            shootWeapon(targetManager->enemyToShoot, targetManager->placeToShoot, true);
            if (currentWeapon == weaponType::laser && laserBeam && !laserBeam->activeSelf()) laserBeam->setActive(true);
            // setWeapon keeps the two values equal, so this catches a currentWeapon that was
            // changed without it and deploys the new weapon.
            if (typeWeaponChoosed != static_cast<int>(currentWeapon)) activateWeapon();
        } else if (!targetManager->checkingThreat && rotatingBase) {
            // With no threat being checked, the base sweeps round at three times the tracking
            // speed.
            auto base = rotatingBase->transform();
            base->setRotation(Quat::angleAxis(currentRotationSpeed * Time::delta() * 3, transform()->up()) *
                              base->rotation());
        }
        // The guns are hidden once their stow clip has ended; hiding them earlier would cut the
        // folding short.
        if (!deployClipPlaying() && !targetManager->onSpotted) {
            if (aimMachineGun && aimMachineGun->activeSelf()) aimMachineGun->setActive(false);
            if (aimCannon && aimCannon->activeSelf()) aimCannon->setActive(false);
        }
    }

    removeShells();
    checkUprightAndGround();
    if (controlOverriden) updateManualControl();
}

void AITurret::checkUprightAndGround()
{
    if (!mainRigidbody) return;
    // The tag serves as a state here, and the freeze flag ensures that each branch acts once per
    // change: losing the tag freezes rotation and turns the turret to its rest pose, regaining it
    // releases rotation and starts the search for ground.
    if (object()->tag() == untaggedName) {
        if (!mainRigidbody->isKinematic() && !mainRigidbody->freezeRotation()) {
            mainRigidbody->setFreezeRotation(true);
            restart(turretRestRoutine, rotateToRest(transform()));
        }
    } else if (mainRigidbody->freezeRotation()) {
        mainRigidbody->setFreezeRotation(false);
        kinematicActive = true;
    }

    if (!kinematicActive) return;
    // Straight down, whichever way the turret lies.
    RaycastHit hit;
    // The search goes on each frame until solid ground lies within 1.2 units. Trigger colliders do
    // not count, nor does a turret that is kinematic or under artificial gravity.
    if (Physics::raycast(transform()->position(), Vec3::down, hit, 1.2f, layerForGravity) &&
        !mainRigidbody->isKinematic() && !object()->getComponent<artificialObjectGravity>() &&
        !hit.collider->isTrigger())
        restart(surfaceRoutine, adjustOnSurface(hit.point, hit.normal));
}

void AITurret::updateManualControl()
{
    if (shootingWeapons && rayCastPosition) {
        RaycastHit hit;
        const auto aim = rayCastPosition->transform();
        currentEnemyToShoot = Physics::raycast(aim->position(), aim->forward(), hit, Math::infinity, layer)
                                  ? hit.collider->object()
                                  : Ref<SceneObject>();
        // Whatever the aim ray meets becomes the target, possibly nothing, so the on-target check
        // is switched off and the timer runs for as long as fire is held.
        shootWeapon(currentEnemyToShoot, overridePositionToLook, false);
    }

    if (useCustomInputCameraDirection && currentCameraTransformDirection) {
        currentRaycastPositionRotation = Quat::lookRotation(currentCameraTransformDirection->forward());
    } else {
        axisValues = overrideInput ? overrideInput->getCustomMovementAxis() : Vec2();
        horizontalInput = axisValues.x;
        verticalInput = axisValues.y;
        currentLookAngle.x += horizontalInput * inputRotationSpeed;
        // Upward input lowers the pitch, which is held within rangeAngleX: at pitch 40 with a
        // maximum of 45, input -1 at speed 10 gives 50 and is cut to 45.
        currentLookAngle.y =
            Math::clamp(currentLookAngle.y - inputRotationSpeed * verticalInput, rangeAngleX.x, rangeAngleX.y);
        // Yaw is applied outside pitch, so the pitch axis turns with the heading and the view
        // gains no roll.
        currentRaycastPositionRotation = Quat::euler(0, currentLookAngle.x, 0) * Quat::euler(currentLookAngle.y, 0, 0);
    }
    if (rayCastPosition) {
        auto aim = rayCastPosition->transform();
        aim->setRotation(
            Quat::slerp(aim->rotation(), currentRaycastPositionRotation, Time::delta() * raycastPositionRotationSpeed));
    }
    lootAtTurretTarget(overridePositionToLook);
}

Routine AITurret::adjustOnSurface(Vec3 point, Vec3 normal)
{
    // Clearing the flag ends the ground search in checkUprightAndGround; otherwise it would go on
    // asking for this landing.
    kinematicActive = false;
    mainRigidbody->setUseGravity(true);
    // Physics must not move the body while the loop below places it by hand.
    mainRigidbody->setKinematic(true);
    const Quat startRotation = transform()->rotation();
    // Built from the turret's right axis and the surface normal, so the turret keeps its heading
    // as far as the slope allows.
    const Vec3 forward = Vec3::cross(transform()->right(), normal);
    const Quat goalRotation = Quat::lookRotation(forward, normal);
    const Vec3 goalPosition = point + transform()->up() * 0.5f;
    float t = 0;
    while (t < 1) {
        // Grows by 3 per second, so the landing takes about a third of a second.
        t += Time::delta() * 3;
        transform()->setRotation(Quat::slerp(startRotation, goalRotation, t));
        transform()->setPosition(Vec3::moveTowards(transform()->position(), goalPosition, t));
        co_await Wait::nextFrame();
    }
    object()->setLayer(Layers::defaultLayer);
}

Routine AITurret::rotateToRest(Ref<Transform> element)
{
    const Quat start = element->localRotation();
    float t = 0;
    while (t < 1) {
        // Returning to rest takes about a third of a second at multiplier 1 and twice that at 0.5.
        t += Time::delta() * 3 * speedMultiplier;
        element->setLocalRotation(Quat::slerp(start, Quat::identity, t));
        co_await Wait::nextFrame();
    }
}

// ---- Manual control ----

void AITurret::overrideTurretControlState(bool state)
{
    // A repeated request changes nothing, and it also leaves a pending delayed release running.
    if (controlOverriden == state) return;
    if (state) {
        if (rayCastPosition) {
            const Vec3 angles = rayCastPosition->transform()->rotation().eulerAngles();
            // Manual look starts from the present aim. The vector holds yaw in x and pitch in y,
            // the reverse of the Euler angles' order.
            currentLookAngle = Vec2(angles.y, angles.x);
        }
    } else {
        currentLookAngle = Vec2();
        axisValues = Vec2();
        shootingWeapons = false;
    }
    controlOverriden = state;
    if (targetManager) targetManager->paused = state;
    if (state) {
        currentRotationSpeed = overrideRotationSpeed;
    } else {
        currentRotationSpeed = orignalRotationSpeed;
        if (head) restart(headRestRoutine, rotateToRest(head->transform()));
        deactivateWeapon();
    }
    // Any real change of control cancels a delayed release still waiting, so an old timer cannot
    // end a later takeover.
    stopDisableOverrideAfterDelayRoutine();
}

void AITurret::disableOverrideAfterDelay(float delayDuration)
{
    // A routine cannot be run on an inactive object, so the request is dropped.
    if (!object()->activeInHierarchy()) return;
    restart(disableOverrideHandle, disableOverrideRoutine(delayDuration));
}

void AITurret::stopDisableOverrideAfterDelayRoutine()
{
    if (disableOverrideHandle) stopRoutine(disableOverrideHandle);
}

Routine AITurret::disableOverrideRoutine(float delayDuration)
{
    co_await Wait::realSeconds(delayDuration);
    overrideTurretControlState(false);
}

void AITurret::setReducedVelocity(float speedMultiplierValue)
{
    speedMultiplier = speedMultiplierValue;
    currentRotationSpeed = speedMultiplierValue;
}

void AITurret::setNormalVelocity()
{
    speedMultiplier = 1;
    currentRotationSpeed = orignalRotationSpeed;
}

// ---- Death ----

void AITurret::setDeathState()
{
    if (currentWeaponAudioElement.audioSource) currentWeaponAudioElement.audioSource->setLoop(false);
    // From now on onUpdate takes the fading branch and no longer tracks or fires by itself.
    dead = true;
    if (laserBeam) laserBeam->setActive(false);

    const int scannerLayer = Layers::indexOf("Scanner");
    const Vec3 explosionCentre = transform()->position() + transform()->up();
    for (const auto& part : object()->getComponentsInChildren<Transform>(Inactive::include)) {
        const auto partObject = part->object();
        const auto renderer = partObject->getComponent<Renderer>();
        // Parts without a renderer, and those on the Scanner layer, take no part in the break-up;
        // they just lose their collider.
        if (!renderer || partObject->layer() == scannerLayer) {
            if (const auto collider = partObject->getComponent<Collider>()) collider->setEnabled(false);
            continue;
        }
        rendererParts.add(renderer);
        if (transparent) renderer->material()->setShader(transparent);
        // Pieces are attached directly to the root, so that one flying piece does not drag along
        // others that were nested below it.
        if (part != transform()) part->setParent(transform());
        partObject->setLayer(Layers::ignoreRaycast);
        auto body = partObject->getComponent<Rigidbody>();
        // Parts that already have a body or box collider keep it, and the missing ones are added
        // so that each piece can be thrown and can land.
        if (!body) body = partObject->addComponent<Rigidbody>();
        if (!partObject->getComponent<BoxCollider>()) partObject->addComponent<BoxCollider>();
        body->setKinematic(false);
        body->addExplosionForce(500, explosionCentre, 50, 3);
    }
}

}
