/*
 * Watches the height of a plate while objects rest on it and fires an event when it becomes
 * pressed or released. The trigger handlers keep the list of objects and start or end the watching
 * through one routine, and the update compares heights while usingPlate is set.
 */
#include "devices/platforms/pressurePlate.h"

namespace Torvane {

void pressurePlate::onStart()
{
    colliders = getComponentsInChildren<Collider>(Inactive::include);
    const auto plateCollider = plate ? plate->getComponent<Collider>() : nullptr;
    // The moving plate must not be blocked by the other colliders of its own hierarchy.
    for (const auto& each : colliders)
        if (each != plateCollider) Physics::ignoreCollision(plateCollider, each);
    objects.reserve(4);
}

bool pressurePlate::counts(Ref<Collider> other) const
{
    const auto candidate = other->object();
    return candidate->getComponent<Rigidbody>() && !tagsToIgnore.contains(Tag(candidate->tag()));
}

void pressurePlate::onTriggerEnter(Ref<Collider> other)
{
    if (!counts(other)) return;
    // Restarting replaces a pending stop, so an object that arrives within the second after the
    // last one left keeps the plate watched.
    restart(setPlateState, setPlateStateRoutine(true));
    const auto candidate = other->object();
    if (!objects.contains(candidate) && candidate != plate) objects.add(candidate);
}

void pressurePlate::onTriggerExit(Ref<Collider> other)
{
    if (!counts(other)) return;
    objects.remove(other->object());
    // Drops entries that have become null, which would otherwise keep the list from getting empty.
    // Going backwards keeps the indices still to come valid.
    for (int i = objects.size() - 1; i >= 0; i--)
        if (!objects[i]) objects.removeAt(i);
    if (objects.empty()) restart(setPlateState, setPlateStateRoutine(false));
}

Routine pressurePlate::setPlateStateRoutine(bool state)
{
    if (state) {
        usingPlate = true;
        co_await Wait::nextFrame();
    } else {
        // The plate is watched a moment longer, while it rises.
        co_await Wait::seconds(1);
        usingPlate = false;
    }
}

void pressurePlate::onUpdate()
{
    if (!usingPlate || !plate || !finalPosition) return;

    const float plateHeight = plate->transform()->position().y;
    const float pressedHeight = finalPosition->position().y;
    const bool pressed =
        Math::abs(Math::abs(plateHeight) - Math::abs(pressedHeight)) < minDistance || plateHeight < pressedHeight;
    // activeFunctionCalled remembers the last event, so each change of state fires once and not on
    // every frame.
    if (pressed && !activeFunctionCalled) {
        activeFunctionCalled = true;
        disableFunctionCalled = false;
        unlockFunctionCall();
    } else if (!pressed && activeFunctionCalled) {
        activeFunctionCalled = false;
        disableFunctionCalled = true;
        lockFunctionCall();
    }
}

}
