#include "movement/walls/wallRunningSystem.h"

namespace Torvane {

void wallRunningSystem::setWallRunningEnabledState(bool state)
{
    if (!state && wallRunningActive) stopWallRunning();
    wallRunningEnabled = state;
}

}
