/*
 * Switches two opposite sets of objects by whether the list has an active child.
 */
#include "game/scene/ShownWhileListed.h"

namespace Torvane {

bool ShownWhileListed::listsSomething() const
{
    // A missing list counts as an empty one.
    if (!list) return false;
    for (const Ref<Transform>& item : list->children())
        if (item && item->object()->activeSelf()) return true;
    return false;
}

void ShownWhileListed::showAs(bool listed)
{
    ShownWhile::showAs(listed);
    show(whileListed, listed);
    show(whileEmpty, !listed);
}

}
