/*
 * Saves the game when an object with an accepted tag enters the trigger, then reports the
 * checkpoint to the scene's checkpointSystem, so that a later respawn can use it.
 */
#include "save/scene/checkpointElement.h"

#include "character/playerComponentsManager.h"
#include "save/scene/checkpointSystem.h"
#include "save/slots/saveGameSystem.h"

namespace Torvane {

void checkpointElement::onCreate()
{
    startRoutine(enableTriggerAfterStart());
}

Routine checkpointElement::enableTriggerAfterStart()
{
    // A player who starts inside it does not set it off at once.
    if (!mainCollider) co_return;
    mainCollider->setEnabled(false);
    co_await Wait::seconds(1);
    // Tested again, as the collider may have been destroyed during the wait.
    if (mainCollider) mainCollider->setEnabled(true);
}

void checkpointElement::onTriggerEnter(Ref<Collider> other)
{
    if (!checkpointManager) checkpointManager = findInScene<checkpointSystem>();
    if (!checkpointManager || !checkpointManager->checkpointSystemEnabled) return;
    if (checkpointAlreadyFound && !saveInEveryTriggerEnter) return;
    // Comes before the checkpoint is marked as found, so that an object with another tag does not
    // use it up.
    if (!other || !tagToSave.any([&](const Tag& tag) { return other->object()->hasTag(tag); })) return;

    checkpointAlreadyFound = true;

    const auto components = other->object()->getComponent<playerComponentsManager>();
    if (!components) return;

    if (const auto saveSystem = components->getSaveGameSystem())
        saveSystem->saveGameCheckpoint(useCustomSaveTransform ? customSaveTransform : nullptr, checkpointID,
                                       checkpointManager->checkpointSceneID, overwriteThisCheckpoint, false, true);
    // Passes this object's own transform, not the custom one, because the system looks it up in
    // `checkPointList`.
    checkpointManager->setCurrentCheckpointElement(transform());
    if (useEventOnCheckpointActivated) eventOnCheckpointActivated();
}

}
