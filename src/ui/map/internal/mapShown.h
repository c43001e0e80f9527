#pragma once
#include "platform/gameplay.h"

#include <algorithm>

namespace Torvane::mapShown {

/// Switches the map's objects on or off only when their state differs.
inline void setState(Ref<SceneObject> target, bool state)
{
    if (target && target->activeSelf() != state) target->setActive(state);
}

/// Pixels. The map's picture is drawn as large as the window shows it, in steps of this size, so that a window that
/// grows or shrinks redraws at a new size only now and then.
constexpr int mapPictureStep = 32;
constexpr int smallestMapPicture = 64;

inline int mapPictureSide(float pixels)
{
    const int steps = static_cast<int>(Math::ceil(Math::max(pixels, 0.0f) / mapPictureStep));
    return std::max(smallestMapPicture, steps * mapPictureStep);
}

/// A copy is named after its template with "(Clone)" behind it; an icon carries its object's name there instead.
inline std::string iconName(const std::string& templateName, const std::string& objectName)
{
    return templateName + "(" + objectName + ")";
}

}
