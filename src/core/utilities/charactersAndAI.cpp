/*
 * Pauses characters, changes their side and edits what AI characters target or drive. Scene-wide
 * calls collect the controllers and apply the single-character step to those that qualify. A
 * change of side runs in a fixed order: faction and tag, shown name, navigation, targets, remote
 * events, and last a collider toggle that makes nearby triggers notice the result.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/factions/characterFactionManager.h"
#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/internal/characterPart.h"
#include "damage/health/health.h"

namespace Torvane {

namespace {

List<Ref<playerController>> findAICharacters()
{
    // The list is built from the whole scene at every call, so it is current but not cheap enough
    // to ask for in every frame.
    auto characters = findAllInScene<playerController>();
    characters.removeIf([](Ref<playerController> character) { return !character->usedByAI; });
    return characters;
}

void setFrozen(playerController& character, bool frozen)
{
    // No earlier values are saved: unfreezing goes to the normal velocity, whatever velocity was
    // set before the freeze.
    character.overrideAnimationSpeedActive = frozen;
    if (frozen)
        character.setReducedVelocity(0);
    else
        character.setNormalVelocity();

    character.setCanMoveAIState(!frozen);
    character.ignoreCameraDirectionOnStrafeMovement = frozen;
}

void forgetEnemies(findObjectivesSystem& brain)
{
    brain.clearFullEnemiesList();
    brain.removeCharacterAsTargetOnSameFaction();
    brain.resetAITargets();
}

/// Makes the perception triggers around the character meet it anew.
void reenterTriggers(Ref<SceneMember> character)
{
    const auto controller = characterPart(character, &playerComponentsManager::mainPlayerController);
    if (!controller) return;

    // Off comes first, so the collider ends up enabled whatever state it was in.
    controller->setMainColliderState(false);
    controller->setMainColliderState(true);
}

void showNewSide(health& characterHealth, const TVN_Utils::BrainWash& brainWash)
{
    // An empty new name skips the rename, but the update for the chosen side still runs. The name
    // is set before the update so that the update can pick it up.
    const bool rename = !brainWash.newName.empty();
    if (brainWash.AIIsFriend) {
        if (rename) characterHealth.setAllyNewNameIngame(brainWash.newName);
        characterHealth.updateNameWithAlly();
    } else {
        if (rename) characterHealth.setEnemyNewNameIngame(brainWash.newName);
        characterHealth.updateNameWithEnemy();
    }
}

}

float TVN_Utils::getCharacterRadius(Ref<Transform> characterToCheck)
{
    const auto controller = componentOf<playerController>(characterToCheck);
    // A radius of 0 also stands for a missing character or controller, so check for it before
    // dividing by the result.
    return controller ? controller->characterRadius : 0;
}

List<Ref<Collider>> TVN_Utils::getCharacterExtraColliderList(Ref<Transform> characterToCheck)
{
    const auto controller = componentOf<playerController>(characterToCheck);
    if (!controller) return {};
    return controller->getExtraColliderList();
}

// Pausing

void TVN_Utils::pauseOrResumeCharacter(bool state, Ref<playerController> currentPlayerController,
                                       int pauseCharacterPriority)
{
    // A request weaker than the pause in force is ignored, whether it pauses or resumes. After a
    // pause at priority 2, a resume at 1 returns here, while a resume at 2 or 3 goes through and
    // sets the stored priority back to 0.
    if (!currentPlayerController || pauseCharacterPriority < currentPlayerController->pauseCharacterPriority) return;

    currentPlayerController->pauseCharacterPriority = state ? pauseCharacterPriority : 0;
    setFrozen(*currentPlayerController, state);
    currentPlayerController->addExtraRotationPaused = state;

    const auto registry = currentPlayerController->getComponent<playerComponentsManager>();
    const auto navigation = currentPlayerController->getComponent<AINavMesh>();
    // A character without AI navigation is already frozen or released at this point; what follows
    // concerns AI alone.
    if (!registry || !navigation) return;

    navigation->pauseAI(state);
    // On resuming, the brain is told to look around again, after navigation has been released.
    if (!state && registry->mainFindObjectivesSystem)
        registry->mainFindObjectivesSystem->forceFovTriggerToDetectAnythingAround();
}

void TVN_Utils::pauseOrResumeAIOnScene(bool state, int pauseCharacterPriority)
{
    for (Ref<playerController> character : findAICharacters())
        pauseOrResumeCharacter(state, character, pauseCharacterPriority);
}

void TVN_Utils::pauseOrResumeEnemyAIOnScene(bool state, std::string playerFactionName, int pauseCharacterPriority)
{
    for (Ref<playerController> character : findAICharacters()) {
        const auto faction = characterPart(character, &playerComponentsManager::mainCharacterFactionManager);
        // Characters without a faction manager are left as they are, since nothing tells which
        // side they are on.
        if (faction && faction->isCharacterEnemy(playerFactionName))
            pauseOrResumeCharacter(state, character, pauseCharacterPriority);
    }
}

void TVN_Utils::pauseOrResumeAllCharactersScene(bool state)
{
    // Takes in player-controlled characters too, and goes straight to setFrozen, so pause
    // priorities, extra rotation and AI navigation stay untouched.
    for (Ref<playerController> character : findAllInScene<playerController>()) setFrozen(*character, state);
}

// Factions and targets

void TVN_Utils::activateBrainWashOnCharacter(Ref<SceneObject> currentCharacter, const BrainWash& brainWash)
{
    const auto faction = characterPart(currentCharacter, &playerComponentsManager::mainCharacterFactionManager);
    if (!faction) return;

    // The character leaves its old faction before the change and is added after it; in another
    // order, the removal would act on the new faction.
    faction->removeCharacterDeadFromFaction();
    faction->changeCharacterToFaction(brainWash.factionToConfigure);
    faction->addCharacterFromFaction();
    // Needs no null check, because a faction could be found only through an existing character.
    currentCharacter->setTag(brainWash.newTag);

    const auto characterHealth = characterPart(currentCharacter, &playerComponentsManager::mainHealth);
    if (brainWash.setNewName && characterHealth) showNewSide(*characterHealth, brainWash);

    if (const auto navigation = currentCharacter->getComponent<AINavMesh>()) {
        // Pausing and then resuming leaves navigation running, even if it was paused before the
        // call.
        navigation->pauseAI(true);
        navigation->pauseAI(false);
    }

    if (const auto brain = currentCharacter->getComponent<findObjectivesSystem>()) {
        // Old enemies and targets are cleared before the partner is added, so the clearing can't
        // undo the new partner.
        forgetEnemies(*brain);
        brain->setFollowPartnerOnTriggerState(brainWash.followPartnerOnTriggerEnabled);
        if (brainWash.setPlayerAsPartner) brain->addPlayerAsPartner(brainWash.newPartner);
    }

    if (brainWash.useRemoteEvents) activateRemoteEvents(brainWash.remoteEventNameList, currentCharacter);
    // This stays last, so that triggers meet the character with its new faction, tag and targets
    // in place.
    reenterTriggers(currentCharacter);
}

void TVN_Utils::removeEnemiesFromNewFriendFaction(Ref<Transform> characterTransform)
{
    const auto brain = componentOf<findObjectivesSystem>(characterTransform);
    // The transform can be dereferenced here because a brain was found on it. The registry is
    // required up front, since reenterTriggers needs it to reach the controller.
    if (!brain || !characterTransform->getComponent<playerComponentsManager>()) return;

    forgetEnemies(*brain);
    reenterTriggers(characterTransform);
}

void TVN_Utils::removeTargetFromAIEnemyList(Ref<SceneObject> objectToRemove)
{
    if (!objectToRemove) return;

    for (Ref<playerController> character : findAICharacters()) {
        if (const auto brain = characterPart(character, &playerComponentsManager::mainFindObjectivesSystem))
            brain->setObjectOutOfRange(objectToRemove);
    }
}

// Vehicles

void TVN_Utils::setAICharacterOnVehicle(Ref<SceneObject> newVehicle, Ref<SceneObject> currentCharacter)
{
    if (const auto brain = characterPart(currentCharacter, &playerComponentsManager::mainFindObjectivesSystem))
        brain->setAICharacterOnVehicle(newVehicle);
}

void TVN_Utils::getOffFromVehicleToDriverAI(Ref<Transform> currentCharacter)
{
    if (const auto brain = characterPart(currentCharacter, &playerComponentsManager::mainFindObjectivesSystem))
        brain->getOffFromVehicle();
}

}
