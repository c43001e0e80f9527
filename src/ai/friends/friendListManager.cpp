/*
 * Keeps the player's list of friends, shows it in a menu and passes orders on to them. addFriend
 * clones a menu element from a hidden template and stores the clone's widgets in friendsList,
 * where an entry's index also gives its number in the menu. An order travels as text: the label of
 * a pressed button, or a name passed in, is looked up in orderInfoList. setOrderByName then
 * reaches each chosen friend through its order component, a custom behavior and its remote events.
 * Menu changes go through openOrCloseFriendMenu, which may refuse them.
 */
#include "ai/friends/friendListManager.h"

#include "ai/brain/findObjectivesSystem.h"
#include "ai/friends/characterToReceiveOrders.h"
#include "ai/friends/friendListElement.h"
#include "ai/friends/orders/customOrderBehavior.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "damage/health/health.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {

void friendListManager::onStart()
{
    if (usedByAI) return;
    if (!friendManagerEnabled && useEventIfSystemDisabled) eventIfSystemDisabled();
    // The template stays hidden and serves as the source of clones, which is why addFriend
    // activates each clone itself.
    if (friendListElement && friendListElement->activeSelf()) friendListElement->setActive(false);
    if (friendsMenuContent && friendsMenuContent->activeSelf()) friendsMenuContent->setActive(false);
}

// ---- Menu ----

void friendListManager::openOrCloseFriendMenu(bool state)
{
    if (!pauseManager) return;
    // Another player menu blocks opening, but a friend menu that is already open gets past this
    // test and can still be closed.
    if (pauseManager->playerMenuActive && !menuOpened) return;
    if (playerControllerManager && playerControllerManager->isUsingDevice() && !playerControllerManager->driving)
        return;
    if (pauseManager->isGamePaused()) return;

    // Set after the guards, so a refused call leaves the flag as it was and callers that pass
    // !menuOpened stay in step with what is shown.
    menuOpened = state;
    pauseManager->openOrClosePlayerMenu(menuOpened, friendsMenuContent ? friendsMenuContent->transform() : nullptr,
                                        useBlurUIPanel);
    if (friendsMenuContent) friendsMenuContent->setActive(menuOpened);
    pauseManager->setIngameMenuOpenedState(menuPanelName, menuOpened, true);
    const bool pausePlayerMovement = true, ignoreActionActiveCheck = false;
    pauseManager->enableOrDisablePlayerMenu(menuOpened, pausePlayerMovement, ignoreActionActiveCheck);

    // A driver's vehicle camera and weapons wait while the menu is open.
    if (playerControllerManager && playerControllerManager->driving && playerControllerManager->currentVehicle)
        if (const auto hub = playerControllerManager->currentVehicle->getComponent<vehicleHUDManager>())
            if (hub->IKDrivingManager) hub->IKDrivingManager->setCameraAndWeaponsPauseState(menuOpened);
}

void friendListManager::inputOpenOrCloseFriendListMenu()
{
    if (!friendManagerEnabled || !pauseManager || pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused()) return;
    openOrCloseFriendMenu(!menuOpened);
}

void friendListManager::openOrCLoseFriendMenuFromTouch()
{
    // Does not look at friendManagerEnabled, which governs the menu key; the guards in
    // openOrCloseFriendMenu still apply.
    openOrCloseFriendMenu(!menuOpened);
}

void friendListManager::closeFriendMenu()
{
    openOrCloseFriendMenu(false);
}

void friendListManager::setFriendManagerEnabledStateFromEditor(bool state)
{
    friendManagerEnabled = state;
    if (showDebugPrint) Log::info("Update Friend List Manager");
}

// ---- Friends ----

bool friendListManager::checkIfContains(Ref<Transform> friend_) const
{
    for (const auto& info : friendsList)
        if (info->friendTransform == friend_) return true;
    return false;
}

