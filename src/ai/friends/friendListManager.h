#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterToReceiveOrders;
class customOrderBehavior;
class friendListElement;
class menuPause;
class playerController;
class remoteEventSystem;

/// On the player: the computer-controlled characters that follow the player (friends), the in-game menu that lists
/// them, and the orders given to one of them or to all.
class friendListManager : public Component {
public:
    /// One friend, and the widgets of its menu element.
    struct friendInfo {
        std::string Name;
        Ref<Transform> friendTransform;
        Ref<Text> nameText;
        Ref<Text> currentState;
        List<Ref<Button>> orderButtonList;  ///< Each button's label is an order name.
        Ref<SceneObject> friendListElement;
        Ref<remoteEventSystem> friendRemoteEventSystem;
        Ref<characterToReceiveOrders> mainCharacterToReceiveOrders;
    };

    /// One order, and how it reaches each friend that takes it.
    struct orderInfo {
        std::string Name;  ///< Matched against button labels and requested names.
        std::string orderName;  ///< The remote event sent with a transform, and the friend's state text.
        bool checkCharacterToReceiveOrdersComponent = false;
        bool closeMenuOnOrderSelected = false;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;
        bool sendPlayerTransformOnEvent = false;
        bool useRemoteEventListToSendPlayer = false;
        List<std::string> remoteEventNameListToSendPlayer;
        bool useCustomOrderBehavior = false;
        Ref<customOrderBehavior> mainCustomOrderBehavior;
        bool sendPlayerOnOrder = false;
        bool getCustomTargetFromBehavior = false;
        bool useEventOnOrder = false;
        Event<> eventOnOrder;
    };

    // Settings
    bool friendManagerEnabled = false;  ///< The menu key may open the menu.
    std::string menuPanelName = "Friend List Manager";
    bool useBlurUIPanel = true;
    bool usedByAI = false;  ///< On a computer-controlled character: no start-up.
    List<Shared<orderInfo>> orderInfoList;
    std::string callToFriendsOrderName = "Follow";
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;
    bool showDebugPrint = false;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<Collider> mainCollider;
    Ref<Transform> playerTransform;  ///< This object's transform when unset.
    Ref<SceneObject> friendsMenuContent;
    Ref<SceneObject> friendListElement;  ///< The template element, holding a `friendListElement` component.

    // State
    bool menuOpened = false;
    List<Shared<friendInfo>> friendsList;  ///< In the order the friends were added.
    Shared<friendInfo> currentFriendInfo;

    void addFriend(Ref<SceneObject> friend_);
    void removeFriend(Ref<Transform> friend_);
    void removeAllFriends();
    void callToFriends();
    void findFriendsInRadius(float radius);

    void openOrCloseFriendMenu(bool state);
    void inputOpenOrCloseFriendListMenu();
    void openOrCLoseFriendMenuFromTouch();
    void closeFriendMenu();
    void setIndividualOrder(Ref<Button> pressedButton);
    void setGeneralOrder(Ref<Button> pressedButton);
    void setGeneralOrderByName(std::string orderName);
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setFriendManagerEnabledState(bool state) { friendManagerEnabled = state; }
    void setFriendManagerEnabledStateFromEditor(bool state);

    void setCurrentStateText(int index, std::string state);
    void setFriendListName();
    bool checkIfContains(Ref<Transform> friend_) const;
    void setOrderByName(std::string orderName, bool isIndividualOrder, Ref<Button> pressedButton);

protected:
    void onStart() override;

private:
    static std::string buttonLabel(const Ref<Button>& button);
};

}
