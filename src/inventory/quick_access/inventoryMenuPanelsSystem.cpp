#include "inventory/quick_access/inventoryMenuPanelsSystem.h"

namespace Torvane {

void inventoryMenuPanelsSystem::setInventoryPanelByName(std::string panelName) {}

void inventoryMenuPanelsSystem::onStart() {}

}
