/*
 * Records whether the player is hiding and passes the hide-camera inputs on to the hiding place in
 * use. An input gets through only while the flag is set and a place is assigned; the two are set
 * by separate calls, and either one alone lets nothing pass.
 */
#include "ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"

#include "ai/hiding/hideCharacterFixedPlaceSystem.h"

namespace Torvane {

void hideCharacterFixedPlaceSystemPlayerManagement::setPlayerHidingState(bool state)
{
    // Stored before the events fire, so a listener that reads playerHiding already sees the new
    // value. Setting the same state twice fires its event twice.
    playerHiding = state;
    checkEventsOnStateChange(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::checkEventsOnStateChange(bool state)
{
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputResetCameraTransform()
{
    if (playerHiding && currentFixedHideSystem) currentFixedHideSystem->inputResetCameraTransform();
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetIncreaseZoomStateByButton(bool state)
{
    if (playerHiding && currentFixedHideSystem) currentFixedHideSystem->inputSetIncreaseZoomStateByButton(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetDecreaseZoomStateByButton(bool state)
{
    if (playerHiding && currentFixedHideSystem) currentFixedHideSystem->inputSetDecreaseZoomStateByButton(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetZoomValueByMouseWheel(bool state)
{
    if (playerHiding && currentFixedHideSystem) currentFixedHideSystem->inputSetZoomValueByMouseWheel(state);
}

}
