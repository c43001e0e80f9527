/*
 * Puts the component in the current render world while it is enabled.
 */
#include "platform/rendering/Environment.h"

#include "platform/rendering/RenderWorld.h"

namespace Torvane {

void Environment::onEnable()
{
    RenderWorld::current().add(*this);
}

void Environment::onDisable()
{
    RenderWorld::current().remove(*this);
}

}
