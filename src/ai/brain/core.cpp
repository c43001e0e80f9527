/*
 * Sets up the AI character, runs its frame and passes outside requests on to navigation, the
 * controller, the camera and the attack adapters. onStart stores the original settings that later
 * calls restore, so it has to run before any of them changes. onUpdate then goes from partner and
 * pause checks through the adapters and timers to target choice, attack or flight, and wandering.
 * pauseAction is the switch between a halted and a running frame, and leaves a flag that holds
 * targeting back until the controller can move again.
 */
#include "ai/behavior/AIBehaviorInfo.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/patrols/AIPatrolSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

constexpr float restAngleTolerance = 0.2f;  // Degrees left when the eyes count as back at rest.

}

// Visits the four attack adapters and skips empty slots. The abilities adapter is not among them,
// so resets sent this way do not reach it.
void findObjectivesSystem::forEachAdapter(const std::function<void(AIBehaviorInfo&)>& action) const
{
    for (const Ref<AIBehaviorInfo>& adapter :
         {mainWeaponAIBehavior, mainPowerAIBehavior, mainCloseCombatAIBehavior, mainMeleAIBehavior})
        if (adapter) action(*adapter);
}

void findObjectivesSystem::onStart()
{
    cachedZero = Vec3::zero;
    cachedUp = Vec3::up;

    if (!AIObject) AIObject = object();
    AITransform = AIObject->transform();

    // The original values are taken before anything can alter the settings; the calls that add or
    // remove an extra distance start from them.
    if (fovTrigger) originalFOVRadius = fovTrigger->radius();
    currentFovRadius = originalFOVRadius;
    originalMinDistanceToDraw = minDistanceToDraw;
    originalMinDistanceToAim = minDistanceToAim;
    originalMinDistanceToShoot = minDistanceToShoot;
    originalMinDistanceToCloseCombat = minDistanceToCloseCombat;
    originalMinDistanceToMelee = minDistanceToMelee;
    if (rayCastPosition) originalRayCastPosition = rayCastPosition->localPosition().y;

    AIParent = AITransform->parent();
    startPosition = AITransform->position();

    // Room for the targets of a fight, so that spotting them is no allocation in the middle of one.
    enemies.reserve(expectedTargets);
    enemyInfoList.reserve(expectedTargets);
    notEnemies.reserve(expectedTargets);
    fullEnemyList.reserve(expectedTargets);
    enemiesOutOfSight.reserve(expectedTargets);
    noiseGroundHits.reserve(expectedNoiseGroundHits);
    wanderGroundHits.reserve(expectedNoiseGroundHits);
    spareEnemyInfo.reserve(expectedTargets);
    // Fills the pool with ready records, each with room for its vehicle parts, until it holds
    // expectedTargets of them.
    while (spareEnemyInfo.size() < expectedTargets) {
        const auto record = makeShared<enemyInfo>();
        record->vehicleParts.reserve(expectedVehicleParts);
        spareEnemyInfo.add(record);
    }

    // A helper that checkStrafeMode uses to remember the heading the AI had when it stopped.
    emptyTargetPositionTransform = createObject("Empty Target Position Transform", AIParent)->transform();

    AIPatrolManagerLocated = AIPatrolManager != nullptr;
    // A running patrol rules out wandering. The original is stored after this test, so restoring
    // it later does not start wandering against the patrol.
    if (wanderEnabled && AIPatrolManagerLocated && !AIPatrolManager->paused && AIPatrolManager->object()->activeSelf())
        wanderEnabled = false;
    originalWanderEnabled = wanderEnabled;

    // Has to come before the 2.5D switch, which overwrites lookAtTargetSpeed.
    originalLookAtTargetSpeed = lookAtTargetSpeed;

    if (activate2_5dModeOnStart) enableOrDisable2_5ModeOnAI(true);
}

