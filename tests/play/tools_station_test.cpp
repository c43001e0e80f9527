// The tools station in Field 4 of the Fields, walked into through its gap and played by keyboard and mouse: each tool
// taken from the table with Use and chosen with the mouse wheel; the gravity gun lifts a crate, holds it and throws it;
// the attract tool draws the crates in and throws them; the flamethrower burns the straw dummy; the flashlight lights
// at a click; the healer mends the knocked car; the plasma cutter turns its blade on P and cuts a crate of planks.
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "inventory/manager/inventoryManager.h"
#include "support/FieldEntry.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/bow/bowSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/wheel/weaponListManager.h"
#include "weapons/tools/attrackObjectsSystem.h"
#include "weapons/tools/flamethrowerWeapon.h"
#include "weapons/tools/flashlight.h"
#include "weapons/tools/gravityGun.h"
#include "weapons/tools/healerWeapon.h"
#include "weapons/tools/plasmaCutterSystem.h"

namespace Torvane {

namespace {

// Names the scene object whose local space the coordinates below are written in. The lookups spell
// the name out again in paths such as "Tools Station/Straw Dummy", so a rename has to change those
// too.
constexpr std::string_view station = "Tools Station";

// The session and helpers shared by the tests, kept apart from testing::Test so that a desktop and
// a phone fixture can both build on it. The usual order is takeAndDraw, then part to reach the
// tool's component, then faceFrom or goTo, then input. The helpers assert, and a fatal assertion
// in a helper returns from that helper only.
class ToolsStation : public PlaySession {
protected:
    explicit ToolsStation(bool phone = false) : PlaySession(60, phone) {}

    // Can be set here because the PlaySession base, which provides player, is built before the
    // members.
    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    // Keeps takeAndDraw from walking into the field again for a second tool. A test that walks in
    // by itself sets it to true.
    bool walkedIn = false;
    /// A click as a hand gives it, a little over a tenth of a second.
    void click() { user.hold(KeyCode::Mouse0, 0.15s); }

    /// The right button held, the tool raised to the aim.
    void aim()
    {
        // A press before the hands are on the tool is not kept.
        ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
        // The button stays down when the helper returns, so the clicks that follow are made while
        // aiming.
        user.keyDown(KeyCode::Mouse1);
        ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
        world.run(0.5s);
    }
    Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();

    std::string current() const { return hub->getCurrentWeaponName(); }
    bool settled() const { return !hub->currentWeaponIsMoving() && !hub->weaponsAreMoving(); }
    // The name alone is not enough: a tool may already be current while it is still moving into
    // the hands.
    bool drawn(std::string_view tool) const { return hub->isPlayerCarringWeapon() && settled() && current() == tool; }

    template <typename T> Ref<T> part(std::string_view tool) const
    {
        // The tool's own component is searched for from the weapon system's object downwards, so
        // it may sit on a child.
        return hub->getWeaponSystemByName(tool)->object()->getComponentInChildren<T>();
    }

    /// Takes the tool of that pickup from the table with Use, and turns the wheel until it is in the hands.
    void takeAndDraw(std::string_view pickup, std::string_view tool, const std::function<void()>& pressUse = {})
    {
        // The first row is faced from the garden's middle, the second from the first.
        if (!walkedIn) walkIntoField(*this, 4);
        walkedIn = true;
        // The pickup's world position is brought into the station's space, the space in which goTo
        // is given its points below.
        const Vec3 at = findObject(station)->transform()->inverseTransformPoint(
            findObject(fmt::format("Tools Station/{}", pickup))->transform()->position());
        // The player stands between the two rows and turns to the right one. A pickup at z -9 is
        // taken from -8.1 facing 180, towards lower z; one at z -7 is taken from -7.9 facing 0.
        const bool firstRow = at.z < -8;
        goTo(station, {at.x, 0, at.z + (firstRow ? 0.9f : -0.9f)}, firstRow ? 180 : 0);
        world.run(0.5s);
        // An empty function counts as false, so the E key is the default; the gamepad and phone
        // tests hand in their own press.
        if (pressUse)
            pressUse();
        else
            user.press(KeyCode::E);
        // The count must be exactly one, so a tool is meant to be taken once in a test.
        const bool taken = world.runUntil([&] { return inventory->getInventoryObjectAmountByName(tool) == 1; }, 2s);
        ASSERT_TRUE(taken) << tool;
        // Each turn scrolls one notch at most, then waits for the hands to settle, so notches are
        // not piled onto a change under way. If the tool is already current but still moving, the
        // turn only waits. Running out of turns is caught by the assertion after the loop.
        for (int turn = 0; turn < 16 && !drawn(tool); ++turn) {
            if (current() != tool) user.scroll(1);
            world.runUntil([&] { return settled() && hub->isPlayerCarringWeapon(); }, 2s);
        }
        ASSERT_TRUE(world.runUntil([&] { return drawn(tool); }, 3s)) << current();
    }

