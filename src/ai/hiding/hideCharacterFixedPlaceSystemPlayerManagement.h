#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class hideCharacterFixedPlaceSystem;

/// The player's side of the fixed hiding places: knows the one in use and hands it the hide-camera inputs.
class hideCharacterFixedPlaceSystemPlayerManagement : public Component {
public:
    bool playerHiding = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<hideCharacterFixedPlaceSystem> currentFixedHideSystem;

    void setPlayerHidingState(bool state);
    void checkEventsOnStateChange(bool state);
    void setcurrentFixedHideSystem(Ref<hideCharacterFixedPlaceSystem> newFixedHideSystem)
    {
        currentFixedHideSystem = newFixedHideSystem;
    }

    void hideInputResetCameraTransform();
    void hideInputSetIncreaseZoomStateByButton(bool state);
    void hideInputSetDecreaseZoomStateByButton(bool state);
    void hideInputSetZoomValueByMouseWheel(bool state);
};

}
