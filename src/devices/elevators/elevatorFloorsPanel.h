#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class electronicDevice;
class elevatorSystem;

/// A screen inside the cabin with one button per floor. Pressing a button sends the cabin there and lets the device go.
class elevatorFloorsPanel : public Component {
public:
    // Settings
    Ref<SceneObject> elevator;
    Ref<SceneObject> floorButton;  ///< Template of one button, with a child text; its press calls `goToFloor`.
    Ref<SceneObject> floorListContent;

    // State
    Ref<elevatorSystem> elevatorManager;
    List<Ref<SceneObject>> floorButtonList;  ///< In floor order.
    bool usingPanel = false;
    Ref<electronicDevice> deviceManager;

    void goToFloor(Ref<SceneObject> button);
    void activateElevatorFloorPanel() { usingPanel = !usingPanel; }

protected:
    void onStart() override;
};

}
