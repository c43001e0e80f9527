#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerInputManager;
class usingDevicesSystem;

/// A power that uses the device, switch or pickup aimed at from where the character stands.
class useDevicesAtDistancePower : public Component {
public:
    bool powerEnabled = false;
    LayerMask layer;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<Transform> mainCameraTransform;
    Ref<playerInputManager> playerInput;
    Ref<Collider> playerCollider;
    List<std::string> tagToCheck;  ///< Tags of the triggers it may use.
    Ref<SceneObject> player;
    RaycastHit hit;
    Ref<SceneObject> currentDeviceToUse;

    void activatePower();
};

}
