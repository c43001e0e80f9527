#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Where a point of the world falls for a HUD icon: in the camera's viewport (0 to 1) for a camera's canvas, and in
/// the screen's pixels for an overlay. It is on the screen only in front of the camera and strictly inside.
struct ScreenPlace {
    Vec3 point;
    bool onScreen = false;
};

inline ScreenPlace placeOnScreen(const Camera& camera, Vec3 world, bool usingScreenSpaceCamera, float screenWidth,
                                 float screenHeight)
{
    if (usingScreenSpaceCamera) {
        const Vec3 point = camera.worldToViewportPoint(world);
        return {point, point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1};
    }
    const Vec3 point = camera.worldToScreenPoint(world);
    return {point, point.z > 0 && point.x > 0 && point.x < screenWidth && point.y > 0 && point.y < screenHeight};
}

}
