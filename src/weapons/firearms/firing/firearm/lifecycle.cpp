/*
 * Links the weapon to its managers, prepares it once and then runs it through a coroutine at each
 * physics step while it is current, and for a short time after. The links start from the IK system
 * on the weapon's parent, so they are looked up before start-up moves the weapon under its bone.
 * The carry and aim setters store flags that the update, the events, the launch preview and the
 * ammunition panel all read. Full body awareness uses the third-person flags together with the
 * first-person events, and it hides the weapon's own panel.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/internal/shotEffects.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/decals/decalManager.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

// Links, start-up, the update routine, carrying and aiming, and the weapon's own ammunition panel.

namespace Torvane {

namespace {

/// Weapons that stop being current keep updating this long, so that a quick change back finds them running.
constexpr float updateLingerSeconds = 5;

void invokeIf(bool flag, Event<>& event)
{
    if (flag) event();
}

/// Moves a keep pose under the weapon's keep parent, named for the hand it serves.
void adoptKeepPosition(Ref<Transform> keepPosition, Ref<Transform> parent, std::string name)
{
    if (!keepPosition) return;
    keepPosition->setParent(parent);
    keepPosition->object()->setName(std::move(name));
}

}

void playerWeaponSystem::onStart()
{
    InitializeAudioElements();
    initializeComponents();
}

// Enabling the object does not start the update; it just allows activateWeaponUpdate, which does
// nothing while this flag is false. The update must therefore be activated again after the object
// has been disabled.
void playerWeaponSystem::onEnable()
{
    weaponObjectActive = true;
}

void playerWeaponSystem::onDisable()
{
    weaponObjectActive = false;
    weaponUpdateActive = false;
}

// Ejected shells are objects of their own in the scene and would outlast the weapon, so they are
// removed with it.
void playerWeaponSystem::onDestroy()
{
    shotEffects::removeShells(*this, projectilesPoolEnabled);
}

// An element is made just where a clip exists and no element does, so one already set up keeps its
// other values and receives the clip.
void playerWeaponSystem::InitializeAudioElements()
{
    weaponSettings.InitializeAudioElements();

    if (outOfAmmo) {
        if (!outOfAmmoAudioElement) outOfAmmoAudioElement = makeShared<AudioElement>();
        outOfAmmoAudioElement->clip = outOfAmmo;
    }
    if (markTargetSound) {
        if (!markTargetAudioElement) markTargetAudioElement = makeShared<AudioElement>();
        markTargetAudioElement->clip = markTargetSound;
    }
}

// The guard matters because a second run would lengthen the object's name again, create another
// keep parent, add the magazine bonus twice and take changed values for the originals.
void playerWeaponSystem::initializeComponents()
{
    if (componentsInitialized) return;

    // Has to come before the weapon is moved to weaponParent below, since getWeaponComponents
    // finds the IK system on the present parent. The steps that follow also need both managers.
    if (!IKWeaponManager || !weaponsManager) getWeaponComponents();
    // These lines repeat part of getWeaponComponents for a weapon whose managers were already
    // linked, where that call is skipped.
    if (!mainCameraTransform && weaponsManager) mainCameraTransform = weaponsManager->getMainCameraTransform();
    if (!parable) parable = getComponentInChildren<launchTrayectory>(Inactive::include);
    linkLaunchPreview();
    auto& settings = weaponSettings;

    object()->setName(object()->name() + " (" + settings.Name + ") ");

    // Without a sound pool this remains the source of the shot sounds; with one, each shot
    // replaces it.
    currentWeaponEffectsSource = weaponEffectsSource;
    setAmmoValues();

    // Recorded before the weapon is moved, while the parent is still the original one.
    originalParent = transform()->parent();
    const bool firstPerson = weaponsManager && weaponsManager->isFirstPersonActive();
    if (!firstPerson && settings.weaponParent) transform()->setParent(settings.weaponParent);

    if (settings.weaponParent) {
        // The keep poses hang from the bone through this object, so they move with the body
        // whichever parent the weapon has at the time.
        auto keepParent = createObject(settings.Name + " Keep Positions Parent", settings.weaponParent);
        keepParent->transform()->setLocalScale(Vec3::one);
        keepParent->transform()->resetLocalPose();
        if (IKWeaponManager) {
            auto& view = *IKWeaponManager->thirdPersonWeaponInfo;
            adoptKeepPosition(view.keepPosition, keepParent->transform(), "Keep Position Single Weapon");
            adoptKeepPosition(view.rightHandDualWeaopnInfo->keepPosition, keepParent->transform(),
                              "Keep Position Right Dual Weapon");
            adoptKeepPosition(view.leftHandDualWeaponInfo->keepPosition, keepParent->transform(),
                              "Keep Position Left Dual Weapon");
        }
    } else {
        Log::warning("WARNING: the weapon {} has no weapon parent; assign the bone that holds it in third person",
                     settings.Name);
    }

    enableHUD(false);

    if (settings.useFireAnimation && !settings.animation.empty()) {
        weaponHasAnimation = true;
        if (weaponAnimation) weaponAnimation->state(settings.animation).speed = settings.animationSpeed;
    } else {
        // No shell has a fire animation to wait for.
        shellCreated = true;
    }
    // Either clip sets weaponHasAnimation, so code that tests it must also test useFireAnimation
    // or useReloadAnimation to know which one is there.
    if (settings.useReloadAnimation) weaponHasAnimation = true;

    // These copies hold the settings as they were at start-up, so they are taken before a change
    // in play can alter them.
    originalWeaponSpeed = weaponSpeed;
    originalFireRate = settings.fireRate;
    originalProjectileDamage = settings.projectileDamage;
    originalAutomaticMode = settings.automatic;
    orignalUseBurst = settings.useBurst;
    originalSpreadState = settings.useProjectileSpread;
    originalIsExplosiveState = settings.isExplosive;
    originalDamageTargetOverTimeState = settings.damageTargetOverTime;
    originalRemoveDamageTargetOverTimeState = settings.removeDamageOverTimeState;
    originalSedateCharactersState = settings.sedateCharacters;
    originalPushCharacterState = settings.pushCharacter;
    originalProjectileWithAbilityState = settings.projectileWithAbility;
    originalSliceObjectsDetected = settings.sliceObjectsDetected;
    originalWeaponProjectile = weaponProjectile;

    if (weaponsManager) usingScreenSpaceCamera = weaponsManager->isUsingScreenSpaceCamera();

    currentRaycastDistance = settings.useInfiniteRaycastDistance ? Math::infinity : settings.maxRaycastDistance;
    currentLayerToCheck =
        weaponsManager && weaponsManager->useCustomLayerToCheck ? weaponsManager->customLayerToCheck : layer;

    projectilePositionCount = settings.projectilePosition.size();
    makeRoomForFire();
    // Set last, because setInitialProjectilesInMagazine takes it as the sign that setAmmoValues
    // has already run.
    componentsInitialized = true;
}

/// What a shot fills is given its room at start-up, so that the first shot makes only its sound and what its round
/// makes as it lands.
void playerWeaponSystem::makeRoomForFire()
{
    const auto& settings = weaponSettings;
    if (settings.useSoundsPool) weaponEffectsSourceList.reserve(settings.maxSoundsPoolAmount);
    // Room for one record per projectile and muzzle: 8 projectiles from 2 muzzles need 16. A
    // projectile count of zero is taken as one.
    shotRecords.prepare(std::max(settings.projectilesPerShoot, 1) * settings.projectilePosition.size());
    if (settings.shootParticles) {
        // createMuzzleFlash makes each flash a child of its muzzle, hence one place more than the
        // children already there.
        for (const Ref<Transform>& muzzle : settings.projectilePosition)
            if (muzzle) muzzle->reserveChildren(muzzle->childCount() + 1);
    }
    if (settings.shell && settings.removeDroppedShellsAfterTime) {
        // The newest is listed before the oldest goes.
        const int lying = settings.maxAmountOfShellsBeforeRemoveThem + 1;
        shells.reserve(lying);
        // Each case ignores the shooter, who may so come to ignore as many cases as lie about at once.
        Physics::makeRoomToIgnore(playerCollider, lying * settings.shellPosition.size());
    }
}

// Each link leads to the next: the parent gives the IK system, that gives the weapons manager, and
// the manager gives the cameras and the extra collider. A sound source, clip player or launch
// preview that is already assigned is kept. setCharacter should come first, as the character's
// collider is read here.
void playerWeaponSystem::getWeaponComponents()
{
    if (auto parent = transform()->parent()) IKWeaponManager = parent->getComponent<IKWeaponSystem>();
    if (IKWeaponManager && IKWeaponManager->weaponsManager) weaponsManager = IKWeaponManager->weaponsManager;
    if (weaponsManager) {
        mainCameraTransform = weaponsManager->getMainCameraTransform();
        mainCamera = weaponsManager->getMainCamera();
        FBAWeaponCollider = weaponsManager->getExtraColliderOnFireWeaponOnFBA();
        FBAWeaponColliderAssigned = FBAWeaponCollider != nullptr;
    }
    if (!weaponEffectsSource) weaponEffectsSource = getComponent<AudioSource>();
    if (!weaponAnimation) weaponAnimation = getComponent<ClipPlayer>();
    if (!parable) parable = getComponentInChildren<launchTrayectory>(Inactive::include);
    if (playerControllerObject) playerCollider = playerControllerObject->getComponent<Collider>();

    linkLaunchPreview();
}

// Each link is set just when its object is known, so this can run again as more of them are found.
void playerWeaponSystem::linkLaunchPreview()
{
    // The launch preview aims with the same camera and skips the same character.
    if (!parable) return;
    if (mainCameraTransform) parable->setMainCameraTransform(mainCameraTransform);
    if (playerControllerObject) parable->character = playerControllerObject;
    if (playerCollider) {
        parable->playerCollider = playerCollider;
        parable->checkForPlayerCollider = true;
    }
    if (weaponsManager && weaponsManager->playerCameraManager)
        parable->mainPlayerCamera = weaponsManager->playerCameraManager;
}

// Stores the references and nothing more; the collider and the launch preview follow when
// getWeaponComponents next runs.
void playerWeaponSystem::setCharacter(Ref<SceneObject> pController, Ref<SceneObject> pCamera)
{
    playerControllerObject = pController;
    playerCameraObject = pCamera;
}

// The chosen bone wins when an animator is given; otherwise the parent passed in is used. Start-up
// reads the result once to place the weapon and its keep poses, so this belongs before it.
void playerWeaponSystem::setWeaponParent(Ref<Transform> parent, Ref<Animator> animatorToUse)
{
    if (useHumanBodyBonesEnum && animatorToUse) {
        weaponSettings.weaponParent = animatorToUse->boneTransform(weaponParentBone);
    } else {
        weaponSettings.weaponParent = parent;
    }
}

// Starting the routine over, not adding another, keeps a single update loop however often this is
// called.
void playerWeaponSystem::activateWeaponUpdate()
{
    if (!weaponObjectActive) return;
    restart(updateWeaponRoutine, runWeaponUpdate());
    weaponUpdateActive = true;
}

void playerWeaponSystem::stopActivateWeaponUpdate()
{
    stopRoutine(updateWeaponRoutine);
    weaponUpdateActive = false;
}

Routine playerWeaponSystem::runWeaponUpdate()
{
    while (true) {
        co_await Wait::physicsStep();
        updateWeaponState();
        // A weapon put away at 20 s runs on until just after 25 s. The flag is cleared before the
        // routine returns, so that it does not report an update that has ended.
        if (!currentWeapon && Time::now() > lastTimeWeaponActive + updateLingerSeconds) {
            weaponUpdateActive = false;
            co_return;
        }
    }
}

// Shells, animation, reload, lock-on and burst are handled just while the weapon is aimed in third
// person or carried in first person. A weapon merely carried in third person does none of this.
void playerWeaponSystem::updateWeaponState()
{
    if (aimingInThirdPerson || carryingWeaponInFirstPerson) {
        checkShellsAfterShot();

        if (!reloading) {
            // A count below zero, as a shot that fires two rounds can leave, is empty too.
            const bool magazineEmpty = weaponSettings.clipSize < 1 && weaponSettings.weaponUsesAmmo;
            if (weaponHasAnimation && weaponSettings.useFireAnimation && !magazineEmpty) {
                advanceFireAnimation();
                checkReloadWeaponState = false;
            } else {
                checkReloadWeaponState = true;
                // Also reached with rounds in the magazine when there is no fire animation; the
                // callee then returns at once.
                checkAutomaticReloadOnUpdate();
            }
        }

        checkHommingLockOn();
        checkBurstContinuation();
    }

    // Outside the readiness test, so that shells on the ground are still cleared once the weapon
    // is lowered or put away.
    checkDroppedShellsRemoval();
}

// Plays the fire clip back to its start after a shot. animationForwardPlayed stands until the
// forward run ends, then animationBackPlayed stands until the backward run ends, and after that
// both are false until something sets the first again.
void playerWeaponSystem::advanceFireAnimation()
{
    if (!weaponAnimation) {
        animationForwardPlayed = animationBackPlayed = false;
        return;
    }
    const auto& clip = weaponSettings.animation;
    if (!weaponSettings.playAnimationBackward) {
        animationForwardPlayed = animationBackPlayed = false;
        return;
    }
    if (animationForwardPlayed && !weaponAnimation->isPlaying(clip)) {
        animationForwardPlayed = false;
        animationBackPlayed = true;
        auto& state = weaponAnimation->state(clip);
        // With a negative speed the clip has to start from its end: a clip of 0.5 s runs from 0.5
        // down to 0. Started at 0 it would have nothing left to play.
        state.speed = -weaponSettings.animationSpeed;
        state.time = state.length();
        weaponAnimation->play(clip);
    } else if (animationBackPlayed && !weaponAnimation->isPlaying(clip)) {
        animationBackPlayed = false;
    }
}

void playerWeaponSystem::setCurrentWeaponState(bool state)
{
    currentWeapon = state;
    // The update routine counts its extra seconds from this moment.
    if (!state) lastTimeWeaponActive = Time::now();

    if (!playerControllerObject) return;
    // The two lists are independent: one is enabled when the weapon becomes current, the other
    // disabled when it stops being so. Neither change is undone here by the opposite call.
    if (currentWeapon && useAbilitiesListToEnableOnWeapon) {
        TVN_Utils::enableOrDisableAbilityGroupByName(playerControllerObject->transform(), true,
                                                     abilitiesListToEnableOnWeapon);
    }
    if (!currentWeapon && useAbilitiesListToDisableOnWeapon) {
        TVN_Utils::enableOrDisableAbilityGroupByName(playerControllerObject->transform(), false,
                                                     abilitiesListToDisableOnWeapon);
    }
}

void playerWeaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry)
{
    // Read before the flags are overwritten. It lets the keep sound and the idle reset below
    // happen just when a weapon that was carried is put away.
    carryingWeaponPreviously = carryingWeapon();
    carryingWeaponInThirdPerson = thirdPersonCarry;
    carryingWeaponInFirstPerson = firstPersonCarry;

    // In first person the launch preview appears as soon as the weapon is carried. In third person
    // it stays off until setWeaponAimState turns it on.
    checkParableTrayectory(false, firstPersonCarry);
    checkWeaponAbility(false);

    auto& settings = weaponSettings;
    if (carryingWeapon()) {
        invokeIf(settings.useStartDrawAction, settings.startDrawAction);
    } else {
        invokeIf(settings.useStopDrawAction, settings.stopDrawAction);
    }
    checkWeaponDrawEvents();

    if (!pauseDrawKeepWeaponSounds && settings.useSoundOnDrawKeepWeapon) {
        if (carryingWeapon()) {
            playSound(settings.drawWeaponAudioElement);
        } else if (carryingWeaponPreviously) {
            playSound(settings.keepWeaponAudioElement);
        }
    }
    // The pause covers one carry change and has to be set again for the next.
    pauseDrawKeepWeaponSounds = false;

    if (IKWeaponManager && IKWeaponManager->thirdPersonWeaponInfo->useNewIdleID && weaponsManager) {
        if (carryingWeapon()) {
            weaponsManager->setPlayerControllerCurrentIdleIDValue(IKWeaponManager->thirdPersonWeaponInfo->newIdleID);
        } else if (carryingWeaponPreviously) {
            weaponsManager->setPlayerControllerCurrentIdleIDValue(0);
        }
    }
}

// Sets both flags without sounds, events or the launch preview, and leaves
// carryingWeaponPreviously as it was.
void playerWeaponSystem::setWeaponCarryStateAtOnce(bool state)
{
    carryingWeaponInThirdPerson = state;
    carryingWeaponInFirstPerson = state;
}

void playerWeaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim)
{
    aimingInThirdPerson = thirdPersonAim;
    aimingInFirstPerson = firstPersonAim;

    // Has to run before lastTimeAimWeapon is renewed below; with the present time already stored,
    // the settling time would not have passed and this check would not reload.
    if (isAimingWeapon()) checkAutomaticReloadOnAim();

    // In first person the preview is for the unaimed weapon, so aiming hides it; in third person
    // it is the other way round.
    if (carryingWeaponInFirstPerson) checkParableTrayectory(false, !aimingInFirstPerson);
    if (carryingWeaponInThirdPerson) {
        checkParableTrayectory(aimingInThirdPerson, false);
        checkWeaponAbility(false);
    }

    // Lowering the weapon gives up the targets found for homing projectiles and takes their icons
    // away.
    if (!isAimingWeapon() && !locatedEnemies.empty()) {
        aimingHommingProjectile = false;
        removeLocatedEnemiesIcons();
    }

    if (isAimingWeapon()) lastTimeAimWeapon = Time::now();

    checkWeaponAimEvents();
    checkSniperSightUsedOnWeapon();
}

// The preview also needs launchProjectile, and it starts from the first muzzle even when there are
// several. A call with both arguments false switches it off.
void playerWeaponSystem::checkParableTrayectory(bool usingThirdPerson, bool usingFirstPerson)
{
    if (!parable) return;
    const auto& settings = weaponSettings;
    const bool wanted = ((usingThirdPerson && settings.activateLaunchParableThirdPerson) ||
                         (usingFirstPerson && settings.activateLaunchParableFirstPerson)) &&
                        settings.launchProjectile;
    if (wanted) {
        parable->changeParableState(true);
        if (!settings.projectilePosition.empty()) parable->shootPosition = settings.projectilePosition[0];
    } else {
        parable->changeParableState(false);
    }
}

void playerWeaponSystem::checkWeaponDrawEvents()
{
    auto& settings = weaponSettings;
    const bool firstPersonView = (weaponsManager && weaponsManager->isFirstPersonActive()) || fullBodyAwarenessActive;
    if (firstPersonView) {
        // With full body awareness the weapon is held by the third-person body, so the
        // third-person flag decides, although the first-person events are raised.
        const bool carried = fullBodyAwarenessActive ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
        if (carried) {
            invokeIf(settings.useStartDrawActionFirstPerson, settings.startDrawActionFirstPerson);
        } else {
            invokeIf(settings.useStopDrawActionFirstPerson, settings.stopDrawActionFirstPerson);
        }
    } else if (carryingWeaponInThirdPerson) {
        invokeIf(settings.useStartDrawActionThirdPerson, settings.startDrawActionThirdPerson);
    } else {
        invokeIf(settings.useStopDrawActionThirdPerson, settings.stopDrawActionThirdPerson);
    }
}

void playerWeaponSystem::checkWeaponAimEvents()
{
    auto& settings = weaponSettings;
    const bool firstPersonView = (weaponsManager && weaponsManager->isFirstPersonActive()) || fullBodyAwarenessActive;
    if (firstPersonView) {
        const bool aimed = fullBodyAwarenessActive ? aimingInThirdPerson : aimingInFirstPerson;
        if (aimed) {
            invokeIf(settings.useStartAimActionFirstPerson, settings.startAimActionFirstPerson);
        } else {
            invokeIf(settings.useStopAimActionFirstPerson, settings.stopAimActionFirstPerson);
        }
    } else if (aimingInThirdPerson) {
        invokeIf(settings.useStartAimActionThirdPerson, settings.startAimActionThirdPerson);
    } else {
        invokeIf(settings.useStopAimActionThirdPerson, settings.stopAimActionThirdPerson);
    }
}

// Call this after fullBodyAwarenessActive has changed. It raises the stop event of the view being
// left before the start event of the view being entered, and it does not look at the carry flags.
void playerWeaponSystem::checkWeaponDrawEventsOnFullBodyAwarenessChangeState()
{
    auto& settings = weaponSettings;
    if (fullBodyAwarenessActive) {
        invokeIf(settings.useStopDrawActionThirdPerson, settings.stopDrawActionThirdPerson);
        invokeIf(settings.useStartDrawActionFirstPerson, settings.startDrawActionFirstPerson);
    } else {
        invokeIf(settings.useStopDrawActionFirstPerson, settings.stopDrawActionFirstPerson);
        invokeIf(settings.useStartDrawActionThirdPerson, settings.startDrawActionThirdPerson);
    }
}

void playerWeaponSystem::checkSniperSightUsedOnWeapon()
{
    if (!IKWeaponManager || !weaponsManager) return;
    if (weaponsManager->isFirstPersonActive()) {
        if (weaponSettings.sniperSightFirstPersonEnabled)
            IKWeaponManager->checkSniperSightUsedOnWeapon(aimingInFirstPerson);
    } else if (weaponSettings.sniperSightThirdPersonEnabled) {
        IKWeaponManager->checkSniperSightUsedOnWeapon(aimingInThirdPerson);
    }
}

void playerWeaponSystem::setUsingDualWeaponState(bool state)
{
    usingDualWeapon = state;
    if (!state && useEventOnSetSingleWeapon) eventOnSetSingleWeapon();
}

// False means the left hand of a pair, not the end of dual use; that is reported by
// setUsingDualWeaponState.
void playerWeaponSystem::setUsingRightHandDualWeaponState(bool state)
{
    usingRightHandDualWeapon = state;
    if (!useEventOnSetDualWeapon) return;
    if (state) {
        eventOnSetRightWeapon();
    } else {
        eventOnSetLeftWeapon();
    }
}

// The weapon's own ammunition panel

bool playerWeaponSystem::checkWeaponHUD()
{
    // The flag stays set once a panel has been found, so the panel itself is tested again in case
    // it has gone since.
    if (!weaponSettingsHUDLocated) weaponSettingsHUDLocated = weaponSettings.HUD != nullptr;
    return weaponSettingsHUDLocated && weaponSettings.HUD;
}

void playerWeaponSystem::enableHUD(bool state)
{
    if (!checkWeaponHUD()) return;
    const auto& settings = weaponSettings;
    if (!settings.useHUD) {
        settings.HUD->setActive(false);
        return;
    }
    const bool shown = !usingDualWeapon || (carryingWeaponInThirdPerson && settings.useHUDDualWeaponThirdPerson) ||
                       (carryingWeaponInFirstPerson && settings.useHUDDualWeaponFirstPerson);
    // Full body awareness overrides the request, so the panel stays hidden even when state is
    // true.
    if (shown) settings.HUD->setActive(state && !fullBodyAwarenessActive);
    updateAmmoInfo();
}

// Unlike enableHUD, this applies no rule for dual weapons and does not refresh the texts.
void playerWeaponSystem::enableHUDTemporarily(bool state)
{
    if (!checkWeaponHUD() || !weaponSettings.useHUD) return;
    weaponSettings.HUD->setActive(state && !fullBodyAwarenessActive);
}

void playerWeaponSystem::changeHUDPosition(bool thirdPerson)
{
    if (!checkWeaponHUD()) return;
    const auto& settings = weaponSettings;
    if (!settings.useHUD || !settings.ammoInfoHUD) return;

    Ref<Transform> target;
    if (usingDualWeapon) {
        if (!settings.changeHUDPositionDualWeapon) return;
        if (thirdPerson) {
            target = usingRightHandDualWeapon ? settings.HUDRightHandTransformThirdPerson
                                              : settings.HUDLeftHandTransformThirdPerson;
        } else {
            target = usingRightHandDualWeapon ? settings.HUDRightHandTransformFirstPerson
                                              : settings.HUDLeftHandTransformFirstPerson;
        }
    } else {
        if (!settings.changeHUDPosition) return;
        target = thirdPerson ? settings.HUDTransformInThirdPerson : settings.HUDTransformInFirstPerson;
    }
    // The position is copied once and the panel is not attached to the target, so it has to be set
    // again when the view or the hand changes. Without a target the panel stays where it is.
    if (target) settings.ammoInfoHUD->transform()->setPosition(target->position());
}

// Shows the counts as they stand at the call, so callers change them first. While the panel is
// unused or hidden by full body awareness the texts are left as they were.
void playerWeaponSystem::updateAmmoInfo()
{
    if (!checkWeaponHUD()) return;
    const auto& settings = weaponSettings;
    if (fullBodyAwarenessActive || !settings.useHUD) return;
    if (settings.clipSizeText) settings.clipSizeText->setText(std::to_string(settings.clipSize));
    if (settings.remainAmmoText) {
        settings.remainAmmoText->setText(settings.infiniteAmmo ? std::string("Inf")
                                                               : std::to_string(settings.remainAmmo));
    }
}

// The weapon's object

void playerWeaponSystem::getImpactListInfo()
{
    shotEffects::listImpactDecals(*this, false);
}

void playerWeaponSystem::resetWeaponMeshTransform()
{
    if (weaponSettings.weaponMesh) weaponSettings.weaponMesh->transform()->resetLocalPose();
}

void playerWeaponSystem::enableOrDisableWeaponMesh(bool state)
{
    auto mesh = weaponSettings.weaponMesh;
    if (mesh && mesh->activeSelf() != state) mesh->setActive(state);
}

bool playerWeaponSystem::weaponIsMoving() const
{
    return IKWeaponManager && IKWeaponManager->moving;
}

bool playerWeaponSystem::isWeaponOnRecoil() const
{
    return IKWeaponManager && IKWeaponManager->weaponOnRecoil;
}

}
