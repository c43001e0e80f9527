#pragma once
#include "platform/standard.h"

namespace Torvane::Animation {

enum class ParameterType { float_, int_, bool_, trigger };

struct Parameter {
    std::string name;
    int hash = 0;
    ParameterType type = ParameterType::float_;
    double initialValue = 0;

    bool isNumber() const { return type == ParameterType::float_ || type == ParameterType::int_; }
};

enum class Comparison { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };

struct Condition {
    int parameter = 0;
    Comparison comparison = Comparison::notEqual;
    double operand = 0;
};

/// A set of parameters, a bit each by its index over 64. Parameters 64 apart share a bit, so a set can tell for sure
/// only that none of its members is in another; that is all that is asked of it.
class ParameterSet {
public:
    void add(int index) { bits_ |= uint64_t{1} << (index % 64); }
    void add(std::span<const Condition> conditions);
    void add(const ParameterSet& other) { bits_ |= other.bits_; }
    void clear() { bits_ = 0; }
    bool meets(const ParameterSet& other) const { return (bits_ & other.bits_) != 0; }

private:
    uint64_t bits_ = 0;
};

/// One animator's values of its controller's parameters. A double holds every float and every int exactly.
///
/// Only the values are the animator's own: names, kinds and the search by hash stay with the controller, which all
/// its animators share, so that what a pass reads of one animator fits in a few cache lines.
class ParameterValues {
public:
    /// `parameters` must outlive the values.
    explicit ParameterValues(std::span<const Parameter> parameters);

    /// The parameter's index, or -1.
    int find(int hash) const;

    double operator[](int index) const { return values_[index]; }
    void set(int index, double value);
    /// Closes in on `target`, covering about two thirds of the way in `dampTime` seconds.
    void damp(int index, float target, float dampTime, float deltaTime);

    bool satisfies(std::span<const Condition> conditions) const;
    /// The parameters whose values changed since `forgetChanges`.
    const ParameterSet& changed() const { return changed_; }
    void forgetChanges() { changed_.clear(); }
    /// Notes the triggers among `conditions`. They stay set until `clearUsedTriggers`, so that every layer sees them.
    void useTriggers(std::span<const Condition> conditions);
    void clearUsedTriggers();

private:
    // A setter reads the values' place and marks the change beside it.
    std::vector<double> values_;
    ParameterSet changed_;
    std::span<const Parameter> parameters_;
    std::vector<bool> used_;  ///< Of the triggers that a transition took in this pass.
    bool anyUsed_ = false;
};

}
