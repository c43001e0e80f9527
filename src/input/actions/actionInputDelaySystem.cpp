/*
 * Stamps the first press and compares later calls with lastTimePressedDown + actionDelay: hold
 * fires from the press side, up from the release side. A release rearms eventTriggered for the
 * next hold.
 */
#include "input/actions/actionInputDelaySystem.h"

namespace Torvane {

void actionInputDelaySystem::inputSetPressedDownState()
{
    if (!checkInputEnabled) return;

    pressedDown = true;
    if (!previousPressedDown) {
        previousPressedDown = true;
        lastTimePressedDown = Time::now();
        eventTriggered = false;
    }
    if (!eventTriggered && pressTypeCheck == pressType::hold && Time::now() > lastTimePressedDown + actionDelay) fire();
}

void actionInputDelaySystem::inpuSetPressedUpState()
{
    if (!checkInputEnabled) return;

    pressedDown = false;
    if (previousPressedDown) {
        previousPressedDown = false;
        eventTriggered = false;
    }
    if (eventTriggered || pressTypeCheck != pressType::up) return;

    const float deadline = lastTimePressedDown + actionDelay;
    // With a press at 10 and a delay of 0.5, a release at 10.3 needs useLowerDelay to fire.
    if (useLowerDelay ? Time::now() < deadline : Time::now() > deadline) fire();
}

void actionInputDelaySystem::fire()
{
    actionEvent();
    eventTriggered = true;
}

}
