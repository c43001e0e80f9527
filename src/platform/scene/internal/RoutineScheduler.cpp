#include "platform/scene/internal/RoutineScheduler.h"

#include "platform/scene/internal/NestingGuard.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {

namespace {

/// Slots made up front: a scene that comes to life (characters walking, stopping, landing) starts more routines at
/// once than its first frames did, and steady play must not allocate for them.
constexpr uint32_t slotsMadeAtStart = 1024;

}

RoutineScheduler::RoutineScheduler()
{
    freeSlots_.reserve(slotsMadeAtStart);
    inOrder_.reserve(slotsMadeAtStart);
    tasks_.resize(slotsMadeAtStart);
    // Handed out from the back: the lowest first.
    for (uint32_t slot = slotsMadeAtStart; slot > 0; --slot) freeSlots_.push_back(slot - 1);
}

void RoutineScheduler::start(Component& owner, Routine routine, Purpose purpose, RoutineHandle& handle)
{
    const NestingGuard nesting;
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<uint32_t>(tasks_.size()));
        tasks_.emplace_back();
    }
    handle.index_ = freeSlots_.back();
    handle.serial_ = ++lastSerial_;
    freeSlots_.pop_back();

    routine.frame_.promise().self_ = handle;
    tasks_[handle.index_] = {
        .routine = std::move(routine), .owner = &owner, .serial = handle.serial_, .purpose = purpose};
    ++owner.routineCount_;
    inOrder_.push_back(handle);
    resume(handle);
}

bool RoutineScheduler::exists(RoutineHandle handle) const
{
    return handle.serial_ != 0 && handle.index_ < tasks_.size() && tasks_[handle.index_].serial == handle.serial_;
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const
{
    return exists(handle) && !tasks_[handle.index_].stopped;
}

void RoutineScheduler::stop(RoutineHandle handle)
{
    if (!isRunning(handle)) return;

    Task& task = tasks_[handle.index_];
    task.stopped = true;
    if (task.ownsAwaited) stop(task.awaited);

    // One that is executing runs on to its next wait.
    if (!task.executing) release(handle);
}

void RoutineScheduler::stopAll(const Component& owner, Purpose purpose)
{
    for (size_t index = 0; index < inOrder_.size() && owner.routineCount_ > 0; ++index) {
        const Task& task = tasks_[inOrder_[index].index_];
        if (task.owner == &owner && task.purpose == purpose) stop(inOrder_[index]);
    }
}

void RoutineScheduler::run(Pass pass)
{
    ++passCount_;
    std::erase_if(inOrder_, [this](RoutineHandle handle) { return !exists(handle); });

    for (size_t index = 0, count = inOrder_.size(); index < count; ++index) {
        const RoutineHandle handle = inOrder_[index];
        if (isRunning(handle) && isDue(tasks_[handle.index_], pass)) resume(handle);
    }
}

bool RoutineScheduler::isDue(const Task& task, Pass pass) const
{
    if (task.waitPass == passCount_) return false;

    constexpr double roundingSlack = 1e-6;
    const Clock& clock = runtime().clock;
    const bool inLaterFrame = pass == Pass::frame && clock.frame > task.waitFrame;
    switch (task.waitKind) {
    case Wait::Kind::gameTime: return inLaterFrame && clock.gameTime + roundingSlack >= task.waitUntil;
    case Wait::Kind::realTime: return inLaterFrame && clock.realTime + roundingSlack >= task.waitUntil;
    case Wait::Kind::physicsStep: return pass == Pass::physicsStep;
    case Wait::Kind::endOfFrame: return pass == Pass::endOfFrame;
    case Wait::Kind::routine: return inLaterFrame && !isRunning(task.awaited);
    }
    return false;
}

void RoutineScheduler::resume(RoutineHandle handle)
{
    Task& task = tasks_[handle.index_];
    task.awaited = {};
    task.executing = true;
    guarded(*task.owner, [&] { task.routine.frame_.resume(); });
    task.executing = false;
    if (!task.stopped && !task.routine.frame_.done()) return;

    const RoutineHandle waiter = task.stopped ? RoutineHandle() : task.waiter;
    release(handle);
    if (isRunning(waiter) && !tasks_[waiter.index_].executing) resume(waiter);
}

void RoutineScheduler::release(RoutineHandle handle)
{
    // Moved out first, so that the slot is in order by the time the frame's locals are destroyed.
    const Task ended = std::exchange(tasks_[handle.index_], {});
    --ended.owner->routineCount_;
    freeSlots_.push_back(handle.index_);
}

void RoutineScheduler::waitFor(RoutineHandle waiting, Wait wait)
{
    const Clock& clock = runtime().clock;
    const double start = wait.kind_ == Wait::Kind::realTime ? clock.realTime : clock.gameTime;

    Task& task = tasks_[waiting.index_];
    task.waitKind = wait.kind_;
    task.waitUntil = start + (wait.duration_ > 0 ? wait.duration_ : 0);
    task.waitFrame = clock.frame;
    task.waitPass = passCount_;
}

void RoutineScheduler::waitFor(RoutineHandle waiting, Routine child)
{
    Task& task = tasks_[waiting.index_];
    if (task.stopped) return;

    task.ownsAwaited = true;
    waitFor(waiting, Wait(Wait::Kind::routine, 0));
    start(*task.owner, std::move(child), task.purpose, task.awaited);
    if (isRunning(task.awaited)) tasks_[task.awaited.index_].waiter = waiting;
}

void RoutineScheduler::waitFor(RoutineHandle waiting, RoutineHandle other)
{
    Task& task = tasks_[waiting.index_];
    task.ownsAwaited = false;
    task.awaited = other;
    waitFor(waiting, Wait(Wait::Kind::routine, 0));
    if (isRunning(other)) tasks_[other.index_].waiter = waiting;
}

}
