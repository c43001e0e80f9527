/*
 * Keeps a list of menu screens to one open at a time: opening a screen first hides the others
 * through the same step that hideAll runs over the whole list.
 */
#include "ui/menus/menuScreens.h"

namespace Torvane::menuScreens {

namespace {

/// Tells whether the screen was open.
bool hide(menuPause::submenuInfo& screen)
{
    if (screen.menuGameObject) screen.menuGameObject->setActive(false);
    if (!screen.menuOpened) return false;

    // The flag drops before the event, so a listener that comes back here finds the screen already
    // closed and the event is not raised twice.
    screen.menuOpened = false;
    if (screen.useEventOnClose && screen.eventOnClose.storedListenerCount() > 0) screen.eventOnClose();
    return true;
}

}

void show(const screenList& screens, Shared<menuPause::submenuInfo> screen, bool state, bool& subMenuActive)
{
    if (state) {
        for (const auto& other : screens)
            if (other != screen && hide(*other) && other->isSubMenu) subMenuActive = false;
        screen->eventOnOpen();
    } else {
        screen->eventOnClose();
    }

    if (screen->menuGameObject) screen->menuGameObject->setActive(state);
    screen->menuOpened = state;
    if (screen->isSubMenu) subMenuActive = state;
}

void hideAll(const screenList& screens)
{
    for (const auto& screen : screens) hide(*screen);
}

}
