/*
 * Reparents a panel before setting its local position, rotation and scale, because these are
 * relative to the new parent.
 */
#include "ui/hud/setCanvasParentSystem.h"

namespace Torvane {

void setCanvasParentSystem::activateParentChange()
{
    panelToChange->setParent(newPanelParent);
    panelToChange->setLocalPosition(Vec3::zero);
    panelToChange->setLocalRotation(Quat::identity);
    panelToChange->setLocalScale(setNewPanelScale ? newPanelScale : Vec3::one);

    if (useEventOnParentChanged) eventOnParentChanged();
}

}
