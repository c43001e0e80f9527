/*
 * Turns separate clicks into one event, judging them either by the gap since the previous click or
 * by the time since the first click of a series.
 */
#include "input/actions/inputDoubleClickEventSystem.h"

namespace Torvane {

void inputDoubleClickEventSystem::checkClickInput()
{
    if (!checkDoubleClickEnabled) return;

    if (useMaxTimeDuringAllClicks)
        countBySeries();
    else
        countByGaps();
}

void inputDoubleClickEventSystem::countByGaps()
{
    pressedInTime = Time::now() < lastTimeClickUsed + maxTimeBetweenClicks;
    // A late click starts a new count at 1. With a gap of 0.4 and three clicks needed, clicks at
    // 1.0, 1.3 and 2.0 count 1, 2, 1.
    currentNumberOfClicks = pressedInTime ? currentNumberOfClicks + 1 : 1;
    if (currentNumberOfClicks >= numberOfClicksToActivateInput) {
        eventOnActivateInput();
        currentNumberOfClicks = 0;
    }
    lastTimeClickUsed = Time::now();
}

void inputDoubleClickEventSystem::countBySeries()
{
    if (lastTimeClickUsed == 0) lastTimeClickUsed = Time::now();
    ++currentNumberOfClicks;
    const float elapsed = Time::now() - lastTimeClickUsed;
    pressedInTime = elapsed < maxTimeForAllClicks;

    if (currentNumberOfClicks < numberOfClicksToActivateInput) {
        // A click that comes too late is dropped along with its series, so the next one starts
        // afresh.
        if (elapsed <= maxTimeForAllClicks) return;
        Log::info("too much wait");
    } else if (pressedInTime) {
        eventOnActivateInput();
        Log::info("pressed in time");
    } else {
        Log::info("amount pressed, but too much wait");
    }
    lastTimeClickUsed = 0;
    currentNumberOfClicks = 0;
}

}
