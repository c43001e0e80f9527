/*
 * Switches the friend to a configured body, or back to its regular one, through the
 * single-argument activateOrder, which setOrderByName calls when sendPlayerOnOrder is off.
 */
#include "ai/friends/orders/customOrderBehaviorToShapeShiftCharacter.h"

#include "character/playerComponentsManager.h"
#include "movement/bodies/customCharacterControllerManager.h"

namespace Torvane {

void customOrderBehaviorToShapeShiftCharacter::activateOrder(Ref<Transform> character)
{
    if (!changeEnabled || !character) return;
    const auto components = character->object()->getComponent<playerComponentsManager>();
    if (!components) return;
    const auto shapes = components->mainCustomCharacterControllerManager;
    if (!shapes) return;
    if (setRegularCharacter) {
        // A friend already in its regular body is left alone.
        if (shapes->customCharacterControllerActive) shapes->disableCustomCharacterControllerState();
    } else {
        shapes->setCustomCharacterControllerState(customCharacterNameToConfigure);
    }
}

}
