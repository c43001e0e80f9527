#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Counts finished tasks, by number or by name, and fires an event when enough are done.
class taskCounterSystem : public Component {
public:
    struct taskInfo {
        std::string taskName;
        bool taskComplete = false;
    };

    // Settings
    bool taskCounterEnabled = true;
    int numberOfTasks = 0;  ///< Counting by name sets this to the length of the list.
    List<Shared<taskInfo>> taskInfoList;
    Event<> eventOnTaskCounterComplete;
    bool checkIfUndoTaskComplete = false;  ///< A decrease reopens a complete counter, which otherwise stays so.
    Event<> eventOnUndoTaskComplete;
    bool showDebugPrint = false;

    // State
    int currentTaskCounter = 0;
    bool taskComplete = false;

    // By number
    void increaseMultipleTaskCounter(int amount);
    void decreaseMultipleTaskCounter(int amount) { increaseMultipleTaskCounter(-amount); }
    void increaseTaskCounter() { increaseMultipleTaskCounter(1); }
    void decreaseTaskCounter() { increaseMultipleTaskCounter(-1); }
    void completeTaskCounter() { increaseMultipleTaskCounter(numberOfTasks); }

    // By name
    void addTaskCompleteState(std::string_view taskName) { setTaskCompleteState(taskName, true); }
    void removeTaskCompleteState(std::string_view taskName) { setTaskCompleteState(taskName, false); }

private:
    void setTaskCompleteState(std::string_view taskName, bool complete);
};

}
