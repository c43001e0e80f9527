#include "weapons/firearms/firing/simpleSniperSightSystem.h"

namespace Torvane {

void simpleSniperSightSystem::enableOrDisableSniperSight(bool state) {}

void simpleSniperSightSystem::setSniperSightState(bool state, bool isFirstPersonActive) {}

void simpleSniperSightSystem::disableSniperSight() {}

void simpleSniperSightSystem::disableSniperSightIfActive() {}

void simpleSniperSightSystem::enableSniperSightIfActivePreviously() {}

void simpleSniperSightSystem::setCameraStateValues() {}

Routine simpleSniperSightSystem::runSniperSight()
{
    co_return;
}

}
