#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A target of the laser puzzles, powered by a beam of one colour: it tells another object by name when it is.
class laserReceiver : public Component {
public:
    Color colorNeeded;
    Ref<SceneObject> objectToConnect;
    std::string activeFunctionName;  ///< Called on `objectToConnect` with true, then false when the beam goes.

    // State
    bool connected = false;
    Ref<SceneObject> children;  ///< Its first child, the core that spins while powered.

    void laserConnected(Color col);
    void laserDisconnected();

protected:
    void onStart() override;
    void onUpdate() override;
};

}
