// The grab station's rail and gear, played in first person by keyboard and mouse, gamepad and touch.
#include "camera/rig/playerCamera.h"
#include "devices/mechanisms/mechanismPart.h"
#include "devices/mechanisms/putGear.h"
#include "devices/mechanisms/railMechanism.h"
#include "grab_gravity/grab/grabObjects.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// The tests act through simulated keys, mouse, stick or fingers, and judge the outcome from the
// state of the station's components. A test places the player with goTo, enters first person,
// turns the view until the grab code reports the wanted object, and presses the grab control. It
// then moves the view or walks until a mechanism reports its state. The waits are bounded, so a
// mechanism that never responds ends in a failed check and not in a hang. The number has to agree
// with the "Lot 13/" paths looked up below.
constexpr int grabLot = 13;

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    // With the variable unset, getenv returns null and no picture is written; no check depends on
    // one.
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

class PlayRailsAndGears : public testing::Test, public PlaySession {
protected:
    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<railMechanism> slider = findObject("Lot 13/Rail/Slider")->getComponent<railMechanism>();
    Ref<SceneObject> gear = findObject("Lot 13/Gear");
    Ref<mechanismPart> mechanism = findObject("Lot 13/Gear Slot/Mechanism")->getComponent<mechanismPart>();

    /// Turns the view in small steps until the view's middle rests on the object.
    bool aimAt(Ref<SceneObject> target, Vec2 step)
    {
        // At most 60 moves, or 3 s of the world's time. The world runs after each move so that the
        // grab code can update what it has found before the next comparison.
        for (int move = 0; move < 60 && hands->currentObjectToGrabFound != target; ++move) {
            user.moveMouseBy(step);
            world.run(0.05s);
        }
        // Finding the target is not enough: objectFocus must hold as well, so a loop that stopped
        // on the target can still return false.
        return hands->objectFocus && hands->currentObjectToGrabFound == target;
    }

    void intoFirstPerson()
    {
        user.press(KeyCode::V);
        world.run(1s);
        ASSERT_TRUE(hands->aiming);
    }
};

TEST_F(PlayRailsAndGears, TheSliderGoesAlongItsRailAsTheViewTurnsAndLocksAtItsEnd)
{
    goTo(grabLot, {-1.7f, 0, 7.9f}, -90);
    intoFirstPerson();
    ASSERT_TRUE(aimAt(slider->object(), {0, -6}));
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return slider->usingRail; }, 2s));

    const float start = slider->transform()->position().z;
    // Up to 200 moves of 4, which is 800 units over 10 s, ending as soon as the slider locks.
    for (int move = 0; move < 200 && !slider->activated; ++move) {
        user.moveMouseBy({4, 0});
        world.run(0.05s);
    }
    // On failure the message gives the distance travelled along z, which tells a slider that never
    // moved from one that stopped short.
    EXPECT_TRUE(slider->activated) << slider->transform()->position().z - start;
    snap("rail_engaged");
    // The grab key has not been pressed a second time, so empty hands here mean that reaching the
    // end released the slider.
    EXPECT_FALSE(hands->grabbed);
    EXPECT_EQ(slider->object()->tag(), "Untagged");
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayRailsAndGears, ASliderLetGoShortOfTheEndRunsBackToItsStart)
{
    goTo(grabLot, {-1.7f, 0, 7.9f}, -90);
    intoFirstPerson();
    ASSERT_TRUE(aimAt(slider->object(), {0, -6}));
    // Taken before the grab, so the return is measured against the slider's place at rest.
    const Vec3 start = slider->transform()->position();
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return slider->usingRail; }, 2s));
    // A fixed 12 moves of 10, 120 units in all: enough to leave the start, but the slider must not
    // reach the end, where it would lock.
    for (int move = 0; move < 12; ++move) {
        user.moveMouseBy({10, 0});
        world.run(0.05s);
    }
    world.run(0.5s);
    // Without this check, a slider that never moved would pass the return test below.
    ASSERT_GT(Vec3::distance(slider->transform()->position(), start), 0.2f);

    world.run(0.5s);
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return !slider->usingRail; }, 2s));
    EXPECT_TRUE(world.runUntil([&] { return Vec3::distance(slider->transform()->position(), start) < 0.05f; }, 5s));
    EXPECT_FALSE(slider->activated);
}

