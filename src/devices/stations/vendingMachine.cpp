#include "devices/stations/vendingMachine.h"

namespace Torvane {

void vendingMachine::getObject()
{
    if (spawnObjectList) {
        for (const auto& objectTemplate : objectListToSpawn) spawnObject(objectTemplate);
        return;
    }
    spawnObject(objectToSpawn);
}

void vendingMachine::spawnObject(Ref<SceneObject> objectTemplate)
{
    if (!objectTemplate) return;
    // Every request counts, a refused one too, and the count is checked after it grows: a limit of N gives N - 1.
    if (useSpawnLimitAmount) {
        currentSpawnAmount++;
        if (currentSpawnAmount >= spawnLimitAmount) return;
    }

    const auto place = spawnPosition ? spawnPosition : transform();
    Vec3 position = place->position();
    if (radiusToSpawn > 0) {
        const Vec2 offset = Random::insideUnitCircle() * radiusToSpawn;
        position += Vec3(offset.x, 0, offset.y);
    }
    const auto copy = instantiate(objectTemplate, position, place->rotation());
    copy->setName(objectTemplate->name());
    if (!copy->activeSelf()) copy->setActive(true);
}

}
