/*
 * Runs coroutines for components: starting one runs it at once to its first wait, and later passes
 * resume it when that wait is over. A slot number indexes three parallel tables (tasks, timings,
 * owners), while a separate list keeps the handles in order of starting. A handle pairs its slot
 * with a serial, so it goes dead once its routine is released, even if the slot is taken again.
 * Routine bodies can start and stop routines while they run, so the code marks what is executing
 * and leaves its release to the resume that runs it.
 */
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
    timings_.resize(slotsMadeAtStart);
    owners_.resize(slotsMadeAtStart);
    // Handed out from the back: the lowest first.
    for (uint32_t slot = slotsMadeAtStart; slot > 0; --slot) freeSlots_.push_back(slot - 1);
}

// The handle is filled in before the body first runs, so code called from that body can already
// use it. The routine may have ended by the time this returns, leaving a dead handle.
void RoutineScheduler::start(Component& owner, Routine routine, Purpose purpose, RoutineHandle& handle)
{
    const NestingGuard nesting;
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<uint32_t>(tasks_.size()));
        tasks_.emplace_back();
        timings_.emplace_back();
        owners_.emplace_back();
    }
    handle.index_ = freeSlots_.back();
    handle.serial_ = ++lastSerial_;
    freeSlots_.pop_back();

    routine.frame_.promise().self_ = handle;
    // Reads the frame before the next line moves the routine away.
    timings_[handle.index_] = {.serial = handle.serial_, .frame = routine.frame_};
    tasks_[handle.index_] = {.routine = std::move(routine)};
    owners_[handle.index_] = {.owner = &owner, .purpose = purpose};
    ++owner.routineCount_;
    inOrder_.push_back(handle);
    resume(handle);
}

bool RoutineScheduler::exists(RoutineHandle handle) const
{
    // If slot 5 held serial 12 and now holds 40, the handle {5, 12} no longer matches. Serial 0
    // stands for no routine.
    return handle.serial_ != 0 && handle.index_ < timings_.size() && timings_[handle.index_].serial == handle.serial_;
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const
{
    return exists(handle) && !timings_[handle.index_].stopped;
}

void RoutineScheduler::stop(RoutineHandle handle)
{
    if (!isRunning(handle)) return;

    timings_[handle.index_].stopped = true;
    Task& task = tasks_[handle.index_];
    // Stops a child this routine started itself; one it merely waits for by handle runs on.
    if (task.ownsAwaited) stop(task.awaited);

    // One that is executing runs on to its next wait.
    if (!timings_[handle.index_].executing) release(handle);
}

void RoutineScheduler::stopAll(const Component& owner, Purpose purpose)
{
    for (size_t index = 0; index < inOrder_.size() && owner.routineCount_ > 0; ++index) {
        const Ownership& ownership = owners_[inOrder_[index].index_];
        // An entry may be out of date and its slot taken by a newer routine of the same owner:
        // `stop` then refuses the old serial, and the newer one has its own entry further on.
        if (ownership.owner == &owner && ownership.purpose == purpose) stop(inOrder_[index]);
    }
}

void RoutineScheduler::run(Pass pass)
{
    ++passCount_;
    std::erase_if(inOrder_, [this](RoutineHandle handle) { return !exists(handle); });

    // The count is fixed beforehand, so routines started during the pass, which have already had
    // their first run, are not visited.
    for (size_t index = 0, count = inOrder_.size(); index < count; ++index) {
        const RoutineHandle handle = inOrder_[index];
        if (isRunning(handle) && isDue(handle.index_, pass)) resume(handle);
    }
}

bool RoutineScheduler::isDue(uint32_t slot, Pass pass) const
{
    const Timing& timing = timings_[slot];
    // A wait begun in this pass cannot end in it; otherwise a routine waiting for physics steps
    // could run twice in one.
    if (timing.waitPass == passCount_) return false;

    constexpr double roundingSlack = 1e-6;
    const Clock& clock = runtime().clock;
    const bool inLaterFrame = pass == Pass::frame && clock.frame > timing.waitFrame;
    switch (timing.waitKind) {
    // A wait of 0.5 begun in frame 10 at time 2.0 ends in the first frame pass after frame 10
    // whose time reaches 2.5, less the slack.
    case Wait::Kind::gameTime: return inLaterFrame && clock.gameTime + roundingSlack >= timing.waitUntil;
    case Wait::Kind::realTime: return inLaterFrame && clock.realTime + roundingSlack >= timing.waitUntil;
    case Wait::Kind::physicsStep: return pass == Pass::physicsStep;
    case Wait::Kind::endOfFrame: return pass == Pass::endOfFrame;
    // Catches waiters that `resume` does not wake directly: those of a stopped routine, or an
    // earlier waiter displaced by a later one.
    case Wait::Kind::routine: return inLaterFrame && !isRunning(tasks_[slot].awaited);
    }
    return false;
}

void RoutineScheduler::resume(RoutineHandle handle)
{
    const uint32_t slot = handle.index_;
    // Only one that waited for another routine has one to forget; the rest leave their task unread.
    if (timings_[slot].waitKind == Wait::Kind::routine) tasks_[slot].awaited = {};
    const std::coroutine_handle<> frame = timings_[slot].frame;
    timings_[slot].executing = true;
    guarded(*owners_[slot].owner, [&] { frame.resume(); });
    timings_[slot].executing = false;
    const bool stopped = timings_[slot].stopped;
    if (!stopped && !frame.done()) return;

    // Read before the release, which clears the task.
    const RoutineHandle waiter = stopped ? RoutineHandle() : tasks_[slot].waiter;
    release(handle);
    if (isRunning(waiter) && !timings_[waiter.index_].executing) resume(waiter);
}

void RoutineScheduler::release(RoutineHandle handle)
{
    // Moved out first, so that the slot is in order by the time the frame's locals are destroyed.
    const Task ended = std::exchange(tasks_[handle.index_], {});
    timings_[handle.index_] = {};
    Component* owner = std::exchange(owners_[handle.index_], {}).owner;
    --owner->routineCount_;
    freeSlots_.push_back(handle.index_);
}

void RoutineScheduler::waitFor(RoutineHandle waiting, Wait wait)
{
    const Clock& clock = runtime().clock;
    const double start = wait.kind_ == Wait::Kind::realTime ? clock.realTime : clock.gameTime;

    Timing& timing = timings_[waiting.index_];
    timing.waitKind = wait.kind_;
    timing.waitUntil = start + (wait.duration_ > 0 ? wait.duration_ : 0);
    timing.waitFrame = clock.frame;
    timing.waitPass = passCount_;
}

void RoutineScheduler::waitFor(RoutineHandle waiting, Routine child)
{
    if (timings_[waiting.index_].stopped) return;
    Task& task = tasks_[waiting.index_];

    // Set before the child starts, since the child may stop its parent during its first run, and
    // `stop` must then reach the child too.
    task.ownsAwaited = true;
    waitFor(waiting, Wait(Wait::Kind::routine, 0));
    const Ownership ownership = owners_[waiting.index_];
    start(*ownership.owner, std::move(child), ownership.purpose, task.awaited);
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
