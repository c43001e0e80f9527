// What the ram raid answers to: its marks, shown one at a time, and its gun posts; and the car park's car, which the
// level seats its player in.
#include "game/GamePlayManager.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {
namespace {

// The level puts the player at the wheel without his walking up to the car: getting out before the stop, he is offered
// it again by name, as a car walked up to is.
TEST(CarPark, ADriverWhoGetsOutIsOfferedTheCarAgainByName)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, 7));
    Steps steps(world, user);
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 8s)) << "not at the wheel";
    world.run(6s);  // The objective closes by itself.

    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !steps.vehicle(); }, 4s)) << "still in the car";
    world.run(1s);
    const Ref<SceneObject> prompt = findObject("HUD/Dynamic Elements/Use Prompt");
    ASSERT_TRUE(prompt && prompt->activeInHierarchy()) << "no prompt beside the car";
    EXPECT_EQ(findObject("Use Prompt/Use Action")->getComponent<Text>()->text(), "Get In");
    EXPECT_EQ(findObject("Use Prompt/Use Name")->getComponent<Text>()->text(), "Saloon");

    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 4s))
        << "the prompt did not seat him";
}

// The car's prompt is loaded as the level seats him, while the keys are the device in use: one who takes up a gamepad
// and gets out by its "Y" is offered the car again by "Y", and by "E" once he has gone back to the keys.
TEST(CarPark, TheCarsPromptNamesTheButtonOfTheDeviceLastPlayed)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, 7));
    Steps steps(world, user);
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 8s)) << "not at the wheel";
    user.plugInGamepad();
    world.run(6s);  // The objective closes by itself.

    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return !steps.vehicle(); }, 4s)) << "still in the car";
    world.run(1s);
    const Ref<SceneObject> prompt = findObject("HUD/Dynamic Elements/Use Prompt");
    ASSERT_TRUE(prompt && prompt->activeInHierarchy()) << "no prompt beside the car";
    const Ref<Text> key = findObject("Use Prompt/Use Key")->getComponent<Text>();
    EXPECT_EQ(key->text(), "[Y]");

    user.hold(KeyCode::C, 0.1s);  // Crouched: a key fires an action.
    world.run(0.5s);
    EXPECT_EQ(key->text(), "[E]");
}

TEST(RamRaid, TheMarksShowOneAtATimeAndTheGlassOnlyAtTheEnd)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, 8));
    Steps steps(world, user);
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 8s)) << "not at the wheel";
    const Ref<SceneObject> first = steps.find("Way/Mark 1");
    const Ref<SceneObject> second = steps.find("Way/Mark 2");
    const Ref<SceneObject> glass = steps.find("Showroom");
    ASSERT_TRUE(first && second && glass);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(glass->activeSelf());

    world.run(6s);  // The objective closes by itself.
    ASSERT_TRUE(steps.driveTo({45.5f, 0, -22}, 3, 6) && steps.driveTo({45, 0, -8}, 2, 6));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(glass->activeSelf()) << "the glass shows before the way is done";
}

// The showroom stands at the avenue's west end, a straight drive from the start: the glass that ends the level comes
// only with the last mark, and a car driven at the front before that goes into an open showroom and wins nothing.
TEST(RamRaid, TheShowroomsFrontReachedStraightDownTheAvenueWinsNothing)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, 8);
    Steps steps(world, user);
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 8s)) << "not at the wheel";
    world.run(6s);

    ASSERT_TRUE(steps.driveTo({-38, 0, -28}, 3, 14) && steps.driveTo({-49, 0, -45}, 2, 10));
    world.run(3s);
    EXPECT_FALSE(game->levelWon()) << "the level is won without the way round";
    EXPECT_FALSE(steps.find("Showroom")->activeSelf());
}

TEST(RamRaid, ADriverWhoStopsByAGunPostLosesTheCarAndTheLevel)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, 8);
    Steps steps(world, user);
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 8s)) << "not at the wheel";
    world.run(6s);

    // Up the lane behind the shops, and to a stop beside its gun post.
    ASSERT_TRUE(steps.driveTo({45.5f, 0, -22}, 3, 6) && steps.driveTo({45, 0, 10}, 2, 8, true));
    EXPECT_TRUE(world.runUntil([&] { return steps.dead(); }, 90s)) << "the post never wrecked the car";
    EXPECT_FALSE(game->levelWon());
}

}
}
