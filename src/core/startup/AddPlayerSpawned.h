#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCharactersManager;

/// Registers a player that is made while the scene runs.
class AddPlayerSpawned : public Component {
public:
    Ref<playerCharactersManager> _playerCharactersManager;

    /// Registers this object when none is given.
    void AddNewPlayerSpawned(Ref<SceneObject> newPlayer);

protected:
    void onStart() override;
};

}
