/*
 * Keeps a level's dialog contents in one list, numbers them as save keys, looks them up by those
 * keys, and places new dialog objects from templates. The design-time methods return at once while
 * the game runs, so list and keys stay as they were set up before; the lookup works at any time.
 */
#include "missions/dialog/dialogManager.h"

#include "missions/dialog/dialogContentSystem.h"

namespace Torvane {

Ref<dialogContentSystem> dialogManager::getDialogContentSystem(int dialogContentID, int dialogContentScene) const
{
    // An entry can be empty, so it is tested before its keys are read.
    for (const auto& content : dialogContentSystemList)
        if (content && content->dialogContentScene == dialogContentScene && content->dialogContentID == dialogContentID)
            return content;
    return nullptr;
}

// Design time

void dialogManager::getAllDialogContentSystemOnLevel()
{
    if (isPlaying()) return;
    dialogContentSystemList.clear();
    for (const auto& content : findAllInScene<dialogContentSystem>(Inactive::include))
        dialogContentSystemList.addOnce(content);
}

void dialogManager::getAllDialogContentOnLevelAndAssignInfo()
{
    if (isPlaying()) return;
    getAllDialogContentSystemOnLevel();
    // The position in the list becomes the ID: three contents get 0, 1 and 2. Adding or removing
    // one can shift the IDs that existing saves refer to.
    for (int index = 0; index < dialogContentSystemList.size(); ++index) {
        dialogContentSystemList[index]->assignIDToDialog(index);
        dialogContentSystemList[index]->assignDialogContentScene(dialogScene);
    }
}

void dialogManager::clearDialogContentList()
{
    if (!isPlaying()) dialogContentSystemList.clear();
}

Ref<SceneObject> dialogManager::instantiateOnLevel(Ref<SceneObject> objectToInstantiate, Ref<Transform> parent)
{
    if (isPlaying() || !objectToInstantiate) return nullptr;
    // A bake has no editor camera to aim with: new objects go to the origin.
    lastObjectInstantiated = instantiate(objectToInstantiate, Vec3::zero, Quat::identity, parent);
    lastObjectInstantiated->setName(objectToInstantiate->name());
    return lastObjectInstantiated;
}

void dialogManager::instantiateDialogContentSystem()
{
    instantiateOnLevel(dialogContentTemplate, nullptr);
}

void dialogManager::instantiateExternalDialogSystem()
{
    instantiateOnLevel(externalDialogTemplate, nullptr);
}

void dialogManager::addDialogContentToCharacter(Ref<Transform> parent, Ref<SceneObject> owner)
{
    const auto placed = instantiateOnLevel(dialogContentTemplate, parent);
    // Nothing is placed while the game runs or without a template.
    if (!placed) return;
    if (const auto content = placed->getComponent<dialogContentSystem>()) content->setDialogOwner(owner);
}

}