void friendListManager::addFriend(Ref<SceneObject> friend_)
{
    // A friend is identified by its transform, so adding the same one twice changes neither the
    // list nor the menu.
    if (!friend_ || checkIfContains(friend_->transform())) return;
    if (!friendListElement) {
        Log::warning("{}: the friend menu has no element template", object()->name());
        return;
    }

    const auto templateTransform = friendListElement->transform();
    const auto element =
        instantiate(friendListElement, templateTransform->position(), Quat::identity, templateTransform->parent());
    // The entry is not in the list yet, hence the + 1: with two friends present, the clone's name
    // ends in 3.
    element->setName("New Friend List Element " + std::to_string(friendsList.size() + 1));

    auto info = makeShared<friendListManager::friendInfo>();
    // Copies the whole struct from the clone, so it has to come before the name, transform and
    // other fields are filled in; a later copy would overwrite them.
    if (const auto elementInfo = element->getComponent<Torvane::friendListElement>())
        *info = elementInfo->friendListElementInfo;
    if (const auto friendHealth = friend_->getComponent<health>()) info->Name = friendHealth->settings.allyName;
    info->friendTransform = friend_->transform();
    element->setActive(true);
    if (const auto components = friend_->getComponent<playerComponentsManager>()) {
        info->friendRemoteEventSystem = components->getRemoteEventSystem();
        info->mainCharacterToReceiveOrders = components->mainCharacterToReceiveOrders;
    }
    element->transform()->setLocalScale(Vec3::one);
    info->friendListElement = element;

    // Hides the buttons whose order this friend does not know. A friend without the receiving
    // component keeps all its buttons.
    if (info->mainCharacterToReceiveOrders) {
        for (const auto& button : info->orderButtonList) {
            if (!button) continue;
            const std::string orderName = buttonLabel(button);
            if (showDebugPrint) Log::info("checking if order exists {}", orderName);
            if (!info->mainCharacterToReceiveOrders->containsOrderName(orderName)) {
                button->object()->setActive(false);
                if (showDebugPrint) Log::info("{} not located, disabing button", orderName);
            }
        }
    }

    friendsList.add(info);
    // Looks the friend up by index, so the entry must already be in the list; the newest one sits
    // at size - 1.
    setCurrentStateText(friendsList.size() - 1, "Following");
    setFriendListName();
}

void friendListManager::removeFriend(Ref<Transform> friend_)
{
    for (int i = 0; i < friendsList.size(); i++) {
        if (friendsList[i]->friendTransform != friend_) continue;
        if (friendsList[i]->friendListElement) destroy(friendsList[i]->friendListElement);
        // Later entries move down one index here; returning at once keeps the loop from stepping
        // over one of them.
        friendsList.removeAt(i);
        return;
    }
}

void friendListManager::removeAllFriends()
{
    for (const auto& info : friendsList)
        if (info->friendListElement) destroy(info->friendListElement);
    friendsList.clear();
}

void friendListManager::setCurrentStateText(int index, std::string state)
{
    if (index < 0 || index >= friendsList.size()) {
        Log::warning("{}: no friend at index {}", object()->name(), index);
        return;
    }
    if (const auto text = friendsList[index]->currentState) text->setText("State: " + state);
}

// Rewrites all labels from the current indices, counted from 1: an entry at index 0 named Rex
// reads "1.- Rex".
void friendListManager::setFriendListName()
{
    for (int i = 0; i < friendsList.size(); i++)
        if (const auto text = friendsList[i]->nameText)
            text->setText(std::to_string(i + 1) + ".- " + friendsList[i]->Name);
}

// ---- Orders ----

std::string friendListManager::buttonLabel(const Ref<Button>& button)
{
    if (!button) return {};
    // Inactive children are searched too, because addFriend may read the labels while the menu is
    // hidden.
    const auto label = button->object()->getComponentInChildren<Text>(Inactive::include);
    return label ? label->text() : std::string();
}

void friendListManager::setIndividualOrder(Ref<Button> pressedButton)
{
    setOrderByName(buttonLabel(pressedButton), true, pressedButton);
}

