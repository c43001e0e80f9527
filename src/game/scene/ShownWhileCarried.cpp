/*
 * Ties the button and its companions to the count of one named inventory object.
 */
#include "game/scene/ShownWhileCarried.h"

#include "character/playerComponentsManager.h"
#include "inventory/manager/inventoryManager.h"

namespace Torvane {

bool ShownWhileCarried::shownNow()
{
    // A failed search leaves this empty, so the next check searches again.
    if (!inventory)
        if (const Ref<playerComponentsManager> parts = playerParts()) inventory = parts->getInventoryManager();
    return inventory && inventory->getInventoryObjectAmountByName(objectName) > 0;
}

void ShownWhileCarried::showAs(bool shown)
{
    ShownWhile::showAs(shown);
    show(alsoShown, shown);
}

}
