/*
 * Keeps currentArrowAmount in step with the inventory and turns it into the panel's text and the
 * found or not-found events. The amount is read anew at every update, check and shot instead of
 * being counted down, so a change made elsewhere in the inventory shows at the next call.
 */
#include "weapons/bow/arrowManager.h"

#include "inventory/manager/inventoryManager.h"

namespace Torvane {

void arrowManager::onStart()
{
    if (useArrowsEnabled)
        updateArrowAmountText();
    else if (arrowInfoPanel)
        arrowInfoPanel->setActive(false);
}

int arrowManager::readArrowAmount() const
{
    if (!mainInventoryManager) return 0;
    // A negative answer counts as 0, so -1 and 0 both lead to the not-found event.
    return std::max(mainInventoryManager->getInventoryObjectAmountByName(currentArrowInventoryObjectName), 0);
}

void arrowManager::updateArrowAmountText()
{
    if (!useArrowsEnabled) return;
    currentArrowAmount = readArrowAmount();
    if (arrowAmountText) arrowAmountText->setText(std::to_string(currentArrowAmount));
}

void arrowManager::checkIfArrowsFoundOnInventory()
{
    if (!useArrowsEnabled) return;
    currentArrowAmount = readArrowAmount();
    if (currentArrowAmount < 1)
        eventOnArrowsNotFoundOnInventory();
    else
        eventOnArrowsFoundOnInventory();
}

void arrowManager::useArrowFromInventory(int amount)
{
    if (!useArrowsEnabled) return;
    // This refreshes the amount and raises an event for the count before removal: with one arrow
    // left the found event fires, the text then drops to 0, and a further check is needed to
    // report that none are left.
    checkIfArrowsFoundOnInventory();
    if (currentArrowAmount > 0 && mainInventoryManager)
        mainInventoryManager->removeObjectAmountFromInventoryByName(currentArrowInventoryObjectName, amount);
    updateArrowAmountText();
}

void arrowManager::enableOrDisableArrowInfoPanel(bool state)
{
    if (useArrowsEnabled && arrowInfoPanel) arrowInfoPanel->setActive(state);
}

void arrowManager::setCurrentArrowInventoryObjectName(std::string name)
{
    if (useArrowsEnabled) currentArrowInventoryObjectName = std::move(name);
}

void arrowManager::setArrowTypeIcon(Ref<Texture> icon, bool infiniteArrows)
{
    if (!useArrowsEnabled) return;
    if (arrowTypeIcon) {
        // A null icon hides the image and leaves its last texture in place.
        arrowTypeIcon->object()->setActive(static_cast<bool>(icon));
        if (icon) arrowTypeIcon->setTexture(icon);
    }
    if (infiniteArrowsIcon) infiniteArrowsIcon->setActive(infiniteArrows);
    if (arrowAmountText) arrowAmountText->object()->setActive(!infiniteArrows);
}

}
