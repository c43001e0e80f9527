/*
 * Links an attachment firearm to its weapons manager, mirrors that manager's carry and aim flags,
 * and runs the per-frame work between shots. getWeaponComponents has to run before the start-up
 * code for the canvas mode to be read from the manager. From then on checkCarryAndAimStates passes
 * changes of the manager's flags to the carry and aim setters, and the flags they store decide
 * whether the frame update ejects shells, reloads, locks targets or continues a burst. Round
 * counts are read through two getters, because the rounds may belong to the main weapon.
 */
#include "weapons/firearms/attachments/weaponSystem.h"
#include "camera/rig/playerCamera.h"
#include "core/audio/AudioPlayer.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

// The attachment firearm's links, start-up, carry and aim changes and its rounds; weaponSystemFiring.cpp has the shot.

namespace Torvane {

// Clips left unset keep whatever their element already holds. Shell sounds are appended, one new
// element per clip, so a second call would double that list.
void weaponSystem::weaponInfo::InitializeAudioElements()
{
    if (reloadSoundEffect) reloadAudioElement->clip = reloadSoundEffect;
    if (cockSound) cockSoundAudioElement->clip = cockSound;
    if (shootSoundEffect) shootAudioElement->clip = shootSoundEffect;
    if (impactSoundEffect) impactAudioElement->clip = impactSoundEffect;
    for (const Ref<AudioClip>& clip : shellDropSoundList) {
        auto element = makeShared<AudioElement>();
        element->clip = clip;
        shellDropAudioElements.add(element);
    }
}

void weaponSystem::InitializeAudioElements()
{
    weaponSettings.InitializeAudioElements();
    if (outOfAmmo) outOfAmmoAudioElement->clip = outOfAmmo;
    if (markTargetSound) markTargetAudioElement->clip = markTargetSound;
}

void weaponSystem::getWeaponComponents(Ref<playerWeaponsManager> manager)
{
    weaponsManager = manager;
    // A null manager clears the link but leaves the other references as they were.
    if (!manager) return;
    playerControllerObject = manager->object();
    if (manager->playerCameraManager) playerCameraObject = manager->playerCameraManager->object();
    mainCameraTransform = manager->getMainCameraTransform();
    mainCamera = manager->getMainCamera();
    weaponsEffectsSource = getComponent<AudioSource>();
    weaponAnimation = getComponent<ClipPlayer>();
    // Inactive children are searched too, so a trajectory object that is switched off is still
    // found.
    parable = getComponentInChildren<launchTrayectory>(Inactive::include);
    playerCollider = playerControllerObject->getComponent<Collider>();
}

void weaponSystem::onStart()
{
    InitializeAudioElements();
    // Sharing rounds needs a main weapon to share with; without one this firearm falls back to its
    // own counts.
    if (useAmmoFromMainPlayerWeaponSystem && !mainPlayerWeaponSystem) useAmmoFromMainPlayerWeaponSystem = false;

    // The rounds loaded at the start are the capacity.
    weaponSettings.ammoPerClip = getClipSize();
    // Must follow the capacity read above: with 30 rounds set, the capacity becomes 30 and the
    // clip 0. The other way round, the capacity would be 0 as well.
    if (weaponSettings.startWithEmptyClip) weaponSettings.clipSize = 0;

    if (!weaponSettings.animation.empty()) {
        weaponHasAnimation = true;
        if (weaponAnimation) weaponAnimation->state(weaponSettings.animation).speed = weaponSettings.animationSpeed;
    } else {
        // With no firing animation to wait for, the frame update would otherwise eject a shell
        // before any shot.
        shellCreated = true;
    }

    originalWeaponSpeed = weaponSpeed;
    weaponSettings.auxRemainAmmo = getRemainAmmo();
    if (weaponsManager) usingScreenSpaceCamera = weaponsManager->isUsingScreenSpaceCamera();
}

void weaponSystem::onUpdate()
{
    // Third person needs aiming, while first person only needs the weapon carried. Outside these
    // states a running burst is held, not cancelled, and an empty clip does not reload by itself.
    if (aimingInThirdPerson || carryingWeaponInFirstPerson) {
        const bool animationPlaying = weaponAnimation && weaponAnimation->isPlaying(weaponSettings.animation);
        // An animated weapon ejects its shell only once the forward clip has finished; one without
        // animation does so on the next update.
        if (!shellCreated && (!weaponHasAnimation || (animationForwardPlayed && !animationPlaying))) createShells();

        if (!reloading) {
            const int loaded = getClipSize();
            if (weaponHasAnimation && loaded >= 1) {
                // The forward clip is followed by the same clip in reverse, and the two flags tell
                // which half is under way. A burst waits until both are clear.
                if (weaponSettings.playAnimationBackward) {
                    if (animationForwardPlayed && !animationPlaying && weaponAnimation) {
                        animationForwardPlayed = false;
                        animationBackPlayed = true;
                        ClipState& clip = weaponAnimation->state(weaponSettings.animation);
                        clip.speed = -weaponSettings.animationSpeed;
                        // Reverse playback has to begin at the end of the clip; from time 0 a
                        // negative speed would have nothing left to play.
                        clip.time = clip.length();
                        weaponAnimation->play(weaponSettings.animation);
                    }
                    if (animationBackPlayed && weaponAnimation && !weaponAnimation->isPlaying(weaponSettings.animation))
                        animationBackPlayed = false;
                } else {
                    animationForwardPlayed = false;
                    animationBackPlayed = false;
                }
            } else if ((weaponHasAnimation && loaded < 1) || (!weaponHasAnimation && loaded == 0)) {
                if ((getRemainAmmo() > 0 || weaponSettings.infiniteAmmo) && weaponSettings.autoReloadWhenClipEmpty)
                    reloadWeapon(weaponSettings.reloadTime);
            }
        }

        checkHommingLockOn();

        // The fire rate is the time in seconds between two shots, not a number of shots per
        // second.
        if (shootingBurst && Time::now() > lastShoot + weaponSettings.fireRate &&
            !(weaponHasAnimation && (animationForwardPlayed || animationBackPlayed))) {
            const bool thirdPerson = !(weaponsManager && weaponsManager->isFirstPersonActive());
            // Counted down before firing: from 3, two shots go out with true (2 and 1 left), then
            // the third with false, which also ends the burst.
            currentBurstAmount--;
            if (currentBurstAmount > 0) {
                shootWeapon(thirdPerson, true);
            } else {
                shootWeapon(thirdPerson, false);
                shootingBurst = false;
            }
        }
    }
    // Outside the carry and aim test, so shells already dropped are still handled after the weapon
    // is lowered.
    checkDroppedShellsRemoval();
}

void weaponSystem::checkHommingLockOn()
{
    // One target per projectile position: with three positions, a fourth target is ignored until
    // the locks are cleared.
    if (!aimingHommingProjectile || locatedEnemies.size() >= weaponSettings.projectilePosition.size()) return;
    if (!mainCameraTransform || !weaponsManager) return;
    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit,
                          std::numeric_limits<float>::infinity(), weaponsManager->targetToDamageLayer))
        return;
    const Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(hit.collider->object());
    if (!target || target == playerControllerObject) return;
    if (!weaponSettings.tagToLocate.contains(Tag(target->tag()))) return;
    // A target without a dedicated aim point is locked by its own object. The duplicate test below
    // compares this resolved object, since that is what the list stores.
    Ref<SceneObject> aimObject = applyDamage::getPlaceToShootObject(target);
    if (!aimObject) aimObject = target;
    if (locatedEnemies.contains(aimObject)) return;
    locatedEnemies.add(aimObject);
    shotEffects::markLockedTarget(*weaponsManager, aimObject, weaponSettings.locatedEnemyIconName);
}

