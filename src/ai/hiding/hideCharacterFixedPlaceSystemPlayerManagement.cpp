#include "ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"

namespace Torvane {

void hideCharacterFixedPlaceSystemPlayerManagement::setPlayerHidingState(bool state) {}

void hideCharacterFixedPlaceSystemPlayerManagement::checkEventsOnStateChange(bool state) {}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputResetCameraTransform() {}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetIncreaseZoomStateByButton(bool state) {}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetDecreaseZoomStateByButton(bool state) {}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetZoomValueByMouseWheel(bool state) {}

}
