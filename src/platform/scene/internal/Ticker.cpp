#include "platform/scene/internal/Ticker.h"

namespace Torvane {
namespace {

constexpr std::array callbacks{Callback::onPhysicsStep, Callback::onUpdate, Callback::onLateUpdate};
constexpr std::array methods{&Component::onPhysicsStep, &Component::onUpdate, &Component::onLateUpdate};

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
    for (size_t index = 0, count = components.size(); index < count; ++index)
        if (Component* component = components[index]) guarded(*component, [&] { (component->*methods[phase])(); });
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
