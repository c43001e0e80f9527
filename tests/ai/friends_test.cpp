/*
 * Exercises a friend list that passes orders from menu buttons to friends, and the order
 * behaviours that pick the target sent with an order. The fixture builds a template menu element
 * and a matching list of orders; its helper makes friends whose listeners count orders in a list
 * owned by the test. Friends must be added before an order is given, since the buttons and state
 * texts checked are those of their own list elements. The order tests need no list: they build a
 * small scene and ask a behaviour directly for its target.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/components/AIHidePositionsManager.h"
#include "ai/friends/characterToReceiveOrders.h"
#include "ai/friends/friendListElement.h"
#include "ai/friends/friendListManager.h"
#include "ai/friends/orders/customOrderBehaviorToAttack.h"
#include "ai/friends/orders/customOrderBehaviorToFollow.h"
#include "ai/friends/orders/customOrderBehaviorToHide.h"
#include "ai/friends/orders/customOrderBehaviorToSwitchCharacter.h"
#include "ai/friends/orders/customOrderBehaviorToWait.h"
#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/startup/playerCharactersManager.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

/// The player's friend list, with a menu element of a name, a state and two order buttons, and friends to add.
class FriendList : public testing::Test {
protected:
    // The template element and the order list are complete before the first step, so the manager
    // never runs a frame with half of its references set.
    void SetUp() override
    {
        list = world.add<friendListManager>("Player");
        const Ref<SceneObject> menu = createObject("Menu");
        const Ref<SceneObject> element = createObject("Friend", menu->transform());
        const auto info = element->addComponent<friendListElement>();
        info->friendListElementInfo.nameText = createObject("Name", element->transform())->addComponent<Text>();
        info->friendListElementInfo.currentState = createObject("State", element->transform())->addComponent<Text>();
        // The buttons are added in the same order as the entries of orderInfoList below: index 0
        // is Follow and index 1 is Wait. The tests pick buttons by that index, so both loops must
        // keep the same sequence.
        for (const char* order : {"Follow", "Wait"}) {
            const Ref<SceneObject> button = createObject(order, element->transform());
            createObject("Label", button->transform())->addComponent<Text>()->setText(order);
            info->friendListElementInfo.orderButtonList.add(button->addComponent<Button>());
        }
        list->friendListElement = element;
        list->friendsMenuContent = menu;
        for (const char* order : {"Follow", "Wait"}) {
            auto entry = makeShared<friendListManager::orderInfo>();
            entry->Name = order;
            entry->orderName = order;
            entry->checkCharacterToReceiveOrdersComponent = true;
            list->orderInfoList.add(entry);
        }
        world.step();
    }

    /// A friend that counts the orders it takes.
    Ref<SceneObject> friendNamed(const std::string& name, List<int>& taken)
    {
        const Ref<SceneObject> body = createObject(name);
        const auto components = body->addComponent<playerComponentsManager>();
        // The references between the components are set by hand, as the body is put together in
        // code and has no scene data to supply them.
        components->mainRemoteEventSystem = body->addComponent<remoteEventSystem>();
        const auto orders = body->addComponent<characterToReceiveOrders>();
        components->mainCharacterToReceiveOrders = orders;
        for (const char* order : {"Follow", "Wait"}) {
            auto entry = makeShared<characterToReceiveOrders::characterOrderInfo>();
            entry->Name = order;
            entry->useEventOnOrderReceived = true;
            // The size before the add is the slot of this order, so each friend takes two
            // neighbouring slots: the first friend gets 0 and 1, the second 2 and 3.
            const int index = taken.size();
            taken.add(0);
            // The slot is captured by value and the list by reference, so a later friend can make
            // the list grow and this listener still counts in its own place. The list must outlive
            // every order given to the friend.
            entry->eventOnOrderReceived.addListener(nullptr, [&taken, index] { taken[index]++; });
            orders->characterOrderInfoList.add(entry);
        }
        return body;
    }

    // A missing widget reads as "(none)", so a lost reference shows up as a failed comparison with
    // a readable value instead of a null access.
    static std::string text(const Ref<Text>& widget) { return widget ? widget->text() : "(none)"; }

    TestWorld world;
    Ref<friendListManager> list;
};

}

// Adding Ada twice must leave one entry. The size is asserted, not just expected, because the
// following lines index into the list.
TEST_F(FriendList, ListsEachFriendOnceWithItsNumberAndState)
{
    List<int> taken;
    const auto ada = friendNamed("Ada", taken);
    list->addFriend(ada);
    list->addFriend(ada);
    ASSERT_EQ(list->friendsList.size(), 1);
    EXPECT_EQ(text(list->friendsList[0]->currentState), "State: Following");
    // The entry must own an element of its own; sharing the template would make all friends write
    // to the same texts.
    EXPECT_NE(list->friendsList[0]->friendListElement, list->friendListElement);
    EXPECT_EQ(list->friendsList[0]->friendListElement->name(), "New Friend List Element 1");

    list->addFriend(friendNamed("Bo", taken));
    EXPECT_EQ(list->friendsList.size(), 2);
    // Only the four characters of the number prefix are compared, which leaves the rest of the
    // label open.
    EXPECT_EQ(text(list->friendsList[1]->nameText).substr(0, 4), "2.- ");

    // Removal goes by the transform, while adding goes by the object. Bo moves from index 1 to
    // index 0 here, yet his label still starts with 2.
    list->removeFriend(ada->transform());
    ASSERT_EQ(list->friendsList.size(), 1);
    // The others keep their numbers until the next friend comes.
    EXPECT_EQ(text(list->friendsList[0]->nameText).substr(0, 4), "2.- ");
}

// The counters read Ada Follow, Ada Wait, Bo Follow, Bo Wait. Comparing the whole list shows both
// who received an order and that nobody else did.
TEST_F(FriendList, AnIndividualOrderReachesOnlyItsFriendAndAGeneralOneReachesAll)
{
    List<int> taken;  // Per friend: Follow, Wait.
    list->addFriend(friendNamed("Ada", taken));
    list->addFriend(friendNamed("Bo", taken));

    // The button alone tells the manager both the friend and the order: friend 1, button 1 is
    // counter 2 x 1 + 1 = 3.
    const auto bosWait = list->friendsList[1]->orderButtonList[1];
    list->setIndividualOrder(bosWait);
    EXPECT_EQ(taken, (List<int>{0, 0, 0, 1}));
    EXPECT_EQ(text(list->friendsList[1]->currentState), "State: Wait");
    EXPECT_EQ(text(list->friendsList[0]->currentState), "State: Following");

    // A general order goes by name and raises counters 0 and 2, one for each friend, while Bo's
    // earlier Wait stays counted at 3.
    list->setGeneralOrderByName("Follow");
    EXPECT_EQ(taken, (List<int>{1, 0, 1, 1}));

    // A name that no entry carries must change no counter and must not fail.
    list->setGeneralOrderByName("Dance");
    EXPECT_EQ(taken, (List<int>{1, 0, 1, 1}));
}

// A single order to Bo has to leave both a False and a True line in the log, each with the name of
// the order given.
TEST_F(FriendList, AnOrderLogsItsOwnNameAndWhetherEachFriendTookIt)
{
    List<int> taken;
    list->addFriend(friendNamed("Ada", taken));
    list->addFriend(friendNamed("Bo", taken));
    list->showDebugPrint = true;

    list->setIndividualOrder(list->friendsList[1]->orderButtonList[1]);
    EXPECT_TRUE(world.logged("order activated result Wait False"));
    EXPECT_TRUE(world.logged("order activated result Wait True"));
}

// The behaviours share one base class, so a table runs the same calls on each of them. The base
// itself yields no target, which is the result a kind gets if it does not override the choice.
TEST(CustomOrders, EachKindSendsItsOwnTransformWithTheOrder)
{
    TestWorld world;
    // The trailing underscore is needed because friend is a reserved word in C++.
    const Ref<Transform> friend_ = createObject("Friend")->transform();
    const Ref<Transform> player = createObject("Player")->transform();
    const Ref<SceneObject> orders = createObject("Orders");

    struct Case {
        const char* kind;
        Ref<customOrderBehavior> behavior;
        Ref<Transform> sent;
    };
    const Case cases[] = {
        {"base", orders->addComponent<customOrderBehavior>(), nullptr},
        {"follow", orders->addComponent<customOrderBehaviorToFollow>(), player},
        {"wait", orders->addComponent<customOrderBehaviorToWait>(), player},
        {"switch character", orders->addComponent<customOrderBehaviorToSwitchCharacter>(), friend_},
    };
    for (const Case& c : cases) {
        // Both overloads of activateOrder are called with no expectation on them: they only have
        // to run through, with and without a player. The comparison after them is by identity of
        // the transform.
        c.behavior->activateOrder(friend_);
        c.behavior->activateOrder(friend_, player);
        EXPECT_EQ(c.behavior->getCustomTarget(friend_, player), c.sent) << c.kind;
    }
}

// The registry already exists in the world at the first check, yet the answer is false until the
// order's own reference is set: this check does not go looking for a registry.
TEST(CustomOrders, TheSwitchButtonShowsOnlyForAFriendThatTheRegistryListsAsPlayable)
{
    TestWorld world;
    const auto registry = world.add<playerCharactersManager>("Players");
    const Ref<SceneObject> playable = createObject("Playable");
    const Ref<SceneObject> stranger = createObject("Stranger");
    auto listed = makeShared<playerCharactersManager::playerInfo>();
    // Only this object is listed, so the stranger differs from it in nothing but the missing
    // entry.
    listed->playerControllerGameObject = playable;
    registry->playerList.add(listed);

    const auto order = world.add<customOrderBehaviorToSwitchCharacter>("Switch");
    EXPECT_FALSE(order->checkConditionToShowOrderButton(playable->transform())) << "no registry set";
    order->mainPlayerCharactersManager = registry;
    EXPECT_TRUE(order->checkConditionToShowOrderButton(playable->transform()));
    EXPECT_FALSE(order->checkConditionToShowOrderButton(stranger->transform()));
}

TEST(CustomOrders, AHideOrderSendsTheHidePositionNearestToTheFriendTheEarlierOfTwoEqual)
{
    TestWorld world;
    const auto friend_ = world.build("{name: Friend, position: [0, 0, 0]}")->transform();
    // Asked before the world holds a manager, so the order has nowhere to look and must answer
    // with null.
    const auto alone = world.add<customOrderBehaviorToHide>("Without Positions");
    EXPECT_EQ(alone->getCustomTarget(friend_, nullptr), nullptr) << "no hide-positions manager in the scene";

    // From the friend at the origin, Far is 10 away, Low Wall is the root of 3 x 3 + 4 x 4 = 25,
    // so 5, and Crates is 5 as well. The tie goes to Low Wall because it stands earlier in
    // hidePositionList; replacing only on a strictly smaller distance gives that result.
    const auto manager = world.build<AIHidePositionsManager>(R"(
        name: Hide Positions
        components:
          AIHidePositionsManager: {hidePositionList: [Far, Low Wall, Crates]}
        children:
          Far: {position: [10, 0, 0]}
          Low Wall: {position: [3, 0, 4]}
          Crates: {position: [-5, 0, 0]}
    )");
    // The test never sets the manager on this order. After the first request the field holds the
    // one from the scene, so the order has found it by itself.
    const auto order = world.add<customOrderBehaviorToHide>("Hide");
    EXPECT_EQ(order->getCustomTarget(friend_, nullptr), manager->transform()->find("Low Wall"));
    EXPECT_EQ(order->mainAIHidePositionsManager, manager);

    // The manager is still known here and only its list is empty, which is a different path to
    // null from the one without a manager.
    manager->hidePositionList.clear();
    EXPECT_EQ(order->getCustomTarget(friend_, nullptr), nullptr) << "an empty list";
}

namespace {

// Distances count from the player at the origin, not from the friend at x = 20. Far is 12 from the
// player but only 8 from the friend, so measuring from the wrong one would pick Far. Gate and Yard
// are both 4 from the player, and Gate was built first.
TEST(CustomOrders, AnAttackOrderSendsTheLivingTaggedEnemyNearestThePlayerOnlyFromAFriendThatCanAttack)
{
    TestWorld world;
    const auto player = world.build("{name: Player, position: [0, 0, 0]}")->transform();
    const auto friend_ = world
                             .build(R"(
        name: Friend
        position: [20, 0, 0]
        children:
          Brain: {components: {findObjectivesSystem: {}}}
    )")
                             ->transform();
    // The brain sits on a child of the friend, so a lookup on the friend's own object would find
    // nothing.
    const auto brain = friend_->object()->getComponentInChildren<findObjectivesSystem>();
    for (const char* enemy :
         {"{name: Far, tag: enemy, position: [12, 0, 0]}",
          "{name: Fallen, tag: enemy, position: [1, 0, 0], components: {health: {dead: true}}}",
          "{name: Gate, tag: enemy, position: [0, 0, 4]}", "{name: Yard, tag: enemy, position: [0, 0, -4]}"})
        world.build(enemy);
    const auto order = world.add<customOrderBehaviorToAttack>("Attack");
    order->tagToLocate = {Tag("enemy")};

    // The enemies and the tag are already in place, so the null comes from the attack type alone;
    // setting it in the next line is the only change before the order finds a target.
    EXPECT_EQ(order->getCustomTarget(friend_, player), nullptr) << "a brain without an attack type";
    brain->attackType = findObjectivesSystem::AIAttackType::weapons;
    EXPECT_EQ(order->getCustomTarget(friend_, player), findObject("Gate")->transform())
        << "the dead one is passed over, and of two as near the earlier wins";
    // The friend can attack by now, so this null comes from the search finding no object with the
    // tag.
    order->tagToLocate = {Tag("friend")};
    EXPECT_EQ(order->getCustomTarget(friend_, player), nullptr) << "nobody tagged";
}

}
