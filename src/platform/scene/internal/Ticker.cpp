#include "platform/scene/internal/Ticker.h"

#include "platform/base/Prefetch.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

constexpr std::array callbacks{Callback::onPhysicsStep, Callback::onUpdate, Callback::onLateUpdate};
constexpr std::array methods{&Component::onPhysicsStep, &Component::onUpdate, &Component::onLateUpdate};

/// How far ahead of its turn a component is asked for, and then its object, which is found through it. The
/// components of a roster lie all over memory, and most of their ticks are short.
constexpr size_t componentsAhead = 4;
constexpr size_t objectsAhead = 2;
/// What a tick reads first of a component: the line with its table of methods and its state, and the next.
constexpr size_t componentBytes = 2 * cacheLineBytes;
/// What it reads first of the object: the line with its transform's handle.
constexpr size_t objectBytes = cacheLineBytes;

}

void Ticker::add(Component& component)
{
    if (!component.started_ && component.handles(Callback::onStart)) {
        newcomers_.push_back(&component);
        return;
    }
    for (const Phase phase : {physicsStep, update, lateUpdate}) {
        int& slot = component.tickSlots_[phase];
        if (!component.handles(callbacks[phase]) || slot >= 0) continue;
        rosters_[phase].resting.push_back(slot == restingOutside);
        slot = static_cast<int>(rosters_[phase].components.size());
        rosters_[phase].components.push_back(&component);
    }
}

void Ticker::rest(Component& component, bool resting)
{
    for (const Phase phase : {physicsStep, update, lateUpdate}) {
        int& slot = component.tickSlots_[phase];
        if (slot >= 0) {
            runtime().ticker.rosters_[phase].resting[slot] = resting;
        } else {
            slot = resting ? restingOutside : -1;
        }
    }
}

bool Ticker::isResting(const Component& component)
{
    const int slot = component.tickSlots_[physicsStep];
    return slot >= 0 ? runtime().ticker.rosters_[physicsStep].resting[slot] != 0 : slot == restingOutside;
}

void Ticker::remove(Component& component)
{
    for (const Phase phase : {physicsStep, update, lateUpdate}) {
        int& slot = component.tickSlots_[phase];
        if (slot < 0) continue;
        Roster& roster = rosters_[phase];
        const bool resting = roster.resting[slot] != 0;
        roster.components[slot] = nullptr;
        roster.resting[slot] = true;
        roster.hasGaps = true;
        slot = resting ? restingOutside : -1;
    }
}

void Ticker::startNewcomers()
{
    // By index: starting one may enable more.
    for (size_t index = 0; index < newcomers_.size(); ++index) {
        Component* component = newcomers_[index].get();
        if (!component || !component->running_ || component->started_) continue;

        component->started_ = true;
        add(*component);
        component->invoke(Callback::onStart, &Component::onStart);
    }
    newcomers_.clear();
}

void Ticker::tick(Phase phase)
{
    startNewcomers();
    closeGaps(phase);

    // The lists may grow during the pass; only those that were in them as it began are called.
    const std::vector<Component*>& components = rosters_[phase].components;
    const std::vector<std::uint8_t>& resting = rosters_[phase].resting;
    for (size_t index = 0, count = components.size(); index < count; ++index) {
        if (index + componentsAhead < count && !resting[index + componentsAhead])
            prefetchLines(components[index + componentsAhead], componentBytes);
        if (index + objectsAhead < count && !resting[index + objectsAhead])
            prefetchLines(components[index + objectsAhead]->owner_, objectBytes);
        if (resting[index]) continue;
        Component* component = components[index];
        guarded(*component, [&] { (component->*methods[phase])(); });
    }
}

void Ticker::closeGaps(Phase phase)
{
    Roster& roster = rosters_[phase];
    if (!std::exchange(roster.hasGaps, false)) return;

    size_t kept = 0;
    for (size_t index = 0; index < roster.components.size(); ++index) {
        Component* component = roster.components[index];
        if (!component) continue;
        component->tickSlots_[phase] = static_cast<int>(kept);
        roster.components[kept] = component;
        roster.resting[kept] = roster.resting[index];
        ++kept;
    }
    roster.components.resize(kept);
    roster.resting.resize(kept);
}

}
