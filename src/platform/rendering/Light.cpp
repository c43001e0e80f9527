/*
 * Lists the light in the current render world while it is enabled.
 */
#include "platform/rendering/Light.h"

#include "platform/rendering/RenderWorld.h"

namespace Torvane {

void Light::onEnable()
{
    RenderWorld::current().add(*this);
}

void Light::onDisable()
{
    RenderWorld::current().remove(*this);
}

}
