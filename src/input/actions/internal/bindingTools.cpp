/*
 * Resolves the names that bindings keep into positions in an input map. The header's templates
 * copy a map's group or action names into a list and pass it to findIndex, which stores the
 * position and logs the outcome. The map itself is only read.
 */
#include "input/actions/internal/bindingTools.h"

namespace Torvane::BindingTools {
namespace {

void reportMissing(const Lookup& lookup)
{
    const std::string name = Strings::upper(lookup.name);
    const std::string text =
        lookup.isGroup ? fmt::format("WARNING: Multi axes called {} hasn't been found, make sure to configure a multi "
                                     "axes with that name in the main input manager",
                                     name)
                       : fmt::format("WARNING: Action called {} hasn't been found, make sure to configure an action "
                                     "with that name in the main input manager",
                                     name);
    if (lookup.report == Report::faults)
        Log::fault(text);
    else
        Log::warning(text);
}

}

Ref<inputManager> chooseMap(Ref<inputManager> linked, Ref<inputManager> actionMapTemplate)
{
    // The scene is searched only when both references are empty.
    if (linked) return linked;
    return actionMapTemplate ? actionMapTemplate : findInScene<inputManager>();
}

List<std::string> groupNames(const inputManager& map)
{
    List<std::string> names;
    for (const auto& group : map.multiAxesList) names.add(group->axesName);
    return names;
}

List<std::string> actionNames(const inputManager& map, int groupIndex)
{
    List<std::string> names;
    // An unknown group has index -1 and so gives an empty list, in which findIndex sets its
    // actions to -1 as well.
    if (map.multiAxesList.hasIndex(groupIndex))
        for (const auto& action : map.multiAxesList[groupIndex]->axes) names.add(action->Name);
    return names;
}

void findIndex(const Lookup& lookup, const List<std::string>& names, int& index)
{
    // Runs from the end, so the last duplicate wins: "Jump" in Jump, Fire, Jump gives 2. An empty
    // list starts at -1 and skips the loop.
    int found = names.size() - 1;
    while (found >= 0 && names[found] != lookup.name) --found;

    const bool moved = std::exchange(index, found) != found;
    if (found < 0)
        reportMissing(lookup);
    else if (lookup.report == Report::everything)
        Log::info("{}{}{}", Strings::upper(lookup.label), moved ? " updated with index " : " keeps the same index ",
                  found);
}

}
