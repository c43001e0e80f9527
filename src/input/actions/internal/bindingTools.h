#pragma once
#include "input/actions/inputManager.h"

/// Design-time upkeep of lists of bindings, which players and driven objects both have. `Group` is either one's
/// `multiAxes`. Without an action map, or with a bad index, each of these does nothing.
namespace Torvane::BindingTools {

/// Whether a look-up tells of every name, or only of those that it cannot find, as faults.
enum class Report { everything, faults };

/// The linked action map, or else the template's, or else the scene's.
Ref<inputManager> chooseMap(Ref<inputManager> linked, Ref<inputManager> actionMapTemplate);
List<std::string> groupNames(const inputManager& map);
List<std::string> actionNames(const inputManager& map, int groupIndex);

/// A name that is looked for in the map.
struct Lookup {
    std::string_view name;
    std::string_view label;  ///< What the messages call it once found.
    bool isGroup = false;
    Report report = Report::everything;
};

/// Sets `index` to the last position of the name, or to -1.
void findIndex(const Lookup& lookup, const List<std::string>& names, int& index);

template <class Group> void addGroup(Ref<inputManager> map, List<Shared<Group>>& groups)
{
    if (map) groups.add(share(Group{.multiAxesStringList = groupNames(*map)}));
}

template <class Group> void addAction(Ref<inputManager> map, List<Shared<Group>>& groups, int groupIndex)
{
    if (!map || !groups.hasIndex(groupIndex)) return;

    Group& group = *groups[groupIndex];
    using Action = std::remove_reference_t<decltype(*group.axes.first())>;
    group.axes.add(share(Action{
        .axesStringList = actionNames(*map, group.multiAxesStringIndex),
        .multiAxesStringIndex = groupIndex,
    }));
}

template <class Group> void bindEveryAction(Ref<inputManager> map, List<Shared<Group>>& groups, int groupIndex)
{
    if (!map || !groups.hasIndex(groupIndex)) return;

    Group& group = *groups[groupIndex];
    group.axes.clear();
    for (const std::string& name : actionNames(*map, group.multiAxesStringIndex)) {
        addAction(map, groups, groupIndex);
        auto& action = *group.axes.last();
        action.Name = name;
        action.actionName = name;
        action.axesStringIndex = group.axes.size() - 1;
    }
}

template <class Group> void findGroups(Ref<inputManager> map, List<Shared<Group>>& groups, Report report)
{
    if (!map) return;

    for (const auto& group : groups) {
        group->multiAxesStringList = groupNames(*map);
        findIndex({.name = group->axesName, .label = group->axesName, .isGroup = true, .report = report},
                  group->multiAxesStringList, group->multiAxesStringIndex);
    }
}

template <class Group>
void findActions(Ref<inputManager> map, List<Shared<Group>>& groups, int groupIndex, Report report)
{
    if (!map || !groups.hasIndex(groupIndex)) return;

    const int mapIndex = groups[groupIndex]->multiAxesStringIndex;
    for (const auto& action : groups[groupIndex]->axes) {
        action->multiAxesStringIndex = groupIndex;
        action->axesStringList = actionNames(*map, mapIndex);
        findIndex({.name = action->Name, .label = action->actionName, .report = report}, action->axesStringList,
                  action->axesStringIndex);

        if constexpr (requires { action->keyButton; }) {
            if (action->axesStringIndex >= 0)
                action->keyButton = keyCodeName(map->multiAxesList[mapIndex]->axes[action->axesStringIndex]->key);
        }
    }
}

/// Finds every index, and labels the bindings that have no label yet.
template <class Group> void bake(Ref<inputManager> map, List<Shared<Group>>& groups)
{
    findGroups(map, groups, Report::faults);
    for (int index = 0; index < groups.size(); ++index) {
        findActions(map, groups, index, Report::faults);
        for (const auto& action : groups[index]->axes)
            if (action->actionName == "New Action") action->actionName = action->Name;
    }
}

template <class Group> void labelAction(List<Shared<Group>>& groups, int groupIndex, int actionIndex)
{
    if (!groups.hasIndex(groupIndex) || !groups[groupIndex]->axes.hasIndex(actionIndex)) return;

    auto& action = *groups[groupIndex]->axes[actionIndex];
    Log::info(toText(action.axesStringIndex));
    if (action.axesStringList.hasIndex(action.axesStringIndex)) {
        action.actionName = action.axesStringList[action.axesStringIndex];
    } else {
        Log::warning("WARNING: Action no properly configured, make sure the Multi Axes exist on the Input Manager and "
                     "inside of it,there is an action configured for this current element");
    }
}

template <class Group> void enableActions(List<Shared<Group>>& groups, int groupIndex, bool state)
{
    if (!groups.hasIndex(groupIndex)) return;
    for (const auto& action : groups[groupIndex]->axes) action->actionEnabled = state;
}

}
