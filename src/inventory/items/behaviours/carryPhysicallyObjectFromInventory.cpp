/*
 * Makes the character grab the closest physical object.
 */
#include "inventory/items/behaviours/carryPhysicallyObjectFromInventory.h"

#include "character/playerComponentsManager.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"

namespace Torvane {

void carryPhysicallyObjectFromInventory::carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer)
{
    if (!currentPlayer) return;
    // The object learns its player before the grab begins. The grab itself doesn't need this
    // reference: it takes whatever `getClosestPhysicalObjectToGrab` selects, so the object should
    // already be in the world.
    if (mainGrabPhysicalObjectSystem) mainGrabPhysicalObjectSystem->setCurrentPlayer(currentPlayer);

    const auto registry = currentPlayer->getComponent<playerComponentsManager>();
    if (const auto grabbing = registry ? registry->getGrabObjects() : nullptr) {
        grabbing->getClosestPhysicalObjectToGrab();
        grabbing->grabObject();
    }
}

}
