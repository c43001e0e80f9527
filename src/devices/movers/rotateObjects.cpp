/*
 * Spins mainTransform about its own axes in the physics step, while a separate routine eases the
 * component's own transform back to no local rotation. Setting the spin through
 * setRotationEnabledState first stops a running reset.
 */
#include "devices/movers/rotateObjects.h"

namespace Torvane {

void rotateObjects::onStart()
{
    if (!mainTransform) mainTransform = transform();
}

void rotateObjects::onPhysicsStep()
{
    // A direccion of (0, 90, 0) with a speed of 0.5 turns 45 degrees a second about y.
    if (rotationEnabled && mainTransform) mainTransform->rotate(direccion * speed * Time::delta(), Space::self);
}

void rotateObjects::enableRotation()
{
    setRotationEnabledState(true);
}

void rotateObjects::disableRotation()
{
    setRotationEnabledState(false);
}

void rotateObjects::setRotationEnabledState(bool state)
{
    stopRoutine(resetRoutine);
    rotationEnabled = state;
}

void rotateObjects::resetRotation()
{
    restart(resetRoutine, resetToRest());
}

void rotateObjects::setRandomDirectionToCurrent()
{
    direccion = direccion * (Random::range(0, 2) == 0 ? -1.0f : 1.0f);
}

Routine rotateObjects::resetToRest()
{
    const Ref<Transform> own = transform();
    float t = 0;
    while (Quat::dot(own->localRotation(), Quat::identity) <= 0.999999f) {
        // A reset of no duration is done in its first step.
        t = resetRotationSpeed > 0 ? t + Time::delta() / resetRotationSpeed : 1;
        // Blends from the present rotation, not from the first one, so the reset slows as it nears
        // rest.
        own->setLocalRotation(Quat::lerp(own->localRotation(), Quat::identity, t));
        co_await Wait::nextFrame();
    }
}

}
