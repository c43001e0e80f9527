#include "platform/scene/internal/Ticker.h"

#include "platform/base/Prefetch.h"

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
        if (!component.handles(callbacks[phase]) || component.tickSlots_[phase] >= 0) continue;
        component.tickSlots_[phase] = static_cast<int>(rosters_[phase].components.size());
        rosters_[phase].components.push_back(&component);
    }
}

void Ticker::remove(Component& component)
{
    for (const Phase phase : {physicsStep, update, lateUpdate}) {
        const int slot = std::exchange(component.tickSlots_[phase], -1);
        if (slot < 0) continue;
        rosters_[phase].components[slot] = nullptr;
        rosters_[phase].hasGaps = true;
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

    const std::vector<Component*>& components = rosters_[phase].components;
    for (size_t index = 0, count = components.size(); index < count; ++index) {
        if (index + componentsAhead < count) {
            if (const Component* ahead = components[index + componentsAhead]) prefetchLines(ahead, componentBytes);
        }
        if (index + objectsAhead < count) {
            if (const Component* ahead = components[index + objectsAhead]) prefetchLines(ahead->owner_, objectBytes);
        }
        if (Component* component = components[index]) guarded(*component, [&] { (component->*methods[phase])(); });
    }
}

void Ticker::closeGaps(Phase phase)
{
    Roster& roster = rosters_[phase];
    if (!std::exchange(roster.hasGaps, false)) return;

    std::erase(roster.components, nullptr);
    for (size_t index = 0; index < roster.components.size(); ++index)
        roster.components[index]->tickSlots_[phase] = static_cast<int>(index);
}

}