void findObjectivesSystem::onUpdate()
{
    checkPartnerState();

    if (AIPaused) {
        // A paused AI can still look for targets if that was asked for, but does nothing else in
        // the frame.
        if (targetDetectionActiveOnPausedAIState && !checkingIfCanMoveAfterGettingUp && !searchingWeapon &&
            !searchingObject)
            closestTarget();
        return;
    }

    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->updateAI();
    if (useAbilitiesBehavior && abilitiesAIBehavior) {
        abilitiesAIBehavior->updateAI();
        abilitiesAIBehavior->updateAIBehaviorState();
        // Abilities get permission in every unpaused frame; the range and angle tests of the
        // attack pass do not apply to them.
        abilitiesAIBehavior->updateAIAttackState(true);
    }

    if (checkTargetsOnTriggerPaused &&
        Time::now() > lastTimeCheckTargetsOnTriggerPaused + checkTargetsOnTriggerPausedDuration) {
        checkTargetsOnTriggerPaused = false;
        // Targets that came in while detection was paused are already inside the trigger, so it
        // has to report them anew.
        forceFovTriggerToDetectAnythingAround();
    }

    // Second half of resuming after pauseAction(false): only when the controller can move does the
    // flag fall and the adapter get its chance to draw. Targeting and wandering below wait for the
    // same flag.
    if (checkingIfCanMoveAfterGettingUp && playerControllerManager && playerControllerManager->canMove) {
        checkingIfCanMoveAfterGettingUp = false;
        if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->checkIfDrawWeaponsWhenResumingAI();
    }

    // Ground contact goes from the controller to navigation, where isAIOnGround reads it.
    if (playerControllerManager) onGroundCheck = playerControllerManager->playerOnGround;
    if (AINavMeshManager) AINavMeshManager->onGround = onGroundCheck;

    // Vision range counts again once timeToIgnoreVisionRange has passed since the last pauseAction
    // that started this wait.
    if (gettingUpActive && ignoreVisionRangeActive && Time::now() > lastTimePaused + timeToIgnoreVisionRange) {
        gettingUpActive = false;
        ignoreVisionRangeActive = false;
    }

    if (!checkingIfCanMoveAfterGettingUp) {
        if (!searchingWeapon && !searchingObject) {
            // The target is chosen before the attack pass, so the pass works with this frame's
            // choice.
            closestTarget();
            checkPartnerRemovalRules();
        }

        // An AI with an attack type does not run away, even if avoidEnemies is set.
        if (attackType != AIAttackType::none) {
            if (!searchingWeapon && !searchingObject) checkTargetToAttack();
        } else if (avoidEnemies) {
            checkTargetToRunAway();
        }

        checkReturnToPositionComplete();

        if (!wanderStatePaused && !checkingNoiseActive && !runningAwayFromPosition) checkWanderState();
    }

    checkParentState();

    if (resetVerticalCameraRotationActive && rayCastPosition) {
        const Quat current = rayCastPosition->localRotation();
        rayCastPosition->setLocalRotation(Quat::slerp(current, Quat::identity, lookAtTargetSpeed * Time::delta()));
        const Quat now = rayCastPosition->localRotation();
        // Easing only approaches the rest position, so a small remainder has to count as done. The
        // second test takes the absolute value because a quaternion and its negative are the same
        // rotation; 0.999999 stands for about 0.16 degrees.
        if (Quat::angle(now, Quat::identity) < restAngleTolerance ||
            std::abs(Quat::dot(now, Quat::identity)) > 0.999999f)
            resetVerticalCameraRotationActive = false;
    }
}

// Runs its work once, to give the parent a neutral rotation. With no parent it returns early each
// time.
void findObjectivesSystem::checkParentState()
{
    if (AIParentChecked || !AIParent) return;

    const Ref<SceneObject> cameraObject =
        playerControllerManager ? playerControllerManager->playerCameraGameObject : nullptr;
    // The character and camera are detached first, so turning the parent cannot carry them along.
    AITransform->setParent(nullptr);
    if (cameraObject) cameraObject->transform()->setParent(nullptr);
    AIParent->setRotation(Quat::identity);
    AITransform->setParent(AIParent);
    if (cameraObject) {
        cameraObject->transform()->setParent(AIParent);
        if (resetCameraRotationOnStart) cameraObject->transform()->setRotation(Quat::identity);
    }
    AIParentChecked = true;
}

// Pauses or resumes the AI. Both directions refresh AIDead, drop wandering and reset the adapters,
// so a resumed AI starts from a clear state and not from where it left off.
void findObjectivesSystem::pauseAction(bool state)
{
    AIPaused = state;
    AIDead = playerControllerManager && playerControllerManager->checkIfPlayerDeadFromHealthComponent();

    if (AIDead) {
        if (AIPatrolManagerLocated && AIPatrolManager) AIPatrolManager->paused = true;
        // On death, each enemy still listed is told that this character no longer surrounds it.
        if (addAndRemoveEnemyAroundToDetectedPlayers && sendRemoveEnemyAroundOnDeath)
            for (const Ref<SceneObject> entry : enemies)
                if (entry)
                    applyDamage::sendCharacterAroundToRemove(entry, AITransform, sendCharacterAroundToRemoveName);
    } else {
        // Resetting clears the equipped flag of an enabled weapons adapter, which is what later
        // lets it draw again on resuming.
        forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetAttackState(); });
    }

    // Applies to pausing and resuming alike, so the time without vision range is counted anew from
    // the resume.
    if (ignoreVisionRangeWhenGetUp && !isActionActive()) {
        ignoreVisionRangeActive = true;
        lastTimePaused = Time::now();
        gettingUpActive = true;
    }

    if (state)
        runningAwayFromPosition = false;
    else
        checkingIfCanMoveAfterGettingUp = true;

    disableWanderValues();
    targetDetectionActiveOnPausedAIState = false;
    checkTargetsOnTriggerPaused = false;
    forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetBehaviorStates(); });

    // Resumed in the middle of a fight, navigation has to be told again to face the target.
    if (!state && onSpotted && AINavMeshManager) AINavMeshManager->lookAtTaget(true);
}

