#pragma once
#include "platform/gameplay.h"

namespace Torvane::deviceScreens {

/// Moves a screen colour straight toward the target by at most 3 × frame time, and tells whether it has arrived.
inline bool fadeColor(Color& color, Color target)
{
    const Vec4 current = color.toVec4();
    const Vec4 goal = target.toVec4();
    const Vec4 difference = goal - current;
    const float step = 3 * Time::delta();
    const float distance = difference.length();
    color = distance <= step || distance <= 0 ? target : Color(current + difference / distance * step);
    return (goal - color.toVec4()).lengthSquared() < 1e-10f;
}

/// Fades a screen's wallpaper and then its state text toward the target; true once both have arrived.
inline bool fadeScreen(Ref<Image> wallPaper, Ref<Text> stateText, Color target)
{
    bool reached = true;
    if (wallPaper) {
        Color color = wallPaper->color();
        reached = fadeColor(color, target) && reached;
        wallPaper->setColor(color);
    }
    if (stateText) {
        Color color = stateText->color();
        reached = fadeColor(color, target) && reached;
        stateText->setColor(color);
    }
    return reached;
}

/// The direction a swipe selects, 2 up, 3 down, 0 left or 1 right (the hack panel's numbering), or −1 when it is
/// shorter than the minimum or between the axes.
inline int swipeDirection(Vec2 start, Vec2 end, float minimumDistance)
{
    const Vec2 swipe = end - start;
    if (swipe.length() <= minimumDistance || swipe.lengthSquared() <= 0) return -1;
    const Vec2 direction = swipe.normalized();
    constexpr float cone = 0.906f;
    if (Vec2::dot(direction, Vec2(0, 1)) > cone) return 2;
    if (Vec2::dot(direction, Vec2(0, -1)) > cone) return 3;
    if (Vec2::dot(direction, Vec2(-1, 0)) > cone) return 0;
    if (Vec2::dot(direction, Vec2(1, 0)) > cone) return 1;
    return -1;
}

}
