#include "inventory/quick_access/inventorySlotOptionsButtons.h"

namespace Torvane {

void inventorySlotOptionsButtons::setButtonsState(const buttonStates& states) {}

}
