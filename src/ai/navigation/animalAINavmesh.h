#pragma once
#include "ai/navigation/AINavMesh.h"

namespace Torvane {

class inputActionManager;

/// The navigation of an animal body: its move goes to a vehicle-style input manager as well as to the controller.
class animalAINavmesh : public AINavMesh {
public:
    Ref<inputActionManager> mainInputActionManager;
    Vec2 moveInput;  ///< The last move sent, x and z.

    void updateAIControllerInputValues() override;
    void updateAICameraInputValues() override {}
    void disableOverrideInputValues();
};

}
