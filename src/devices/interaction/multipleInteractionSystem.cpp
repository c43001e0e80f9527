/*
 * Picks at most one named interaction per call and fires its events for the character who pressed
 * the input. Trigger enter and exit keep playerList, through which removeDeviceFromPlayerList
 * reaches the device user of each character inside. Pausing, a disabled collider and removal from
 * the device lists are separate states, which enableOrDisableInteraction changes together.
 */
#include "devices/interaction/multipleInteractionSystem.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "devices/interaction/usingDevicesSystem.h"

namespace Torvane {

namespace {

// The components manager is asked first, then the children, inactive ones included. The result can
// be null, so callers test it.
Ref<usingDevicesSystem> deviceUserOf(Ref<SceneObject> character)
{
    if (!character) return nullptr;
    if (const auto components = character->getComponent<playerComponentsManager>())
        if (const auto user = components->getUsingDevicesSystem()) return user;
    return character->getComponentInChildren<usingDevicesSystem>(Inactive::include);
}

}

void multipleInteractionSystem::onCreate()
{
    if (!mainInteractionObject) mainInteractionObject = object();
    if (!mainCollider) mainCollider = getComponent<Collider>();
}

void multipleInteractionSystem::activateInteraction(const List<std::string>& typeNameList, Ref<SceneObject> character)
{
    if (!interactionEnabled || interactionPauseActive || !character) return;

    if (showDebugPrint) {
        Log::info("Sending interaction signal from {}", character->name());
        for (const auto& name : typeNameList) Log::info("{}", name);
    }

    // The order of this list decides, not that of the names: with entries Lock, Open and names
    // {Open, Lock}, Lock fires and the method returns.
    for (const auto& info : interactionInfoList) {
        if (!info->interactionEnabled || !typeNameList.contains(info->Name)) continue;

        // Listeners run before the trigger and the device lists are changed below.
        info->eventToSendCharacter(character);
        info->eventOnInteraction();
        if (showDebugPrint) Log::info("Sending interaction signal for {}", info->Name);

        const auto user = deviceUserOf(character);
        // This setting wins over the plain removal, since it removes the device as well.
        if (info->disableDeviceTrigger) {
            if (mainCollider) mainCollider->setEnabled(false);
            if (mainInteractionObject) mainInteractionObject->setTag("Untagged");
            if (user) user->removeDeviceFromList(mainInteractionObject);
        } else if (info->removeDeviceFromUsingDeviceSystemOnUse && user) {
            user->removeDeviceFromList(mainInteractionObject);
        }

        if (info->useRemoteEventsOnCharacter)
            if (const auto events = character->getComponent<remoteEventSystem>())
                for (const auto& name : info->remoteEventNameList) events->callRemoteEvent(name);
        return;
    }
}

void multipleInteractionSystem::onTriggerEnter(Ref<Collider> other)
{
    const auto character = other->object();
    if (character->tag() == playerTag && !playerList.contains(character)) playerList.add(character);
}

void multipleInteractionSystem::onTriggerExit(Ref<Collider> other)
{
    const auto character = other->object();
    if (character->tag() == playerTag) playerList.remove(character);
}

void multipleInteractionSystem::setMainColliderEnabledState(bool state)
{
    if (mainCollider) mainCollider->setEnabled(state);
}

void multipleInteractionSystem::removeDeviceFromPlayerList()
{
    // playerList itself is not emptied, as the characters are still inside the trigger.
    for (const auto& character : playerList)
        if (const auto user = deviceUserOf(character)) user->removeDeviceFromList(mainInteractionObject);
}

void multipleInteractionSystem::enableOrDisableInteraction(bool state)
{
    // While the interaction is switched off, neither the pause nor the collider changes.
    if (!interactionEnabled) return;
    interactionPauseActive = !state;
    if (!state) removeDeviceFromPlayerList();
    setMainColliderEnabledState(state);
}

void multipleInteractionSystem::removeDeviceFromListAndDisableInteraction()
{
    removeDeviceFromPlayerList();
    object()->setTag("Untagged");
}

}