void findObjectivesSystem::setBehaviorStatesPausedState(bool state)
{
    behaviorStatesPaused = state;
    // Reaches only the current adapter; the others keep the paused state they had.
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->setBehaviorStatesPausedState(state);
}

bool findObjectivesSystem::isAIBehaviorAttackInProcess()
{
    return currentAIBehaviorAssigned && currentAIBehavior && currentAIBehavior->isAIBehaviorAttackInProcess();
}

void findObjectivesSystem::setWaitToActivateAttackActiveState(bool state)
{
    if (!currentAIBehaviorAssigned || !currentAIBehavior) return;
    currentAIBehavior->setWaitToActivateAttackActiveState(state);
    if (useAbilitiesBehavior && abilitiesAIBehavior) abilitiesAIBehavior->setWaitToActivateAttackActiveState(state);
}

void findObjectivesSystem::setUseRandomWalkEnabledState(bool state)
{
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->setUseRandomWalkEnabledState(state);
}

void findObjectivesSystem::setOriginalUseRandomWalkEnabledState()
{
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->setOriginalUseRandomWalkEnabledState();
}

void findObjectivesSystem::setDrawOrHolsterWeaponState(bool state)
{
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->setDrawOrHolsterWeaponState(state);
}

void findObjectivesSystem::updateWeaponsAvailableValue()
{
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->updateWeaponsAvailableState();
}

void findObjectivesSystem::checkNoWeaponsAvailableState()
{
    // Skipped during a pause, so a halted AI does not react to running out of weapons.
    if (currentAIBehaviorAssigned && currentAIBehavior && !AIPaused) currentAIBehavior->checkNoWeaponsAvailableState();
}

void findObjectivesSystem::setUseAbilitiesBehaviorState(bool state)
{
    useAbilitiesBehavior = state;
    if (abilitiesAIBehavior) abilitiesAIBehavior->setSystemActiveState(state);
}

bool findObjectivesSystem::isActionActive() const
{
    return playerControllerManager && playerControllerManager->actionActive;
}

bool findObjectivesSystem::isAIOnGround() const
{
    return AINavMeshManager && AINavMeshManager->onGround;
}

float findObjectivesSystem::getRemainingDistanceToTarget() const
{
    // -1 stands for no known distance.
    return AINavMeshManager ? AINavMeshManager->getRemainingDistanceToTarget() : -1;
}

void findObjectivesSystem::setJumpPower(float value)
{
    if (AINavMeshManager) AINavMeshManager->setJumpPower(value);
}

void findObjectivesSystem::setOriginalJumpPower()
{
    if (AINavMeshManager) AINavMeshManager->setOriginalJumpPower();
}

void findObjectivesSystem::activateJumpExternally(float jumpDistance)
{
    if (AINavMeshManager) AINavMeshManager->activateJumpExternally(jumpDistance);
}

void findObjectivesSystem::setPauseTargetDetectionOnTriggerDuration(float duration)
{
    checkTargetsOnTriggerPausedDuration = duration;
    lastTimeCheckTargetsOnTriggerPaused = Time::now();
}

void findObjectivesSystem::forceFovTriggerToDetectAnythingAround()
{
    if (!fovTrigger) return;
    // Switching the trigger off and on makes it report colliders that are already inside.
    fovTrigger->setEnabled(false);
    fovTrigger->setEnabled(true);
}

void findObjectivesSystem::setRayCastPositionOffsetValue(float offset)
{
    // Replaces the whole local position: the offset becomes the height, and the two other axes go
    // to 0.
    if (rayCastPosition) rayCastPosition->setLocalPosition(Vec3::up * offset);
}

void findObjectivesSystem::setOriginalRayCastPositionOffsetValue()
{
    setRayCastPositionOffsetValue(originalRayCastPosition);
}