    /// Faces a point of the station from `from`, raises the tool with the right button held when `aiming`, and tilts
    /// the view with the mouse until its middle rests on that point.
    void faceFrom(Vec3 from, Vec3 target, bool aiming = true)
    {
        const Vec3 way = target - from;
        // Heading 0 looks along positive z, hence x before z in atan2. From {4.6, 0, 6.5} to {3.5,
        // 0.8, 9.5} the way is -1.1 in x and 3 in z, which gives about -20 degrees.
        goTo(station, from, Math::atan2(way.x, way.z) * Math::radToDeg);
        world.run(0.5s);
        // Aiming comes before the measuring, so the view is corrected in the pose the tool will be
        // used in.
        if (aiming) aim();
        const Ref<Transform> view = hub->getMainCameraTransform();
        // The view's position is in world space, so the target is taken there too before the two
        // are compared.
        const Vec3 point = findObject(station)->transform()->transformPoint(target);
        // Gives the yaw and pitch still missing, in radians, read afresh from the camera at each
        // call.
        const auto errors = [&] {
            const Vec3 wanted = (point - view->position()).normalized();
            const Vec3 forward = view->forward();
            // The clamps keep a component that rounding pushed just past 1 from turning asin into
            // NaN.
            const float pitch =
                Math::asin(Math::clamp(wanted.y, -1.f, 1.f)) - Math::asin(Math::clamp(forward.y, -1.f, 1.f));
            const float yaw = Math::atan2(wanted.x, wanted.z) - Math::atan2(forward.x, forward.z);
            return Vec2{yaw, pitch};
        };
        // A few pixels each way first, to learn which way and how far the view turns for them.
        const Vec2 before = errors();
        user.moveMouseBy({10, 10});
        world.run(0.1s);
        // The error removed by one pixel. If 10 pixels bring the yaw error from 0.20 to 0.17, that
        // is 0.003 a pixel, and the remaining 0.17 asks for about 57 more. An axis that turns the
        // other way gives a negative value, and the division then flips the move.
        const Vec2 perPixel = (before - errors()) / 10;
        for (int step = 0; step < 12; ++step) {
            const Vec2 error = errors();
            // 0.01 radians is a little over half a degree.
            if (Math::abs(error.x) < 0.01f && Math::abs(error.y) < 0.01f) break;
            // An axis that did not answer the trial move is left alone, which avoids dividing by
            // zero. The limit of 80 pixels keeps one poor estimate from swinging the view far off.
            const float dx = perPixel.x != 0 ? Math::clamp(error.x / perPixel.x, -80.f, 80.f) : 0;
            const float dy = perPixel.y != 0 ? Math::clamp(error.y / perPixel.y, -80.f, 80.f) : 0;
            user.moveMouseBy({dx, dy});
            // The view gets time to follow the mouse before the error is read again.
            world.run(0.1s);
        }
    }
};

// testing::Test comes first among the bases, so it is built before the play session and destroyed
// after it.
class PlayToolsStation : public testing::Test, public ToolsStation {};

class PhoneToolsStation : public testing::Test, public ToolsStation {
protected:
    PhoneToolsStation() : ToolsStation(true) {}
};

}

TEST_F(PlayToolsStation, TheGravityGunLiftsACrateHoldsItBeforeTheViewAndThrowsItWhenTheChargedButtonIsLetGo)
{
    takeAndDraw("Gravity Gun", "Gravity Gun");
    const auto gun = part<gravityGun>("Gravity Gun");
    EXPECT_TRUE(gun->weaponActive);

    const Ref<Rigidbody> crate = findObject("Tools Station/Tools Crate 4")->getComponent<Rigidbody>();
    faceFrom({4, 0, -4.6f}, {4, 0.5f, -2});
    // Clicking waits for the gun to report a focus, since the click is meant to lift what the view
    // rests on.
    ASSERT_TRUE(world.runUntil([&] { return gun->objectFocus; }, 1s)) << "the aim rests on the crate";

    click();
    ASSERT_TRUE(world.runUntil([&] { return gun->isCarryingObject(); }, 2s));
    EXPECT_EQ(gun->getGrabbedObject(), crate->object());
    world.run(1s);
    TestUser::screenshot("tools_gravity_gun_held.png");
    // The distance is taken from the camera, not from the hands, with 2 units to spare over the
    // gun's current holding limit.
    EXPECT_LT(Vec3::distance(crate->position(), gun->mainCameraTransform->position()), gun->currentMaxDistanceHeld + 2);

    // The same button lifts and throws: the short click took the crate, and this longer press
    // builds the charge that is spent on release.
    user.hold(KeyCode::Mouse0, 0.5s);
    EXPECT_FALSE(gun->isGrabbedObject());
    world.run(0.1s);
    EXPECT_GT(crate->velocity().length(), 3) << "thrown with the charge";
}

TEST_F(PlayToolsStation, TheAttractToolDrawsTheLooseCratesToItsPointAndThrowsThemTogether)
{
    takeAndDraw("Attract Tool", "Attract Tool");
    const auto tool = part<attrackObjectsSystem>("Attract Tool");
    faceFrom({1.6f, 0, -5.2f}, {1.6f, 0.2f, -2.6f});

    click();
    ASSERT_TRUE(world.runUntil([&] { return tool->isCarryingObjects(); }, 1s));
    // This count also gives the loop below its meaning, as an empty list would pass it without
    // checking a crate.
    EXPECT_GE(tool->grabbedObjectList.size(), 3);
    world.run(1.5s);
    TestUser::screenshot("tools_attract_held.png");
    for (const auto& held : tool->grabbedObjectList)
        EXPECT_LT(Vec3::distance(held->objectToMove->transform()->position(), tool->attractionPosition->position()), 2);

    user.hold(KeyCode::Mouse0, 0.6s);
    EXPECT_FALSE(tool->isCarryingObjects());
}

TEST_F(PlayToolsStation, TheFlamethrowerBurnsTheStrawDummyWhileTheTriggerIsHeld)
{
    takeAndDraw("Flamethrower", "Flamethrower");
    const auto flame = part<flamethrowerWeapon>("Flamethrower");
    const Ref<health> dummy = findObject("Tools Station/Straw Dummy")->getComponent<health>();
    // Health that grew back after the flame stopped could hide the burn from the last check.
    dummy->regenerateHealth = false;
    // The view is only turned, with the right button left up, so the flame is fired without
    // aiming.
    faceFrom({2.5f, 0, -1}, {2.5f, 1, 2.5f}, false);

    user.keyDown(KeyCode::Mouse0);
    world.run(1s);
    EXPECT_TRUE(flame->isWeaponEnabled());
    TestUser::screenshot("tools_flamethrower.png");
    user.keyUp(KeyCode::Mouse0);
    world.run(0.2s);
    EXPECT_FALSE(flame->isWeaponEnabled());
    EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);
}

