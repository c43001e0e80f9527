/*
 * Passes audio initialization on to each slot, first to last.
 */
#include "inventory/manager/inventoryManagerInfo.h"

namespace Torvane {

void inventoryManagerInfo::InitializeAudioElements()
{
    for (const Shared<inventoryInfo>& slot : inventoryList) slot->InitializeAudioElements();
}

}
