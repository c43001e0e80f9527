/*
 * Turns the listed parts by frame time, so frame rate does not alter speed.
 */
#include "devices/decor/deviceToActive.h"

namespace Torvane {

void deviceToActive::onUpdate()
{
    if (!activate) return;
    for (const auto& center : centers)
        if (center) center->transform()->rotate(Vec3::up, spinSpeed * Time::delta(), Space::self);
}

}