TEST_F(PlayToolsStation, TheFlashlightLightsAsItIsDrawnAndAClickPutsItOut)
{
    takeAndDraw("Flashlight Gun", "Flashlight Gun");
    const auto lamp = part<flashlight>("Flashlight Gun");
    // No click has been given yet, so the light must come on from drawing alone; the first click
    // below therefore puts it out.
    EXPECT_TRUE(world.runUntil([&] { return lamp->isFlashlightOn() && lamp->mainLight->activeSelf(); }, 1s));
    aim();
    click();
    world.run(0.3s);
    EXPECT_FALSE(lamp->isFlashlightOn());
    EXPECT_FALSE(lamp->mainLight->activeSelf());
    click();
    world.run(0.3s);
    EXPECT_TRUE(lamp->isFlashlightOn());
}

TEST_F(PlayToolsStation, TheHealerMendsTheKnockedCarWhileTheBeamRestsOnIt)
{
    takeAndDraw("Healer", "Healer");
    const auto healer = part<healerWeapon>("Healer");
    const Ref<SceneObject> car = findObject("Tools Station/Knocked Car");
    // The damage is dealt directly, to give the healer something to mend. The assertion after it
    // stops the test if the car is still at full health.
    applyDamage::checkHealth({.objectToDamage = car, .damageAmount = 80, .position = car->transform()->position()});
    world.run(0.2s);
    ASSERT_FALSE(applyDamage::checkIfMaxHealth(car));
    // Read before the beam starts, so that the later reading shows what the heal used.
    const int energy = hub->getWeaponSystemByName("Healer")->getWeaponClipSize();
    faceFrom({4.6f, 0, 6.5f}, {3.5f, 0.8f, 9.5f});

    user.keyDown(KeyCode::Mouse0);
    world.run(1.5s);
    // Checked while the button is still down, as the target belongs to the running beam.
    EXPECT_TRUE(healer->targetFound);
    user.keyUp(KeyCode::Mouse0);
    EXPECT_LT(hub->getWeaponSystemByName("Healer")->getWeaponClipSize(), energy) << "the heal spends the cell";
}

