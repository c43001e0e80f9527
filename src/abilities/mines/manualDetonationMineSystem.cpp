/*
 * Placing a mine only fires an event; the new mine must come back through `setCurrentMine`, which
 * links both objects and starts the delay. While a mine is held, further placing is ignored, and
 * firing or removing it frees the place.
 */
#include "abilities/mines/manualDetonationMineSystem.h"

namespace Torvane {

void manualDetonationMineSystem::placeNewMine()
{
    if (currentMine) return;
    eventToPlaceNewMine();
}

void manualDetonationMineSystem::setCurrentMine(Ref<SceneObject> newMineObject)
{
    if (!newMineObject) return;
    currentMine = newMineObject;
    currentManualDetonationMineObject = newMineObject->getComponent<manualDetonationMineObject>();
    if (currentManualDetonationMineObject) currentManualDetonationMineObject->setManualDetonationMineSystem(this);
    lastTimeMinePlaced = Time::now();
}

void manualDetonationMineSystem::activateCurrentMine()
{
    // The delay must be exceeded: a mine set at 10 s with a delay of 2 does not fire at exactly 12
    // s.
    if (!currentMine || Time::now() <= lastTimeMinePlaced + minDelayToActivateMine) return;

    // Forgotten first: the blast may destroy the mine, or set the next one.
    const Ref<manualDetonationMineObject> mine = currentManualDetonationMineObject;
    removeCurrentMine();
    if (mine) mine->activateMine();
}

// Drops the references without destroying the mine's object.
void manualDetonationMineSystem::removeCurrentMine()
{
    currentMine = nullptr;
    currentManualDetonationMineObject = nullptr;
}

void manualDetonationMineObject::removeMine()
{
    if (mainManualDetonationMineSystem) mainManualDetonationMineSystem->removeCurrentMine();
}

}
