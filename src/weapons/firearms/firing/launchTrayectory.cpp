#include "weapons/firearms/firing/launchTrayectory.h"

namespace Torvane {

void launchTrayectory::changeParableState(bool state) {}

void launchTrayectory::stopUpdateRoutine() {}

void launchTrayectory::updateTrayectoryState() {}

Vec3 launchTrayectory::getParablePoint(Vec3 start, Vec3 end, float t)
{
    return {};
}

void launchTrayectory::updateShowTargetPositionIcon(bool surfaceLocated) {}

void launchTrayectory::onStart() {}

Routine launchTrayectory::runUpdate()
{
    co_return;
}

}
