/*
 * Places the object afresh in each step from its starting position and the clock, so errors don't
 * add up and a pause doesn't hold the swing's phase.
 */
#include "devices/movers/moveObject.h"

namespace Torvane {

void moveObject::onStart()
{
    mainTransform = transform();
    originalPosition = useLocalPosition ? mainTransform->localPosition() : mainTransform->position();
}

void moveObject::onPhysicsStep()
{
    if (!movementEnabled) return;
    // A `moveAmount` of 2 swings from -1 to 1 around the start.
    const float offset = moveAmount * 0.5f * Math::cos(Time::now() * speed);
    if (useLocalPosition) {
        const Vec3 along = vectorRight * direction.x + vectorUp * direction.y + vectorForward * direction.z;
        mainTransform->setLocalPosition(originalPosition + along * offset);
    } else {
        const Vec3 along = mainTransform->right() * direction.x + mainTransform->up() * direction.y +
                           mainTransform->forward() * direction.z;
        mainTransform->setPosition(originalPosition + along * offset);
    }
}

}
