/*
 * Remembers the state it last applied, so that toggling can invert it.
 */
#include "core/objects/setGameObjectActiveState.h"

namespace Torvane {

void setGameObjectActiveState::onStart()
{
    if (!objectToActive) objectToActive = object();
    if (objectToActive->activeSelf()) objectActive = true;
    // Comes last, so a configured initial state overrides the one just read.
    if (setInitialState) setActiveState(initialState);
}

void setGameObjectActiveState::setActiveState(bool state)
{
    objectActive = state;
    if (objectToActive) objectToActive->setActive(state);
}

}
