/*
 * Runs the idle cycle with two routines: one plays an entry, waits out its duration, picks the
 * next index and calls playIdle again, while the other checks the input on each physics step. The
 * watcher acts only while idleActive is set and the input differs from idleStoppedAutomatically,
 * so once per change.
 */
#include "character/states/playerIdleSystem.h"

#include "character/controller/playerController.h"

namespace Torvane {

void playerIdleSystem::onStart()
{
    if (idleEnabledAtStart) playIdle();
    startRoutine(watchInput());
}

void playerIdleSystem::playIdle()
{
    stopIdle();
    eventOnStartIdle();
    // With an empty list both events have fired by now, but idleActive stays false.
    if (!idleInfoList.hasIndex(currentIdleInfoIndex)) return;

    currentIdleInfo = idleInfoList[currentIdleInfoIndex];
    idleActive = true;
    restart(idleRoutine, playCurrentEntry());
}

void playerIdleSystem::stopIdle()
{
    stopRoutine(idleRoutine);
    idleActive = false;
    if (currentIdleInfo) currentIdleInfo->currentState = false;
    eventOnStopIdle();
}

void playerIdleSystem::setIdleIndex(int index)
{
    currentIdleInfoIndex = index < idleInfoList.size() ? index : 0;
}

Routine playerIdleSystem::playCurrentEntry()
{
    currentIdleInfo->currentState = true;
    currentIdleInfo->eventToSetIdle();
    co_await Wait::seconds(currentIdleInfo->duration);

    setIdleIndex(nextIdleIndex());
    playIdle();
}

int playerIdleSystem::nextIdleIndex() const
{
    // With three entries, index 2 gives 3 here, which setIdleIndex turns into 0.
    if (!playRandomIdle || idleInfoList.size() < 2) return currentIdleInfoIndex + 1;

    // Drawn again until it is another entry than the one that has just played.
    int index = currentIdleInfoIndex;
    while (index == currentIdleInfoIndex) index = Random::range(0, idleInfoList.size());
    return index;
}

Routine playerIdleSystem::watchInput()
{
    while (true) {
        co_await Wait::physicsStep();
        const bool usingInput = mainPlayerController->isPlayerUsingInput();
        if (!idleActive || usingInput == idleStoppedAutomatically) continue;

        if (usingInput) {
            // stopIdle clears idleActive; it is set again so that the watcher still notices the
            // input ending.
            stopIdle();
            idleActive = true;
        } else {
            currentIdleInfoIndex = 0;
            playIdle();
        }
        idleStoppedAutomatically = usingInput;
    }
}

}
