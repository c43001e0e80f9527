#include "inventory/breakables/crate.h"

namespace Torvane {

void crate::breakCrate() {}

void crate::onStart() {}

void crate::onCollisionEnter(const Collision& collision) {}

Routine crate::removeCrateCoroutine()
{
    co_return;
}

}
