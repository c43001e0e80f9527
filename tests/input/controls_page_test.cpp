// The plan in docs/controls.md against the shipped action map: a key given to a new action, or moved, shows there.

#include "input/actions/inputManager.h"

#include <fstream>

namespace Torvane {
namespace {

struct PlannedAction {
    std::string description;  ///< The action's name, and perhaps a note after ':', ',' or " (".
    std::string key;
    std::string gamepad;
    std::string touchPanel;  ///< The panel, and perhaps ": " and the button's name.
};

// Strips spaces only. A cell of nothing but spaces becomes "", the way the plan writes that an
// action has no key, button or panel.
std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

/// The rows of the table under "## The plan", whose columns are Group, Action, Key, Gamepad and Touch panel.
std::vector<PlannedAction> plannedActions()
{
    std::ifstream page(TORVANE_TEST_FOLDER "/../docs/controls.md");
    std::vector<PlannedAction> actions;
    bool inPlan = false;
    for (std::string line; std::getline(page, line);) {
        // Any other second-level heading ends the plan; "### " does not, as its third character is
        // not a space.
        if (line.starts_with("## ")) inPlan = line == "## The plan";
        if (!inPlan || !line.starts_with('|') || line.starts_with("|---") || line.starts_with("| Group")) continue;

        std::vector<std::string> cells;
        // Dropping the leading bar makes cells[0] the Group, so a row "| Move | Jump | Space |"
        // gives cells[1] "Jump" and cells[2] "Space".
        for (const std::string& cell : Strings::split(line.substr(1), '|')) cells.push_back(trimmed(cell));
        if (cells.size() >= 5) actions.push_back({cells[1], cells[2], cells[3], cells[4]});
    }
    return actions;
}

// What follows the name has to be nothing or a note, so "Jump" matches "Jump (on foot)" but not
// "Jumping" or "Jump Off".
bool names(const std::string& description, const std::string& action)
{
    if (!description.starts_with(action)) return false;
    const std::string_view rest = std::string_view(description).substr(action.size());
    return rest.empty() || rest.starts_with(':') || rest.starts_with(',') || rest.starts_with(" (");
}

TEST(ControlsPage, ThePlanListsEveryActionWithItsKeyButtonAndPanel)
{
    TestWorld world;
    const Ref<inputManager> map = world.spawn("input/action_map")->getComponent<inputManager>();
    const std::vector<PlannedAction> plan = plannedActions();
    // A page that cannot be opened gives an empty plan, which ends the test here.
    ASSERT_GT(plan.size(), 40u) << "docs/controls.md has lost its plan";

    // Gathered on the way through the map for the check in the other direction below.
    std::set<std::string> shipped;
    for (const auto& group : map->multiAxesList) {
        for (const auto& action : group->axes) {
            shipped.insert(action->Name);
            const auto row =
                std::ranges::find_if(plan, [&](const auto& row) { return names(row.description, action->Name); });
            if (row == plan.end()) {
                ADD_FAILURE() << action->Name << " is not in the plan";
                continue;
            }
            const auto button = action->joystickButton;
            EXPECT_EQ(row->key, action->key == KeyCode::None ? "" : std::string(keyCodeName(action->key)))
                << action->Name;
            EXPECT_EQ(row->gamepad, button == inputManager::joystickButtons::None ? "" : std::string(enumName(button)))
                << action->Name;
            // The cell may go on with the button's name. As every string starts with "", the next
            // line is needed to catch a panel planned for an action that has none.
            EXPECT_TRUE(row->touchPanel.starts_with(action->touchButtonPanel)) << action->Name;
            EXPECT_EQ(row->touchPanel.empty(), action->touchButtonPanel.empty()) << action->Name;
        }
    }
    for (const PlannedAction& row : plan) {
        const bool known = std::ranges::any_of(shipped, [&](const auto& name) { return names(row.description, name); });
        EXPECT_TRUE(known) << "the plan lists " << row.description << ", which the map lacks";
    }
}

}
}
