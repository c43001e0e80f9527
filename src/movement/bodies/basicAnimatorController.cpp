/*
 * Hashes the parameter names at start or on activation, whichever comes first, and writes the
 * animator's parameters on each state update.
 */
#include "movement/bodies/basicAnimatorController.h"

namespace Torvane {

void basicAnimatorController::onStart()
{
    initialiveValues();
}

void basicAnimatorController::setCharacterControllerActiveState(bool state)
{
    customCharacterControllerBase::setCharacterControllerActiveState(state);
    if (state) initialiveValues();
}

void basicAnimatorController::updateCharacterControllerState()
{
    updateAnimatorParameters();
}

}
