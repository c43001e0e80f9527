#include "inventory/pickups/kinds/weaponAttachmentPickup.h"

namespace Torvane {

bool weaponAttachmentPickup::checkIfCanBePicked()
{
    return false;
}

void weaponAttachmentPickup::confirmTakePickup() {}

}
