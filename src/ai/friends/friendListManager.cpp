#include "ai/friends/friendListManager.h"

namespace Torvane {

void friendListManager::addFriend(Ref<SceneObject> friend_) {}

void friendListManager::removeFriend(Ref<Transform> friend_) {}

void friendListManager::removeAllFriends() {}

void friendListManager::callToFriends() {}

void friendListManager::findFriendsInRadius(float radius) {}

void friendListManager::openOrCloseFriendMenu(bool state) {}

void friendListManager::inputOpenOrCloseFriendListMenu() {}

void friendListManager::openOrCLoseFriendMenuFromTouch() {}

void friendListManager::closeFriendMenu() {}

void friendListManager::setIndividualOrder(Ref<Button> pressedButton) {}

void friendListManager::setGeneralOrder(Ref<Button> pressedButton) {}

void friendListManager::setGeneralOrderByName(std::string orderName) {}

void friendListManager::setFriendManagerEnabledStateFromEditor(bool state) {}

void friendListManager::setCurrentStateText(int index, std::string state) {}

void friendListManager::setFriendListName() {}

bool friendListManager::checkIfContains(Ref<Transform> friend_) const
{
    return false;
}

void friendListManager::setOrderByName(std::string orderName, bool isIndividualOrder, Ref<Button> pressedButton) {}

void friendListManager::onStart() {}

std::string friendListManager::buttonLabel(const Ref<Button>& button)
{
    return {};
}

}
