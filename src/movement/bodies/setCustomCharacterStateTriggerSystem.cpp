/*
 * Follows a reported object to its components manager and from there to its custom body manager,
 * and gives up silently when a link in that chain is empty.
 */
#include "movement/bodies/setCustomCharacterStateTriggerSystem.h"

#include "character/playerComponentsManager.h"
#include "movement/bodies/customCharacterControllerManager.h"

namespace Torvane {

void setCustomCharacterStateTriggerSystem::checkCustomCharacterToActivate(Ref<SceneObject> newCharacterGameObject)
{
    if (!triggerEnabled || !newCharacterGameObject) return;

    const auto components = newCharacterGameObject->getComponent<playerComponentsManager>();
    if (!components || !components->mainCustomCharacterControllerManager) return;

    customCharacterControllerManager& bodies = *components->mainCustomCharacterControllerManager;
    // The configured name matters only on this path. The way back asks first, so a character
    // already in its regular body is left alone.
    if (!setRegularCharacter)
        bodies.setCustomCharacterControllerState(customCharacterNameToConfigure);
    else if (bodies.isCustomCharacterControllerActive())
        bodies.disableCustomCharacterControllerState();
}

}
