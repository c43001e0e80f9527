// The devices station, played by keyboard.
#include "devices/doors/doorSystem.h"
#include "devices/interaction/interactionObjectMessage.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr int devicesLot = 12;

class PlayDevices : public testing::Test, public PlaySession {
protected:
    Ref<doorSystem> door(std::string_view name) const { return findObject(name)->getComponent<doorSystem>(); }

    /// Walks up to a door of the row, from the notice's side, and stands before it.
    void walkUpTo(float x)
    {
        goTo(devicesLot, {x, 0, 0}, 0);
        user.hold(KeyCode::W, 1.4s);
    }

    float xOf(std::string_view name) const
    {
        return findObject("Lot 12")->transform()->inverseTransformPoint(findObject(name)->transform()->position()).x;
    }

    Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    Ref<interactionObjectMessage> notice = findInScene<interactionObjectMessage>();
    Ref<SceneObject> prompt = devices->iconButton;
    Ref<SceneObject> reading = devices->interactionMessagePanel;
};

TEST_F(PlayDevices, WalkingUpToANoticeShowsItsPromptAndUseReadsIt)
{
    ASSERT_TRUE(notice);
    goTo(devicesLot, {0, 0, 6}, 180);
    world.run(0.5s);
    EXPECT_FALSE(devices->hasDeviceToUse());
    EXPECT_FALSE(prompt->activeInHierarchy());

    user.hold(KeyCode::W, 2.5s);
    ASSERT_TRUE(world.runUntil([&] { return devices->hasDeviceToUse(); }, 2s));
    world.run(0.2s);
    EXPECT_TRUE(prompt->activeInHierarchy());
    EXPECT_EQ(devices->actionText->text(), "Read");
    EXPECT_EQ(devices->keyText->text(), "[E]");

    user.press(KeyCode::E);
    world.step();
    EXPECT_TRUE(notice->usingDevice);
    EXPECT_TRUE(reading->activeInHierarchy());
    EXPECT_FALSE(prompt->activeInHierarchy());  // Hidden while reading.

    user.press(KeyCode::E);
    world.step();
    EXPECT_FALSE(notice->usingDevice);
    world.run(6.5s);
    EXPECT_FALSE(reading->activeInHierarchy());

    // Walking away takes it off the list.
    user.hold(KeyCode::S, 3s);
    EXPECT_FALSE(devices->hasDeviceToUse());
    EXPECT_FALSE(prompt->activeInHierarchy());
}

TEST_F(PlayDevices, DoorsOpenAsYouComeAndCloseBehind)
{
    for (const char* name : {"Swinging Door", "Sliding Door"}) {
        const auto shut = door(name);
        goTo(devicesLot, {xOf(name), 0, 0}, 0);
        EXPECT_TRUE(shut->isDoorClosed()) << name;
        user.hold(KeyCode::W, 1.4s);
        ASSERT_TRUE(world.runUntil([&] { return shut->isDoorOpened(); }, 3s)) << name;

        user.hold(KeyCode::S, 2.5s);
        EXPECT_TRUE(world.runUntil([&] { return shut->isDoorClosed(); }, 3s)) << name;
    }
}

TEST_F(PlayDevices, ASwitchOpensItsDoorAndTheLockedOneStaysShutWithoutItsKey)
{
    const auto switchDoor = door("Switch Door");
    walkUpTo(xOf("Switch"));
    EXPECT_TRUE(switchDoor->isDoorClosed());
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return switchDoor->isDoorOpened(); }, 3s));
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return switchDoor->isDoorClosed(); }, 3s));

    const auto locked = door("Locked Door");
    walkUpTo(xOf("Locked Door"));
    ASSERT_TRUE(devices->objectToUse == locked->object());
    EXPECT_EQ(devices->actionText->text(), "Use Brass Key");
    user.press(KeyCode::E);
    world.run(1s);
    EXPECT_TRUE(locked->locked);
    EXPECT_TRUE(locked->isDoorClosed());
}

}
}
