/*
 * Links the elements manager once: with one already set, or with saving switched off, nothing is
 * made or searched for.
 */
#include "save/scene/elementsOnSceneSystem.h"

#include "core/utilities/TVN_Utils.h"
#include "save/scene/elementOnSceneManager.h"

namespace Torvane {

void elementsOnSceneSystem::initializeValues()
{
    if (mainElementOnSceneManager || !saveCurrentPlayerElementsOnSceneToSaveFile) return;
    TVN_Utils::instantiateMainManagerOnSceneWithType(mainElementsOnSceneManagerName, classOf<elementOnSceneManager>());
    mainElementOnSceneManager = findInScene<elementOnSceneManager>(Inactive::include);
}

}
