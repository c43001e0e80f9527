#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gravitySystem;
class otherPowers;

/// A power that swaps the places of the character and the character, vehicle or loose object aimed at.
class changeObjectsPositionPower : public Component {
public:
    bool powerEnabled = true;
    Ref<otherPowers> powersManager;
    Ref<Transform> mainCameraTransform;
    LayerMask layer;  ///< Of the aim ray.
    LayerMask groundLayer;  ///< Of the rays that find the new places.
    Ref<Transform> playerTransform;
    Ref<Transform> playerCameraTransform;
    Ref<gravitySystem> gravityManager;
    RaycastHit hit;

    void activatePower();
};

}
