// The powers depot at the west end of the side street, by real input: the powers up inside it and away outside, aim
// and fire, choosing by number key, by Page Down and by the wheel, the slot editor, the homing lock-on, the powers that
// work on raiders, crates, the wall and a switch out of reach; then a gamepad and a finger; and a steady frame.
#include "abilities/powers/modules/joinObjectsPower.h"
#include "abilities/powers/otherPowers.h"
#include "abilities/powers/wheel/powerSlotElement.h"
#include "abilities/powers/wheel/powersListManager.h"
#include "ai/factions/characterFactionManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/health/health.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// The depot object's name, and also the frame for positions: places handed to goTo with this name,
// and points handed to inDepot(), are local to the depot. The numbers below therefore stay right
// wherever the depot stands in the town and whichever way it faces.
const std::string station = "Powers Depot";

// Shared by the mouse and keyboard fixture and the touch fixture. It keeps no copy of the game's
// state: each call reads the live component and wheel, so after an input the world has to step
// before an answer can change.
struct PowersAtHand {
    explicit PowersAtHand(Ref<playerController> player)
        : powers(player->getComponent<otherPowers>()), wheel(powers->powersManager)
    {}

    std::string current() const { return powers->currentPowerName; }
    // Counts up from the zero key: Spark has number 1 and gives Alpha1, Join has 9 and gives
    // Alpha9. The power must be on the wheel, since a number of -1 would give the code just below
    // Alpha0, which is no digit key.
    KeyCode keyOf(std::string_view name) const
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + numberKeyOf(name));
    }
    // The first power of that name decides. A name the list does not hold gives -1 as well, the
    // same answer the tests read as "off the wheel", so the spelling has to match the power's Name
    // exactly.
    int numberKeyOf(std::string_view name) const
    {
        for (const auto& power : powers->shootsettings.powersList)
            if (power->Name == name) return power->numberKey;
        return -1;
    }
    // Counts the slots in use, not the length of the list: a slot can stay in the list while it is
    // inactive or holds no power.
    int shownSlots() const
    {
        int shown = 0;
        for (const auto& slot : wheel->powerSlotInfoList) shown += slot->slotActive ? 1 : 0;
        return shown;
    }

    // Must stay declared before the wheel. Members are initialised in declaration order, and the
    // wheel is fetched through this reference.
    Ref<otherPowers> powers;
    Ref<powersListManager> wheel;
};

// GoogleTest constructs the fixture anew for every test, so each test has to bring the player to
// the depot and choose its own power.
class PlayPowers : public testing::Test, public PlaySession, public PowersAtHand {
protected:
    // The player comes from PlaySession, which is built first because it stands before
    // PowersAtHand in the base list. Swapping the two bases would hand over a player that does not
    // exist yet.
    PlayPowers() : PowersAtHand(player) {}

    /// Inside the depot, in front of the target line, looking at the raiders by the back wall.
    void enter(Vec3 place = {0, 0, 2}, float heading = 180)
    {
        // Heading 180 looks down the depot's negative z, 90 along positive x and -90 along
        // negative x. The run afterwards gives the powers time to come up, which the tests rely on
        // as soon as this returns.
        goTo(station, place, heading);
        world.run(0.6s);
    }

    // Turns a depot-local point into the world point that aimAt() is given.
    Vec3 inDepot(Vec3 local) const { return findObject(station)->transform()->transformPoint(local); }
    Vec3 chestOf(std::string_view name) const
    {
        // The position is read at the moment of the call, from the Character child, so a raider
        // who has moved since needs a new call. The 1.3 lifts the aim from the character's origin
        // to the chest.
        return findObject(std::string(name) + "/Character")->transform()->position() + Vec3(0, 1.3f, 0);
    }
    Ref<health> healthOf(std::string_view name) const { return findObject(name)->getComponentInChildren<health>(); }

    void choose(std::string_view name)
    {
        // Works only for a power that has a number key. One that starts off the wheel, such as
        // Reach, has to go through putOnSlot() first.
        user.press(keyOf(name));
        world.step(2);
    }

