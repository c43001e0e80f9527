/*
 * Keeps a record of each character inside a trigger area and switches its visibility to the AI.
 * Entering adds a record and hides the character; leaving makes it visible and drops the record.
 * In between, the update compares the record with the controller and with enemy detection to
 * reveal or hide the character again.
 */
#include "ai/hiding/hideFromEnemiesSystem.h"

#include "ai/factions/characterFactionManager.h"
#include "character/body/characterStateIconSystem.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

bool hideFromEnemiesSystem::isDiscovered(const Shared<hiddenCharacterInfo>& info)
{
    // Without a faction manager a character never counts as discovered.
    return info->factionManager &&
           info->factionManager->isCharacterDetectedAsEnemyByOtherFaction(info->characterGameObject);
}

void hideFromEnemiesSystem::setIcon(const Shared<hiddenCharacterInfo>& info, const std::string& stateName)
{
    if (!useCharacterStateIcon) return;
    if (const auto icons = info->playerControllerManager->characterStateIconManager)
        icons->setCharacterStateIcon(stateName);
}

void hideFromEnemiesSystem::hideCharacter(const Shared<hiddenCharacterInfo>& info)
{
    info->playerControllerManager->setVisibleToAIState(false);
    info->hidden = true;
    // Setting this again lets a later discovery reveal the character, as each reveal in the update
    // clears it.
    info->canBeHidden = true;
    info->lastTimeHidden = Time::now();
    setIcon(info, notVisibleCharacterStateName);
    if (loseTrackOfPlayerByAIOnTriggerEnterEnabled) TVN_Utils::removeTargetFromAIEnemyList(info->characterGameObject);
}

void hideFromEnemiesSystem::onTriggerEnter(Ref<Collider> other)
{
    const auto character = other->object();
    if (!layerToCharacters.contains(character->layer())) return;
    // A character with several colliders can enter more than once but gets a single record.
    for (const auto& info : hiddenCharacterInfoList)
        if (info->characterGameObject == character) return;

    const auto components = character->getComponent<playerComponentsManager>();
    if (!components || !components->getPlayerController()) {
        Log::warning("{}: {} is on a character layer but is no character", object()->name(), character->name());
        return;
    }
    auto info = makeShared<hiddenCharacterInfo>();
    info->name = character->name();
    info->characterGameObject = character;
    info->playerControllerManager = components->getPlayerController();
    info->factionManager = components->getCharacterFactionManager();
    hiddenCharacterInfoList.add(info);
    // Hides even a standing character; where crouching is required, the next update reveals it
    // again.
    hideCharacter(info);
    charactersOnHiddenList = true;
}

void hideFromEnemiesSystem::onTriggerExit(Ref<Collider> other)
{
    const auto character = other->object();
    if (!layerToCharacters.contains(character->layer())) return;
    for (int i = 0; i < hiddenCharacterInfoList.size(); i++) {
        // This copy of the shared pointer keeps the record alive after removeAt, as the collider
        // step below still uses it.
        const auto info = hiddenCharacterInfoList[i];
        if (info->characterGameObject != character) continue;
        info->playerControllerManager->setVisibleToAIState(true);
        setIcon(info, visibleCharacterStateName);
        hiddenCharacterInfoList.removeAt(i);
        if (reactivatePlayerColliderOnExitTrigger) info->playerControllerManager->reactivateColliderIfPossible();
        break;
    }
    charactersOnHiddenList = !hiddenCharacterInfoList.empty();
}

void hideFromEnemiesSystem::onUpdate()
{
    if (!charactersOnHiddenList) return;
    const float now = Time::now();
    for (const auto& info : hiddenCharacterInfoList) {
        auto& controller = *info->playerControllerManager;
        const bool discovered = isDiscovered(info);

        // The controller was made visible from elsewhere, so the record follows it and, if an
        // enemy has detected the character, the re-hide delay starts now.
        if (info->hidden && controller.isCharacterVisibleToAI()) {
            info->hidden = false;
            if (discovered) info->lastTimeDiscovered = now;
        }

        // Limits the check for a hidden flag that is off: at a rate of 0.5, a check at 10.0 s
        // allows the next one only after 10.5 s.
        if (!info->hidden &&
            now > info->lastTimeCheckIfCharacterCanBeHiddenAgain + checkIfCharacterCanBeHiddenAgainRate) {
            if (!discovered && now > info->lastTimeDiscovered + timeDelayToHidenAgainIfDiscovered &&
                info->canBeHidden) {
                hideCharacter(info);
            } else if (discovered && info->canBeHidden) {
                setIcon(info, visibleCharacterStateName);
                controller.setVisibleToAIState(true);
                info->canBeHidden = false;
            }
            info->lastTimeCheckIfCharacterCanBeHiddenAgain = now;
        }

        if (characterNeedToCrouch) {
            if (!controller.isCrouching() && info->hidden) {
                controller.setVisibleToAIState(true);
                info->hidden = false;
                // Standing up counts as a discovery for the re-hide delay.
                info->lastTimeDiscovered = now;
                setIcon(info, visibleCharacterStateName);
                info->canBeHidden = false;
            } else if (controller.isCrouching() && !info->hidden && !discovered) {
                // Crouching hides an undetected character at once, without the delay and whatever
                // canBeHidden says, and so is the way back after standing up.
                hideCharacter(info);
            }
        } else {
            controller.setVisibleToAIState(false);
            if (!info->hidden) hideCharacter(info);
        }
    }
}

}
