#include "ai/behavior/handleVehicleAIBehavior.h"

namespace Torvane {

void handleVehicleAIBehavior::activateAIBehavior() {}

void handleVehicleAIBehavior::deactivateAIBehavior() {}

void handleVehicleAIBehavior::stopUpdateRoutine() {}

void handleVehicleAIBehavior::getOffFromVehicle() {}

void handleVehicleAIBehavior::checkToFindVehicle() {}

void handleVehicleAIBehavior::onStart() {}

Routine handleVehicleAIBehavior::updateSystemCoroutine()
{
    co_return;
}

Routine handleVehicleAIBehavior::startSearchAfterDelay()
{
    co_return;
}

void handleVehicleAIBehavior::updateSystem() {}

}
