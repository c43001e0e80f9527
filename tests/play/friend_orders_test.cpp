// A friend takes the player's orders from the friend menu: wait, follow and attack, by keyboard and by finger.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/friends/friendListManager.h"
#include "ai/navigation/AINavMesh.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr std::string_view friendLine = "Friends/New Friend List Element 1/";

/// A friend beside the player on the main street, and a gunman further up it, out of the friend's sight.
struct FriendOrders {
    FriendOrders(TestWorld& world, Ref<playerController> player) : world_(world), player_(player)
    {
        const Vec3 start = player->transform()->position();
        friend_ = world.spawn("ai/friend", start + Vec3(0, 0, 5))->getComponentInChildren<findObjectivesSystem>();
        gunman =
            world.spawn("ai/gunman", start + Vec3(0, 0, 28), Quat::euler(0, 180, 0))->getComponentInChildren<health>();
        menu = player->getComponent<friendListManager>();
    }

    bool friendJoined()
    {
        return world_.runUntil([&] { return menu->friendsList.size() == 1; }, 2s);
    }
    float friendToPlayer() const
    {
        return Vec3::distance(friend_->transform()->position(), player_->transform()->position());
    }

    TestWorld& world_;
    Ref<playerController> player_;
    Ref<findObjectivesSystem> friend_;
    Ref<health> gunman;
    Ref<friendListManager> menu;
};

class PlayFriendOrders : public testing::Test, public PlaySession, public FriendOrders {
protected:
    PlayFriendOrders() : FriendOrders(world, player) {}

    void order(std::string_view name)
    {
        user.press(KeyCode::Semicolon);
        ASSERT_TRUE(menu->menuOpened);
        user.click(std::string(friendLine) + std::string(name));
        EXPECT_FALSE(menu->menuOpened) << "the order closes the menu";
    }
};

// In Spanish, a friend's own buttons name the orders in Spanish, and each still gives its order.
TEST_F(PlayFriendOrders, InSpanishAFriendsButtonsNameTheOrdersInSpanishAndStillGiveThem)
{
    ASSERT_TRUE(friendJoined());
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Settings Buttons/Language");
    user.click("Language Menu/Body/Spanish");
    user.click("Language Menu/Footer/Back");
    user.press(KeyCode::Escape);
    world.run(0.5s);

    user.press(KeyCode::Semicolon);
    ASSERT_TRUE(menu->menuOpened);
    const auto shownOn = [](std::string_view button) {
        std::vector<std::string> texts;
        if (const auto object = findObject(std::string(friendLine) + std::string(button)))
            for (const auto& text : object->getComponentsInChildren<Text>())
                if (text->object()->activeInHierarchy()) texts.push_back(text->text());
        return texts;
    };
    EXPECT_EQ(shownOn("Follow"), std::vector<std::string>{"Seguir"});
    EXPECT_EQ(shownOn("Wait"), std::vector<std::string>{"Esperar"});
    EXPECT_EQ(shownOn("Attack"), std::vector<std::string>{"Atacar"});
    user.press(KeyCode::Semicolon);

    order("Wait");
    const Vec3 waitedAt = friend_->transform()->position();
    user.hold(KeyCode::S, 2s);
    world.run(1s);
    EXPECT_GT(friendToPlayer(), 8);
    EXPECT_LT(Vec3::distance(friend_->transform()->position(), waitedAt), 0.5f);
}