TEST_F(PlayToolsStation, ThePlasmaCutterTurnsItsBladeOnPAndCutsACrateOfPlanks)
{
    takeAndDraw("Plasma Cutter", "Plasma Cutter");
    const auto cutter = part<plasmaCutterSystem>("Plasma Cutter");
    user.press(KeyCode::P);
    world.run(1.2s);
    // The angle between the two rotations is compared, so the blade must be within one degree of a
    // quarter turn about z, whichever way it was reached.
    EXPECT_NEAR(Quat::angle(cutter->mainRotor->localRotation(), Quat::euler(0, 0, 90)), 0, 1);

    const Ref<health> planks = findObject("Tools Station/Plank Crate 1")->getComponent<health>();
    faceFrom({1.6f, 0, 3.4f}, {1.6f, 0.5f, 6});
    // Held by reference so that clipSize shows the present charge after the shots, while loaded
    // below is a copy of the number before them.
    const auto& cells = hub->getWeaponSystemByName("Plasma Cutter")->weaponSettings;
    const int loaded = cells.clipSize;
    for (int shot = 0; shot < 3; ++shot) {
        click();
        world.run(0.7s);
    }
    TestUser::screenshot("tools_plasma_cutter.png");
    EXPECT_LT(cells.clipSize, loaded) << "each cut spends the cell";
    EXPECT_LT(planks->healthAmount, planks->maxHealthAmount);
}

TEST_F(PlayToolsStation, AGamepadTakesTheFlamethrowerWithYAndBurnsWhileTheRightTriggerIsHeld)
{
    user.plugInGamepad();
    world.run(0.6s);
    // Only the Use press is replaced; the tool is still chosen with the mouse wheel inside
    // takeAndDraw.
    takeAndDraw("Flamethrower", "Flamethrower", [&] { user.press(GamepadButton::Y); });
    const auto flame = part<flamethrowerWeapon>("Flamethrower");
    const Ref<health> dummy = findObject("Tools Station/Straw Dummy")->getComponent<health>();
    dummy->regenerateHealth = false;
    goTo(station, {2.5f, 0, -1}, 0);
    world.run(0.5s);

    // The axis keeps its value until it is set again, so the trigger counts as held through the
    // second that follows.
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.run(1s);
    EXPECT_TRUE(flame->isWeaponEnabled());
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    world.run(0.2s);
    EXPECT_FALSE(flame->isWeaponEnabled());
    EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);
}

