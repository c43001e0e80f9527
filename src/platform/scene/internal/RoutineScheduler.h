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
    /// What a pass reads of each routine to find the due ones and resume them, packed apart from the rest: most
    /// routines wait for another pass than the one running, and a pass then reads nothing else of them.
    struct Timing {
        uint64_t serial = 0;  ///< 0 while the slot is free.
        std::coroutine_handle<> frame;  ///< Owned by the task's routine.
        double waitUntil = 0;
        uint64_t waitPass = 0;
        int waitFrame = 0;
        Wait::Kind waitKind = Wait::Kind::gameTime;
        bool stopped = false;
        bool executing = false;
    };

    /// Whose a routine is, apart as well: stopping all the routines of a component reads only this of each.
    struct Ownership {
        Component* owner = nullptr;
        Purpose purpose = Purpose::routine;
    };

    struct Task {
        Routine routine;
        RoutineHandle awaited;  ///< Only while waiting for another routine.
        RoutineHandle waiter;
        bool ownsAwaited = false;
    };

    bool exists(RoutineHandle handle) const;
    bool isDue(uint32_t slot, Pass pass) const;
    void resume(RoutineHandle handle);
    void release(RoutineHandle handle);

    std::deque<Task> tasks_;
    std::vector<Timing> timings_;  ///< By slot, as `tasks_`.
    std::vector<Ownership> owners_;  ///< By slot, as `tasks_`.
    std::vector<uint32_t> freeSlots_;
    std::vector<RoutineHandle> inOrder_;
    uint64_t lastSerial_ = 0;
    uint64_t passCount_ = 0;
};

}
