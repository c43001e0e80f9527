/*
 * Lets the order button show for characters in the manager's list; without a character or manager
 * the answer is no.
 */
#include "ai/friends/orders/customOrderBehaviorToSwitchCharacter.h"

#include "core/startup/playerCharactersManager.h"

namespace Torvane {

bool customOrderBehaviorToSwitchCharacter::checkConditionToShowOrderButton(Ref<Transform> character)
{
    return character && mainPlayerCharactersManager &&
           mainPlayerCharactersManager->isCharacterInList(character->object());
}

}
