/*
 * Copies references to the manager's weights and accessories for a save, and gives them back after
 * a load. Both directions first look for the manager, and do nothing without one.
 */
#include "inventory/customization/characterCustomizationBlendshapesHelper.h"

namespace Torvane {

void characterCustomizationBlendshapesHelper::checkMainCHaracterCustomizatationManager()
{
    // Only a successful search sets the flag, so a failed one is repeated at the next call.
    if (componentLocated) return;
    if (!mainCharacterCustomizationManager && playerGameObject)
        mainCharacterCustomizationManager =
            playerGameObject->getComponentInChildren<characterCustomizationManager>(Inactive::include);
    componentLocated = static_cast<bool>(mainCharacterCustomizationManager);
}

void characterCustomizationBlendshapesHelper::storeBlendshapesCustomization()
{
    checkMainCHaracterCustomizatationManager();
    if (!componentLocated) return;

    temporalBlendshapeInfoList = mainCharacterCustomizationManager->getTemporalBlendshapeInfoList();
    temporalCurrentAccessoriesList = mainCharacterCustomizationManager->currentAccessoriesList;
}

void characterCustomizationBlendshapesHelper::setBlendshapeList()
{
    checkMainCHaracterCustomizatationManager();
    if (!componentLocated) return;

    mainCharacterCustomizationManager->setBlendshapeList(*temporalBlendshapeInfoList);
    // The manager keeps this very list, so both share it from here on.
    mainCharacterCustomizationManager->setCurrentAccessoriesList(temporalCurrentAccessoriesList);
}

}
