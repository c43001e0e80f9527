#include "game/scene/ShownWhileListed.h"

namespace Torvane {

bool ShownWhileListed::listsSomething() const
{
    if (!list) return false;
    for (const Ref<Transform>& item : list->children())
        if (item && item->object()->activeSelf()) return true;
    return false;
}

void ShownWhileListed::apply()
{
    const bool listed = listsSomething();
    for (const Ref<SceneObject>& shown : whileListed)
        if (shown && shown->activeSelf() != listed) shown->setActive(listed);
    for (const Ref<SceneObject>& shown : whileEmpty)
        if (shown && shown->activeSelf() == listed) shown->setActive(!listed);
}

}