    /// In the slot editor, drags the power from the list onto the slot, and shuts the editor again.
    void putOnSlot(std::string_view name, int slot)
    {
        user.press(KeyCode::End);
        world.run(0.3s);
        // The list ends below its window: the wheel scrolls it down.
        const Vec2 list = TestUser::centreOf("Power Wheel/List");
        user.moveMouseTo(list);
        user.scroll(-10);
        // The icon positions below are read only after these steps, once the list has scrolled.
        // Read earlier, they would send the drag to where the entry used to be.
        world.step(3);
        Ref<SceneObject> entry;
        for (const auto& candidate : wheel->powersListElements)
            if (candidate->name() == name) entry = candidate;
        // ASSERT_TRUE returns from the enclosing function, which is why this helper must return
        // void. It leaves the helper alone, not the test that called it.
        ASSERT_TRUE(entry);
        const Vec3 from = entry->getComponent<powerSlotElement>()->slotInfo->powerIcon->transform()->position();
        const Vec3 to = wheel->powerSlotInfoList[slot]->powerIcon->transform()->position();
        // The icons lie on the screen, so x and y of their positions serve directly as mouse
        // points and z is dropped.
        user.drag({from.x, from.y}, {to.x, to.y});
        world.step(3);
        user.press(KeyCode::End);
        world.run(0.3s);
    }
};

}