TEST_F(PlayRailsAndGears, TheGearDroppedOnItsAxleSeatsAndTurnedUpEngagesTheWheel)
{
    goTo(grabLot, {2.65f, 0, 5.2f}, 0);
    intoFirstPerson();
    ASSERT_TRUE(aimAt(gear, {0, -6}));
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return hands->grabbed && hands->getGrabbedObject() == gear; }, 2s));

    // Raised to the axle's height and carried on to it, which takes it from the hands.
    const auto slot = findObject("Lot 13/Gear Slot/Slot")->getComponent<putGear>();
    // The loop aims for 1.15 and the check after it accepts 1.1, which leaves 0.05 for a gear that
    // sinks a little or falls just short.
    for (int move = 0; move < 60 && gear->transform()->position().y < 1.15f; ++move) {
        user.moveMouseBy({0, 8});
        world.run(0.05s);
    }
    ASSERT_GT(gear->transform()->position().y, 1.1f) << toText(gear->transform()->position()) << hands->grabbed;
    user.keyDown(KeyCode::W);
    // The result is kept in a variable so that W is released before a failed assertion can leave
    // the test.
    const bool seated = world.runUntil([&] { return slot->gear == gear; }, 4s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(seated) << toText(gear->transform()->position());
    EXPECT_FALSE(hands->grabbed);
    ASSERT_TRUE(world.runUntil([&] { return !slot->enabled(); }, 4s));
    EXPECT_TRUE(mechanism->gearActivated);

    // Taken again, from before the slot, it turns in the hands until it lines up.
    goTo(grabLot, {1.5f, 0, 9}, 90);
    world.run(0.5s);
    ASSERT_TRUE(aimAt(gear, {0, -4})) << toText(gear->transform()->position());
    user.press(KeyCode::B);
    EXPECT_TRUE(world.runUntil([&] { return mechanism->rotatoryGearEngaged; }, 5s));
    // No input is given during the next second, so a turn of more than 30 degrees comes from the
    // engaged mechanism and not from the view.
    const Quat wheelBefore = mechanism->rotor->transform()->rotation();
    world.run(1s);
    EXPECT_GT(Quat::angle(wheelBefore, mechanism->rotor->transform()->rotation()), 30);
    snap("gear_engaged");
}

TEST_F(PlayRailsAndGears, OnAGamepadYTakesTheSliderAndTheRightStickPushesItToItsEnd)
{
    user.plugInGamepad();
    world.run(0.7s);
    goTo(grabLot, {-1.7f, 0, 7.9f}, -90);
    user.moveAxis(GamepadAxis::DPadY, -1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadY, 0);
    world.run(1s);
    ASSERT_TRUE(hands->aiming);
    // A deflected stick goes on turning the view while it is held. Two frames of push and one
    // centred frame make a small step, and the target is compared after the stick has been
    // centred.
    for (int step = 0; step < 150 && hands->currentObjectToGrabFound != slider->object(); ++step) {
        user.moveRightStick({0, -0.3f});
        world.step(2);
        user.moveRightStick({0, 0});
        world.step();
    }
    ASSERT_EQ(hands->currentObjectToGrabFound, slider->object())
        << toText(player->getPlayerCameraManager()->getMainCamera()->transform()->forward());
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return slider->usingRail; }, 2s));

    for (int step = 0; step < 200 && !slider->activated; ++step) {
        user.moveRightStick({0.3f, 0});
        world.step(2);
        user.moveRightStick({0, 0});
        world.step();
    }
    EXPECT_TRUE(slider->activated);
}

