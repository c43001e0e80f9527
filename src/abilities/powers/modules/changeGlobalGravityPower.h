#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gravitySystem;
class otherPowers;
class vehicleGravityControl;

/// A power that turns the world's gravity towards the surface aimed at; its second use can also turn the character's
/// own gravity and the vehicles', and push every character.
class changeGlobalGravityPower : public Component {
public:
    bool powerEnabled = true;
    Ref<otherPowers> powersManager;
    Ref<Transform> mainCameraTransform;
    LayerMask layer;  ///< Of the aim ray.
    Ref<gravitySystem> gravityManager;
    bool changeGlobalGravityOnSecondaryPowerActive = false;
    bool changeGravityOnVehicles = false;
    bool changeGravityOnCharacter = false;
    bool pushNPCS = false;
    std::string messageNameToSend = "pushCharacter";
    List<std::string> ignoreTagList;
    List<Ref<vehicleGravityControl>> vehicleGravityControlList;
    RaycastHit hit;

    void activatePower();
    void activateSecondaryPower();

private:
    bool aimAtStaticSurface();
};

}
