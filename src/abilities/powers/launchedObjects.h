#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Put on a thrown object: it hurts what it hits, on behalf of whoever threw it.
class launchedObjects : public Component {
public:
    Ref<SceneObject> currentPlayer;

    // TODO(abilities): also reset the object's hit state for a new throw
    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
};

}
