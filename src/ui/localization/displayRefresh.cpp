// What each manager refreshes after a change of language.

#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/trade/vendorUISystem.h"
#include "missions/log/objectiveLogSystem.h"
#include "ui/localization/interactionObjectsLocalizationManager.h"
#include "ui/localization/inventoryLocalizationManager.h"
#include "ui/localization/missionLocalizationManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// Runs from `updateLocalizationFileExternally` after the class's table has been read again, so
// that what the displays look up is in the new language.
void interactionObjectsLocalizationManager::updateSystemElements()
{
    for (const auto& deviceUser : findAllInScene<usingDevicesSystem>()) deviceUser->updateUIInfo();
}

void inventoryLocalizationManager::updateSystemElements()
{
    // The scene is searched anew on each refresh, so no display has to register itself; a scene
    // without inventories or vendors just skips these loops.
    for (const auto& inventory : findAllInScene<inventoryManager>()) inventory->updateFullInventorySlots();
    for (const auto& vendor : findAllInScene<vendorUISystem>()) vendor->updateAllInventoryVendorUI();
    // The gun in hand is named on the HUD as its slot is.
    for (const auto& weapons : findAllInScene<playerWeaponsManager>()) weapons->updateWeaponHUDInfo();
}

void missionLocalizationManager::updateSystemElements()
{
    // No log in the scene means nothing to refresh.
    for (const auto& log : findAllInScene<objectiveLogSystem>()) log->updateUIElements();
}

}