TEST_F(PhoneToolsStation, TheUseButtonTakesTheFlamethrowerAndTheShootButtonBurnsWhileHeld)
{
    takeAndDraw("Flamethrower", "Flamethrower", [&] {
        user.fingerDown(2, TestUser::centreOf("Touch Buttons/General/Use"));
        // The finger rests on the button for a moment, so that the touch is seen as down before it
        // is lifted.
        world.run(0.05s);
        user.fingerUp(2);
    });
    const auto flame = part<flamethrowerWeapon>("Flamethrower");
    goTo(station, {2.5f, 0, -1}, 0);
    world.run(0.5s);

    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Weapons/Shoot"));
    world.run(1s);
    EXPECT_TRUE(flame->isWeaponEnabled());
    user.fingerUp(1);
    world.run(0.2s);
    EXPECT_FALSE(flame->isWeaponEnabled());
}

TEST_F(PlayToolsStation, TheBowBroughtInIsSlungOnTheBackAndTheWheelLaysOutEveryGunAndTool)
{
    walkIntoField(*this, 2);
    goTo("Archery Range", {-1.2f, 0, -9.4f}, 180);
    world.run(1s);
    user.press(KeyCode::B);
    const Ref<bowSystem> bow = player->getComponent<bowSystem>();
    ASSERT_TRUE(world.runUntil([&] { return bow->bowActive; }, 1s));

    walkIntoField(*this, 4);
    // The walk was made here, so takeAndDraw must not make it again.
    walkedIn = true;
    EXPECT_FALSE(bow->bowActive) << "the hands are cleared for the tools";
    // The first entry names std::pair, which settles the element type; the others can then be
    // plain braces.
    for (const auto& [pickup, tool] : {std::pair{"Gravity Gun", "Gravity Gun"},
                                       {"Attract Tool", "Attract Tool"},
                                       {"Flamethrower", "Flamethrower"},
                                       {"Flashlight Gun", "Flashlight Gun"},
                                       {"Healer", "Healer"},
                                       {"Plasma Cutter", "Plasma Cutter"}})
        takeAndDraw(pickup, tool);
    EXPECT_EQ(hub->getNumberOfWeaponsAvailable(), 14);
    int free = 0;
    // Each comparison adds one for a slot that holds nothing.
    for (const auto& slot : inventory->inventoryList) free += slot->amount == 0;
    EXPECT_GT(free, 0) << "room left in the inventory";

    goTo(station, {-3, 0, 0}, 0);
    // Tab stays down until the slots are counted and the picture is taken, so both see the wheel
    // open.
    user.keyDown(KeyCode::Tab);
    world.run(0.3s);
    user.moveMouseBy({-200, 0});
    world.run(0.3s);
    const auto wheel = findObject("HUD/Player Menus/Weapons Wheel")->getComponent<weaponListManager>();
    int shown = 0;
    for (const auto& slot : wheel->weaponSlotInfoList) shown += slot->slotActive;
    EXPECT_EQ(shown, 14) << "the eight guns and the six tools";
    TestUser::screenshot("tools_wheel.png");
    user.keyUp(KeyCode::Tab);
    world.run(0.5s);
}

TEST_F(PlayToolsStation, InFirstPersonTheGravityGunLiftsTheCrateToo)
{
    takeAndDraw("Gravity Gun", "Gravity Gun");
    const auto gun = part<gravityGun>("Gravity Gun");
    user.press(KeyCode::V);
    world.run(0.8s);
    ASSERT_TRUE(player->isPlayerOnFirstPerson());

    // Called without aiming, because aim() waits for the third-person aiming flag.
    faceFrom({4, 0, -4.6f}, {4, 0.5f, -2}, false);
    ASSERT_TRUE(world.runUntil([&] { return gun->objectFocus; }, 1s));
    click();
    ASSERT_TRUE(world.runUntil([&] { return gun->isCarryingObject(); }, 2s));
    world.run(0.5s);
    TestUser::screenshot("tools_gravity_gun_first_person.png");
    user.hold(KeyCode::Mouse0, 0.5s);
    EXPECT_FALSE(gun->isGrabbedObject());
}

}
