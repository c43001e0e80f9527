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
    if (useSpawnLimitAmount) {
        if (currentSpawnAmount >= spawnLimitAmount) return;
        currentSpawnAmount++;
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
