/*
 * Each change of body ends in setCharacterState, which works on
 * currentCharacterControllerStateInfo, so callers set that record before the call and drop it only
 * afterwards. Going from one body to another is a return to the regular body followed by a new
 * switch on, both within one request. The body object supplies the settings, and the character's
 * controller, animator, camera, combat, ragdoll and AI parts receive them. Without
 * mainPlayerController no switch happens, while a missing animator, camera or combat part only
 * skips its own step. customCharacterControllerActive flips near the end of a switch, so code run
 * earlier in it still sees the old state.
 */
#include "movement/bodies/customCharacterControllerManager.h"

#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AICloseCombatSystemBrain.h"
#include "camera/rig/playerCamera.h"
#include "character/builders/genericRagdollBuilder.h"
#include "character/controller/playerController.h"
#include "character/ragdoll/ragdollActivator.h"
#include "character/states/playerStatesManager.h"
#include "core/objects/followObjectPositionSystem.h"
#include "damage/health/characterDamageReceiver.h"
#include "damage/health/health.h"
#include "melee/slicing/simpleSliceSystem.h"
#include "melee/slicing/surfaceToSlice.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "movement/bodies/customCharacterControllerBase.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float startDelay = 0.2f;

}

void customCharacterControllerManager::onStart()
{
    // Must be read before a body puts its own avatar on the animator, since switchBodyOff gives
    // this one back. An avatar assigned beforehand is kept.
    if (!originalAvatar && mainAnimator) originalAvatar = mainAnimator->avatar();
    if (startGameWithCustomCharacterController) startRoutine(startGameWithCustomCharacterControllerCoroutine());
}

Routine customCharacterControllerManager::startGameWithCustomCharacterControllerCoroutine()
{
    co_await Wait::seconds(startDelay);
    // Goes through the toggle, so a pause set during the delay leaves the regular body on.
    toggleCustomCharacterController(customCharacterControllerToStartName);
}

// Choosing a body

void customCharacterControllerManager::setCustomCharacterControllerState(std::string characterControllerStateName)
{
    if (showDebugPrint) Log::info("trying to activate {}", characterControllerStateName);
    // The name is emptied when a body is disabled, so the same body can be asked for again
    // afterwards. While it is empty, a request with an empty name also ends here.
    if (currentCharacterControllerName == characterControllerStateName) return;

    int matchIndex = -1;
    // One pass both finds the wanted record and ends the current one. The match is only noted here
    // and started after the loop, so the old body is off before the new one goes on, wherever the
    // two stand in the list.
    for (int index = 0; index < characterControllerStateInfoList.size(); ++index) {
        const Shared<characterControllerStateInfo>& record = characterControllerStateInfoList[index];
        if (!record) continue;
        if (record->stateEnabled && record->Name == characterControllerStateName) {
            matchIndex = index;
            // The search goes on after a match because the current record may come later. If two
            // enabled records share the name, the later one wins.
            continue;
        }
        if (record->isCurrentCharacterController) {
            // Set before endCurrentRecord because setCharacterState takes the body to switch off
            // from this field, not from an argument.
            currentCharacterControllerStateInfo = record;
            endCurrentRecord(*record);
            if (showDebugPrint) Log::info("disabling first the character {}", record->Name);
        }
        record->isCurrentCharacterController = false;
    }

    if (matchIndex < 0) {
        // The ended body keeps its name: asking for it again does nothing until another body has been current.
        if (showDebugPrint) Log::info("{} not found", characterControllerStateName);
        return;
    }

    const Shared<characterControllerStateInfo>& match = characterControllerStateInfoList[matchIndex];
    currentCharacterControllerStateInfo = match;
    if (showDebugPrint) Log::info("{} {}", matchIndex, match->Name);
    // The made object stays in the record, so a second request for this body uses it again. This
    // has to come before setCharacterState, which needs the customCharacterController that
    // spawning fills in.
    if (match->spawnCustomCharacterPrefab && !match->customCharacterInstantiatedObject) spawnCustomCharacter(*match);
    match->isCurrentCharacterController = true;
    currentCharacterControllerName = match->Name;
    setCharacterState(true);
}

