/*
 * Passes calls on to the linked elementOnScene; every method asks linked() first, so with the
 * check switched off or no element set, the setters do nothing.
 */
#include "save/scene/elementOnSceneHelper.h"

#include "save/scene/elementOnScene.h"

namespace Torvane {

bool elementOnSceneHelper::linked() const
{
    return checkElementOnSceneEnabled && mainElementOnScene;
}

void elementOnSceneHelper::setElementActiveStateToMainElementOnSceneManager(bool state)
{
    if (linked()) mainElementOnScene->setElementActiveStateToMainElementOnSceneManager(state);
}

void elementOnSceneHelper::setNewInstantiatedElementOnSceneManagerIngameWithInfo()
{
    if (linked()) mainElementOnScene->setNewInstantiatedElementOnSceneManagerIngameWithInfo();
}

void elementOnSceneHelper::setElementActiveState(bool state)
{
    if (linked()) mainElementOnScene->setElementActiveState(state);
}

void elementOnSceneHelper::setStatsSearchingByInfo(int currentElementScene, int currentElementID)
{
    if (linked()) mainElementOnScene->setStatsSearchingByInfo(currentElementScene, currentElementID);
}

// Gives -1 without a link, which cannot be mistaken for a real scene number such as 0.
int elementOnSceneHelper::getElementScene() const
{
    return linked() ? mainElementOnScene->elementScene : -1;
}

// As above, -1 means no link; 0 is a real number, the first that the design-time numbering gives.
int elementOnSceneHelper::getElementID() const
{
    return linked() ? mainElementOnScene->elementID : -1;
}

}
