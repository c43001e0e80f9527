/*
 * Sets the wind flag, which stays unchanged while `windDetectEnabled` is off.
 */
#include "devices/forces/windOnObjectState.h"

namespace Torvane {

void windOnObjectState::setWindDetectedState(bool state)
{
    if (windDetectEnabled) windDetected = state;
}

}