// Goes from outside to inside and out again, so both changes are seen: the powers coming up on
// entry and being put away on leaving.
TEST_F(PlayPowers, InsideTheDepotTheAimedSparkHurtsARaiderAndCostsItsEnergy)
{
    goTo(7, {0, 0, -11});
    world.run(0.5s);
    EXPECT_FALSE(powers->isPowersModeActive()) << "out in the town the powers are away";

    enter();
    ASSERT_TRUE(powers->isPowersModeActive());
    const Ref<SceneObject> panel = findObject("Player HUD/Power Panel");
    ASSERT_TRUE(panel->activeSelf());
    ASSERT_EQ(current(), "Spark");
    ASSERT_TRUE(aimAt(chestOf("Raider 2")));
    const Ref<health> raider = healthOf("Raider 2");
    const float full = raider->getCurrentHealthAmount();

    user.keyDown(KeyCode::Mouse1);
    world.run(0.4s);
    EXPECT_TRUE(powers->isAimingPower());
    EXPECT_TRUE(powers->settings.cursor->activeSelf()) << "the power's reticle shows";
    // Read after the aim is up and directly before the shot, so that the drop of 5 three steps
    // later is the cost of this one spark.
    const float before = powers->getCurrentEnergyAmount();
    user.press(KeyCode::Mouse0);
    world.step(3);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), before - 5);
    EXPECT_LT(raider->getCurrentHealthAmount(), full);
    TestUser::screenshot("powers_spark.png");
    user.keyUp(KeyCode::Mouse1);
    world.run(0.3s);
    EXPECT_FALSE(powers->isAimingPower());

    // Out of the shutter again, they are put away.
    goTo(station, {5.5f, 0, 12}, 0);
    world.run(0.5s);
    EXPECT_FALSE(powers->isPowersModeActive());
    EXPECT_FALSE(panel->activeSelf());
    // The closing check of nearly every test here: a fault gathered during the run fails the test
    // even when all the visible results were right.
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, NumberKeysPageDownAndTheWheelChooseThePower)
{
    enter();
    choose("Blade");
    EXPECT_EQ(current(), "Blade");
    EXPECT_TRUE(powers->shootsettings.selectedPowerIcon->object()->activeSelf()) << "the chosen power shows a moment";
    // Page Down goes on from the current power, so the result depends on the Blade chosen above,
    // which Convert follows.
    user.press(KeyCode::PageDown);
    world.step(2);
    EXPECT_EQ(current(), "Convert");
    world.run(0.7s);
    EXPECT_FALSE(powers->shootsettings.selectedPowerIcon->object()->activeSelf());

    // Held open, the wheel slows time and lays the nine powers round it.
    user.keyDown(KeyCode::Home);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingPower);
    EXPECT_FLOAT_EQ(Time::scale(), wheel->timeScaleWhenMenuActive);
    EXPECT_EQ(shownSlots(), 9);
    // Nine slots share the full circle: 360 / 9 = 40 degrees each.
    EXPECT_FLOAT_EQ(wheel->anglePerSlot, 40);
    TestUser::screenshot("powers_wheel.png");

    // Within the dead zone nothing is pointed at.
    user.moveMouseBy({-10, 0});
    world.run(0.2s);
    EXPECT_FALSE(wheel->closestSlot);

    // To the left, a quarter turn round: the third slot, 80 degrees from the top.
    user.moveMouseBy({-220, 0});
    world.run(0.3s);
    ASSERT_TRUE(wheel->closestSlot);
    // Copied while the wheel is open, so the comparison after the release does not depend on what
    // closestSlot holds by then.
    const std::string pointed = wheel->closestSlot->Name;
    EXPECT_EQ(pointed, "Blast");
    user.keyUp(KeyCode::Home);
    world.run(0.2s);
    EXPECT_FALSE(wheel->selectingPower);
    EXPECT_FLOAT_EQ(Time::scale(), 1) << "closing undoes the wheel's slow motion";
    EXPECT_EQ(current(), pointed);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, TheSlotEditorPutsTheReachOnASlotAndTheReachPressesTheSwitchHighOnTheWall)
{
    enter({-6, 0, -2}, -90);
    ASSERT_EQ(numberKeyOf("Reach"), -1) << "two powers start off the wheel";
    user.press(KeyCode::End);
    world.run(0.3s);
    ASSERT_TRUE(wheel->editingPowers);
    ASSERT_TRUE(wheel->completePowersList->activeSelf());
    TestUser::screenshot("powers_editor.png");
    user.press(KeyCode::End);
    world.run(0.3s);
    EXPECT_FALSE(wheel->editingPowers);

    // The list's Reach onto the slot of the Join, the ninth.
    const auto& joinSlot = wheel->powerSlotInfoList[8];
    ASSERT_EQ(joinSlot->Name, "Join");
    putOnSlot("Reach", 8);
    EXPECT_EQ(joinSlot->Name, "Reach");
    EXPECT_EQ(numberKeyOf("Reach"), 9);
    EXPECT_EQ(numberKeyOf("Join"), -1) << "the power it displaced leaves the wheel";
    EXPECT_EQ(current(), "Reach") << "the dropped power becomes the current one";

    // A list power already on the wheel changes nothing; a slot dragged off the wheel leaves it.
    user.press(KeyCode::End);
    world.run(0.3s);
    const auto iconOf = [&](const Ref<RawImage>& icon) {
        const Vec3 at = icon->transform()->position();
        return Vec2(at.x, at.y);
    };
    // Spark is the first entry of the list and already sits on the slot of key 1. Dropped on the
    // slot of the Lob it must neither move there nor push the Lob out.
    const Vec2 sparkEntry = iconOf(wheel->powersListElements[0]->getComponent<powerSlotElement>()->slotInfo->powerIcon);
    user.drag(sparkEntry, iconOf(wheel->powerSlotInfoList[1]->powerIcon));
    world.step(3);
    EXPECT_EQ(wheel->powerSlotInfoList[1]->Name, "Lob");
    EXPECT_EQ(numberKeyOf("Spark"), 1);
    // The drop point lies 300 from the centre of the list, clear of every slot. The emptied slot
    // remains in the list with no powerInfo, so the indices of the others do not shift.
    user.drag(iconOf(wheel->powerSlotInfoList[3]->powerIcon), TestUser::centreOf("Power Wheel/List") + Vec2(0, 300));
    world.step(3);
    EXPECT_EQ(numberKeyOf("Blade"), -1) << "dropped on empty ground, it leaves the wheel";
    EXPECT_FALSE(wheel->powerSlotInfoList[3]->powerInfo);
    user.press(KeyCode::End);
    world.run(0.3s);
    // Reach already became the current power when it was dropped on its slot. Going to Spark first
    // means that the number key has to bring it back.
    choose("Spark");
    choose("Reach");
    ASSERT_EQ(current(), "Reach");

    const Ref<SceneObject> light = findObject("Far Lamp")->transform()->find("Light")->object();
    ASSERT_FALSE(light->activeSelf());
    // The switch is 4 up on the wall at negative x. The player stands at x = -6 facing that way,
    // so nearly 6 lies between them.
    ASSERT_TRUE(aimAt(inDepot({-11.8f, 4.0f, -2})));
    user.keyDown(KeyCode::Mouse1);
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    world.run(0.5s);
    EXPECT_TRUE(light->activeSelf()) << "the switch out of reach is pressed";
    TestUser::screenshot("powers_reach.png");
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

// Blast works on the hold of the fire button, without the aim button: pressing starts the lock-on,
// sweeping the aim adds raiders, and releasing fires and clears the list.
TEST_F(PlayPowers, TheBlastLocksOnWhileHeldAndSendsARocketAtEachRaider)
{
    // From the front of the depot, so that the rockets have room to turn.
    enter({0, 0, 7});
    choose("Blast");
    ASSERT_TRUE(aimAt(chestOf("Raider 1")));
    const Ref<health> first = healthOf("Raider 1");
    const Ref<health> second = healthOf("Raider 2");
    // Read from Raider 1 but used as the mark for Raider 2 as well, so the two must start with the
    // same health.
    const float full = first->getCurrentHealthAmount();
    const float energy = powers->getCurrentEnergyAmount();

    user.keyDown(KeyCode::Mouse0);
    world.run(0.3s);
    EXPECT_TRUE(powers->homingProjectiles);
    EXPECT_EQ(powers->locatedEnemies.size(), 1u);
    // The fire button stays down while the aim moves. The first raider must remain locked when the
    // view leaves him, which the count of 2 shows.
    ASSERT_TRUE(aimAt(chestOf("Raider 2")));
    world.run(0.2s);
    EXPECT_EQ(powers->locatedEnemies.size(), 2u);
    EXPECT_FALSE(world.logged("Element not found in objective icon list")) << "each locked man shows its mark";
    TestUser::screenshot("powers_lock_on.png");
    user.keyUp(KeyCode::Mouse0);
    world.step(2);
    EXPECT_TRUE(powers->locatedEnemies.empty());
    EXPECT_FALSE(powers->homingProjectiles);
    // A bound, not an exact cost: from 100, the energy must have fallen below 81.
    EXPECT_LT(powers->getCurrentEnergyAmount(), energy - 19);
    world.run(0.4s);
    TestUser::screenshot("powers_blast.png");
    // The rockets need time to turn and arrive, so health is read 1.6 seconds after the release,
    // not right away as with the spark.
    world.run(1.2s);
    EXPECT_LT(first->getCurrentHealthAmount(), full) << "a rocket found the first";
    EXPECT_LT(second->getCurrentHealthAmount(), full) << "and one the second";
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, TheBladeSticksInARaiderAndHurtsIt)
{
    enter();
    choose("Blade");
    ASSERT_TRUE(aimAt(chestOf("Raider 2")));
    const Ref<health> raider = healthOf("Raider 2");
    const float full = raider->getCurrentHealthAmount();
    user.keyDown(KeyCode::Mouse1);
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    world.run(0.6s);
    EXPECT_LT(raider->getCurrentHealthAmount(), full);
    ASSERT_TRUE(powers->currentProjectile);
    // In one of his bones, which stay his when the blow floors him and his body lies apart from where he stood.
    const Ref<Transform> holder = powers->currentProjectile->transform()->parent();
    const Ref<ragdollActivator> body = findObject("Raider 2")->getComponentInChildren<ragdollActivator>();
    // The check on holder comes first so that a blade with no parent fails outright and a null is
    // never compared with the body parts.
    EXPECT_TRUE(holder && body->getBodyPartsList().any([&](const auto& part) { return part->transform == holder; }))
        << "the blade sticks in him";
    TestUser::screenshot("powers_blade.png");
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, TheConversionShotTurnsARaiderToThePlayersSide)
{
    enter({-5, 0, 0});
    choose("Convert");
    ASSERT_TRUE(aimAt(chestOf("Raider 1")));
    const Ref<characterFactionManager> faction =
        findObject("Raider 1")->getComponentInChildren<characterFactionManager>();
    // Without this a raider who was a friend from the start would pass the test with no shot
    // fired.
    ASSERT_NE(faction->factionName, "Friends");
    user.keyDown(KeyCode::Mouse1);
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    world.run(1.5s);
    EXPECT_EQ(faction->factionName, "Friends");
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, TheWeightlessShotFloatsTheRaidersItReaches)
{
    enter();
    choose("Weightless");
    // Aimed 0.3 above the character's origin, low at the feet, and not at the chest as in the
    // other tests.
    ASSERT_TRUE(aimAt(findObject("Raider 2/Character")->transform()->position() + Vec3(0, 0.3f, 0)));
    const Ref<ragdollActivator> ragdoll = findObject("Raider 2")->getComponentInChildren<ragdollActivator>();
    user.keyDown(KeyCode::Mouse1);
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    world.run(1.2s);
    EXPECT_TRUE(ragdoll->isRagdollActive()) << "it floats away limp";
    TestUser::screenshot("powers_weightless.png");
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, GravityOnTheBareWallTurnsTheWorldAndTheFloorBringsItBack)
{
    enter({8, 0, -1}, 90);
    choose("Gravity");
    ASSERT_TRUE(aimAt(inDepot({12, 2, -1})));
    user.press(KeyCode::Mouse0);
    world.step(2);
    // Local positive x is the direction of the wall aimed at. It is turned into world space
    // because gravity is a world vector, and the depot may stand at an angle. The strength stays
    // 9.8; only the direction changes.
    const Vec3 wallward = findObject(station)->transform()->transformDirection({1, 0, 0});
    EXPECT_LT(Vec3::distance(Physics::gravity(), wallward * 9.8f), 0.01f) << "things fall towards the wall";
    TestUser::screenshot("powers_gravity.png");
    world.run(0.3s);

    // The floor is struck while gravity still pulls towards the wall, so this second shot also
    // shows that the power works in the turned world.
    ASSERT_TRUE(aimAt(inDepot({9.5f, 0, -1})));
    user.press(KeyCode::Mouse0);
    world.step(2);
    EXPECT_LT(Vec3::distance(Physics::gravity(), {0, -9.8f, 0}), 0.01f);
    EXPECT_TRUE(world.takeFaults().empty());
}

// Two powers in one visit, on different crates: the push sends Crate 1 off at x = -8, and the join
// uses Crates 3 and 4 on the other side, where the push has not disturbed them.
TEST_F(PlayPowers, ThePushThrowsTheCratesAndTheJoinPullsOneToTheOther)
{
    enter({-8, 0, 5.8f}, 180);
    const Ref<Transform> crate = findObject("Crate 1")->transform();
    const Vec3 start = crate->position();

    choose("Push");
    ASSERT_TRUE(aimAt(inDepot({-8, 0.5f, 2})));
    user.keyDown(KeyCode::Mouse1);
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    world.run(0.6s);
    EXPECT_GT(Vec3::distance(crate->position(), start), 1) << "pushed away";
    user.keyUp(KeyCode::Mouse1);
    world.run(1.5s);

    // The join: once on the near crate, once on the far one; the first is pulled to the second.
    const Ref<joinObjectsPower> join = player->getComponent<joinObjectsPower>();
    enter({6, 0, 4}, 90);
    choose("Join");
    const Ref<Transform> farCrate = findObject("Crate 4")->transform();
    const Ref<Transform> nearCrate = findObject("Crate 3")->transform();
    // Measured before either crate is marked. A gap of 6, for instance, must shrink to less than 4
    // for the pull to count.
    const float apart = Vec3::distance(farCrate->position(), nearCrate->position());
    ASSERT_TRUE(aimAt(farCrate->position()));
    user.press(KeyCode::Mouse0);
    world.run(0.3s);
    // The first shot only marks a crate; joinObjects turns true with the second, when both ends
    // are known.
    EXPECT_TRUE(join->joinObject1);
    ASSERT_TRUE(aimAt(nearCrate->position()));
    user.press(KeyCode::Mouse0);
    world.step(2);
    EXPECT_TRUE(join->joinObjects);
    world.run(0.3s);
    TestUser::screenshot("powers_join.png");
    world.run(2.7s);
    EXPECT_LT(Vec3::distance(farCrate->position(), nearCrate->position()), apart - 2) << "pulled together";
    EXPECT_TRUE(world.runUntil([&] { return !join->joinObjects; }, 3s)) << "the join ends on contact or in time";
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, TheOrbUnlocksTheSwapAndTheSwapTradesPlacesWithARaider)
{
    // Locked at first: the editor's list shows no swap until its orb is taken.
    const Ref<SceneObject> swapEntry = wheel->powersListElements[9];
    ASSERT_EQ(swapEntry->name(), "Swap");
    EXPECT_FALSE(swapEntry->activeSelf());
    goTo(station, {9, 0, 4.5f}, 0);
    world.run(1.5s);
    EXPECT_TRUE(swapEntry->activeSelf()) << "walked into, the orb unlocks it";
    EXPECT_EQ(current(), "Swap") << "and makes it the current power";
    TestUser::screenshot("powers_orb.png");

    enter({5, 0, 1});
    // Being current does not give the swap a number key. It needs a slot before choose() can reach
    // it, and its entry can be dragged only now that the orb has made it active.
    putOnSlot("Swap", 7);
    choose("Swap");
    ASSERT_EQ(current(), "Swap");
    const Ref<Transform> raider = findObject("Raider 3/Character")->transform();
    const Ref<Transform> depot = findObject(station)->transform();
    // Taken into the depot's frame because position() is compared with it below. Only x and z are
    // compared, so a difference in height between the two characters does not matter.
    const Vec3 raiderBefore = depot->inverseTransformPoint(raider->position());
    const Vec3 playerBefore = position();
    ASSERT_TRUE(aimAt(chestOf("Raider 3")));
    user.keyDown(KeyCode::Mouse1);
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    world.run(0.5s);
    EXPECT_LT(Vec2::distance({position().x, position().z}, {raiderBefore.x, raiderBefore.z}), 0.5f);
    const Vec3 raiderAfter = depot->inverseTransformPoint(raider->position());
    EXPECT_LT(Vec2::distance({raiderAfter.x, raiderAfter.z}, {playerBefore.x, playerBefore.z}), 0.5f);
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, InFirstPersonAPowerIsAimedAlwaysAndFiresFromTheView)
{
    enter();
    user.press(KeyCode::V);
    world.run(1s);
    ASSERT_TRUE(powers->isFirstPersonActive());
    EXPECT_TRUE(powers->isAimingPowerInFirstPerson()) << "in first person the powers are always aimed";
    EXPECT_TRUE(powers->isUsingPowers());
    EXPECT_EQ(powers->shootsettings.shootZone->parent(), player->mainCameraTransform) << "the shots leave the view";
    const Ref<health> raider = healthOf("Raider 2");
    const float full = raider->getCurrentHealthAmount();
    ASSERT_TRUE(aimAt(chestOf("Raider 2")));
    // No aim button is held here: in first person the fire button alone is enough.
    user.press(KeyCode::Mouse0);
    world.step(3);
    EXPECT_LT(raider->getCurrentHealthAmount(), full);
    TestUser::screenshot("powers_first_person.png");

    user.press(KeyCode::V);
    world.run(1s);
    EXPECT_FALSE(powers->isAimingPower()) << "back in third person the aim waits for its button";
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, AGamepadAimsAndFiresOnTheTriggersAndOpensTheWheelOnItsBumper)
{
    user.plugInGamepad();
    world.run(0.6s);
    enter();
    ASSERT_TRUE(aimAt(chestOf("Raider 2")));
    // Taken before the trigger is pulled. The exact difference of 5 further down shows that aiming
    // costs nothing and that a trigger held for three steps fires once.
    const float energy = powers->getCurrentEnergyAmount();
    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    world.run(0.3s);
    EXPECT_TRUE(powers->isAimingPower());
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.step(3);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    world.step(2);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), energy - 5);
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    world.run(0.3s);

    // The D-pad's right steps to the next power.
    user.moveAxis(GamepadAxis::DPadX, 1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadX, 0);
    world.step(2);
    EXPECT_EQ(current(), "Lob");

    user.buttonDown(GamepadButton::LeftBumper);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingPower);
    user.moveRightStick({0, -1});
    world.run(0.6s);
    // The slot stays chosen after the stick springs back to the centre, so the bumper can be let
    // go without holding the stick over.
    user.moveRightStick({0, 0});
    world.run(0.1s);
    ASSERT_TRUE(wheel->closestSlot) << "the stick steers the pointer";
    // No name is fixed in the test. It asks only that the power pointed at is the one taken on
    // release.
    const std::string chosen = wheel->closestSlot->Name;
    user.buttonUp(GamepadButton::LeftBumper);
    world.run(0.3s);
    EXPECT_FALSE(wheel->selectingPower);
    EXPECT_EQ(current(), chosen);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, ASteadyFrameAllocatesNothingWithAPowerAimedOrFired)
{
    enter();
    user.keyDown(KeyCode::Mouse1);
    // Raising the aim may allocate, so it gets time to finish before the counting begins.
    world.run(0.5s);
    {
        // Lives in its own block, so it covers the steady second alone and not the input or the
        // settling around it.
        const AllocationCounter allocations;
        world.run(1s);
        EXPECT_EQ(allocations.count(), 0) << "with the spark aimed";
    }
    user.press(KeyCode::Mouse0);
    // Time for the spark to fly, land and be cleared away. The aim button is still down, so the
    // second count is taken with the power aimed again.
    world.run(2.5s);
    {
        const AllocationCounter allocations;
        world.run(1s);
        EXPECT_EQ(allocations.count(), 0) << "once the fired spark has landed";
    }
    user.keyUp(KeyCode::Mouse1);
}

