/*
 * Passes a character's puzzle inputs on to its current puzzle, and drops them while `usingPuzzle`
 * is false or no puzzle is set. Turning, the mouse wheel and the reset go through the puzzle's own
 * methods, while the two distance buttons write its flags directly. A change of use stores the new
 * state before it raises the matching event, so a listener already reads the new value.
 */
#include "devices/puzzles/puzzleSystemPlayerManagement.h"

#include "devices/puzzles/puzzleSystem.h"

namespace Torvane {

void puzzleSystemPlayerManagement::setUsingPuzzleState(bool state)
{
    usingPuzzle = state;
    checkEventsOnStateChange(state);
}

void puzzleSystemPlayerManagement::checkEventsOnStateChange(bool state)
{
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

void puzzleSystemPlayerManagement::puzzleObjectInputSetRotateObjectState(bool state)
{
    if (usingPuzzle && currentPuzzleSystem) currentPuzzleSystem->inputSetRotateObjectState(state);
}

void puzzleSystemPlayerManagement::puzzleObjectInputIncreaseObjectHolDistanceByButton(bool state)
{
    if (!usingPuzzle || !currentPuzzleSystem) return;
    // The flag is written only while the puzzle is itself in use and a piece is being moved;
    // otherwise it keeps its value.
    if (currentPuzzleSystem->usingPuzzle && currentPuzzleSystem->movingObject)
        currentPuzzleSystem->increaseHoldObjectDistance = state;
}

void puzzleSystemPlayerManagement::puzzleObjectInputDecreaseObjectHolDistanceByButton(bool state)
{
    if (!usingPuzzle || !currentPuzzleSystem) return;
    if (currentPuzzleSystem->usingPuzzle && currentPuzzleSystem->movingObject)
        currentPuzzleSystem->decreaseHoldObjectDistance = state;
}

void puzzleSystemPlayerManagement::puzzleObjectInputSetObjectHolDistanceByMouseWheel(bool state)
{
    if (usingPuzzle && currentPuzzleSystem) currentPuzzleSystem->inputSetObjectHolDistanceByMouseWheel(state);
}

void puzzleSystemPlayerManagement::puzzleObjectInputResetPuzzle()
{
    if (usingPuzzle && currentPuzzleSystem) currentPuzzleSystem->inputResetPuzzle();
}

}