void customCharacterControllerManager::endCurrentRecord(characterControllerStateInfo& record)
{
    // Both end events are raised while the body is still on, so their listeners find the body
    // placed and customCharacterControllerActive still true.
    record.eventOnStateEnd();
    // The body reference is empty when a template was missing or held no body component, so it is
    // tested before its object is sent.
    if (record.useEventToSendCharacterObjectOnStateChange && record.customCharacterController)
        record.eventToSendCharacterObjectOnEnd(record.customCharacterController->characterGameObject);
    setCharacterState(false);
}

void customCharacterControllerManager::disableCustomCharacterControllerState()
{
    // With the regular body on there is nothing to end, so repeated calls are harmless and raise
    // no events.
    if (!customCharacterControllerActive || !currentCharacterControllerStateInfo) return;

    characterControllerStateInfo& record = *currentCharacterControllerStateInfo;
    record.isCurrentCharacterController = false;
    endCurrentRecord(record);
    // Cleared only now because endCurrentRecord leads to setCharacterState, which reads it. The
    // list still holds the record for later use.
    currentCharacterControllerStateInfo = nullptr;
    currentCharacterControllerName.clear();
}

void customCharacterControllerManager::toggleCustomCharacterController(std::string characterControllerName)
{
    if (toggleCustomCharacterControllerPaused) return;
    // The name counts only when the regular body is on. With body A active, a toggle that names B
    // goes back to the regular body and does not start B.
    if (customCharacterControllerActive)
        disableCustomCharacterControllerState();
    else
        setCustomCharacterControllerState(std::move(characterControllerName));
}

void customCharacterControllerManager::toggleCustomCharacterControllerExternally(std::string characterControllerName)
{
    // Lifts the pause for this one call and keeps the earlier value, so a toggle that was paused
    // before is paused again afterwards.
    const bool paused = std::exchange(toggleCustomCharacterControllerPaused, false);
    toggleCustomCharacterController(std::move(characterControllerName));
    toggleCustomCharacterControllerPaused = paused;
}

void customCharacterControllerManager::setRandomCustomCharacterControllerState()
{
    const int count = characterControllerStateInfoList.size();
    if (count == 0) {
        Log::warning("WARNING: {} has no custom body to choose from; add one to characterControllerStateInfoList",
                     path());
        return;
    }
    // The upper bound is left out: every record but the last can come up, and with one record the first.
    const int index = Random::range(0, count - 1);
    // An empty list entry is skipped and leaves the body as it is. Drawing the body that is
    // already current also changes nothing.
    if (const auto& record = characterControllerStateInfoList[index]) setCustomCharacterControllerState(record->Name);
}

// Adding bodies

void customCharacterControllerManager::addNewCustomCharacterController(
    Ref<customCharacterControllerBase> newCustomCharacterControllerBase, std::string newName)
{
    // The new record is enabled but not current, so the body can be chosen by name from now on and
    // nothing switches yet.
    auto record = makeShared<characterControllerStateInfo>();
    record->Name = std::move(newName);
    record->customCharacterController = newCustomCharacterControllerBase;
    characterControllerStateInfoList.add(record);
}

void customCharacterControllerManager::addNewCustomCharacterControllerToSpawn(
    Ref<SceneObject> newCustomCharacterControllerBaseObject, std::string newName)
{
    auto record = makeShared<characterControllerStateInfo>();
    record->Name = std::move(newName);
    record->customCharacterPrefab = newCustomCharacterControllerBaseObject;
    // This flag makes the first request for the name build the body. Until then the record has no
    // customCharacterController.
    record->spawnCustomCharacterPrefab = true;
    characterControllerStateInfoList.add(record);
}

void customCharacterControllerManager::setCapsuleValuesFromMainCharacter()
{
    // currentCustomCharacterControllerBase is set only while a body is on, so with the regular
    // body this does nothing.
    if (!mainCapsuleCollider || !currentCustomCharacterControllerBase) return;
    customCharacterControllerBase& body = *currentCustomCharacterControllerBase;
    // These values are stored in the body and not applied here. switchBodyOn reads them the next
    // time this body goes on, and only if its setCapsuleColliderValues is true.
    body.capsuleColliderDirection = static_cast<int>(mainCapsuleCollider->direction());
    body.capsuleColliderCenter = mainCapsuleCollider->center();
    body.capsuleColliderRadius = mainCapsuleCollider->radius();
    body.capsuleColliderHeight = mainCapsuleCollider->height();
}

