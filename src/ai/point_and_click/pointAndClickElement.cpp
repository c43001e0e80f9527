/*
 * Links a tappable object to the navigation systems of the characters inside its trigger. Both
 * trigger callbacks resolve a collider through pointAndClickOf, which filters by layer, and
 * maintain playerNavMeshSystemList; setElementEnabledState then walks that list to dismiss panel
 * info. Using the element is a toggle that fires one of two events, and the element can also trail
 * another object every frame.
 */
#include "ai/point_and_click/pointAndClickElement.h"

#include "ai/point_and_click/playerNavMeshSystem.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

void pointAndClickElement::onStart()
{
    // A hand-set objectToFollow is replaced only for a device that has an objectToUse; other
    // element types keep theirs.
    if (followObjectToUsePosition && isDevice() && objectToUse) objectToFollow = objectToUse->transform();
    if (!mainCollider) mainCollider = getComponent<Collider>();
    elementInstantiated = true;
}

void pointAndClickElement::onUpdate()
{
    if (followObjectToUsePosition && objectToFollow) transform()->setPosition(objectToFollow->position());
}

/// Side-on counts as behind: the front is only taken when the element faces the character.
Ref<Transform> pointAndClickElement::getPositionForNavMesh(Vec3 playerPosition) const
{
    if (!useFrontRearPositionForNavMesh) return positionForNavMesh;

    const Vec3 toPlayer = (playerPosition - transform()->position()).normalized();
    return Vec3::dot(transform()->forward(), toPlayer) > 0 ? frontPositionForNavMesh : rearPositionForNavMesh;
}

void pointAndClickElement::removeElement()
{
    destroy(object());
}

void pointAndClickElement::setHoveringPointAndClickElementState(bool state)
{
    hovervingPointAndClickElement = state;
    if (!useEventsOnHover) return;
    if (state)
        eventOnHoverOn();
    else
        eventOnHoverOff();
}

void pointAndClickElement::setElementEnabledState(bool state)
{
    // Until onStart has run, or while the component is disabled, the request is dropped and
    // elementEnabled keeps its old value.
    if (!elementInstantiated || !enabled()) return;

    elementEnabled = state;
    if (mainCollider) mainCollider->setEnabled(state);
    // Panel info is dismissed on enabling as well as on disabling.
    for (Ref<playerNavMeshSystem> system : playerNavMeshSystemList)
        if (system) system->disablePanelInfo();
}

void pointAndClickElement::usePointAndClickElement()
{
    const bool wasInUse = usingElement;
    usingElement = !usingElement;
    // The event is picked from the state before the flip: the first use fires
    // activateElementEvent, the second deactivateElementEvent.
    Event<>& toFire = wasInUse ? deactivateElementEvent : activateElementEvent;
    if (toFire.storedListenerCount() > 0) toFire();
}

Ref<playerNavMeshSystem> pointAndClickElement::pointAndClickOf(Ref<Collider> other) const
{
    if (!layerForElements.contains(other->object()->layer())) return nullptr;
    const auto registry = other->getComponentInParent<playerComponentsManager>(Inactive::include);
    return registry ? registry->mainPlayerNavMeshSystem : nullptr;
}

void pointAndClickElement::onTriggerEnter(Ref<Collider> other)
{
    const auto system = pointAndClickOf(other);
    // A character with several colliders can enter repeatedly; the list check lets it register and
    // be notified once.
    if (!system || playerNavMeshSystemList.contains(system)) return;
    playerNavMeshSystemList.add(system);
    system->setPointAndClickDetectedState(true);
}

void pointAndClickElement::onTriggerExit(Ref<Collider> other)
{
    const auto system = pointAndClickOf(other);
    if (!system || !playerNavMeshSystemList.contains(system)) return;
    playerNavMeshSystemList.remove(system);
    system->setPointAndClickDetectedState(false);
}

}
