/*
 * Copies the player's current movement axis into a text element on each update.
 */
#include "input/components/showPlayerInputValues.h"

#include "input/player/playerInputManager.h"

namespace Torvane {

void showPlayerInputValues::onUpdate()
{
    inputText->setText(toText(playerInput->getPlayerMovementAxis()));
}

}
