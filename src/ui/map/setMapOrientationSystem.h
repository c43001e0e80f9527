#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Turns a player's map onto another plane, for example where the level is seen from the side.
class setMapOrientationSystem : public Component {
public:
    enum class mapCameraMovement { XY = 0, XZ = 1, YZ = 2 };

    mapCameraMovement mapCameraMovementType = mapCameraMovement::XY;
    Ref<Transform> mapOrientationTransform;  ///< Its position becomes the camera offset, its rotation the camera's.
    Ref<SceneObject> currentPlayer;

    void setMapOrientation();
    void setCurrentPlayer(Ref<SceneObject> newPlayer) { currentPlayer = newPlayer; }
};

}
