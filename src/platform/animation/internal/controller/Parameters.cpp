/*
 * Keeps an animator's parameter values, all as doubles whatever their type, and notes which ones
 * change so that layers can skip work. damp and clearUsedTriggers write through set(), which does
 * the noting. A trigger that a transition takes is only flagged by useTriggers and keeps its value
 * until clearUsedTriggers, so layers that advance before then can still react to it.
 */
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

void ParameterSet::add(std::span<const Condition> conditions)
{
    for (const Condition& condition : conditions) add(condition.parameter);
}

ParameterValues::ParameterValues(std::span<const Parameter> parameters)
    : parameters_(parameters), used_(parameters.size(), false)
{
    values_.reserve(parameters.size());
    for (const Parameter& parameter : parameters) values_.push_back(parameter.initialValue);
}

int ParameterValues::find(int hash) const
{
    // Gives -1 for an unknown hash, which callers must check before using it as an index.
    const auto found = std::find_if(parameters_.begin(), parameters_.end(),
                                    [&](const Parameter& parameter) { return parameter.hash == hash; });
    return found == parameters_.end() ? -1 : static_cast<int>(found - parameters_.begin());
}

void ParameterValues::set(int index, double value)
{
    // The old value stays. A NaN differs even from itself, so it would count as a change at every
    // write and spread into the blend weights.
    if (!std::isfinite(value)) return;
    // Stored even when equal, as 0 may become -0; no comparison tells those apart.
    if (value != values_[index]) changed_.add(index);
    values_[index] = value;
}

void ParameterValues::damp(int index, float target, float dampTime, float deltaTime)
{
    if (dampTime <= 0) {
        set(index, target);
        return;
    }
    // The distance left shrinks by a factor between 0 and 1, so the value does not overshoot. From
    // 0 towards 1 with both times 0.1, the distance of -1 halves and the value becomes 0.5.
    const double remaining = (values_[index] - target) * dampTime / (dampTime + std::abs(deltaTime));
    set(index, std::abs(remaining) < arrivalDistance ? target : target + remaining);
}

bool ParameterValues::satisfies(std::span<const Condition> conditions) const
{
    // An empty list holds, which lets a transition depend on its exit time alone.
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const Condition& condition) { return holds(condition, values_[condition.parameter]); });
}

void ParameterValues::useTriggers(std::span<const Condition> conditions)
{
    for (const Condition& condition : conditions) {
        // Bools and numbers that the same transition tests keep their values.
        if (parameters_[condition.parameter].type != ParameterType::trigger) continue;
        used_[condition.parameter] = true;
        anyUsed_ = true;
    }
}

void ParameterValues::clearUsedTriggers()
{
    // Most passes take no trigger, and then there is nothing to walk.
    if (!anyUsed_) return;

    for (size_t index = 0; index < values_.size(); ++index) {
        // Going through set() marks the trigger as changed, so a quiet layer that watches it reads
        // its transitions again.
        if (used_[index]) set(static_cast<int>(index), 0);
        used_[index] = false;
    }
    anyUsed_ = false;
}

}
