/*
 * Holds one list of shakes behind a static instance and passes it on to the scene's head bobs,
 * either as a single variant to play or as the whole list to store. An index outside the list logs
 * a warning and changes nothing.
 */
#include "camera/shake/externalShakeListManager.h"

#include "camera/shake/headBob.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

Ref<externalShakeListManager> externalShakeListManager::findOrCreate(std::string_view managerName)
{
    return Instance ? Instance : TVN_Utils::findOrCreateMainManager<externalShakeListManager>(managerName);
}

void externalShakeListManager::getComponentInstance()
{
    // Comparing with `this` lets the registered manager call this again without destroying itself.
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        destroy(object());
}

void externalShakeListManager::setExternalShakeStateByIndex(int index, bool isFirstPerson)
{
    if (!externalShakeInfoList.hasIndex(index)) return Log::warning("WARNING: there is no camera shake {}", index);

    const Shared<externalShakeInfo> shake = externalShakeInfoList[index]->variant(isFirstPerson);
    // The caller's `isFirstPerson` picks one variant for all head bobs, whichever view each is in.
    for (const Ref<headBob> bob : findAllInScene<headBob>()) bob->setExternalShakeState(shake);
}

void externalShakeListManager::setShakeInManagerList(Shared<externalShakeInfoListElement> element, int index)
{
    if (!externalShakeInfoList.hasIndex(index)) return Log::warning("WARNING: there is no camera shake {}", index);

    externalShakeInfoList[index] = element;
}

void externalShakeListManager::udpateAllHeadbobShakeList()
{
    for (const Ref<headBob> bob : findAllInScene<headBob>()) bob->updateExternalShakeInfoList(externalShakeInfoList);
    Log::info("All head bob in the scene have been updated with the current shake list");
}

}
