/*
 * Starts a named status effect on a detected object by going through its components manager to its
 * properties system. An object that lacks either, such as plain scenery, is passed over silently.
 */
#include "character/effects/setCharacterAffectedState.h"

#include "character/effects/characterPropertiesSystem.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

void setCharacterAffectedState::checkObjectDetected(Ref<SceneObject> objectToDamage)
{
    if (!affectStateEnabled || !objectToDamage) return;

    const Ref<playerComponentsManager> registry = objectToDamage->getComponent<playerComponentsManager>();
    if (!registry) return;

    if (const Ref<characterPropertiesSystem> properties = registry->getCharacterPropertiesSystem())
        properties->activateStateAffected(characterStateAffectedName, stateDuration, stateAmount);
}

}
