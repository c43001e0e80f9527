/*
 * Registers one object with the distance system and turns that system's reports into events. The
 * system does the switching; this component records the state and fires an event only when it
 * changes.
 */
#include "core/distance/enableOrDisableObjectOnDistanceManager.h"

#include "core/distance/enableOrDisableObjectsOnDistanceSystem.h"

namespace Torvane {

void enableOrDisableObjectOnDistanceManager::onStart()
{
    if (addObjectToMainSystem) addObjectToSystem();
}

void enableOrDisableObjectOnDistanceManager::addObjectToSystem()
{
    if (objectInfoSentToMainSystem) return;

    auto& system = mainEnableOrDisableObjectsOnDistanceSystem;
    if (!system) system = findInScene<enableOrDisableObjectsOnDistanceSystem>();
    // The sent flag stays down here, so a later call can try again.
    if (!system) return;

    system->addObject(this);
    objectInfoSentToMainSystem = true;
}

void enableOrDisableObjectOnDistanceManager::removeObjectFromSystem()
{
    // The entry is looked up by transform, not by this component.
    if (const auto system = mainEnableOrDisableObjectsOnDistanceSystem) system->removeObject(mainTransform);
}

void enableOrDisableObjectOnDistanceManager::setActiveState(bool state)
{
    if (state == objectActive) return;

    objectActive = state;
    if (state)
        eventOnEnableObject();
    else
        eventOnDisableObject();
}

}
