#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class puzzleSystem;

/// On each character: the puzzle it uses, events when that use starts and ends, and the puzzle inputs passed on.
class puzzleSystemPlayerManagement : public Component {
public:
    bool usingPuzzle = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<puzzleSystem> currentPuzzleSystem;

    void setcurrentPuzzleSystem(Ref<puzzleSystem> newPuzzle) { currentPuzzleSystem = newPuzzle; }
    void setUsingPuzzleState(bool state);
    void checkEventsOnStateChange(bool state);

    void puzzleObjectInputSetRotateObjectState(bool state);
    void puzzleObjectInputIncreaseObjectHolDistanceByButton(bool state);
    void puzzleObjectInputDecreaseObjectHolDistanceByButton(bool state);
    void puzzleObjectInputSetObjectHolDistanceByMouseWheel(bool state);
    void puzzleObjectInputResetPuzzle();
};

}