void customCharacterControllerManager::spawnCustomCharacter(characterControllerStateInfo& record)
{
    // Returning here leaves the record without a body, and the setCharacterState call that follows
    // stops with its own warning.
    if (!record.customCharacterPrefab) {
        Log::warning("WARNING: the custom body {} of {} has no template to make it from", record.Name, path());
        return;
    }

    const Ref<SceneObject> made =
        instantiate(record.customCharacterPrefab, {.position = {}, .rotation = {}, .parent = transform()});
    // Set in local terms after parenting, so the new object sits exactly on this transform and is
    // turned the same way.
    made->transform()->setLocalPosition(Vec3::zero);
    made->transform()->setLocalRotation(Quat::identity);
    made->setName(record.customCharacterPrefab->name());
    // Stored before the body component is looked for, so a template without one is made once and
    // not again at each request.
    record.customCharacterInstantiatedObject = made;
    // Inactive objects are searched too, because a template may be saved with its body switched
    // off.
    record.customCharacterController = made->getComponentInChildren<customCharacterControllerBase>(Inactive::include);
    if (!record.customCharacterController) {
        Log::warning("WARNING: the template of the custom body {} has no customCharacterControllerBase", record.Name);
        return;
    }

    customCharacterControllerBase& body = *record.customCharacterController;
    body.eventOnInstantiateCustomCharacterObject();
    // The body is given the character's animator because placeBodyObject switches off the animator
    // on the body object itself.
    body.mainAnimator = mainAnimator;

    // The ragdoll, follower and slicing parts are optional. Each one found in the template is tied
    // to this character, which the template could not know in advance.
    if (const auto ragdoll = made->getComponentInChildren<genericRagdollBuilder>(Inactive::include)) {
        ragdoll->mainRagdollActivator = mainRagdollActivator;
        ragdoll->updateRagdollActivatorParts(false);
    }
    if (const auto follower = made->getComponentInChildren<followObjectPositionSystem>(Inactive::include))
        if (mainPlayerController) follower->setObjectToFollow(mainPlayerController->transform());
    if (const auto slicing = made->getComponentInChildren<simpleSliceSystem>(Inactive::include)) {
        const Ref<surfaceToSlice> surface =
            mainPlayerController ? mainPlayerController->getComponent<surfaceToSlice>() : nullptr;
        if (surface) {
            // The link is made in both directions, so the slicing system and the character's
            // surface each refer to the other.
            slicing->mainSurfaceToSlice = surface;
            surface->mainSimpleSliceSystem = slicing;
        }
        slicing->initializeValuesOnHackableComponent();
    }
}

// The switch

void customCharacterControllerManager::setCharacterState(bool state)
{
    // Both early returns come before anything is changed, so the character stays as it was and
    // customCharacterControllerActive keeps its value.
    if (!currentCharacterControllerStateInfo || !currentCharacterControllerStateInfo->customCharacterController) {
        Log::warning("WARNING: the custom body {} of {} has no customCharacterControllerBase",
                     currentCharacterControllerName, path());
        return;
    }
    if (!mainPlayerController) {
        Log::warning("WARNING: {} needs its mainPlayerController to change bodies", path());
        return;
    }

    customCharacterControllerBase& body = *currentCharacterControllerStateInfo->customCharacterController;
    // The body is told first, so a customCharacterControllerSystem has run initializeValues before
    // the rest of the switch uses it.
    body.setCharacterControllerActiveState(state);
    // Has to precede the two switch methods, where setBodyAIValues and setBodyCameraStates both
    // test this flag. Clearing it skips the AI values and lets the body's camera states apply. The
    // flag stays cleared on the body after the switch.
    if (ignoreSetAIValues) body.setAIValues = false;

    if (state)
        switchBodyOn(body);
    else
        switchBodyOff(body);

    setSharedBodyState(state);
    // Comes last, so the player mode changes back when the regular body is in place and
    // customCharacterControllerActive is already false.
    if (!state) restoreRegularCharacterMode();
}

