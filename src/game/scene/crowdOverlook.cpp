#include "game/scene/crowdOverlook.h"

#include "game/scene/crowdFight.h"
#include "platform/rendering/Camera.h"

namespace Torvane {

void crowdOverlook::onStart()
{
    if (!view) view = getComponent<Camera>();
    frame();
}

void crowdOverlook::onUpdate()
{
    if (view && view->aspect() != framedAspect) frame();
}

void crowdOverlook::frame()
{
    if (!crowd || !view) return;
    framedAspect = view->aspect();
    const Vec2 half = crowd->standingHalfSize(crowd->count()) + Vec2(spread, spread);
    const Ref<Transform> square = crowd->transform();
    int corner = 0;
    for (const float x : {-half.x, half.x})
        for (const float z : {-half.y, half.y})
            for (const float y : {0.f, standingHeight})
                corners[corner++] = square->position() + square->rotation() * Vec3(x, y, z);

    // Standing further back only draws the corners in towards the picture's middle, so the nearest place that
    // holds them all is found by halving the way between one that does not and one that does.
    float near = closest;
    float far = std::max(closest * 2, view->farPlane * 0.5f);
    standBack(near);
    if (fits()) return;
    standBack(far);
    if (!fits()) return;
    for (int step = 0; step < 40 && far - near > 0.05f; ++step) {
        const float between = (near + far) / 2;
        standBack(between);
        (fits() ? far : near) = between;
    }
    standBack(far);
}

void crowdOverlook::standBack(float distance)
{
    const Vec3 middle = crowd->transform()->position();
    transform()->setPosition(middle - transform()->forward() * distance);
    // The near side of the square looks bigger than the far one, so with the middle in the middle of the picture
    // the near corners would reach its foot long before the far ones reach its top: the camera is raised or lowered
    // until they lie as far from the middle as each other. A few steps settle it.
    const float halfHeight = std::tan(view->fieldOfView * Math::degToRad / 2);
    for (int step = 0; step < 4; ++step) {
        float lowest = 1, highest = 0, depth = 0;
        for (const Vec3& corner : corners) {
            const Vec3 seen = view->worldToViewportPoint(corner);
            lowest = std::min(lowest, seen.y);
            highest = std::max(highest, seen.y);
            depth += seen.z / static_cast<float>(corners.size());
        }
        const float offCentre = (lowest + highest) / 2 - 0.5f;
        transform()->setPosition(transform()->position() + transform()->up() * (offCentre * 2 * depth * halfHeight));
    }
}

bool crowdOverlook::fits() const
{
    for (const Vec3& corner : corners) {
        const Vec3 seen = view->worldToViewportPoint(corner);
        if (seen.z <= view->nearPlane || seen.x < border || seen.x > 1 - border || seen.y < border ||
            seen.y > 1 - border)
            return false;
    }
    return true;
}

}
