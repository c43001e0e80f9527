#include "weapons/firearms/firing/throwGrenadeSystem.h"

namespace Torvane {

void throwGrenadeSystem::checkGrenadesInfo() {}

void throwGrenadeSystem::updateGrenadeAmountText() {}

void throwGrenadeSystem::inputStartThrowGrenade() {}

void throwGrenadeSystem::inputConfirmThrowGrenade() {}

void throwGrenadeSystem::onStart() {}

int throwGrenadeSystem::grenadesInInventory() const
{
    return 0;
}

}
