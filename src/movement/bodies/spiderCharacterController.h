#pragma once
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

class spiderControllerInterface;

/// A spider that is ridden like a vehicle. In each physics step the rider's input, seen from the camera, becomes a
/// goal direction on the spider's ground, which its walker (`spiderControllerInterface`) walks, runs and turns to.
class spiderCharacterController : public vehicleController {
public:
    // Settings
    Ref<spiderControllerInterface> spider;

    // State
    bool jumpInputActive = false;  ///< Held, the spider lets go of the ground.
    bool pauseSpiderInput = false;

    /// The vehicle's, and then the walker's hold on the ground.
    void vehicleUpdate() override;
    void setPauseSpiderInputState(bool state) { pauseSpiderInput = state; }
    void inputHoldOrReleaseJump(bool holdingButton) override;

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    Vec3 goalDirection();
};

}
