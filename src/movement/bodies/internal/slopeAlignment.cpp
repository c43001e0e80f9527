/*
 * Works out a signed, limited slope angle about the side axis and eases a pivot towards it.
 */
#include "movement/bodies/internal/slopeAlignment.h"

namespace Torvane::SlopeAlignment {

float tiltTowards(Vec3 up, Vec3 right, Vec3 normal, float maxAngle, float minAngle)
{
    // With maxAngle 40, a 55 degree slope gives 40 and -55 gives -40.
    const float tilt = Math::clamp(Vec3::signedAngle(up, normal, right), -maxAngle, maxAngle);
    return Math::abs(tilt) < minAngle ? 0 : tilt;
}

void tiltPivot(Transform& pivot, float tilt, float step)
{
    constexpr float levelTolerance = 2;

    if (tilt == 0 && pivot.localEulerAngles().x <= levelTolerance) return;
    pivot.setLocalRotation(Quat::lerp(pivot.localRotation(), Quat::euler(tilt, 0, 0), step));
}

}
