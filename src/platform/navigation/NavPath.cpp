/*
 * Measures a path corner to corner, giving 0 for fewer than two corners, and empties it.
 */
#include "platform/navigation/NavPath.h"

namespace Torvane {

float NavPath::length() const
{
    float total = 0;
    for (int index = 1; index < corners.size(); ++index) total += Vec3::distance(corners[index - 1], corners[index]);
    return total;
}

void NavPath::clear()
{
    status = NavPathStatus::invalid;
    corners.clear();
}

}
