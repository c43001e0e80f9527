#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A cube of the laser puzzles that sends a beam it is fed on in its own colour. Its first child is its out-going
/// beam, and the same object as `cubeLaserDeviceObject`.
class refractionCube : public Component {
public:
    Color refractionCubeColor;
    Ref<SceneObject> cubeLaserDeviceObject;  ///< Its out-going emitter, turned by the beam that feeds it.
    bool refractingLaser = false;

    void setRefractingLaserState(bool state) { refractingLaser = state; }
    bool isRefracting() const { return refractingLaser; }

protected:
    void onStart() override;
};

}
