/*
 * Takes over a gear that enters the trigger and slides it home in two legs. `onTriggerEnter` frees
 * it from its holder and from physics, `seatGear` turns it, and `onUpdate` moves it only once
 * `disposed` is set.
 */
#include "devices/mechanisms/putGear.h"

#include "core/utilities/TVN_Utils.h"
#include "devices/mechanisms/rotatoryGear.h"
#include "grab_gravity/grab/grabbedObjectState.h"

namespace Torvane {

void putGear::onStart()
{
    if (initPos) movePos = initPos->transform()->position();
}

void putGear::onTriggerEnter(Ref<Collider> other)
{
    const auto candidate = other->object();
    if (!candidate->getComponent<rotatoryGear>()) return;

    gear = candidate;
    currentGrabbedObject = gear->getComponent<grabbedObjectState>();
    if (currentGrabbedObject) TVN_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), gear);
    // With its body left on, physics could go on moving the gear against the slide.
    if (const auto body = gear->getComponent<Rigidbody>()) destroy(body);
    if (parent) gear->transform()->setParent(parent->transform());
    eventOnGearPlaced();
    restart(seatRoutine, seatGear());
}

Routine putGear::seatGear()
{
    if (finalPos) gear->transform()->setRotation(finalPos->transform()->rotation());
    co_await Wait::nextFrame();
    disposed = true;
}

void putGear::onUpdate()
{
    if (!disposed || !gear) return;
    const Ref<Transform> moving = gear->transform();
    moving->setPosition(Vec3::moveTowards(moving->position(), movePos, slideSpeed * Time::delta()));
    if (Vec3::distanceSquared(moving->position(), movePos) >= 1e-10f) return;

    // The first arrival aims at the seat; the second ends the work and disables the component.
    if (!engaged) {
        if (finalPos) movePos = finalPos->transform()->position();
        engaged = true;
    } else {
        engaged = false;
        setEnabled(false);
    }
}

}
