// The devices station, played by keyboard and by finger.
#include "devices/interaction/interactionObjectMessage.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr int devicesLot = 12;

class PlayDevices : public testing::Test, public PlaySession {
protected:
    Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    Ref<interactionObjectMessage> notice = findInScene<interactionObjectMessage>();
    Ref<SceneObject> prompt = devices->iconButton;
    Ref<SceneObject> reading = devices->interactionMessagePanel;
};

TEST_F(PlayDevices, WalkingUpToANoticeShowsItsPromptAndUseReadsIt)
{
    ASSERT_TRUE(devices);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(prompt);
    ASSERT_TRUE(reading);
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

}
}
