/*
 * Copies the surface names from the decal manager into the object's own list, and turns a chosen
 * name into its index there. The list must therefore be filled before a name can be chosen.
 */
#include "damage/decals/decalTypeInformation.h"

#include "core/utilities/TVN_Utils.h"
#include "damage/decals/decalManager.h"

namespace Torvane {

void decalTypeInformation::findManager()
{
    if (!impactDecalManager) impactDecalManager = TVN_Utils::findOrCreateMainManager<decalManager>(mainManagerName);
}

void decalTypeInformation::setNewDecalType(std::string_view decalName)
{
    findManager();
    for (int index = 0; index < impactDecalList.size(); ++index) {
        // An unknown name leaves the old choice in place; among duplicates the last one wins.
        if (impactDecalList[index] != decalName) continue;
        impactDecalName = decalName;
        impactDecalIndex = index;
    }
}

void decalTypeInformation::getImpactListInfo()
{
    findManager();
    if (impactDecalManager) impactDecalList = impactDecalManager->surfaceChoices();
}

}
