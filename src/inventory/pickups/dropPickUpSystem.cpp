#include "inventory/pickups/dropPickUpSystem.h"

namespace Torvane {

void dropPickUpSystem::createDropPickUpObjects() {}

void dropPickUpSystem::instantiateObject(int amount, int quantity, int quantityMin, int quantityMax) {}

Vec3 dropPickUpSystem::getOffset() const
{
    return {};
}

void dropPickUpSystem::checkMainInventoryManager() {}

void dropPickUpSystem::getMainInventoryManager() {}

void dropPickUpSystem::getManagerPickUpList() {}

Routine dropPickUpSystem::dropObjectsCoroutine()
{
    co_return;
}

bool dropPickUpSystem::passesProbabilityRoll(const dropPickUpTypeElementInfo& entry) const
{
    return false;
}

}
