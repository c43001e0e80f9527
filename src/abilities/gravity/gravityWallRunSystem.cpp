/*
 * Makes a running character's gravity turn to the surfaces it meets, driven by a routine that does
 * a pass per physics step. Unless the player is busy, a pass first decides whether a wall walk
 * starts or ends, then casts rays and turns the gravity; the fading of the trails comes last. The
 * gravity's normal goes into `originalNormal` before a walk goes active, because the turns back
 * aim at it. `wallWalkActive` gates the surface search, while `wallWalkEnabled` keeps the routine
 * going.
 */
#include "abilities/gravity/gravityWallRunSystem.h"

#include "character/controller/playerController.h"
#include "character/ragdoll/ragdollActivator.h"
#include "core/utilities/objects.h"
#include "grab_gravity/gravity/gravitySystem.h"

namespace Torvane {

namespace {

constexpr float runHeldToStart = 0.5f;  ///< Seconds of the run button held before the walls count.
constexpr float turnBackSpeed = 2;
constexpr float pauseAfterTurnBack = 1;  ///< Seconds after the turn back before surfaces count again.
constexpr float trailFadeTime = 2;
constexpr float frontRayLength = 2;
constexpr float slantRayLength = 4;
constexpr float belowRayLength = 2;
constexpr float groundRayLength = 5;

}

void gravityWallRunSystem::onStart()
{
    if (wallWalkEnabled) startUpdateCoroutine();
    // Kept so that a multiplier changed during play can be put back to its starting value.
    originalAnimSpeedMultiplierOnWallRun = animSpeedMultiplierOnWallRun;
}

// ---- Switching it on and off ----

void gravityWallRunSystem::setWalkWallEnabledState(bool state)
{
    wallWalkEnabled = state;
    if (state) {
        startUpdateCoroutine();
        return;
    }
    stopWallWalk();
    // With trails, the routine ends by itself once they have faded.
    if (!trailsActive) stopUpdateCoroutine();
}

void gravityWallRunSystem::disableWalkWallState()
{
    stopWallWalk();
    // The stopWallWalk inside this call finds the walk already inactive and returns, so the end
    // event fires once.
    setWalkWallEnabledState(false);
}

void gravityWallRunSystem::enableOrDisableWalkWallExternally(bool state, bool activateRunAction)
{
    if (state) {
        setWalkWallEnabledState(true);
        if (activateRunAction && !mainPlayerController->running) startRunFromHere();
        return;
    }
    disableWalkWallState();
    // Forgets the recorded run, so that the next one stores a fresh `originalNormal`.
    lastTimeRunActivated = 0;
    if (!activateRunAction && mainPlayerController->running) mainPlayerController->forceStopRun();
}

// Starts a wall walk at once, without the half second of held run button that
// checkIfActivateWallWalk asks for.
void gravityWallRunSystem::startRunFromHere()
{
    mainPlayerController->inputStartToRun();
    originalNormal = mainGravitySystem->currentRotatingNormal;
    lastTimeRunActivated = Time::now();
    wallWalkActive = true;
    activateWallWalk();
}

void gravityWallRunSystem::startUpdateCoroutine()
{
    restart(updateRoutine, updateWallWalk());
    updateCoroutineActive = true;
}

void gravityWallRunSystem::stopUpdateCoroutine()
{
    stopRoutine(updateRoutine);
    updateCoroutineActive = false;
}

Routine gravityWallRunSystem::updateWallWalk()
{
    while (true) {
        // A busy player holds up starts, stops and surface turns, but the trails go on fading. The
        // start check comes first, so a walk begun in this pass can already turn to a surface in
        // it.
        if (!mainPlayerController->playerIsBusy()) {
            checkIfActivateWallWalk();
            updateWallWalkState();
        }
        if (trailsActive) updateTrails();
        // Trails still fading keep the routine on; the pass that ends their fade may end it.
        const bool fading = trailsActive && trailTimer > 0;
        if (!fading && !wallWalkEnabled) break;
        co_await Wait::physicsStep();
    }
    updateCoroutineActive = false;
}

void gravityWallRunSystem::updateTrails()
{
    if (trailTimer > 0) {
        trailTimer -= Time::delta();
        for (const Ref<TrailRenderer>& trail : trails)
            if (trail) trail->time -= Time::delta();
    }
    // The value -1 marks the timer idle, so passes after the fade do not switch the trails off
    // again. At 0.02 s a pass, a fade of 2 s takes about 100 passes.
    if (trailTimer <= 0 && trailTimer > -1) {
        for (const Ref<TrailRenderer>& trail : trails)
            if (trail) trail->setEnabled(false);
        trailTimer = -1;
    }
}

// ---- Starting and stopping the wall walk ----

void gravityWallRunSystem::checkIfActivateWallWalk()
{
    if (!wallWalkEnabled) return;

    const playerController& controller = *mainPlayerController;
    if ((!wallWalkActive && !controller.wallRunningActive) || controller.externalControlBehaviorForAirTypeActive) {
        if (forceWalkWallActiveExternally && controller.isPlayerMoving(1) && controller.playerOnGround) {
            startRunFromHere();
            return;
        }
        // Zero means that no run is recorded, so the normal is taken once, on the first pass that
        // sees the run, and not again while the run lasts.
        if (lastTimeRunActivated == 0 && controller.running) {
            originalNormal = mainGravitySystem->currentRotatingNormal;
            lastTimeRunActivated = Time::now();
        }
        if (lastTimeRunActivated > 0) {
            // The flag alone cannot tell that the gravity is still turning back: stopWallWalk
            // leaves it on and updateWallWalkState clears it only during an active walk. Hence the
            // look at `rotating` as well.
            const bool turningBack = resetingSurfaceRotationAfterWallWalkActive && mainGravitySystem->rotating;
            if (controller.runButtonPressedTimer > runHeldToStart && !turningBack &&
                !mainGravitySystem->circumnavigableSurfaceFound) {
                wallWalkActive = true;
                activateWallWalk();
            }
            if (!controller.running) lastTimeRunActivated = 0;
        }
    } else if (!controller.running) {
        lastTimeRunActivated = 0;
        stopWallWalk();
    }
}

void gravityWallRunSystem::activateWallWalk()
{
    if (!wallWalkEnabled) return;

    if (rendererParts.empty()) storePlayerRenderer();
    // Has to come before setBodyMaterials, or `runMat` itself would be stored as the body's own
    // material. Null renderers add nothing here and are skipped there too, which keeps the two
    // counts in step.
    if (!materialsStored) {
        if (materialList.empty())
            for (const Ref<Renderer>& part : rendererParts)
                if (part) materialList.addAll(part->materials());
        materialsStored = true;
    }

    if (!mainPlayerController->isPlayerOnFirstPerson() && trailsActive) {
        for (const Ref<TrailRenderer>& trail : trails) {
            if (!trail) continue;
            trail->setEnabled(true);
            trail->time = 1;
        }
        // Cancels a fade left over from the last walk; updateTrails would otherwise switch the
        // trails off in the middle of this one.
        trailTimer = -1;
    }
    if (changePlayerMaterialsOnWallRun) setBodyMaterials(true);
    if (setAnimSpeedMultiplierOnWallRun) mainPlayerController->setReducedVelocity(animSpeedMultiplierOnWallRun);
    if (useEventOnWallWalkStart) eventOnWallWalkStart();
}

void gravityWallRunSystem::stopWallWalk()
{
    if (!wallWalkActive) return;

    resetingSurfaceRotationAfterWallWalkActive = false;
    if (trailsActive) trailTimer = trailFadeTime;
    if (changePlayerMaterialsOnWallRun) setBodyMaterials(false);

    if (stopGravityAdherenceWhenStopRun) {
        if (mainGravitySystem->currentRotatingNormal != originalNormal) {
            turnBackToOriginalNormal();
            resetingSurfaceRotationAfterWallWalkActive = true;
        }
        mainPlayerController->setCurrentNormalCharacter(originalNormal);
    } else {
        mainGravitySystem->changeColor(!mainGravitySystem->isUsingRegularGravity());
    }

    wallWalkActive = false;
    lastTimeWallWalkActive = Time::now();
    lastTimeResetSurfaceRotationBelow = 0;
    if (setAnimSpeedMultiplierOnWallRun) mainPlayerController->setNormalVelocity();
    if (useEventOnWallWalkEnd) eventOnWallWalkEnd();
}

void gravityWallRunSystem::turnBackToOriginalNormal()
{
    if (mainGravitySystem->rotating) mainGravitySystem->stopRotateToSurfaceWithOutParentCoroutine();
    mainGravitySystem->checkRotateToSurface(originalNormal, turnBackSpeed);
}

// The counter runs on across the renderers, matching the flat order of `materialList`. With two
// renderers of 2 and 1 slots, the second one's slot is entry 2. When restoring, slots beyond the
// stored list keep the material they have.
void gravityWallRunSystem::setBodyMaterials(bool runMaterials)
{
    int stored = 0;
    for (const Ref<Renderer>& part : rendererParts) {
        if (!part) continue;
        List<Ref<Material>> slots = part->materials();
        for (Ref<Material>& slot : slots) {
            if (runMaterials)
                slot = runMat;
            else if (materialList.hasIndex(stored))
                slot = materialList[stored];
            ++stored;
        }
        part->setMaterials(slots);
    }
}

// ---- Following the surfaces ----

bool gravityWallRunSystem::isValidHit(const RaycastHit& candidate) const
{
    // The hit must come from a raycast that succeeded, since its collider is read here; callers
    // test the ray first.
    return !candidate.collider->isTrigger() && !(avoidRigidbodiesOnRaycastEnabled && candidate.rigidbody);
}

void gravityWallRunSystem::turnTo(Vec3 newNormal)
{
    mainGravitySystem->checkRotateToSurfaceWithoutParent(newNormal, wallWalkRotationSpeed);
    mainPlayerController->setCurrentNormalCharacter(newNormal);
}

void gravityWallRunSystem::updateWallWalkState()
{
    if (!wallWalkActive || !wallWalkEnabled) return;

    // After a turn back, surfaces are ignored until the rotation ends and for 1 s more. If a pass
    // finds it over at 12.0 s, rays count again from 13.0 s; without the pause the front ray could
    // pick the same wall straight away.
    if (resetingSurfaceRotationAfterWallWalkActive) {
        if (mainGravitySystem->rotating) return;
        resetingSurfaceRotationAfterWallWalkActive = false;
        lastTimeResetSurfaceRotationBelow = Time::now();
    }
    if (lastTimeResetSurfaceRotationBelow > 0) {
        if (Time::now() < lastTimeResetSurfaceRotationBelow + pauseAfterTurnBack) return;
        lastTimeResetSurfaceRotationBelow = 0;
    }

    const playerController& controller = *mainPlayerController;
    if (controller.wallRunningActive || controller.externalControlBehaviorForAirTypeActive) stopWallWalk();

    const Transform& body = *playerTransform;
    // The rays start one unit above the body's position, so the ground ray of 5 units finds ground
    // down to 4 units below that position.
    const Vec3 origin = body.position() + body.up();
    const Vec3 forward = body.forward();
    const Vec3 down = -body.up();

    if (Physics::raycast(origin, forward, hit, frontRayLength, layer) && isValidHit(hit)) {
        turnTo(hit.normal);
        return;
    }

    if (useExtraRaycastDetectionOnWallWalkEnabled && controller.playerOnGround && !mainGravitySystem->rotating) {
        const Vec3 slant = (forward - body.up()).normalized();
        // This ray points 45 degrees down and, on level ground at the body's position, lands one
        // unit ahead. The comparison with `currentNormal` keeps ground that the character already
        // stands on from asking for a turn.
        if (Physics::raycast(origin, slant, hit, slantRayLength, layer) && isValidHit(hit) &&
            hit.normal != mainGravitySystem->currentNormal) {
            turnTo(hit.normal);
        }
        if (Physics::raycast(origin + forward, down, hit, belowRayLength, layer) && isValidHit(hit) &&
            hit.normal != mainGravitySystem->currentNormal) {
            turnTo(hit.normal);
        }
        return;
    }

    if (!rotateToOriginalNormalOnAirEnabled) return;
    // Gets its turn in the air, during a rotation or with the extra rays off. Whatever the ray
    // reports counts as ground here, as isValidHit is not asked.
    if (Physics::raycast(origin, down, hit, groundRayLength, layer)) return;

    // `checkRunGravity` keeps the turn back from being asked for again before the gravity's normal
    // has reached the original.
    if (mainGravitySystem->currentRotatingNormal != originalNormal && !checkRunGravity) {
        checkRunGravity = true;
        turnBackToOriginalNormal();
        mainPlayerController->setCurrentNormalCharacter(originalNormal);
        resetingSurfaceRotationAfterWallWalkActive = true;
    }
    if (checkRunGravity && mainGravitySystem->currentRotatingNormal == originalNormal) checkRunGravity = false;
}

// ---- The body's renderers and trails ----

void gravityWallRunSystem::storePlayerRenderer()
{
    rendererParts.clear();
    for (const Ref<SceneObject>& part : bodyObjectList)
        if (const auto renderer = componentOf<Renderer>(part)) rendererParts.add(renderer);
    for (const Ref<SceneObject>& part : bodyObjectListWithChildren)
        if (part) rendererParts.addAll(part->getComponentsInChildren<Renderer>(Inactive::include));
    Log::info("Total amount of {} render found", rendererParts.size());
}

void gravityWallRunSystem::setMeshesInfo()
{
    if (!trailTemplate || !mainRagdollActivator) {
        Log::warning("WARNING: the gravity wall run on {} needs a trail template and the ragdoll to place the trails",
                     object()->name());
        return;
    }

    trails.clear();
    int number = 0;
    for (const Ref<Rigidbody>& part : mainRagdollActivator->getBodyRigidbodyList()) {
        if (!part) continue;
        const Ref<SceneObject> trail = instantiate(trailTemplate, Vec3::zero, Quat::identity, part->transform());
        // Null parts do not raise the number, so the names run 1, 2, 3 without gaps for them.
        trail->setName(fmt::format("Run Power Trail {}", ++number));
        trail->transform()->setLocalPosition(Vec3::zero);
        if (const auto renderer = trail->getComponent<TrailRenderer>()) {
            renderer->setEnabled(false);
            trails.add(renderer);
        }
    }
    storePlayerRenderer();
}

}