// ---- The HUD panel, carrying and aiming ----

void weaponSystem::setUsingWeaponState(bool state)
{
    // Stored before the early return, so the state is right even for a weapon that shows no HUD
    // icon.
    usingWeapon = state;
    if (!weaponSettings.showWeaponIconInHUD || !weaponsManager) return;
    weaponsManager->setAttachmentPanelState(state);
    weaponsManager->setAttachmentIcon(weaponSettings.weaponIconHUD);
    weaponsManager->setAttachmentPanelAmmoText(toText(getClipSize()));
    if (usingWeapon) weaponSettings.clipSizeText = weaponsManager->attachmentAmmoText;
}

void weaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry)
{
    carryingWeaponInThirdPerson = thirdPersonCarry;
    carryingWeaponInFirstPerson = firstPersonCarry;
    // Drawing the weapon can show the launch arc in first person only; in third person it waits
    // for aiming.
    checkParableTrayectory(false, firstPersonCarry);
    checkWeaponAbility(false);

    weaponInfo& s = weaponSettings;
    if (thirdPersonCarry || firstPersonCarry) {
        if (s.useStartDrawAction) s.startDrawAction();
    } else if (s.useStopDrawAction) {
        s.stopDrawAction();
    }

    // The view comes from the manager, not from the arguments. Putting the weapon away (false,
    // false) in first-person view therefore runs the general stop action and the first-person one,
    // but not the third-person one.
    const bool firstPersonView = weaponsManager && weaponsManager->isFirstPersonActive();
    if (!firstPersonView) {
        if (thirdPersonCarry) {
            if (s.useStartDrawActionThirdPerson) s.startDrawActionThirdPerson();
        } else if (s.useStopDrawActionThirdPerson) {
            s.stopDrawActionThirdPerson();
        }
    } else {
        if (firstPersonCarry) {
            if (s.useStartDrawActionFirstPerson) s.startDrawActionFirstPerson();
        } else if (s.useStopDrawActionFirstPerson) {
            s.stopDrawActionFirstPerson();
        }
    }
}

void weaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim)
{
    aimingInThirdPerson = thirdPersonAim;
    aimingInFirstPerson = firstPersonAim;
    weaponInfo& s = weaponSettings;

    if ((thirdPersonAim || firstPersonAim) && getClipSize() == 0 && s.autoReloadWhenClipEmpty) manualReload();
    // In first person the arc shows while the weapon is carried and not aimed, the reverse of
    // third person below.
    if (carryingWeaponInFirstPerson) checkParableTrayectory(false, !aimingInFirstPerson);
    if (carryingWeaponInThirdPerson) {
        checkParableTrayectory(aimingInThirdPerson, false);
        checkWeaponAbility(false);
    }
    // Target locks last only while aiming in one of the views.
    if (!thirdPersonAim && !firstPersonAim && !locatedEnemies.empty()) {
        aimingHommingProjectile = false;
        removeLocatedEnemiesIcons();
    }

    const bool firstPersonView = weaponsManager && weaponsManager->isFirstPersonActive();
    if (!firstPersonView) {
        if (thirdPersonAim) {
            if (s.useStartAimActionThirdPerson) s.startAimActionThirdPerson();
        } else if (s.useStopAimActionThirdPerson) {
            s.stopAimActionThirdPerson();
        }
    } else {
        if (firstPersonAim) {
            if (s.useStartAimActionFirstPerson) s.startAimActionFirstPerson();
        } else if (s.useStopAimActionFirstPerson) {
            s.stopAimActionFirstPerson();
        }
    }
}

void weaponSystem::checkCarryAndAimStates()
{
    if (!weaponsManager) return;
    // The setters run only on a difference, so their events fire once per change and not on each
    // call. Carry goes first because the aim setter reads the carry flags to choose how the arc is
    // shown.
    if (weaponsManager->carryingWeaponInThirdPerson != carryingWeaponInThirdPerson ||
        weaponsManager->carryingWeaponInFirstPerson != carryingWeaponInFirstPerson)
        setWeaponCarryState(weaponsManager->carryingWeaponInThirdPerson, weaponsManager->carryingWeaponInFirstPerson);
    if (weaponsManager->aimingInThirdPerson != aimingInThirdPerson ||
        weaponsManager->aimingInFirstPerson != aimingInFirstPerson)
        setWeaponAimState(weaponsManager->aimingInThirdPerson, weaponsManager->aimingInFirstPerson);
}

void weaponSystem::checkParableTrayectory(bool usingThirdPerson, bool usingFirstPerson)
{
    const weaponInfo& s = weaponSettings;
    // Either view needs its own setting, and both also need a weapon that launches projectiles.
    const bool wanted = ((usingThirdPerson && s.activateLaunchParableThirdPerson) ||
                         (usingFirstPerson && s.activateLaunchParableFirstPerson)) &&
                        s.launchProjectile;
    if (!parable) return;
    // Called for false too, which is how a shown arc gets switched off.
    parable->changeParableState(wanted);
    if (wanted && !s.projectilePosition.empty()) parable->shootPosition = s.projectilePosition[0];
}

// ---- Rounds ----

int weaponSystem::getClipSize() const
{
    // Reads the main weapon's own field directly, so both weapons see the same count.
    if (useAmmoFromMainPlayerWeaponSystem && mainPlayerWeaponSystem)
        return mainPlayerWeaponSystem->weaponSettings.clipSize;
    return weaponSettings.clipSize;
}

int weaponSystem::getRemainAmmo() const
{
    if (useAmmoFromMainPlayerWeaponSystem && mainPlayerWeaponSystem)
        return mainPlayerWeaponSystem->weaponSettings.remainAmmo;
    return weaponSettings.remainAmmo;
}

std::string weaponSystem::getCurrentAmmoText() const
{
    // With 12 rounds loaded this gives "12/Inf"; with limited ammo and 90 in reserve, "12/90".
    if (weaponSettings.infiniteAmmo) return toText(getClipSize()) + "/Inf";
    return toText(getClipSize()) + "/" + toText(getRemainAmmo());
}

void weaponSystem::getImpactListInfo()
{
    shotEffects::listImpactDecals(*this, true);
}

}
