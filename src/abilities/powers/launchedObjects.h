#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Put on a thrown object: it hurts what it hits, on behalf of whoever threw it.
class launchedObjects : public Component {
public:
    Ref<SceneObject> currentPlayer;
    Ref<Collider> currentPlayerCollider;

    // TODO(abilities): also reset the object's hit state for a new throw
    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    // TODO(abilities): also switch the collisions with the thrower back on after the first contact
    void setCurrentPlayerAndCollider(Ref<SceneObject> player, Ref<Collider> playerCollider)
    {
        currentPlayer = player;
        currentPlayerCollider = playerCollider;
    }
};

}