void customCharacterControllerManager::switchBodyOn(customCharacterControllerBase& body)
{
    playerController& controller = *mainPlayerController;
    characterControllerStateInfo& record = *currentCharacterControllerStateInfo;
    currentCustomCharacterControllerBase = &body;

    controller.setCustomCharacterControllerActiveState(true, &body);
    // Placed before the start events below, so their listeners receive a body object that already
    // stands at the character.
    placeBodyObject(body);

    if (mainPlayerStatesManager) {
        // The mode is read before setPlayerModeByName replaces it with the body's own. A name
        // still held from an earlier switch is kept, so a body's mode does not overwrite it.
        if (previousCharacterModeName.empty())
            previousCharacterModeName = mainPlayerStatesManager->getCurrentPlayersModeName();
        mainPlayerStatesManager->checkPlayerStates();
    }

    record.eventOnStateStart();
    if (record.useEventToSendCharacterObjectOnStateChange)
        record.eventToSendCharacterObjectOnStart(body.characterGameObject);

    if (mainPlayerStatesManager) mainPlayerStatesManager->setPlayerModeByName(body.playerModeName);

    if (mainAnimator) {
        mainAnimator->setController(body.originalAnimatorController);
        mainAnimator->setAvatar(body.originalAvatar);
    }
    // Passes on the present ground state, so a body put on in mid-air does not have to wait for
    // the next landing or take-off to learn it.
    body.updateOnGroundValue(controller.playerOnGround);

    // A body without its own capsule values leaves the character's capsule alone, and
    // switchBodyOff tests the same flag before it resets direction and radius.
    if (body.setCapsuleColliderValues) {
        controller.setPlayerColliderCapsuleScale(body.capsuleColliderHeight);
        controller.setPlayerCapsuleColliderDirection(body.capsuleColliderDirection);
        controller.setPlayerColliderCapsuleCenter(body.capsuleColliderCenter);
        controller.setPlayerCapsuleColliderRadius(body.capsuleColliderRadius);
    }
    if (body.useExtraColliders) setExtraColliders(body);

    if (body.usePlaceToShootLocalPosition)
        controller.setPlaceToShootLocalPosition(body.placeToShootLocalPosition);
    else
        controller.setPlaceToShootPositionOffset(body.placeToShootOffset);

    controller.setUseRootMotionActiveState(body.useRootMotion);
    // The fixed speeds matter only when the animation does not move the character, so a root
    // motion body leaves them untouched.
    if (!body.useRootMotion)
        controller.setNoRootMotionValues(body.noRootWalkMovementSpeed, body.noRootRunMovementSpeed,
                                         body.noRootSprintMovementSpeed, body.noRootCrouchMovementSpeed,
                                         body.noRootCrouchRunMovementSpeed, body.noRootWalkStrafeMovementSpeed,
                                         body.noRootRunStrafeMovementSpeed);

    // The regular mesh is hidden before the body's meshes are handed over. switchBodyOff runs
    // these steps in reverse and shows the regular mesh last.
    controller.setCharacterMeshGameObjectState(false);
    controller.setExternalCharacterMeshList(body.characterMeshesList);
    controller.setUsingExternalCharacterMeshListState(true);

    setBodyCameraStates(body, true);

    controller.setCurrentCustomActionCategoryID(body.customActionCategoryID);
    controller.setCharacterRadius(body.characterRadius);
    if (mainCloseCombatSystem) {
        mainCloseCombatSystem->setCombatTypeID(body.combatTypeID);
        // Without a parent of its own the body keeps the damage triggers where they are, and
        // switchBodyOff then has no parent to restore.
        if (body.parentForCombatDamageTriggers)
            mainCloseCombatSystem->setNewParentForDamageTriggers(body.parentForCombatDamageTriggers);
    }
    if (mainRagdollActivator) mainRagdollActivator->setCurrentRagdollInfo(body.customRagdollInfoName);

    setBodyAIValues(body, true);

    // The record's override wins even when it says false: with hiddenFromAIAttacksValue false and
    // the body's hiddenFromAIAttacks true, stealth is set to false.
    if (record.overrideHiddenFromAIAttacksValue)
        controller.setStealthModeActiveState(record.hiddenFromAIAttacksValue);
    else if (body.hiddenFromAIAttacks)
        controller.setStealthModeActiveState(true);

    body.setCharacterTransform(controller.transform());
}

