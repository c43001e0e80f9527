/*
 * Turns the throw input of a melee weapon in the hand into a throw or a recall. The weapon taken
 * over lends its links and its settings. If it allows marking, a press starts a hold that pauses
 * attack and block input and runs a routine marking targets along the view; the release then
 * starts a run over the marked targets or throws along the aim. With the weapon away, the same
 * input recalls it. The hold is shared through locateObjectstToTrackOnHoldEnabled,
 * holdStatesActive and two lists of targets, which a cancel or the weapon's removal has to unwind
 * together.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/hits/hitCombat.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"

namespace Torvane {

namespace {

/// Marking starts once the throw input has been held this long, and a release before it throws at once.
constexpr float holdTimeToMarkTargets = 0.5f;

}

void meleeCombatThrowReturnWeaponSystem::onStart()
{
    onTargetLocatedOnHoldThrowWeaponAudioElement.adopt(soundOnTargetLocatedOnHoldThrowWeapon, mainAudioSource);
    // Room for what a flight or a recall meets, so that neither grows a list while it runs.
    hits.reserve(32);
    detectedObjectsOnThrow.reserve(16);
    detectedObjectsOnReturn.reserve(16);
}

// The explicitly linked object wins, then the controller's object, then the object this component
// sits on. Marking uses the result both to skip the character himself and as the owner of the
// target icons.
Ref<SceneObject> meleeCombatThrowReturnWeaponSystem::character() const
{
    if (playerControllerGameObject) return playerControllerGameObject;
    return mainPlayerController ? mainPlayerController->object() : object();
}

// ---- The weapon taken over ----

void meleeCombatThrowReturnWeaponSystem::setNewGrabPhysicalObjectMeleeAttackSystem(
    Ref<grabPhysicalObjectMeleeAttackSystem> newMeleeWeapon)
{
    currentMeleeWeapon = newMeleeWeapon;
    // A null weapon leaves the other links as they were; removeGrabPhysicalObjectMeleeAttackSystem
    // is the call that clears them all.
    if (!currentMeleeWeapon) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    currentGrabbedObjectTransform = weapon.transform();
    currentObjectRigidbody = weapon.getComponent<Rigidbody>();
    objectRotationPoint = weapon.objectRotationPoint;
    objectRotationPointParent = weapon.objectRotationPointParent;
    mainDualWieldMeleeWeaponObjectSystem = weapon.mainDualWieldMeleeWeaponObjectSystem;
    currentHitCombat = weapon.mainHitCombat;
    // Cleared first, so that a weapon without a hit collider does not keep the box of the one
    // before it.
    currentHitCombatBoxCollider = {};
    if (currentHitCombat && currentHitCombat->getMainCollider())
        currentHitCombatBoxCollider = currentHitCombat->getMainCollider()->object()->getComponent<BoxCollider>();
    raycastCheckTransfrom = weapon.raycastCheckTransfrom;
}

void meleeCombatThrowReturnWeaponSystem::removeGrabPhysicalObjectMeleeAttackSystem()
{
    currentMeleeWeapon = {};
    currentGrabbedObjectTransform = {};
    currentObjectRigidbody = {};
    objectRotationPoint = {};
    objectRotationPointParent = {};
    mainDualWieldMeleeWeaponObjectSystem = {};
    currentHitCombat = {};
    currentHitCombatBoxCollider = {};
    raycastCheckTransfrom = {};
    // Comes last and still works with the weapon's links gone, because ending a hold needs only
    // the combat system, the controller and the camera.
    cancelHoldToThrowMeleeWeapon();
}

void meleeCombatThrowReturnWeaponSystem::stopThrowStateOnRemoveMeleeWeapon()
{
    // Has to be tested before the thrown state is cleared below. Only a weapon that is away has a
    // flight or a recall to stop and raises the drop event.
    if (objectThrown) {
        stopThrowObjectCoroutine();
        stopReturnObjectCoroutine();
        eventOnDropObjectWhenIsThrown();
    }
    setThrownStateOnAllSystems(false);
    returningThrownObject = false;
    objectThrownTravellingToTarget = false;
}

// The flag is kept both here and in the combat system; changing objectThrown directly would let
// the two disagree.
void meleeCombatThrowReturnWeaponSystem::setObjectThrownState(bool state)
{
    objectThrown = state;
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->setObjectThrownState(state);
}

void meleeCombatThrowReturnWeaponSystem::setThrownStateOnAllSystems(bool state)
{
    setObjectThrownState(state);
    if (mainPlayerController) mainPlayerController->setPlayerMeleeWeaponThrownState(state);
}

void meleeCombatThrowReturnWeaponSystem::cancelThrowObject()
{
    stopThrowObjectCoroutine();
    setThrownStateOnAllSystems(false);
    // The weapon keeps a thrown flag of its own, which setThrownStateOnAllSystems does not reach.
    if (currentMeleeWeapon) currentMeleeWeapon->setObjectThrownState(false);
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->setShieldParentState(true);
    if (showDebugPrint) Log::info("cancel throw object");
    // Also ends a hold whose pose, strafe and camera were still on when the throw was cancelled.
    cancelHoldToThrowMeleeWeapon();
}

void meleeCombatThrowReturnWeaponSystem::checkEventOnThrowOrReturnObject(bool state)
{
    if (!useEventsOnThrowReturnObject) return;
    if (state)
        eventOnThrowObject();
    else
        eventOnReturnObject();
}

void meleeCombatThrowReturnWeaponSystem::playSound(AudioElement& soundElement)
{
    if (soundElement.clip) AudioPlayer::PlayOneShot(soundElement, object(), 1);
}

// The flag picks which of the weapon's two settings and name lists applies. The names are called
// in list order on the given object, and an object without a remoteEventSystem is passed over
// silently.
void meleeCombatThrowReturnWeaponSystem::checkRemoteEvents(bool onThrow, Ref<SceneObject> objectToCall)
{
    if (!currentMeleeWeapon || !objectToCall) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (onThrow ? !weapon.useRemoteEventOnThrow : !weapon.useRemoteEventOnReturn) return;
    const Ref<remoteEventSystem> remote = objectToCall->getComponent<remoteEventSystem>();
    if (!remote) return;
    for (const std::string& eventName :
         onThrow ? weapon.remoteEventOnThrowNameList : weapon.remoteEventOnReturnNameList)
        remote->callRemoteEvent(eventName);
}

// ---- The throw input ----

bool meleeCombatThrowReturnWeaponSystem::inputGatesOpen() const
{
    const grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    // True implies that the combat system exists, so callers use it after this check without
    // testing it again.
    return combat && combat->grabbedObjectMeleeAttackActive && !throwWeaponActionPaused &&
           combat->canUseWeaponsInput() && !combat->blockActive;
}

void meleeCombatThrowReturnWeaponSystem::setPressDownOrUpOnThrowObject(bool state)
{
    if (!inputGatesOpen() || mainGrabbedObjectMeleeAttackSystem->attackInProcess) return;
    if (!currentMeleeWeapon) {
        Log::warning("WARNING: " + object()->name() + " has no melee weapon in the hand to throw");
        return;
    }
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    // Without holding, the press alone acts, as a throw or a recall, and the release is ignored.
    if (!weapon.holdToThrowObjectEnabled) {
        if (state) inputThrowOrReturnObject();
        return;
    }

    if (objectThrown) {
        inputThrowOrReturnObject();
        removeLocatedEnemiesIcons();
        combat.setMeleeAttackInputPausedState(false);
        combat.setBlockInputPausedState(false);
        // A hold let go at once left its pose, strafe and camera on; they end here at the latest.
        if (holdStatesActive) disableStatesFromHoldThrowWeapon();
        // Drops what is left of a target run, so that the next throw does not follow an old
        // target.
        locateObjectstToTrackOnHoldEnabled = false;
        targetListToTrackActive = false;
        settingNextTargetFromListToTrack = false;
        objectToFollowFound = false;
        objectToFollow = {};
        stopUpdateLocateTargetsCoroutine();
        return;
    }

    if (state) {
        // The release and the marking routine both measure from this time, so they agree on when a
        // press has become a hold.
        lastTimeThrowObjectInputPressed = Time::now();
        locateObjectstToTrackOnHoldEnabled = false;
        // A weapon without marking records just the time of the press; its throw comes at the
        // release, along the aim.
        if (!weapon.locateObjectstToTrackOnHoldEnabled) return;

        locateObjectstToTrackOnHoldEnabled = true;
        // The routine runs from the press on but stays idle until the hold time has passed.
        restart(locateTargetsCoroutine, updateLocateTargets());
        holdStatesActive = true;
        if (holdThrowMeleeWeaponAnimatorID != 0 && combat.mainAnimator) {
            combat.mainAnimator->setInteger(holdThrowMeleeWeaponAnimatorName, holdThrowMeleeWeaponAnimatorID);
            combat.mainAnimator->setBool(actionActiveAnimatorName, true);
        }
        if (useStrafeOnHoldThrowWeapon && mainPlayerController) {
            // Saved so that the end of the hold gives back the mode the player was in, instead of
            // simply switching strafe off.
            previousStrafeState = mainPlayerController->strafeModeActive;
            mainPlayerController->activateOrDeactivateStrafeMode(true);
            strafeStateOnHoldWeaponActive = true;
        }
        if (setNewCameraStateOnThirdPerson && mainPlayerCamera && !mainPlayerCamera->isFirstPersonActive()) {
            // Saved in third person only; an empty name later means that there is no camera state
            // to give back.
            previousCameraState = mainPlayerCamera->getCurrentStateName();
            mainPlayerCamera->setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        }
        if (useEventsOnHoldThrowWeapon) eventOnStartHoldThrowWeapon();
        // The pause lasts until disableStatesFromHoldThrowWeapon lifts it, so each way out of a
        // hold has to reach that method.
        combat.setMeleeAttackInputPausedState(true);
        combat.setBlockInputPausedState(true);
        return;
    }

    endThrowHoldInput();
}

/// The throw input let go with the weapon in the hand: the marked targets are visited, or the throw goes along the aim.
void meleeCombatThrowReturnWeaponSystem::endThrowHoldInput()
{
    // Pressed at 10.0, a release at 10.4 counts as a tap and one at 10.5 as a hold. A hold that
    // marked nothing still throws, but along the aim.
    if (Time::now() >= lastTimeThrowObjectInputPressed + holdTimeToMarkTargets) {
        if (locateObjectstToTrackOnHoldEnabled && !locatedEnemies.empty())
            startTargetRun();
        else
            locateObjectstToTrackOnHoldEnabled = false;
        disableStatesFromHoldThrowWeapon();
    }
    // Let go at once, the weapon goes along the aim and the hold's states stay: the next press while it is away, a
    // cancel or the weapon's removal ends them.
    inputThrowOrReturnObject();
    // The throw above can be refused, for instance in the air or for lack of stamina; marking ends
    // with the release in either case.
    stopUpdateLocateTargetsCoroutine();
}

// Needs at least one entry in locatedEnemies, which the caller checks.
void meleeCombatThrowReturnWeaponSystem::startTargetRun()
{
    targetListToTrackActive = true;
    currentObjectToFollowFromHoldThrowWeapon = locatedEnemies[0];
    // The list then holds only the targets still to visit, while temporalLocatedEnemies keeps them
    // all for their icons. With A, B and C marked, A becomes current, B and C remain here, and the
    // other list still has three.
    locatedEnemies.removeAt(0);
    const Ref<Transform> aimPoint = applyDamage::getPlaceToShoot(currentObjectToFollowFromHoldThrowWeapon->object());
    // Prefers the target's aim point over its root transform, which serves when there is no such
    // point.
    objectToFollow = aimPoint ? aimPoint : currentObjectToFollowFromHoldThrowWeapon;
    objectToFollowFound = true;
    if (useEventsOnHoldThrowWeapon) eventOnEndHoldThrowWeapon();
}

void meleeCombatThrowReturnWeaponSystem::disableStatesFromHoldThrowWeapon()
{
    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    if (holdThrowMeleeWeaponAnimatorID != 0 && combat && combat->mainAnimator) {
        combat->mainAnimator->setInteger(holdThrowMeleeWeaponAnimatorName, 0);
        combat->mainAnimator->setBool(actionActiveAnimatorName, false);
    }
    // The flag makes the restore happen once per hold, and not at all when the hold never touched
    // strafe.
    if (strafeStateOnHoldWeaponActive && mainPlayerController) {
        mainPlayerController->activateOrDeactivateStrafeMode(previousStrafeState);
        strafeStateOnHoldWeaponActive = false;
    }
    if (mainPlayerCamera && !mainPlayerCamera->isFirstPersonActive() && !previousCameraState.empty()) {
        // The camera is switched only if its state differs from the saved one. The name is cleared
        // afterwards either way, so a second call does not bring back an old view.
        if (returnToPreviuosViewOnEnd && previousCameraState != mainPlayerCamera->getCurrentStateName())
            mainPlayerCamera->setCameraStateOnlyOnThirdPerson(previousCameraState);
        previousCameraState.clear();
    }
    if (combat) {
        combat->setMeleeAttackInputPausedState(false);
        combat->setBlockInputPausedState(false);
    }
    holdStatesActive = false;
}

void meleeCombatThrowReturnWeaponSystem::cancelHoldToThrowMeleeWeapon()
{
    // The flag is raised on the press and survives a quick release, so a cancel after a tap still
    // ends the states which that tap left on.
    if (!locateObjectstToTrackOnHoldEnabled) return;
    locateObjectstToTrackOnHoldEnabled = false;
    targetListToTrackActive = false;
    objectToFollowFound = false;
    objectToFollow = {};
    // Clears both lists as well as the icons, so the next hold starts with no targets.
    removeLocatedEnemiesIcons();
    disableStatesFromHoldThrowWeapon();
    stopUpdateLocateTargetsCoroutine();
}

// ---- Marking targets while the throw is held ----

Routine meleeCombatThrowReturnWeaponSystem::updateLocateTargets()
{
    // The loop has no exit of its own and runs until stopUpdateLocateTargetsCoroutine ends it.
    while (true) {
        // Waiting comes first, so each continue below passes through it; otherwise a skipped step
        // would spin without giving control back.
        co_await Wait::physicsStep();
        if (Time::now() < lastTimeThrowObjectInputPressed + holdTimeToMarkTargets) continue;
        // Tested on each step, because the weapon can be removed while the routine is waiting.
        if (!currentMeleeWeapon || !mainCameraTransform) continue;
        const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
        const Vec3 direction = mainCameraTransform->forward();
        const Ref<SceneObject> self = character();

        bool found =
            Physics::raycast(mainCameraTransform->position(), direction, locateTargetHit,
                             weapon.maxRaycastDistanceToLocateObjectToTrack, weapon.layerToLocateObjectsToTrack);
        if (found && locateTargetHit.collider->object() == self) {
            // The view's ray starts behind the character: look on from just past him.
            const Vec3 pastCharacter = locateTargetHit.point + direction * 0.2f;
            // The distance is counted afresh from the new start. With a limit of 20 and the
            // character hit at 3, the look reaches 23.2 from the camera.
            found =
                Physics::raycast(pastCharacter, direction, locateTargetHit,
                                 weapon.maxRaycastDistanceToLocateObjectToTrack, weapon.layerToLocateObjectsToTrack);
        }
        if (!found) {
            // Forgetting the last object when the view meets nothing lets the same object be
            // checked again once the view returns to it.
            currentObjectOnUpdateTargets = {};
            previousObjectOnUpdateTargets = {};
            continue;
        }
        currentObjectOnUpdateTargets = locateTargetHit.collider->object();
        // An object that stays in view is checked once, not on each physics step.
        if (currentObjectOnUpdateTargets == previousObjectOnUpdateTargets) continue;
        previousObjectOnUpdateTargets = currentObjectOnUpdateTargets;
        checkTargetToLocate(currentObjectOnUpdateTargets);
    }
}

void meleeCombatThrowReturnWeaponSystem::checkTargetToLocate(Ref<SceneObject> objectFound)
{
    // The collider that was hit may belong to a part of the target, so the owning character or
    // vehicle is looked up first. Anything else counts only if it carries meleeAttackSurfaceInfo
    // itself; other scenery is ignored.
    Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(objectFound);
    if (!target && objectFound->getComponent<meleeAttackSurfaceInfo>()) target = objectFound;
    if (!target || target == character()) return;
    const Ref<Transform> targetTransform = target->transform();
    // Compares the resolved target, so two hit objects that lead to the same one give a single
    // mark, icon and sound.
    if (locatedEnemies.contains(targetTransform)) return;

    locatedEnemies.add(targetTransform);
    temporalLocatedEnemies.add(targetTransform);
    TVN_Utils::addElementToPlayerScreenObjectivesManager(character(), target, locatedEnemyIconName);
    if (useSoundOnTargetLocatedOnHoldThrowWeapon) playSound(onTargetLocatedOnHoldThrowWeaponAudioElement);
    if (useEventOnTargetLocatedOnHoldThrowWeapon) eventOnTargetLocatedOnHoldThrowWeapon();
    if (showDebugPrint) Log::info("target marked for the throw: {}", target->name());
}

void meleeCombatThrowReturnWeaponSystem::removeLocatedEnemiesIcons()
{
    // Uses the list that a target run does not shorten, so the icons of targets already visited go
    // too. It has to be read before it is cleared.
    if (!temporalLocatedEnemies.empty())
        TVN_Utils::removeElementListToPlayerScreenObjectivesManager(character(), temporalLocatedEnemies);
    temporalLocatedEnemies.clear();
    locatedEnemies.clear();
}

// ---- Throw or recall ----

void meleeCombatThrowReturnWeaponSystem::inputThrowOrReturnObject()
{
    if (!inputGatesOpen()) return;
    const grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    // Applies to a recall as much as to a throw. A multiplier of 0 turns the stamina cost off, and
    // the pause is then disregarded.
    if (throwObjectInputPausedForStamina && combat.generalStaminaUseMultiplier > 0) {
        if (showDebugPrint) Log::info("not enough stamina");
        return;
    }
    if (combat.attackInProcess) return;
    if (objectThrown) {
        returnObject();
        return;
    }
    // The ground rule concerns the throw alone, as a recall has returned above. Without a
    // controller to ask, the throw is allowed.
    if (!playerOnGroundToActivateThrow || !mainPlayerController || mainPlayerController->isPlayerOnGround())
        throwObject();
}

}
