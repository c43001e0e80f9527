#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerController;

/// The character's scope. While a weapon with a sniper sight is aimed it shows the scope, puts the camera rig into
/// its sniper state and narrows the field of view; when the aim ends the rig goes back to the state it had.
class simpleSniperSightSystem : public Component {
public:
    // Settings
    bool sniperSightThirdPersonEnabled = true;
    bool sniperSightFirstPersonEnabled = true;
    std::string sniperCameraThirdPersonStateName = "Sniper Camera View Third Person";
    std::string sniperCameraFirstPersonStateName = "Sniper Camera View First Person";
    float newCameraFovValue = 10;  ///< Degrees.
    bool changeFovSmoothly = false;
    float changeFovSpeed = 0;  ///< Degrees a second at which the view narrows, with `changeFovSmoothly`.
    Ref<SceneObject> sniperSightPanelObject;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<Camera> weaponsCamera;  ///< Draws first-person weapons; hidden behind the scope.

    // State
    bool sniperSightActive = false;
    std::string previuousCameraState;  ///< Empty when none is kept.
    bool sniperSightActivePreviously = false;

    void enableOrDisableSniperSight(bool state);
    void setSniperSightState(bool state, bool isFirstPersonActive);
    void disableSniperSight();
    void disableSniperSightIfActive();
    void enableSniperSightIfActivePreviously();
    void setCameraStateValues();

private:
    Routine runSniperSight();

    RoutineHandle sniperSightRoutine;
};

}