// Switches controller, camera and navigation between 2.5D and free movement. Leaving the mode
// restores the look speed stored in onStart, so onStart must have run by then.
void findObjectivesSystem::enableOrDisable2_5ModeOnAI(bool state)
{
    locked2_5dModeActive = state;
    const Ref<playerCamera> cameraRig =
        playerControllerManager ? playerControllerManager->getPlayerCameraManager() : nullptr;
    if (playerControllerManager) {
        // Named only to make the order of the arguments below readable.
        const bool tankControls = false, relativeMovement = true, canMoveOnAimInTankMode = false;
        playerControllerManager->setLockedCameraState(state, tankControls, relativeMovement, canMoveOnAimInTankMode);
        // The controller's flag means 3D, hence the negation.
        playerControllerManager->set3dOr2_5dWorldType(!state);
    }
    if (cameraRig) cameraRig->setMoveInXAxisOn2_5dState(moveInXAxisOn2_5dMode);

    if (state) {
        lookAtTargetSpeed = lookAtTargetSpeedOn2_5dMode;
        if (cameraRig)
            cameraRig->changeRotationSpeedValue(cameraVerticalRotationSpeedOn2_5dMode,
                                                cameraHorizontalRotationSpeedOn2_5dMode);
        eventOnEnable2_5dMode();
        if (AINavMeshManager) AINavMeshManager->useDynamicObstacleDetection = false;
    } else {
        lookAtTargetSpeed = originalLookAtTargetSpeed;
        if (cameraRig) cameraRig->setOriginalRotationSpeed();
        eventOnDisable2_5dMode();
        if (AINavMeshManager) AINavMeshManager->setOriginalUseDynamicObstacleDetection();
    }

    // Comes after both branches, because each of them changes the camera's rotation speeds.
    if (cameraRig) cameraRig->checkCurrentRotationSpeed();
}

void findObjectivesSystem::enableOrDisable2_5ModeOnAIWithPivotPositionValues(bool state, Vec3 pivotPosition,
                                                                             bool moveInXAxis)
{
    // Has to be set before the switch, which passes it on to the camera.
    moveInXAxisOn2_5dMode = moveInXAxis;
    enableOrDisable2_5ModeOnAI(state);
    const Ref<playerCamera> cameraRig =
        playerControllerManager ? playerControllerManager->getPlayerCameraManager() : nullptr;
    if (!cameraRig) return;
    cameraRig->useCustomOriginalLockedCameraPivotPositionTransform = false;
    cameraRig->originalLockedCameraPivotPosition = pivotPosition;
}

// Holds a position on the plane of movement and leaves its height alone. With the pivot at (4, 0,
// 7), the point (10, 2, 9) becomes (10, 2, 7) when movement is along X, and (4, 2, 9) otherwise.
// Outside the mode it comes back unchanged.
Vec3 findObjectivesSystem::clampPositionTo2_5dMode(Vec3 position) const
{
    if (!locked2_5dModeActive || !playerControllerManager) return position;
    const Vec3 pivot = playerControllerManager->getOriginalLockedCameraPivotPosition();
    if (playerControllerManager->moveInXAxisOn2_5d) return Vec3(position.x, position.y, pivot.z);
    return Vec3(pivot.x, position.y, position.z);
}

void findObjectivesSystem::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other, true);
}

void findObjectivesSystem::onTriggerExit(Ref<Collider> other)
{
    checkTriggerInfo(other, false);
}

void findObjectivesSystem::setStateIcon(const std::string& stateName)
{
    if (playerControllerManager) playerControllerManager->setCharacterStateIcon(stateName);
}

void findObjectivesSystem::removeStateIcon()
{
    if (playerControllerManager) playerControllerManager->disableCharacterStateIcon();
}

void findObjectivesSystem::setExtraFieldOfViewRadiusOnSpotFromEditor(float value)
{
    extraFieldOfViewRadiusOnSpot = value;
    updateComponent();
}

void findObjectivesSystem::setAvoidEnemiesStateFromEditor(bool state)
{
    avoidEnemies = state;
    updateComponent();
}

void findObjectivesSystem::setVisonRangeValueFromEditor(float value)
{
    visionRange = value;
    updateComponent();
}

void findObjectivesSystem::setUseVisionRangeValueFromEditor(bool state)
{
    useVisionRange = state;
    updateComponent();
}

void findObjectivesSystem::setCanHearNoiseStateFromEditor(bool state)
{
    canHearNoises = state;
    updateComponent();
}

void findObjectivesSystem::setWanderEnabledStateFromEditor(bool state)
{
    wanderEnabled = state;
    updateComponent();
}

void findObjectivesSystem::setFollowPartnerOnTriggerFromEditor(bool state)
{
    followPartnerOnTrigger = state;
    Log::info("followPartnerOnTrigger {}", toText(state));
    updateComponent();
}

void findObjectivesSystem::setUseNoiseReactionInfoStateFromEditor(bool state)
{
    useNoiseReactionInfo = state;
    updateComponent();
}

void findObjectivesSystem::setUseAbilitiesBehaviorStateFromEditor(bool state)
{
    useAbilitiesBehavior = state;
    updateComponent();
}

void findObjectivesSystem::updateComponent()
{
    // Only marks the component as changed for an editor; a bake writes the values themselves.
}

}