void customCharacterControllerManager::switchBodyOff(customCharacterControllerBase& body)
{
    playerController& controller = *mainPlayerController;
    const characterControllerStateInfo& record = *currentCharacterControllerStateInfo;

    // Sent while the animator still has the body's controller, before the regular one replaces it.
    body.updateOnGroundValue(controller.playerOnGround);
    if (mainAnimator) {
        mainAnimator->setController(originalAnimatorController);
        mainAnimator->setAvatar(originalAvatar);
    }
    controller.setCustomCharacterControllerActiveState(false, nullptr);
    currentCustomCharacterControllerBase = nullptr;
    // Takes the body object out from under the character, so it no longer moves along.
    // placeBodyObject attaches it again the next time.
    if (body.characterGameObject) body.characterGameObject->transform()->setParent(nullptr);

    controller.setOriginalPlayerColliderCapsuleScale();
    if (body.setCapsuleColliderValues) {
        controller.setPlayerCapsuleColliderDirection(1);
        controller.setOriginalPlayerCapsuleColliderRadius();
    }

    controller.setPlaceToShootPositionOffset(-1);
    controller.setOriginalUseRootMotionActiveState();
    controller.setOriginalNoRootMotionValues();
    controller.setUsingExternalCharacterMeshListState(false);
    controller.setExternalCharacterMeshList({});
    controller.setCharacterMeshGameObjectState(true);

    setBodyCameraStates(body, false);

    controller.setCurrentCustomActionCategoryID(0);
    controller.setCharacterRadius(0);
    if (mainCloseCombatSystem) {
        mainCloseCombatSystem->setCombatTypeID(0);
        if (body.parentForCombatDamageTriggers) mainCloseCombatSystem->setOriginalParentForDamageTriggers();
    }
    if (mainRagdollActivator) mainRagdollActivator->setCurrentRagdollInfo("");

    setBodyAIValues(body, false);

    // Tests both sources because either may have set stealth mode when the body went on.
    if (body.hiddenFromAIAttacks || record.overrideHiddenFromAIAttacksValue)
        controller.setStealthModeActiveState(false);

    body.setCharacterTransform(nullptr);
}

void customCharacterControllerManager::placeBodyObject(customCharacterControllerBase& body)
{
    const Ref<SceneObject> bodyObject = body.characterGameObject;
    // Only the placing is skipped here. The rest of switchBodyOn still runs with this body's
    // settings.
    if (!bodyObject) {
        Log::warning("WARNING: the custom body {} has no characterGameObject", body.path());
        return;
    }

    const Ref<Transform> controllerTransform = mainPlayerController->transform();
    const Ref<Transform> bodyTransform = bodyObject->transform();
    // The parent is set first, so that the local position recorded below is relative to it.
    bodyTransform->setParent(customCharacterControllerParent);
    // The offset is added along world axes and does not turn with the character: (0, 0, 1) puts
    // the body one unit along world z whichever way the character faces.
    bodyTransform->setPosition(controllerTransform->position() + body.charactetPositionOffset);
    body.setOriginalCharacterGameObjectTransformPosition(bodyTransform->localPosition());
    body.setPlayerControllerTransform(controllerTransform);
    bodyTransform->setLocalRotation(Quat::euler(body.characterRotationOffset));

    // The character's animator moves the body's bones from now on.
    if (const auto ownAnimator = bodyObject->getComponent<Animator>(); ownAnimator && ownAnimator->enabled())
        ownAnimator->setEnabled(false);
}

void customCharacterControllerManager::setExtraColliders(customCharacterControllerBase& body)
{
    // Runs once for each body, since the collision, layer and damage settings below are not undone
    // when the body goes off.
    if (body.extraCollidersInfoInitialized) return;
    body.extraCollidersInfoInitialized = true;

    const Ref<SceneObject> character = mainPlayerController->object();
    for (const Ref<Collider> collider : body.extraCollidersList) {
        if (!collider) continue;
        // The extra colliders overlap or touch the character's own capsule, and without this the
        // two would push each other apart.
        Physics::ignoreCollision(mainCapsuleCollider, collider, true);
        if (body.setLayerOnExtraCollider) collider->object()->setLayer(character->layer());
        // Hits on an extra collider are assigned to this character and its health, so the body has
        // no separate health to run down.
        if (const auto receiver = collider->getComponent<characterDamageReceiver>())
            receiver->setCharacter(character, mainHealth);
    }
}

