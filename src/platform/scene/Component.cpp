/*
 * Steers a component through creation, enabling and disabling, and runs the routines and delayed
 * calls it owns. refreshState compares the flags with what has already been called and invokes
 * only what is due. Routines and delayed calls share one scheduler and differ by purpose, so that
 * one kind can be stopped without the other.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/reflection/tables.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

using Purpose = RoutineScheduler::Purpose;

// Both parameters are taken by value, since the coroutine must still own the function once the
// caller has returned.
Routine callLater(float seconds, std::function<void()> function)
{
    co_await Wait::seconds(seconds);
    function();
}

}

void Component::setEnabled(bool enabled)
{
    enabled_ = enabled;
    refreshState();
}

void Component::refreshState()
{
    // Any callback can change any of these flags, so each step looks at them afresh.
    if (!created_ && !tornDown_ && owner_->isLive()) {
        // Set before the call, so that a nested refresh cannot create twice. If onCreate disables
        // the component, the test below sees it and onEnable is not called.
        created_ = true;
        invoke(Callback::onCreate, &Component::onCreate);
    }

    if (!enabled_ || tornDown_ || !owner_->isLive()) {
        stopRunning();
        if (!owner_->isLive()) stopAllRoutines();
    } else if (!std::exchange(running_, true)) {
        runtime().ticker.add(*this);
        invoke(Callback::onEnable, &Component::onEnable);
    }
}

void Component::stopRunning()
{
    // Clearing the flag first makes a second call, even from within onDisable, do nothing.
    if (!std::exchange(running_, false)) return;
    runtime().ticker.remove(*this);
    invoke(Callback::onDisable, &Component::onDisable);
}

void Component::invoke(Callback callback, void (Component::*method)())
{
    if (handles(callback)) guarded(*this, [&] { (this->*method)(); });
}

RoutineHandle Component::startRoutine(Routine routine)
{
    RoutineHandle handle;
    restart(handle, std::move(routine));
    return handle;
}

void Component::restart(RoutineHandle& handle, Routine routine)
{
    stopRoutine(handle);
    if (owner_->isLive() && !tornDown_)
        runtime().routines.start(*this, std::move(routine), Purpose::routine, handle);
    else if (!tornDown_)
        Log::warning("{} on {} cannot start a routine while its object is inactive", classInfo().name(), path());
}

void Component::stopRoutine(RoutineHandle handle)
{
    runtime().routines.stop(handle);
}

void Component::stopAllRoutines()
{
    runtime().routines.stopAll(*this, Purpose::routine);
}

void Component::callAfter(float seconds, std::string method)
{
    callAfter(seconds, [this, method = std::move(method)] {
        // The name is looked up when the delay is over, so a wrong one raises its fault then and
        // not in callAfter.
        const Method* found = classInfo().chooseMethod(method, {});
        if (!found) throw Fault(fmt::format("there is no method '{}' to call", method));
        found->invoke(*this, {});
    });
}

void Component::callAfter(float seconds, std::function<void()> function)
{
    if (tornDown_ || owner_->dormant_) return;
    RoutineHandle handle;
    runtime().routines.start(*this, callLater(seconds, std::move(function)), Purpose::delayedCall, handle);
}

void Component::cancelDelayedCalls()
{
    runtime().routines.stopAll(*this, Purpose::delayedCall);
}

// A routine meant for any other kind of object is dropped, and its frame destroyed, before its
// body has run.
void Tables::startOn(Object& receiver, Routine routine)
{
    if (receiver.is<Component>()) static_cast<Component&>(receiver).startRoutine(std::move(routine));
}

void reportFault(const Component& component, const std::exception& cause)
{
    Log::fault("{} on {}: {}", component.classInfo().name(), component.path(), cause.what());
}

}
