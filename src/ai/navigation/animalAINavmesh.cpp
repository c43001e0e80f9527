/*
 * Sends the planned move to the input manager as an override and to the controller, then copies
 * back the controller's ground state.
 */
#include "ai/navigation/animalAINavmesh.h"

#include "character/controller/playerController.h"
#include "input/actions/inputActionManager.h"

namespace Torvane {

void animalAINavmesh::updateAIControllerInputValues()
{
    moveInput = Vec2(AIMoveInput.moveInput.x, AIMoveInput.moveInput.z);
    if (mainInputActionManager) mainInputActionManager->overrideInputValues(moveInput, -1, 1, true);
    if (playerControllerManager) {
        playerControllerManager->Move(AIMoveInput);
        onGround = playerControllerManager->playerOnGround;
    }
}

void animalAINavmesh::disableOverrideInputValues()
{
    // Lasts only until the next updateAIControllerInputValues call, which passes true again.
    if (mainInputActionManager) mainInputActionManager->overrideInputValues(Vec2::zero, -1, 1, false);
}

}
