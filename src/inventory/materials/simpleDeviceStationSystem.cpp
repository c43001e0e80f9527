/*
 * Raises one connect or disconnect event for each change of stationActive, so repeated calls and
 * calls on a disabled station do nothing.
 */
#include "inventory/materials/simpleDeviceStationSystem.h"

namespace Torvane {

void simpleDeviceStationSystem::checkStateOnSetInput()
{
    if (!stationEnabled || stationActive) return;
    stationActive = true;
    eventOnConnectInput();
}

void simpleDeviceStationSystem::checkStateOnRemoveInput()
{
    if (!stationEnabled || !stationActive) return;
    stationActive = false;
    eventOnDisconnectInput();
}

}
