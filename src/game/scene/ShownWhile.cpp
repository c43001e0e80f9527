/*
 * Gives the state-driven components their shared means of switching objects and reaching the
 * player.
 */
#include "game/scene/ShownWhile.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void ShownWhile::show(const Ref<SceneObject>& object, bool shown)
{
    // Compares the object's own flag, so a hidden parent does not cause a new call each frame.
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

void ShownWhile::show(const List<Ref<SceneObject>>& objects, bool shown)
{
    for (const Ref<SceneObject>& object : objects) show(object, shown);
}

Ref<playerComponentsManager> ShownWhile::playerParts()
{
    const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene();
    return player ? player->getComponent<playerComponentsManager>() : nullptr;
}

}