void friendListManager::setGeneralOrder(Ref<Button> pressedButton)
{
    setOrderByName(buttonLabel(pressedButton), false, pressedButton);
}

void friendListManager::setGeneralOrderByName(std::string orderName)
{
    setOrderByName(orderName, false, nullptr);
}

void friendListManager::callToFriends()
{
    setOrderByName(callToFriendsOrderName, false, nullptr);
}

// The first entry with a matching name wins, and an unknown or empty name that matches nothing
// ends the call. An individual order goes to the friend whose element holds the pressed button; a
// general one goes to the whole list and needs no button.
void friendListManager::setOrderByName(std::string orderName, bool isIndividualOrder, Ref<Button> pressedButton)
{
    if (!playerTransform) playerTransform = transform();

    Shared<orderInfo> order;
    for (const auto& candidate : orderInfoList)
        if (candidate->Name == orderName) {
            order = candidate;
            break;
        }
    if (!order) return;

    for (int i = 0; i < friendsList.size(); i++) {
        // Holding a shared pointer keeps the entry alive even if something called below removes
        // this friend from the list.
        const auto info = friendsList[i];
        const bool takesOrder = !isIndividualOrder || (pressedButton && info->orderButtonList.contains(pressedButton));
        if (showDebugPrint) Log::info("order activated result {} {}", orderName, takesOrder ? "True" : "False");
        if (!takesOrder) continue;

        // Starts again from the player for each friend, so a custom target found for one is not
        // passed on to the next.
        Ref<Transform> transformToSend = playerTransform;
        if (order->closeMenuOnOrderSelected && menuOpened) openOrCloseFriendMenu(false);
        if (order->checkCharacterToReceiveOrdersComponent && info->mainCharacterToReceiveOrders)
            info->mainCharacterToReceiveOrders->activateOrder(order->Name);
        if (order->useCustomOrderBehavior && order->mainCustomOrderBehavior) {
            // The two overloads are separate, and the base class versions do nothing. A behavior
            // that overrides just the two-argument form, such as the weapon-borrowing one,
            // therefore acts only with sendPlayerOnOrder set.
            if (order->sendPlayerOnOrder)
                order->mainCustomOrderBehavior->activateOrder(info->friendTransform, playerTransform);
            else
                order->mainCustomOrderBehavior->activateOrder(info->friendTransform);
            // The result replaces the player even when it is null, and a null target skips the
            // targeted event below. An attack order with no living enemy thus sends no target.
            if (order->getCustomTargetFromBehavior)
                transformToSend =
                    order->mainCustomOrderBehavior->getCustomTarget(info->friendTransform, playerTransform);
        }

        if (const auto events = info->friendRemoteEventSystem) {
            if (order->useRemoteEvent) events->callRemoteEvents(order->remoteEventNameList);
            if (transformToSend && !order->orderName.empty())
                events->callRemoteEventWithTransform(order->orderName, transformToSend);
            if (order->sendPlayerTransformOnEvent)
                events->callRemoteEventWithTransform(order->orderName, playerTransform);
            if (order->useRemoteEventListToSendPlayer) events->callRemoteEvents(order->remoteEventNameListToSendPlayer);
        }

        setCurrentStateText(i, order->orderName);
        // Raised once per friend that takes the order: a general order with three friends raises
        // it three times.
        if (order->useEventOnOrder) order->eventOnOrder();
        if (isIndividualOrder) return;
    }
}

void friendListManager::findFriendsInRadius(float radius)
{
    const auto origin = playerTransform ? playerTransform : transform();
    for (const auto& found : Physics::overlapSphere(origin->position(), radius)) {
        const auto brain = found->object()->getComponentInChildren<findObjectivesSystem>();
        // Hands the player's collider to the brain as a trigger contact; nothing is added to
        // friendsList here.
        if (brain && mainCollider) brain->checkTriggerInfo(mainCollider, true);
    }
}

}
