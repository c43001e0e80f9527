/*
 * Reads the transitions of a layer and hands them to the states they leave from, or to the layer
 * itself when they leave from any state. They are gathered first from the states' own nodes and
 * then from the layer's parts, and only then sorted by priority and summed up as the parameters
 * each state watches. Conditions are parsed from short texts into a parameter's index, a
 * comparison and a number.
 */
#include "platform/animation/internal/controller/ControllerReader.h"
#include "platform/animation/internal/yamlReading.h"

namespace Torvane::Animation {

namespace {

// The space at the end keeps a parameter called 'nothing' or 'notReady' from being read as a
// negation.
constexpr std::string_view negation = "not ";

/// Longer signs first, since they contain the shorter.
constexpr std::pair<std::string_view, Comparison> comparisonSigns[] = {
    {"==", Comparison::equal},          {"!=", Comparison::notEqual}, {"<=", Comparison::lessOrEqual},
    {">=", Comparison::greaterOrEqual}, {"<", Comparison::less},      {">", Comparison::greater},
};

// Highest priority first. The sort is stable, so equal priorities keep the order in which they
// were gathered: a state's own transitions, then those that the layer lists for it.
void sortByPriority(std::vector<Transition>& transitions)
{
    std::stable_sort(transitions.begin(), transitions.end(),
                     [](const Transition& a, const Transition& b) { return a.priority > b.priority; });
}

/// Whole numbers are kept exact; others are rounded to a float, as the parameter's value will be.
double readOperand(const YamlNode& node, std::string_view text)
{
    // Tried before the float because a float cannot hold every int: 16777217 would become 16777216
    // and an equality with it would fail.
    if (const std::optional<int> whole = Strings::toInt(text)) return *whole;
    if (const std::optional<float> number = Strings::toFloat(text)) return *number;
    // Text such as 'A > 1 and B > 2' gets here with '1 and B > 2' as its operand, hence the hint
    // about a list.
    node.fail(fmt::format("'{}' is not a number; several conditions are written as a list", text));
}

}

void ControllerReader::readTransitions(Layer& layer, const LayerSources& sources)
{
    // The sources and the layer's states run in parallel, so index i must mean the same state in
    // both. A state that is not a mapping has no keys to hold transitions.
    for (size_t i = 0; i < sources.states.size(); ++i) {
        const YamlNode& node = *sources.states[i].node;
        if (node.isMapping()) readStateTransitions(layer.states[i], node, sources);
    }
    for (const Source& part : sources.parts) {
        for (const YamlNode& node : itemsOf(*part.node, "transitions")) {
            attempt([&] { readLayerTransition(layer, node, sources); });
        }
    }

    // Sorting has to wait until both loops above are done, since the second still appends to the
    // states.
    sortByPriority(layer.anyStateTransitions);
    for (State& state : layer.states) sortByPriority(state.transitions);

    // Transitions from any state can leave this one too, so their parameters are watched along
    // with its own. One that has only an exit time adds nothing to the set.
    for (State& state : layer.states) {
        ParameterSet& watched = state.watchedParameters.emplace();
        for (const Transition& transition : layer.anyStateTransitions) watched.add(transition.conditions);
        for (const Transition& transition : state.transitions) watched.add(transition.conditions);
    }
}

void ControllerReader::readStateTransitions(State& state, const YamlNode& node, const LayerSources& sources)
{
    for (const YamlNode& transition : itemsOf(node, "transitions")) {
        attempt([&] {
            // Checked here because readTransition accepts 'from', which the layer's transitions
            // need.
            if (transition.find("from")) transition.fail("a state's own transitions have no 'from'");
            state.transitions.push_back(readTransition(transition, sources));
        });
    }
    if (const YamlNode* next = node.find("next")) {
        attempt([&] {
            // 'next' is a transition without conditions at exit time 1. The lowest possible int
            // puts it behind all the others after sorting, even one written with that same
            // priority, because it is appended after the state's listed ones and the sort is
            // stable; only the layer's could follow it on a tie.
            state.transitions.push_back({
                .destination = indexOfName(*next, "state", next->text(), sources.stateNames),
                .exitTime = 1,
                .priority = std::numeric_limits<int>::min(),
            });
        });
    }
}

void ControllerReader::readLayerTransition(Layer& layer, const YamlNode& node, const LayerSources& sources)
{
    Transition transition = readTransition(node, sources);
    const YamlNode& from = node.require("from");
    if (!from.isKeyword("any")) {
        for (const YamlNode& state : from.items()) {
            // Each named state gets its own copy: 'from: [Idle, Walk]' adds one transition to Idle
            // and one to Walk. It is copied rather than moved because the next state needs it
            // again.
            layer.states[indexOfName(state, "state", state.text(), sources.stateNames)].transitions.push_back(
                transition);
        }
        return;
    }

    // A trigger is used up, so it can restart its state; any other condition would do so in every pass.
    transition.toSelf =
        std::any_of(transition.conditions.begin(), transition.conditions.end(),
                    [&](const Condition& c) { return graph_->parameters[c.parameter].type == ParameterType::trigger; });
    // Read a second time because the default differs: a transition from any state interrupts
    // unless the file says otherwise, while readTransition assumed false.
    transition.interrupts = readBool(node, "interrupts", true);
    layer.anyStateTransitions.push_back(std::move(transition));
}

Transition ControllerReader::readTransition(const YamlNode& node, const LayerSources& sources) const
{
    node.allowOnly({"from", "to", "when", "exitTime", "duration", "offset", "priority", "interrupts"});
    const YamlNode& to = node.require("to");

    Transition transition;
    // The destination is kept as an index into the layer's state names, so the order of the states
    // must not change afterwards.
    transition.destination = indexOfName(to, "state", to.text(), sources.stateNames);
    for (const YamlNode& condition : itemsOf(node, "when")) transition.conditions.push_back(readCondition(condition));
    if (const YamlNode* exitTime = node.find("exitTime")) transition.exitTime = exitTime->toFloat();
    if (const YamlNode* priority = node.find("priority")) transition.priority = static_cast<int>(priority->toInteger());
    transition.duration = readFloat(node, "duration", transition.duration);
    transition.offset = readFloat(node, "offset", 0);
    transition.interrupts = readBool(node, "interrupts", false);
    // With neither of the two, nothing would say when to leave the state.
    if (transition.conditions.empty() && !transition.exitTime) node.fail("a transition needs 'when' or 'exitTime'");
    return transition;
}

/// Reads "Name", "not Name" or "Name > 0.5".
Condition ControllerReader::readCondition(const YamlNode& node) const
{
    const std::string_view text = node.text();
    // The signs are tried in the table's order, not by their place in the text. 'Speed >= 2'
    // matches '>=' and gives 'Speed' and '2'; had '>' come first, the operand would have been '=
    // 2'.
    for (const auto& [sign, comparison] : comparisonSigns) {
        const size_t place = text.find(sign);
        if (place == std::string_view::npos) continue;

        const std::string_view name = Strings::trim(text.substr(0, place));
        const int parameter = findParameter(node, name);
        if (!graph_->parameters[parameter].isNumber()) node.fail(fmt::format("write '{0}' or 'not {0}'", name));
        return {parameter, comparison, readOperand(node, Strings::trim(text.substr(place + sign.size())))};
    }

    const bool negated = text.starts_with(negation);
    const std::string_view name = text.substr(negated ? negation.size() : 0);
    const int parameter = findParameter(node, name);
    const Parameter& declared = graph_->parameters[parameter];
    if (declared.isNumber()) node.fail(fmt::format("'{}' is a number, and needs a comparison", name));
    if (negated && declared.type == ParameterType::trigger) node.fail("a trigger cannot be negated");
    // Bools and triggers are compared with 0: 'Grounded' becomes Grounded != 0, and 'not Grounded'
    // becomes Grounded == 0.
    return {parameter, negated ? Comparison::equal : Comparison::notEqual, 0};
}

}
