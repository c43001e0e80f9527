#include "platform/animation/internal/controller/Parameters.h"

namespace Torvane::Animation {

namespace {

/// A damped value this near its target lands on it, so that blend trees drop the motions it has left.
constexpr double arrivalDistance = 1e-4;

bool holds(const Condition& condition, double value)
{
    switch (condition.comparison) {
    case Comparison::equal: return value == condition.operand;
    case Comparison::notEqual: return value != condition.operand;
    case Comparison::less: return value < condition.operand;
    case Comparison::lessOrEqual: return value <= condition.operand;
    case Comparison::greater: return value > condition.operand;
    case Comparison::greaterOrEqual: return value >= condition.operand;
    }
    return false;
}

}

ParameterValues::ParameterValues(std::span<const Parameter> parameters)
{
    slots_.reserve(parameters.size());
    for (const Parameter& parameter : parameters) {
        slots_.push_back({
            .value = parameter.initialValue,
            .hash = parameter.hash,
            .trigger = parameter.type == ParameterType::trigger,
        });
    }
}

int ParameterValues::find(int hash) const
{
    const auto found = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& slot) { return slot.hash == hash; });
    return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

void ParameterValues::set(int index, double value)
{
    if (std::isfinite(value)) slots_[index].value = value;
}

void ParameterValues::damp(int index, float target, float dampTime, float deltaTime)
{
    if (dampTime <= 0) {
        set(index, target);
        return;
    }
    const double remaining = (slots_[index].value - target) * dampTime / (dampTime + std::abs(deltaTime));
    set(index, std::abs(remaining) < arrivalDistance ? target : target + remaining);
}

bool ParameterValues::satisfies(std::span<const Condition> conditions) const
{
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const Condition& condition) { return holds(condition, slots_[condition.parameter].value); });
}

void ParameterValues::useTriggers(std::span<const Condition> conditions)
{
    for (const Condition& condition : conditions) {
        Slot& slot = slots_[condition.parameter];
        slot.used = slot.trigger;
    }
}

void ParameterValues::clearUsedTriggers()
{
    for (Slot& slot : slots_) {
        if (slot.used) slot.value = 0;
        slot.used = false;
    }
}

}
