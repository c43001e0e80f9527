#include "inventory/breakables/simpleBreakObject.h"

namespace Torvane {

void simpleBreakObject::activateBreakObject() {}

void simpleBreakObject::waitToBreak() {}

void simpleBreakObject::fixBrokenObject() {}

void simpleBreakObject::setExplosionValues(float newExplosionForce, float newExplosionRadius) {}

void simpleBreakObject::stopUpdateCoroutine() {}

void simpleBreakObject::onStart() {}

void simpleBreakObject::onCollisionEnter(const Collision& collision) {}

Routine simpleBreakObject::breakAfterDelay()
{
    co_return;
}

Routine simpleBreakObject::removePiecesCoroutine()
{
    co_return;
}

}
