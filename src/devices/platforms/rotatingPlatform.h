#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A platform that turns by a fixed angle, pauses, and turns again.
class rotatingPlatform : public Component {
public:
    // Settings
    bool rotationActive = true;
    float rotationSpeed = 0;  ///< Seconds that one turn takes.
    float rotationDelay = 0;  ///< Seconds of pause after each turn.
    float rotationAmount = 0;  ///< Degrees of each turn.
    Vec3 rotationAxis;  ///< The axis, in world axes, of the turn; its length scales the degrees.

    void rotatePlatform();
    void stopRotation();
    void setRotationActiveState(bool state);

protected:
    void onStart() override;

private:
    Routine rotateInTurns();
    RoutineHandle rotationRoutine;
};

}
