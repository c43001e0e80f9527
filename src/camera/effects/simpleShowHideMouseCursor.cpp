/*
 * Passes a cursor change on to the pause menu; a repeated state, a disabled component or an unset
 * menu does nothing.
 */
#include "camera/effects/simpleShowHideMouseCursor.h"

#include "ui/menus/menuPause.h"

namespace Torvane {

void simpleShowHideMouseCursor::showOrHideMouseCursor(bool state)
{
    if (!showOrHideMouseCursorEnabled || state == showMouseCursorActive || !pauseManager) return;

    showMouseCursorActive = state;
    pauseManager->showOrHideCursor(state);
    pauseManager->usingDevice = state;
    pauseManager->usingSubMenuState(state);
}

}
