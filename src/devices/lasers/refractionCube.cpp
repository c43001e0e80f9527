/*
 * Paints the cube's renderer, if present, in its own colour at start.
 */
#include "devices/lasers/refractionCube.h"

namespace Torvane {

void refractionCube::onStart()
{
    if (const auto body = getComponent<Renderer>()) body->material()->setColor(refractionCubeColor);
}

}
