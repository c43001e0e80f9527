#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Whether an object is in wind, from where and how strong; a sailing boat reads it.
class windOnObjectState : public Component {
public:
    // Settings
    bool windDetectEnabled = true;  ///< The object may be put into wind.

    // State
    Vec3 windDirection;
    float windForce = 0;
    bool windDetected = false;

    void setWindDetectedState(bool state);
    void setWindDirectionValues(Vec3 newValue) { windDirection = newValue; }
    void setWindForceValue(float newValue) { windForce = newValue; }
    bool isWindDetected() const { return windDetected; }
    Vec3 getwindDirection() const { return windDetected ? windDirection : Vec3(); }
    float getWindForce() const { return windDetected ? windForce : 0; }
};

}
