#pragma once
#include "platform/scene/Component.h"

#include <deque>

namespace Torvane {

/// Owns the started routines and resumes them, in the order of their starting.
class RoutineScheduler {
public:
    /// A delayed call is a routine that deactivation does not end.
    enum class Purpose { routine, delayedCall };
    enum class Pass { frame, physicsStep, endOfFrame };

    RoutineScheduler();

    /// Sets the handle before the first stretch runs, so that the routine can already be stopped by it.
    void start(Component& owner, Routine routine, Purpose purpose, RoutineHandle& handle);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner, Purpose purpose);
    bool isRunning(RoutineHandle handle) const;

    void run(Pass pass);

    // What `co_await` does

    void waitFor(RoutineHandle waiting, Wait wait);
    void waitFor(RoutineHandle waiting, Routine child);
    void waitFor(RoutineHandle waiting, RoutineHandle other);

private:
    struct Task {
        Routine routine;
        Component* owner = nullptr;
        uint64_t serial = 0;  ///< 0 while the slot is free.
        Purpose purpose = Purpose::routine;
        Wait::Kind waitKind = Wait::Kind::gameTime;
        double waitUntil = 0;
        int waitFrame = 0;
        uint64_t waitPass = 0;
        RoutineHandle awaited;
        bool ownsAwaited = false;
        RoutineHandle waiter;
        bool executing = false;
        bool stopped = false;
    };

    bool exists(RoutineHandle handle) const;
    bool isDue(const Task& task, Pass pass) const;
    void resume(RoutineHandle handle);
    void release(RoutineHandle handle);

    std::deque<Task> tasks_;
    std::vector<uint32_t> freeSlots_;
    std::vector<RoutineHandle> inOrder_;
    uint64_t lastSerial_ = 0;
    uint64_t passCount_ = 0;
};

}