void customCharacterControllerManager::setBodyCameraStates(customCharacterControllerBase& body, bool state)
{
    // The same tests guard both directions, so states are restored only for a kind of body that
    // had saved them. Bodies with AI values leave the camera alone.
    if (!body.setNewCameraStates || body.setAIValues || !mainPlayerCamera) return;

    playerCamera& camera = *mainPlayerCamera;
    const bool firstPerson = camera.isFirstPersonActive();
    if (state) {
        // Both names are saved before the defaults are overwritten below, as they are the only
        // record of the regular states.
        originalCameraStateThirdPerson = camera.getDefaultThirdPersonStateName();
        originalCameraStateFirstPerson = camera.getDefaultFirstPersonStateName();
        // This changes the view in use now, while the two defaults serve later changes between
        // first and third person.
        camera.setCameraStateExternally(firstPerson ? body.newCameraStateFirstPerson : body.newCameraStateThirdPerson);
        camera.setDefaultThirdPersonStateName(body.newCameraStateThirdPerson);
        camera.setDefaultFirstPersonStateName(body.newCameraStateFirstPerson);
        return;
    }
    // The view is checked again here: a player who put the body on in third person and then went
    // to first person gets the regular first person state.
    camera.setCameraStateExternally(firstPerson ? originalCameraStateFirstPerson : originalCameraStateThirdPerson);
    camera.setDefaultThirdPersonStateName(originalCameraStateThirdPerson);
    camera.setDefaultFirstPersonStateName(originalCameraStateFirstPerson);
}

void customCharacterControllerManager::setBodyAIValues(customCharacterControllerBase& body, bool state)
{
    if (!body.setAIValues) return;

    if (mainAICloseCombatSystemBrain) {
        AICloseCombatSystemBrain& brain = *mainAICloseCombatSystemBrain;
        if (state) {
            brain.minRandomTimeBetweenAttacks = body.minRandomTimeBetweenAttacks;
            brain.maxRandomTimeBetweenAttacks = body.maxRandomTimeBetweenAttacks;
        } else {
            brain.setOriginalMinRandomTimeBetweenAttacks();
            brain.setOriginalMaxRandomTimeBetweenAttacks();
        }
        // Blocking is off for as long as the body is on.
        brain.setBlockEnabledState(!state);
    }

    if (mainFindObjectivesSystem) {
        findObjectivesSystem& brain = *mainFindObjectivesSystem;
        if (state) {
            brain.minDistanceToEnemyUsingCloseCombat = body.newMinDistanceToEnemyUsingCloseCombat;
            brain.setNewMinDistanceToCloseCombat(body.newMinDistanceToCloseCombat);
            brain.setCloseCombatAttackMode();
            brain.setRayCastPositionOffsetValue(body.raycastPositionOffset);
        } else {
            brain.setOriginalRayCastPositionOffsetValue();
        }
    }

    // An offset of 0 means that the body leaves the health bar where it is, so there is nothing to
    // restore either.
    if (body.healthBarOffset != 0 && mainHealth) {
        if (state)
            mainHealth->updateSliderOffset(body.healthBarOffset);
        else
            mainHealth->updateOriginalSliderOffset();
    }
}

void customCharacterControllerManager::setSharedBodyState(bool state)
{
    playerController& controller = *mainPlayerController;
    // Values passed as the negated state belong to the regular body: its weapon meshes, event
    // meshes and IK are on exactly when no custom body is.
    if (mainRagdollActivator) mainRagdollActivator->pauseAnimatorStatesToGetUp = state;
    if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->enableOrDisableWeaponsMesh(!state);
    controller.setCharacterMeshesListToDisableOnEventState(!state);
    controller.enableOrDisableIKSystemManagerState(!state);
    controller.setFootStepManagerState(state);

    // Set before the events below, so a listener that calls isCustomCharacterControllerActive gets
    // the new answer. A direct change from one body to another raises exit and then enter.
    customCharacterControllerActive = state;
    controller.setUsingGenericModelActiveState(state);

    if (useEventsOnStateChange) {
        if (state)
            eventOnCustomCharacterEnter();
        else
            eventOnCustomCharacterExit();
    }
}

void customCharacterControllerManager::restoreRegularCharacterMode()
{
    // An empty name means that no mode was saved, so the mode stays as it is, even if
    // newCharacterModeOnRegularState is filled in.
    if (!setCharacterModeOnRegularState || previousCharacterModeName.empty()) return;

    const std::string mode =
        setNewCharacterModeOnRegularState ? newCharacterModeOnRegularState : previousCharacterModeName;
    if (mainPlayerStatesManager && mainPlayerStatesManager->getCurrentPlayersModeName() != mode)
        mainPlayerStatesManager->setPlayerModeByName(mode);
    // Emptied so that the next switchBodyOn saves the mode in use at that time. In a direct change
    // of body, the mode restored here is the one saved for the next body.
    previousCharacterModeName.clear();
}

}
