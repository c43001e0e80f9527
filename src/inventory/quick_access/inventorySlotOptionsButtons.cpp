/*
 * Turns one set of flags into the visible state of the option buttons, then derives the heights of
 * the panel and its background from the number of flags set.
 */
#include "inventory/quick_access/inventorySlotOptionsButtons.h"

namespace Torvane {

void inventorySlotOptionsButtons::setButtonsState(const buttonStates& states)
{
    const std::pair<Ref<SceneObject>, bool> buttons[] = {
        {useButton, states.useState},
        {equipButton, states.equipState},
        {unEquipButton, states.unEquipState},
        {dropButton, states.dropState},
        {combineButton, states.combineState},
        {examineButton, states.examineState},
        {holdButton, states.holdState},
        {discardButton, states.discardState},
        {setOnQuickSlotsButton, states.setOnQuickSlotsState},
        {repairButton, states.repairState},
    };

    // The height counts the options asked for, not the buttons that exist.
    numberOfOptionsEnabled = 0;
    for (const auto& [button, shown] : buttons) {
        if (shown) numberOfOptionsEnabled++;
        // Comparing first spares setActive on a button that is already in the wanted state.
        if (button && button->activeSelf() != shown) button->setActive(shown);
    }

    // With buttonHeight 30, extraHeight 10 and three flags set, the panel becomes 10 + 3 * 30 =
    // 100 high; its width is kept.
    if (optionsPanel)
        optionsPanel->setSize(
            {optionsPanel->size().x, static_cast<float>(extraHeight + numberOfOptionsEnabled * buttonHeight)});
    if (panelBackground)
        panelBackground->setSize({panelBackground->size().x,
                                  static_cast<float>(panelBackgroundOffset + buttonHeight * numberOfOptionsEnabled)});
}

}
