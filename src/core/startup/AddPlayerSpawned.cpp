/*
 * Looks up the scene's player manager at start and registers its own object there; without a
 * manager, registering does nothing.
 */
#include "core/startup/AddPlayerSpawned.h"

#include "core/startup/playerCharactersManager.h"

namespace Torvane {

void AddPlayerSpawned::onStart()
{
    _playerCharactersManager = findInScene<playerCharactersManager>();
    AddNewPlayerSpawned(object());
}

void AddPlayerSpawned::AddNewPlayerSpawned(Ref<SceneObject> newPlayer)
{
    if (_playerCharactersManager) _playerCharactersManager->addNewPlayerSpawned(newPlayer ? newPlayer : object());
}

}
