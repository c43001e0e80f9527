/*
 * Gathers the transforms tagged "moving" at start, this object's own included, and turns them
 * every frame round the sun's current position; objects added or tagged later are not picked up.
 */
#include "devices/puzzles/solarSystem.h"

namespace Torvane {

namespace {

void collectMoving(Ref<Transform> node, List<Ref<Transform>>& planets)
{
    if (node->object()->tag() == "moving") planets.add(node);
    for (const auto& child : node->children()) collectMoving(child, planets);
}

}

void solarSystem::onStart()
{
    collectMoving(transform(), planets);
}

void solarSystem::onUpdate()
{
    if (!sun) return;
    constexpr float referenceDistance = 20;
    const Vec3 centre = sun->transform()->position();
    for (const auto& planet : planets) {
        if (!planet) continue;
        float rate = speed;
        if (useDistance) {
            const float distance = Vec3::distance(planet->position(), centre);
            // At 10 units the rate is speed / 0.5, twice `speed`. A body exactly at the centre
            // keeps `speed`, which avoids a division by zero.
            rate = distance > 0 ? speed / (distance / referenceDistance) : speed;
        }
        planet->rotateAround(centre, planet->up(), rate * Time::delta());
    }
}

}
