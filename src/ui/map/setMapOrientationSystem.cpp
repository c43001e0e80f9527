/*
 * Hands the chosen plane, as its enum number, and the orientation transform to the current
 * player's map, or does nothing if either player or map is absent.
 */
#include "ui/map/setMapOrientationSystem.h"

#include "character/playerComponentsManager.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane {

void setMapOrientationSystem::setMapOrientation()
{
    if (!currentPlayer) return;
    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components || !components->mainMapSystem) return;
    components->mainMapSystem->setMapOrientation(static_cast<int>(mapCameraMovementType), mapOrientationTransform);
}

}
