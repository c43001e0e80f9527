/*
 * After a short wait at start, reads an inventory amount, a stat or both and writes the answer
 * into one text, revealing its panel with the first value; updateValueAmount does all the writing,
 * so later changes sent to it look the same.
 */
#include "save/stats/showValuesOnScreenSystem.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void showValuesOnScreenSystem::onStart()
{
    if (!showValueEnabled && valueTextPanel) valueTextPanel->setActive(false);
    if (showStatValueOnStart || showInventoryObjectAmountOnStart) startRoutine(showStartValues());
}

Routine showValuesOnScreenSystem::showStartValues()
{
    // Long enough for the stats and the inventory to have been loaded.
    co_await Wait::seconds(0.3f);
    // Both use the same text, so with both options on, the stat ends up showing if it is present.
    if (showInventoryObjectAmountOnStart) showInventoryObjectAmountByName();
    if (showStatValueOnStart) showStatByName();
}

void showValuesOnScreenSystem::updateValueAmount(float newValue)
{
    if (!showValueEnabled) return;
    if (!std::exchange(panelActive, true) && valueTextPanel) valueTextPanel->setActive(true);

    const std::string extra = addExtraString ? extraString : "";
    valueText->setText(addExtraStringAtStart ? extra + toText(newValue) : toText(newValue) + extra);
}

void showValuesOnScreenSystem::showStatByName()
{
    if (!statNameToShow.empty()) showIfPresent(TVN_Utils::getStateValueByName(statNameToShow, playerGameObject));
}

void showValuesOnScreenSystem::showInventoryObjectAmountByName()
{
    if (inventoryObjectNameToShow.empty()) return;
    showIfPresent(
        static_cast<float>(TVN_Utils::getInventoryObjectAmountByName(inventoryObjectNameToShow, playerGameObject)));
}

void showValuesOnScreenSystem::showIfPresent(float value)
{
    // 0 is a real value and is shown; an answer of -1 leaves text and panel untouched.
    if (value > -1) updateValueAmount(value);
}

}
