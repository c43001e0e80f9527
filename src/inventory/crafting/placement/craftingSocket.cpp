/*
 * Records which station a socket feeds and draws the link as a two-point line from the socket to
 * its target. The points are positions read at the moment of the call, so
 * updateLinerenderPositions has to be called again after the target moves.
 */
#include "inventory/crafting/placement/craftingSocket.h"

#include "inventory/crafting/craftingStationSystem.h"

namespace Torvane {

void craftingSocket::assignCraftingStationSystem(Ref<craftingStationSystem> newStation)
{
    currentCraftingStationSystemAssigned = newStation;
    checkIfSocketAssigned();
}

void craftingSocket::enableOrDisableLineRenderer(bool state)
{
    if (mainLineRenderer && mainLineRenderer->enabled() != state) mainLineRenderer->setEnabled(state);
}

void craftingSocket::setLineRendererTargetPosition(Vec3 targetPosition)
{
    if (!mainLineRenderer) return;
    mainLineRenderer->setPositionCount(2);
    mainLineRenderer->setPosition(0, transform()->position());
    mainLineRenderer->setPosition(1, targetPosition);
}

void craftingSocket::setLineRendererTargetPosition(Ref<Transform> targetTransform)
{
    // Stored even when null: the points already drawn then stay as they are, and
    // updateLinerenderPositions does nothing until a new target is set.
    currentTargetTransform = targetTransform;
    if (targetTransform) setLineRendererTargetPosition(targetTransform->position());
}

void craftingSocket::updateLinerenderPositions()
{
    if (currentTargetTransform) setLineRendererTargetPosition(currentTargetTransform->position());
}

}
