/*
 * Moves a counter up or down and fires an event when it crosses the number of tasks in either
 * direction. Finishing or reopening a named task marks its entry and then counts one step the same
 * way.
 */
#include "core/events/taskCounterSystem.h"

namespace Torvane {

void taskCounterSystem::increaseMultipleTaskCounter(int amount)
{
    const bool undoing = checkIfUndoTaskComplete && amount < 0;
    if (!taskCounterEnabled || (taskComplete && !undoing)) return;

    if (showDebugPrint) {
        if (amount >= 1)
            Log::info("Increasing Task Counter In {}", amount);
        else
            Log::info("Decreasing Task Counter In {}", -amount);
    }

    // There is a floor but no ceiling: with 3 tasks, adding 4 to 2 gives 6, which must fall to 2
    // before the counter reopens.
    currentTaskCounter = Math::max(0, currentTaskCounter + amount);
    const bool complete = currentTaskCounter >= numberOfTasks;
    if (complete == taskComplete) return;

    // Set first: a listener may count another task.
    taskComplete = complete;
    if (complete) {
        eventOnTaskCounterComplete();
        if (showDebugPrint) Log::info("Task Complete");
    } else {
        eventOnUndoTaskComplete();
    }
}

void taskCounterSystem::setTaskCompleteState(std::string_view taskName, bool complete)
{
    // Needed before counting, which compares the counter with this number.
    numberOfTasks = taskInfoList.size();

    const auto task = taskInfoList.find(
        [&](const auto& entry) { return entry->taskName == taskName && entry->taskComplete != complete; });
    if (!task) return;

    task->taskComplete = complete;
    increaseMultipleTaskCounter(complete ? 1 : -1);
}

}