TEST_F(PlayFriendOrders, TheFriendWaitsFollowsAndAttacksWhenTold)
{
    ASSERT_TRUE(friendJoined());
    EXPECT_EQ(friend_->partner, player->object());

    user.press(KeyCode::Semicolon);
    ASSERT_TRUE(menu->menuOpened);
    TestUser::screenshot("friend_menu.png");
    user.press(KeyCode::Semicolon);
    ASSERT_FALSE(menu->menuOpened);

    // Told to wait, it stays where it is while the player walks off.
    order("Wait");
    const Vec3 waitedAt = friend_->transform()->position();
    user.hold(KeyCode::S, 2s);
    world.run(1s);
    EXPECT_GT(friendToPlayer(), 8);
    EXPECT_LT(Vec3::distance(friend_->transform()->position(), waitedAt), 0.5f);

    // Told to follow, it comes after the player again.
    order("Follow");
    const float apart = friendToPlayer();
    world.run(3s);
    EXPECT_LT(friendToPlayer(), apart - 3);

    // Told to attack, it goes for the nearest hostile and shoots it.
    order("Attack");
    EXPECT_EQ(friend_->AINavMeshManager->getCurrentTarget(), gunman->transform());
    EXPECT_TRUE(friend_->AINavMeshManager->attacking);
    ASSERT_TRUE(world.runUntil([&] { return friend_->onSpotted; }, 8s));
    EXPECT_EQ(friend_->targetToAttack, gunman->object());
    EXPECT_TRUE(world.runUntil([&] { return gunman->dead; }, 10s));
}

// Asked for its gun in the middle of a fight, the friend throws the pistol in its hands in an arc that lands at the
// player's feet; asked again with nothing in its hands, it throws nothing.
TEST_F(PlayFriendOrders, AFriendAskedForItsGunThrowsItToThePlayersFeet)
{
    ASSERT_TRUE(friendJoined());
    const auto friendsGuns = friend_->getComponent<playerComponentsManager>()->getPlayerWeaponsManager();
    order("Attack");
    ASSERT_TRUE(world.runUntil([&] { return friendsGuns->weaponsModeActive && friendsGuns->isUsingWeapons(); }, 8s));
    world.run(1s);  // The pistol is drawn, not on its way into the hand.

    order("Lend Gun");
    const Ref<SceneObject> thrown = friendsGuns->lastWeaponDroppedObject;
    ASSERT_TRUE(thrown);
    EXPECT_FALSE(friendsGuns->isPlayerCarringWeapon());
    const auto toPlayer = [&] {
        return Vec3::distance(thrown->transform()->position().withY(0), player->transform()->position().withY(0));
    };
    EXPECT_GT(toPlayer(), 6) << "thrown from where the friend stands";
    world.run(3s);
    EXPECT_LT(toPlayer(), 2.5f);

    // Its hands are empty now: the next order throws nothing.
    order("Lend Gun");
    EXPECT_EQ(friendsGuns->lastWeaponDroppedObject, thrown);
    EXPECT_TRUE(world.takeFaults().empty());
}

/// The same on a phone: a button by the pause button opens the menu, and a finger picks the order.
class PlayFriendOrdersByTouch : public testing::Test {
protected:
    PlayFriendOrdersByTouch()
    {
        TestUser::usePhone();
        world.loadScene("Training Ground");
        player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
        world.run(0.6s);
        orders.emplace(world, player);
    }

    void order(std::string_view name)
    {
        user.click("Touch Buttons/General/Friends");
        ASSERT_TRUE(orders->menu->menuOpened);
        user.click(std::string(friendLine) + std::string(name));
        EXPECT_FALSE(orders->menu->menuOpened);
        world.run(0.5s);
    }

    TestWorld world;
    TestUser user{world};
    Ref<playerController> player;
    std::optional<FriendOrders> orders;
};

TEST_F(PlayFriendOrdersByTouch, AFingerSendsTheFriendToWaitAndToAttack)
{
    ASSERT_TRUE(orders->friendJoined());
    ASSERT_TRUE(findObject("Touch Buttons/General/Friends")->activeInHierarchy());

    order("Wait");
    EXPECT_TRUE(orders->friend_->AINavMeshManager->navMeshPaused);
    TestUser::screenshot("friend_touch.png");

    order("Attack");
    EXPECT_FALSE(orders->friend_->AINavMeshManager->navMeshPaused);
    EXPECT_EQ(orders->friend_->AINavMeshManager->getCurrentTarget(), orders->gunman->transform());
    EXPECT_TRUE(world.runUntil([&] { return orders->gunman->dead; }, 15s));
}
}

}
