/*
 * Prepares the weapon's presentation and keeps its poses in step with the player.
 * initializeComponents links both views to the weapon object and starts a routine that calls
 * updateWeaponState on each physics step. That update compares what the player is doing with the
 * pose flags and asks for a pose change when they differ, so a steady situation starts no new
 * movement. The routine ends some seconds after the weapon stops being the current one and must
 * then be started again through activateWeaponUpdate. setWeaponSystemManager finds the firing
 * component and, through it, the hub.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/weaponBuilder.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

/// A weapon that stops being the selected one goes on updating for this long.
constexpr float updateAfterDeselected = 5;

}

void IKWeaponSystem::onStart()
{
    initializeComponents();
}

void IKWeaponSystem::onEnable()
{
    // activateWeaponUpdate refuses to start while this is false, so the component must be enabled
    // before initializeComponents for updates to begin.
    weaponObjectActive = true;
}

void IKWeaponSystem::onDisable()
{
    weaponObjectActive = false;
    weaponUpdateActive = false;
}

void IKWeaponSystem::initializeComponents()
{
    // The flag is set only at the end, so a call that stops for lack of a weapon object can be
    // repeated once there is one. The steps before that point, such as the audio setup, then run
    // again.
    if (componentsInitialized) return;

    if (weaponSystemManager && weaponSystemManager->weaponSettings.weaponMesh)
        mainWeaponMeshTransform = weaponSystemManager->weaponSettings.weaponMesh->transform();
    if (thirdPersonWeaponInfo->useWeaponRotationPoint) checkWeaponRotationPointHolderInitialized();
    setCurrentSwayInfo(true);

    thirdPersonWeaponInfo->InitializeAudioElements();
    firstPersonWeaponInfo->InitializeAudioElements();

    // An object that is already set wins; otherwise the firing component's own object is used.
    if (!weaponObject && weaponSystemManager) weaponObject = weaponSystemManager->object();
    if (!weaponObject) {
        Log::warning("WARNING: The weapon {} has no weapon object; set it in its presentation component.",
                     object()->name());
        return;
    }
    weaponTransform = weaponObject->transform();
    thirdPersonWeaponInfo->weapon = weaponObject;
    firstPersonWeaponInfo->weapon = weaponObject;

    // These are copies, and updateWeaponState reads the copies for its run checks. A later change
    // to the info objects does not reach it.
    useRunPositionThirdPerson = thirdPersonWeaponInfo->useRunPosition;
    useNewFovOnRunThirdPerson = thirdPersonWeaponInfo->useNewFovOnRun;
    useRunPositionFirstPerson = firstPersonWeaponInfo->useRunPosition;
    useNewFovOnRunFirstPerson = firstPersonWeaponInfo->useNewFovOnRun;

    usingWeaponRotationPoint = thirdPersonWeaponInfo->useWeaponRotationPoint;
    currentHeadLookTarget =
        usingWeaponRotationPoint ? thirdPersonWeaponInfo->weaponRotationPointHeadLookTarget : headLookTarget;

    weaponsManagerLocated = weaponsManager != nullptr;

    activateWeaponUpdate();
    componentsInitialized = true;
}

void IKWeaponSystem::checkWeaponRotationPointHolderInitialized()
{
    // Without a hub the flag stays false, so a later call can try again. Once the holders are
    // placed, further calls leave them alone.
    if (weaponRotationPointHolderInitialized || !weaponsManager) return;
    weaponRotationPointHolderInitialized = true;

    const Ref<Transform> character = weaponsManager->transform();
    if (thirdPersonWeaponInfo->weaponRotationPointHolder)
        thirdPersonWeaponInfo->weaponRotationPointHolder->setPose(character->position(), character->rotation());

    // Both hands' records are placed, whichever hand is in use, so a later change of hand finds
    // its holder ready.
    for (const bool rightHand : {true, false}) {
        const dualWeaponInfo& record = thirdPersonWeaponInfo->dualInfo(rightHand);
        if (record.useDualRotationPoint && record.weaponRotationPointHolder)
            record.weaponRotationPointHolder->setPose(character->position(), character->rotation());
    }
}

// True asks for the normal sway and false for the running one. Full body awareness takes the first
// person sets even in third person. If the chosen set is null, the current sway stays as it is.
void IKWeaponSystem::setCurrentSwayInfo(bool state)
{
    const bool firstPersonLike = (weaponsManager && weaponsManager->firstPersonActive) || fullBodyAwarenessActive;
    Shared<weaponSwayInfo> chosen = firstPersonLike ? (state ? firstPersonSwayInfo : runFirstPersonSwayInfo)
                                                    : (state ? thirdPersonSwayInfo : runThirdPersonSwayInfo);
    if (!chosen) return;

    currentlyUsingSway = chosen->useSway;
    // With sway turned off in the chosen set, currentSwayInfo keeps the earlier set and only
    // currentlyUsingSway changes.
    if (currentlyUsingSway) currentSwayInfo = chosen;
}

// ---- The update routine ----

void IKWeaponSystem::activateWeaponUpdate()
{
    if (!weaponObjectActive) return;

    // Stopping the old routine first leaves a single one running after repeated calls. The flag is
    // raised afterwards because the stop clears it.
    stopActivateWeaponUpdate();
    updateWeaponRoutine = startRoutine(updateWeaponStateRoutine());
    weaponUpdateActive = true;
}

void IKWeaponSystem::stopActivateWeaponUpdate()
{
    stopRoutine(updateWeaponRoutine);
    weaponUpdateActive = false;
}

Routine IKWeaponSystem::updateWeaponStateRoutine()
{
    co_await Wait::physicsStep();

    while (true) {
        if (!startInitialized) {
            setInitialWeaponState();
            startInitialized = true;
            // The clock starts on the first pass, so a weapon that was never selected still gets
            // its full time of updates.
            lastTimeWeaponActive = Time::now();
            if (!carrying) setWeaponParent(false);
        }

        updateWeaponState();

        if (!currentWeapon && Time::now() > lastTimeWeaponActive + updateAfterDeselected) {
            weaponUpdateActive = false;
            co_return;
        }
        co_await Wait::physicsStep();
    }
}

void IKWeaponSystem::setInitialWeaponState()
{
    if (!weaponSystemManager) return;
    if (!weaponEnabled || hideWeaponIfKeptInThirdPerson) weaponSystemManager->enableOrDisableWeaponMesh(false);
}

void IKWeaponSystem::updateWeaponState()
{
    if (currentWeapon && weaponSystemManager && weaponsManager) {
        playerWeaponSystem& firing = *weaponSystemManager;
        playerWeaponsManager& hub = *weaponsManager;
        if (!firing.weaponUpdateActive) firing.activateWeaponUpdate();

        // Nothing is checked while the hub has weapons moving, so a pose change from here does not
        // cut into that movement.
        if (!hub.weaponsAreMoving()) {
            const float now = Time::now();
            const float lastShot = hub.lastTimeFired;
            // Both delays count from the hub's last shot, so steady fire holds these changes off.
            // With a shot at 10 and timeToCheckRunPosition at 1, the run pose has to wait until
            // after 11.
            const bool surfaceCheckDue = now >= lastShot + timeToCheckSurfaceCollision;
            const bool runCheckDue = now > lastShot + timeToCheckRunPosition;

            // Third person: a surface in front of the muzzle
            if (thirdPersonWeaponInfo->checkSurfaceCollision && firing.aimingInThirdPerson &&
                !hub.ignoreCheckSurfaceCollisionThirdPerson && !meleeAtacking && !aimingWeaponInProcess &&
                !actionActive && !hub.reloadingWithAnimationActive &&
                (!fullBodyAwarenessActive || (aiming && surfaceCheckDue))) {
                // Full body awareness gets here only while aiming and after the delay; plain third
                // person aiming does not wait for it.
                bool found = false;
                bool skipped = false;
                surfaceRay(*thirdPersonWeaponInfo, found, skipped);
                // A skipped ray leaves surfaceDetected as it was. Otherwise the weapon moves only
                // when the result changes, not on every step.
                if (!skipped && found != surfaceDetected) walkOrSurfaceCollision(found);
            }

            // Third person: running
            if (!fullBodyAwarenessActive && firing.carryingWeaponInThirdPerson && !moving && !aiming && !actionActive &&
                !hub.reloadingWithAnimationActive && !checkIfDeactivateIKIfNotAimingActive() &&
                useRunPositionThirdPerson && runCheckDue && !meleeAtacking) {
                // Moving is enough for the run pose here, whereas the first person check below
                // also asks for hub.running and ground contact.
                const bool run = hub.isPlayerMoving() && !hub.isObstacleToAvoidMovementFound();
                if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
            }

            if (fullBodyAwarenessActive) {
                if (firing.carryingWeaponInThirdPerson && !moving && !meleeAtacking && !aiming && !actionActive &&
                    !IKPausedOnHandsActive) {
                    checkCrouchPose();
                    checkJumpPoses();
                }
            } else if (firing.carryingWeaponInFirstPerson && !moving && !meleeAtacking && !aiming) {
                // First person: a surface, or the lowered carry
                if (!weaponInRunPosition && firstPersonWeaponInfo->checkSurfaceCollision &&
                    !hub.ignoreCheckSurfaceCollisionFirstPerson && now > lastShot + timeToCheckSurfaceCollision) {
                    // found starts as true so that a lowered carry counts as a surface without a
                    // ray, and one pose change serves both cases.
                    bool found = true;
                    bool skipped = false;
                    if (!hub.carryWeaponInLowerPositionActive) surfaceRay(*firstPersonWeaponInfo, found, skipped);
                    if (!skipped && found != surfaceDetected) walkOrSurfaceCollision(found);
                }

                // Asked a second time because the surface check above may just have started a
                // movement.
                if (!hub.weaponsAreMoving()) {
                    const bool movingAndRunning = hub.isPlayerMoving() && hub.running;
                    if (useRunPositionFirstPerson && runCheckDue && !jumpingOnProcess && !meleeAtacking) {
                        const bool run = movingAndRunning && hub.isPlayerOnGroundForWeapons();
                        if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
                    }
                    if (useNewFovOnRunFirstPerson && runCheckDue) {
                        if (movingAndRunning && !playerRunning)
                            hub.setPlayerRunningState(true, this);
                        else if (!movingAndRunning && playerRunning)
                            hub.setPlayerRunningState(false, this);
                    }
                    checkJumpPoses();
                    checkCrouchPose();
                }
            }
        }
    }

    // Kept outside the checks above, so a weapon that is no longer current also clears the flag
    // once it stops moving.
    if (disablingDualWeapon && !moving) disablingDualWeapon = false;
}

// Sets skipped when the result should be ignored: there is no ray origin, or the ray met a
// trigger. Without an origin found is not written, so the caller's starting value stays.
void IKWeaponSystem::surfaceRay(const IKWeaponInfo& view, bool& found, bool& skipped)
{
    currentCollisionRayPositionTransform =
        poseOf(view, &dualWeaponInfo::surfaceCollisionRayPosition, &IKWeaponInfo::surfaceCollisionRayPosition);
    currentCollisionRayDistance =
        isUsingDualWeapon() ? handRecord(view).collisionRayDistance : view.collisionRayDistance;
    if (!currentCollisionRayPositionTransform) {
        skipped = true;
        return;
    }

    const Ref<Transform> origin = currentCollisionRayPositionTransform;
    found = Physics::raycast(origin->position(), origin->forward(), hit, currentCollisionRayDistance, layer);

    // A trigger in front of the muzzle is no wall.
    skipped = found && hit.collider && hit.collider->isTrigger();
}

void IKWeaponSystem::checkCrouchPose()
{
    // The first person setting decides even under full body awareness, where updateWeaponState
    // calls this in third person.
    if (!firstPersonWeaponInfo->useCrouchPosition) return;

    const bool crouching = weaponsManager->isPlayerCrouching();
    if (crouchingActive != crouching) setCrouchStatetWeaponPosition(crouching);
}

// playerOnJumpStart and playerOnJumpEnd are requests that get used up. The start pose waits until
// the player has left the ground and the end pose until they are back on it; the request is then
// cleared, so each pose is asked for once.
void IKWeaponSystem::checkJumpPoses()
{
    if (!firstPersonWeaponInfo->useJumpPositions) return;

    if (playerOnJumpStart && !weaponsManager->isPlayerOnGroundForWeapons() && !weaponInJumpStart) {
        setJumpStatetWeaponPosition(true, false);
        playerOnJumpStart = false;
    }
    if (playerOnJumpEnd && weaponsManager->isPlayerOnGroundForWeapons() && !weaponInJumpEnd) {
        setJumpStatetWeaponPosition(false, true);
        playerOnJumpEnd = false;
    }
}

// Searches the weapon object if one is set, otherwise the children. The hub is reached through the
// firing component's player object, so if either is lacking weaponsManager keeps its old value.
void IKWeaponSystem::setWeaponSystemManager()
{
    weaponSystemManager =
        weaponObject ? weaponObject->getComponent<playerWeaponSystem>() : getComponentInChildren<playerWeaponSystem>();
    if (weaponSystemManager && weaponSystemManager->playerControllerObject)
        weaponsManager = weaponSystemManager->playerControllerObject->getComponent<playerWeaponsManager>();
    updateComponent();
}

void IKWeaponSystem::checkWeaponBuilder()
{
    const Ref<weaponBuilder> builder = getComponent<weaponBuilder>();
    // The builder is optional, and it is handed the hub, so without either one nothing happens.
    if (builder && weaponsManager) builder->checkWeaponBuilder(weaponsManager);
}

}
