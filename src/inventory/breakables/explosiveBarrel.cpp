#include "inventory/breakables/explosiveBarrel.h"

namespace Torvane {

void explosiveBarrel::explodeBarrel() {}

void explosiveBarrel::waitToExplode() {}

void explosiveBarrel::setExplosionValues(float newExplosionForce, float newExplosionRadius) {}

void explosiveBarrel::onStart() {}

void explosiveBarrel::onCollisionEnter(const Collision& collision) {}

Routine explosiveBarrel::explodeAfterDelay()
{
    co_return;
}

Routine explosiveBarrel::removeBarrelCoroutine()
{
    co_return;
}

}
