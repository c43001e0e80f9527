/*
 * Hands a status-effect slow down to slowObjectsColor, which calls back for the speed, the events
 * and the transforms that must keep their colour.
 */
#include "abilities/slow/slowObject.h"

#include "abilities/slow/slowObjectsColor.h"

namespace Torvane {

void slowObject::onStart()
{
    if (!objectToCallFunction) objectToCallFunction = object();
    if (!useMeshesToIgnore) return;
    for (const auto& mesh : meshesToIgnore) {
        if (!mesh) continue;
        // Expanded once here, inactive parts included, so that the check made for each renderer
        // needs no walk up the hierarchy.
        for (const auto& part : mesh->getComponentsInChildren<Transform>(Inactive::include))
            if (!objectsToIgnore.contains(part)) objectsToIgnore.add(part);
    }
}

void slowObject::activateStateAffected(float stateDuration, float stateAmount)
{
    slowObjectsColor::slowDown(objectToCallFunction ? objectToCallFunction : Ref<SceneObject>(object()),
                               useSlowObjectColor, customSlowObjectsColor, stateAmount, stateDuration, this);
}

bool slowObject::checkChildsObjectsToIgnore(Ref<Transform> objectToCheck) const
{
    return meshesToIgnore.contains(objectToCheck) || objectsToIgnore.contains(objectToCheck);
}

}