namespace {

class PlayPowersByTouch : public testing::Test, public PlaySession, public PowersAtHand {
protected:
    // As in PlayPowers, the session is built before PowersAtHand asks it for the player.
    PlayPowersByTouch() : PlaySession(60, true), PowersAtHand(player) {}
};

}

TEST_F(PlayPowersByTouch, TheFireButtonFiresAndThePowerPanelSwipesHoldsAndDoubleTaps)
{
    goTo(station, {0, 0, 2}, 180);
    world.run(0.6s);
    ASSERT_TRUE(findObject("On Foot/Fire Power")->activeSelf());
    const float energy = powers->getCurrentEnergyAmount();
    const Vec2 fire = TestUser::centreOf("On Foot/Fire Power");
    user.fingerDown(1, fire);
    world.step(3);
    user.fingerUp(1);
    world.run(0.2s);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), energy - 5) << "the spark fired, aimed by firing";

    // A swipe to the left across the panel steps to the next power.
    const Vec2 panel = TestUser::centreOf("Player HUD/Power Panel");
    user.fingerDown(0, panel);
    // Each move is measured from the panel's centre, so the finger goes 12, 24 and so on up to 72
    // to the left. Spread over six steps it is a swipe, and too brief to count as the hold that
    // opens the wheel.
    for (int step = 1; step <= 6; step++) {
        user.fingerMove(0, panel - Vec2(12.0f * step, 0));
        world.step();
    }
    user.fingerUp(0);
    world.step(2);
    EXPECT_EQ(current(), "Lob");
    world.run(0.6s);

    // Held, the panel opens the wheel; slid down, the finger takes the power there at release.
    user.fingerDown(0, panel);
    world.run(1s);
    ASSERT_TRUE(wheel->selectingPower);
    // A single finger: the wheel starts where it is, not at a second touch that does not exist.
    EXPECT_EQ(Vec2(wheel->initialTouchPosition.x, wheel->initialTouchPosition.y), panel);
    TestUser::screenshot("powers_wheel_touch.png");
    const Vec2 centre = Screen::size() * 0.5f;
    // Dividing by 10.0f keeps the fraction: the finger travels in tenths, from 0.1 to exactly 1,
    // and ends 250 from the middle of the screen, well away from the centre of the wheel.
    for (int step = 1; step <= 10; step++) {
        user.fingerMove(0, Vec2::lerp(panel, centre + Vec2(0, 250), step / 10.0f));
        world.step();
    }
    world.run(0.2s);
    ASSERT_TRUE(wheel->closestSlot);
    const std::string pointed = wheel->closestSlot->Name;
    user.fingerUp(0);
    world.run(0.2s);
    EXPECT_FALSE(wheel->selectingPower);
    EXPECT_EQ(current(), pointed);
    EXPECT_FLOAT_EQ(Time::scale(), 1);

    // Two taps open the editor.
    user.fingerDown(0, panel);
    world.step(2);
    user.fingerUp(0);
    world.step(4);
    user.fingerDown(0, panel);
    world.step(2);
    user.fingerUp(0);
    world.step(2);
    EXPECT_TRUE(wheel->editingPowers);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