TEST_F(PlayRailsAndGears, TheDoorTakenByHandSwingsAsTheViewIsDrawn)
{
    const Ref<Transform> leaf = findObject("Lot 13/Hand Door/Hinge/Leaf")->transform();
    goTo(grabLot, {0.4f, 0, 8.9f}, 0);
    intoFirstPerson();
    ASSERT_TRUE(aimAt(leaf->object(), {0, -4}));
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return hands->grabbed && hands->getGrabbedObject() == leaf->object(); }, 2s));

    const Quat closed = leaf->localRotation();
    // All 60 moves are made however far the leaf has swung, 1200 units in total, so the upper
    // bound below also checks that it stops by about a right angle.
    for (int move = 0; move < 60; ++move) {
        user.moveMouseBy({0, 20});
        world.run(0.05s);
    }
    EXPECT_GT(Quat::angle(closed, leaf->localRotation()), 40);
    EXPECT_LT(Quat::angle(closed, leaf->localRotation()), 91);
    snap("hand_door");
}

class PhoneRailsAndGears : public testing::Test, public PlaySession {
protected:
    // The second argument asks for a phone session, which the touch buttons and finger input need.
    PhoneRailsAndGears() : PlaySession(60, true) {}

    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<SceneObject> gear = findObject("Lot 13/Gear");
    Ref<mechanismPart> mechanism = findObject("Lot 13/Gear Slot/Mechanism")->getComponent<mechanismPart>();

    /// The right thumb held on the look pad, drawn further along `perStep` at each step, until `done`.
    bool lookUntil(Vec2 perStep, const std::function<bool()>& done)
    {
        const Vec2 pad{1000, 300};
        user.fingerDown(3, pad);
        for (int step = 0; step < 120 && !done(); ++step) {
            // The finger's position is absolute, so the drag is rebuilt from the pad each time:
            // with a perStep of {0, -3}, the first move goes to y 297 and the tenth to 270.
            user.fingerMove(3, pad + perStep * static_cast<float>(step + 1));
            world.run(0.05s);
        }
        user.fingerUp(3);
        world.step();
        // Asked again after the finger is lifted, so a condition that held only during the drag
        // counts as a failure.
        return done();
    }
};

TEST_F(PhoneRailsAndGears, TheGrabButtonCarriesTheGearToItsAxleAndTurnsItThere)
{
    goTo(grabLot, {2.65f, 0, 5.2f}, 0);
    user.click("Touch Buttons/General/Change View");
    world.run(1s);
    ASSERT_TRUE(hands->aiming);
    ASSERT_TRUE(lookUntil({0, -3}, [&] { return hands->currentObjectToGrabFound == gear; }))
        << toText(player->getPlayerCameraManager()->getMainCamera()->transform()->forward());
    user.click("Touch Buttons/On Foot/Grab");
    ASSERT_TRUE(world.runUntil([&] { return hands->grabbed && hands->getGrabbedObject() == gear; }, 2s));
    ASSERT_TRUE(lookUntil({0, 3}, [&] { return gear->transform()->position().y > 1.15f; }));

    const auto slot = findObject("Lot 13/Gear Slot/Slot")->getComponent<putGear>();
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    user.fingerDown(0, thumb);
    // The thumb slides up 6 units a frame, to 60 at the tenth, and then stays down, so the player
    // keeps walking until the slot takes the gear.
    for (int frame = 1; frame <= 10; frame++) {
        user.fingerMove(0, thumb + Vec2{0, 6.0f * frame});
        world.step();
    }
    const bool seated = world.runUntil([&] { return slot->gear == gear; }, 4s);
    user.fingerUp(0);
    ASSERT_TRUE(seated) << toText(gear->transform()->position());
    ASSERT_TRUE(world.runUntil([&] { return !slot->enabled(); }, 4s));

    goTo(grabLot, {1.5f, 0, 9}, 90);
    world.run(0.5s);
    ASSERT_TRUE(lookUntil({0, -2}, [&] { return hands->currentObjectToGrabFound == gear; }));
    user.click("Touch Buttons/On Foot/Grab");
    EXPECT_TRUE(world.runUntil([&] { return mechanism->rotatoryGearEngaged; }, 5s));
}

}
}
