// The melee station in the garden behind Lot 8, played by keyboard and mouse, gamepad and finger: a weapon taken from
// the table with Grab, its light and heavy combos cut into a dummy, and its guard, behind the blade or the shield from
// the stand, against a blow.
#include "character/actions/playerActionSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "grab_gravity/grab/grabObjects.h"
#include "input/player/playerInputManager.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/dualWieldMeleeWeaponObjectSystem.h"
#include "melee/hits/hitCombat.h"
#include "platform/app/AllocationCounter.h"
#include "play/campaign/crowding.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Plays one weapon station through simulated devices: a test walks the player to a spot by the
// station, sends a press, lets the world run, and reads the player's melee, grab and health
// components. The shared base holds those components and the common steps, and two thin fixtures
// join it to the test framework, one of them with a phone. A weapon is taken before the dummy is
// faced, because taking it walks the player back to the table. Effects need simulated time, so
// most checks follow a fixed run or a wait with a time limit.
constexpr std::string_view station = "Melee Station";

// The components are looked up once, as the fixture is built. Their initialisers read `player`
// from PlaySession, which works because a base is constructed before the members of the class
// derived from it.
class MeleeStation : public PlaySession {
protected:
    // The phone flag goes in through the constructor because the members below already read the
    // running session; set later, it would come after they were looked up.
    explicit MeleeStation(bool phone = false) : PlaySession(60, phone) {}

    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<grabbedObjectMeleeAttackSystem> melee = player->getComponent<grabbedObjectMeleeAttackSystem>();
    Ref<playerInputManager> input = player->getComponent<playerInputManager>();
    Ref<health> ownHealth = player->getComponent<health>();
    // This one dummy is both the target of the cuts and the owner named in the blows that
    // takeABlowFromAhead deals.
    Ref<health> dummy = findObject("Melee Station/Middle Dummy")->getComponent<health>();

    /// At the table's end nearest that weapon, facing the table.
    void standByTheWeapon(std::string_view weaponName)
    {
        // Only "Sword" has a spot of its own. Any other name gets the second spot and the opposite
        // heading, so a further weapon on this table needs its own case here.
        goTo(station, weaponName == "Sword" ? Vec3{-5.2f, 0, 0.2f} : Vec3{-4.8f, 0, 3.0f},
             weaponName == "Sword" ? 0 : 180);
    }

    /// Takes the weapon from the table with a press of Grab, as each device gives it.
    void takeTheWeapon(std::string_view weaponName, const std::function<void()>& pressGrab)
    {
        standByTheWeapon(weaponName);
        // Grab acts on what has been found, so the press waits until the found object is this very
        // weapon. The pointer is tested first, since nothing may have been found yet.
        ASSERT_TRUE(world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == weaponName;
            },
            1s));
        pressGrab();
        // The hold is waited for as well, so callers can read the weapon's state straight after
        // this helper.
        ASSERT_TRUE(world.runUntil([&] { return holding(weaponName); }, 1s));
    }

    /// Within a blade's reach of the middle dummy, facing it.
    void faceTheDummy() { goTo(station, {5, 0, -0.9f}, 180); }

    // The name counts only while something is carried; a name on its own would not prove a hold.
    bool holding(std::string_view weaponName) const
    {
        return melee->carryingObject && melee->getCurrentMeleeWeaponName() == weaponName;
    }

    bool groupListens(std::string_view group) const
    {
        // The first group of that name answers. An unknown name gives false, just like a group
        // that is switched off, so a check for false means something only where the same name is
        // also seen to be true.
        for (const auto& axes : input->multiAxesList)
            if (axes->axesName == group) return axes->currentlyActive;
        return false;
    }

    /// The attacks that each press started, in order, by the press given, one press every `pace`.
    List<std::string> attackWith(const std::function<void()>& press, int presses, TestWorld::Seconds pace)
    {
        List<std::string> played;
        for (int index = 0; index < presses; ++index) {
            press();
            // The press needs a few frames to start its attack before the attack's name is read.
            // The rest of the pace follows: at 0.6 s, 0.05 s run here and 0.55 s below. Time that
            // `press` itself runs comes on top, and a pace must be longer than 0.05 s.
            world.run(0.05s);
            played.add(melee->currentAttackInfo ? melee->currentAttackInfo->Name : "none");
            world.run(pace - 0.05s);
        }
        // The last attack is given up to 2 s to end, so that its blow has landed when the caller
        // reads the dummy's health.
        world.runUntil([&] { return !melee->attackInProcess; }, 2s);
        return played;
    }

    /// A blow from straight ahead, as the dummy's blade would give it.
    void takeABlowFromAhead(float amount)
    {
        // The blow is built from the player's pose at this moment: it travels against the player's
        // forward and lands 1.3 up and 0.3 ahead. For a player at the origin with forward (0, 0,
        // 1), the direction is (0, 0, -1) and the position (0, 1.3, 0.3). Health is changed within
        // the call, so tests read it with no run between.
        const Ref<Transform> body = player->transform();
        applyDamage::checkHealth({.objectToDamage = player->object(),
                                  .damageAmount = amount,
                                  .direction = body->forward() * -1,
                                  .position = body->position() + Vec3{0, 1.3f, 0} + body->forward() * 0.3f,
                                  .projectileOwner = dummy->object(),
                                  .damageCanBeBlocked = true});
    }

    /// The sparks of a blow, where one lies within the dummy's body.
    bool sparksOnTheDummy() const
    {
        // With the heights flattened, the distance is measured over the ground alone, and height
        // has its own band. A system 0.3 aside and 1.2 up counts; one 0.2 up, at the foot, does
        // not. Any particle system in that space counts, whatever its kind.
        const Vec3 post = dummy->transform()->position();
        for (const auto& spark : findAllInScene<ParticleSystem>()) {
            const Vec3 at = spark->transform()->position();
            if (Vec3::distance(at.withY(0), post.withY(0)) < 0.8f && at.y > post.y + 0.6f && at.y < post.y + 2)
                return true;
        }
        return false;
    }
};

class PlayMeleeStation : public testing::Test, public MeleeStation {};

class PhoneMeleeStation : public testing::Test, public MeleeStation {
protected:
    PhoneMeleeStation() : MeleeStation(true) {}

    // The world runs while the finger is down, so that the button sees it held before it lifts.
    // The lift itself is noticed in whatever run the caller makes next.
    void tap(const std::string& button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.run(0.05s);
        user.fingerUp(1);
    }
};

}

TEST_F(PlayMeleeStation, EachWeaponIsTakenIntoTheHandWhereItsCutsReplaceTheFistsAndATapPutsItDown)
{
    // Both weapons go through one session, so the axe's turn also shows that putting the sword
    // down left the hand free.
    for (const std::string_view weaponName : {"Sword", "Axe"}) {
        SCOPED_TRACE(weaponName);
        takeTheWeapon(weaponName, [&] { user.press(KeyCode::B); });
        EXPECT_EQ(melee->getCurrentMeleeWeaponTypeName(), weaponName);
        EXPECT_EQ(melee->currentHitCombat->currentPlayer, player->object());
        EXPECT_TRUE(groupListens("Melee Weapons"));
        EXPECT_FALSE(groupListens("Close Combat"));

        world.run(0.5s);
        // The key that took the weapon also puts it down; what it does depends on whether
        // something is carried.
        user.press(KeyCode::B);
        EXPECT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
        EXPECT_FALSE(groupListens("Melee Weapons"));
        EXPECT_TRUE(groupListens("Close Combat"));
        world.run(0.5s);
    }
}

// The twin blades from their own table: taken, the second blade goes into the left hand at its grip, a cut strikes the
// dummy while the left blade's trigger is open as well, and put down, the second blade rests again beside the first.
TEST_F(PlayMeleeStation, TheTwinBladesPutTheSecondBladeInTheLeftHandWhereItsTriggerOpensWithEachCut)
{
    const Ref<SceneObject> pair = findObject("Melee Station/Twin Blades");
    // Looked up before the take, while the second blade is still a child of the pair. Once taken
    // it hangs from the left hand, and a search under the pair would miss it.
    const Ref<dualWieldMeleeWeaponObjectSystem> second =
        pair->getComponentInChildren<dualWieldMeleeWeaponObjectSystem>();
    ASSERT_TRUE(second);
    // The resting pose is a transform of its own, so it can still be compared after the blade has
    // been carried about.
    const Ref<Transform> rest = second->meleeWeaponTransformReference;
    // The pair has its own table, which standByTheWeapon does not know, so the steps of
    // takeTheWeapon are written out here.
    goTo(station, {-7.95f, 0, -2.6f}, 0);
    ASSERT_TRUE(world.runUntil([&] { return hands->currentPhysicalObjectToGrabFound == pair; }, 1s));
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return holding("Twin Blades"); }, 1s));
    world.run(0.5s);

    EXPECT_TRUE(melee->isDualWieldWeapon);
    EXPECT_EQ(melee->dualWieldHitCombat, second->mainHitCombat);
    EXPECT_EQ(second->mainHitCombat->currentPlayer, player->object());
    EXPECT_EQ(second->transform()->parent(), melee->leftHandMountPoint);
    EXPECT_EQ(second->transform()->localPosition(), second->meleeWeaponHandTransformReference->localPosition());
    EXPECT_EQ(second->transform()->localRotation(), second->meleeWeaponHandTransformReference->localRotation());
    TestUser::screenshot("melee_twin_blades.png");

    // Through the cut the left blade's trigger is open too, a little after the right's, with the cut's damage.
    faceTheDummy();
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    // The sample must fall while the left trigger is open. A change to the attack's timing may
    // call for another moment here.
    world.run(0.3s);
    TestUser::screenshot("melee_twin_cut.png");
    EXPECT_EQ(melee->currentAttackInfo->Name, "Twin Slash Right");
    EXPECT_TRUE(second->mainHitCombat->getMainCollider()->enabled());
    EXPECT_TRUE(second->mainHitCombat->currentlyEnabled);
    EXPECT_EQ(second->mainHitCombat->hitDamage, 12);
    world.runUntil([&] { return !melee->attackInProcess; }, 2s);
    EXPECT_FALSE(second->mainHitCombat->currentlyEnabled);
    // Either blade may have done this harm; the left one's part is shown by its trigger and damage
    // above.
    EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);

    world.run(0.5s);
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    EXPECT_EQ(second->transform()->parent(), second->meleeWeaponParent);
    EXPECT_EQ(second->transform()->localPosition(), rest->localPosition());
    EXPECT_FALSE(second->mainHitCombat->getMainCollider()->enabled());
}

// Before the table, the sword's prompt hangs over it, below the view's middle, and its weight shows over the middle:
// neither covers the other.
TEST_F(PlayMeleeStation, TheWeaponsPromptAndItsWeightLieApart)
{
    standByTheWeapon("Sword");
    ASSERT_TRUE(world.runUntil([&] { return hands->physicalObjectToGrabFound(); }, 1s));
    world.run(0.2s);
    const Ref<SceneObject> prompt = findObject("Grab Prompt");
    const Ref<SceneObject> weight = findObject("Weight Panel");
    // Both panels must be on screen first: with one of them hidden, finding no overlap would prove
    // nothing.
    ASSERT_TRUE(prompt && prompt->activeInHierarchy());
    ASSERT_TRUE(weight && weight->activeInHierarchy());
    EXPECT_FALSE(campaign::boxOf(prompt).overlaps(campaign::boxOf(weight)));
}

TEST_F(PlayMeleeStation, TheLightComboCutsTheDummyThreeTimesAndTheBlowsLandOnIt)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    faceTheDummy();
    world.run(0.3s);

    // The first cut is made apart from the rest, so that its trail can be seen midway and its
    // sparks just after it.
    user.press(KeyCode::Mouse0);
    world.run(0.3s);
    TestUser::screenshot("melee_trail.png");
    EXPECT_TRUE(melee->currentMeleeWeapon->mainTraileRenderer->enabled()) << "the trail shows through the cut";
    world.runUntil([&] { return !melee->attackInProcess; }, 2s);
    EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);
    EXPECT_TRUE(sparksOnTheDummy());
    TestUser::screenshot("melee_hit.png");

    world.run(0.5s);
    // Read after the first cut, so only the next two are measured. They come out as "Slash Left"
    // and "Thrust" because the combo carries on across the half second's pause. On the body they
    // take 20 + 25 = 45, past the 30 asked for, which one body cut of 25 would not reach.
    const float before = dummy->healthAmount;
    EXPECT_EQ(attackWith([&] { user.press(KeyCode::Mouse0); }, 2, 0.6s), (List<std::string>{"Slash Left", "Thrust"}));
    EXPECT_LT(dummy->healthAmount, before - 30) << "two cuts of 20 and 25, the head counting double";
}

TEST_F(PlayMeleeStation, TheHeavyComboIsAnOverheadBlowAndASweepOnF)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    faceTheDummy();
    EXPECT_EQ(attackWith([&] { user.press(KeyCode::F); }, 2, 1s), (List<std::string>{"Overhead", "Sweep"}));
    // Both blows count together, and a loss of exactly 35 passes.
    EXPECT_LE(dummy->healthAmount, dummy->maxHealthAmount - 35);
}

TEST_F(PlayMeleeStation, HoldingTheBlockBehindTheBladeStopsMostOfABlowFromAhead)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    // The sums below are taken from healthAmount alone, so the health component's own shield is
    // kept out of them.
    ownHealth->useShield = false;
    faceTheDummy();

    user.keyDown(KeyCode::Mouse1);
    // Held this long, the guard is a plain block; the shield's test raises it only 0.1 s before a
    // blow to get a parry.
    world.run(0.5s);
    EXPECT_TRUE(melee->blockActive);
    EXPECT_EQ(player->getComponent<playerActionSystem>()->getCurrentActionName(), "Block With Weapon");
    const float full = ownHealth->healthAmount;
    takeABlowFromAhead(20);
    // Of 20, the fifth that passes the blade is 4. The unguarded blow later adds its whole 20,
    // which makes 24 below full.
    EXPECT_NEAR(ownHealth->healthAmount, full - 4, 0.01f) << "the sword takes 80% of it";

    user.keyUp(KeyCode::Mouse1);
    world.run(0.5s);
    EXPECT_FALSE(melee->blockActive);
    takeABlowFromAhead(20);
    EXPECT_NEAR(ownHealth->healthAmount, full - 24, 0.01f);
}

TEST_F(PlayMeleeStation, TheShieldFromTheStandIsRaisedWithTheSwordBlocksAndParriesABlowJustAfterTheGuard)
{
    // The shield needs no press: standing here is enough, and the wait is for it to be carried.
    goTo(station, {-5, 0, -1.4f}, 180);
    ASSERT_TRUE(world.runUntil([&] { return melee->carryingShield; }, 2s));
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    EXPECT_TRUE(melee->shieldActive);
    EXPECT_EQ(player->currentShieldActive, 1);
    EXPECT_EQ(melee->currentShieldGameObject->transform()->parent(), melee->shieldLeftHandMountPoint);
    // This switches off the health component's shield, not the one in the hand, which still blocks
    // below.
    ownHealth->useShield = false;
    faceTheDummy();

    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    EXPECT_EQ(player->currentShieldActive, 2);
    const float full = ownHealth->healthAmount;
    takeABlowFromAhead(20);
    // A tenth of 20 gets through, half of what the sword alone lets pass.
    EXPECT_NEAR(ownHealth->healthAmount, full - 2, 0.01f) << "the shield takes 90% of it";
    TestUser::screenshot("melee_shield_block.png");
    user.keyUp(KeyCode::Mouse1);
    // The guard must be fully down, so that the next press counts as a fresh raise.
    world.run(0.6s);

    // Raised just before the blow, the guard is a perfect block: the blow is parried.
    user.keyDown(KeyCode::Mouse1);
    world.run(0.1s);
    takeABlowFromAhead(20);
    world.run(0.05s);
    EXPECT_EQ(player->getComponent<playerActionSystem>()->getCurrentActionName(), "Parry");
    user.keyUp(KeyCode::Mouse1);
}

TEST_F(PlayMeleeStation, InFirstPersonTheSwordCutsTheDummyAhead)
{
    // The view is changed before the weapon is taken, so taking it is also played in first person.
    user.press(KeyCode::V);
    world.run(0.5s);
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    faceTheDummy();
    world.run(0.3s);
    TestUser::screenshot("melee_first_person.png");
    // The dummy's bar stands high on the screen this close: its name once ran under the compass.
    EXPECT_THAT(campaign::crowdedTargetLabels(player->object()), testing::IsEmpty());
    attackWith([&] { user.press(KeyCode::Mouse0); }, 1, 0.6s);
    EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);
}

TEST_F(PlayMeleeStation, AGamepadTakesTheAxeCutsAndBlocks)
{
    user.plugInGamepad();
    world.run(0.6s);
    takeTheWeapon("Axe", [&] { user.press(GamepadButton::Y); });
    faceTheDummy();
    // The trigger is an axis, so a pull has to be let back to 0 before another can count. The run
    // between lets frames see it pulled.
    const auto pullTheRightTrigger = [&] {
        user.moveAxis(GamepadAxis::RightTrigger, 1);
        world.run(0.05s);
        user.moveAxis(GamepadAxis::RightTrigger, 0);
    };
    attackWith(pullTheRightTrigger, 1, 0.7s);
    EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);
    attackWith([&] { user.press(GamepadButton::X); }, 1, 1s);
    // The attack is over by now, yet its info must still be there to read.
    EXPECT_EQ(melee->currentAttackInfo->attackType, "Heavy");

    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    world.run(0.3s);
    EXPECT_TRUE(melee->blockActive);
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
}

TEST_F(PlayMeleeStation, ASteadyFrameOfAFightAllocatesNothing)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    faceTheDummy();
    // The combo is played through before anything is counted, so that what allocates only on first
    // use is not charged to a steady frame.
    attackWith([&] { user.press(KeyCode::Mouse0); }, 3, 0.6s);

    // Mid-swing, between the trigger's switches, and behind the guard.
    user.press(KeyCode::Mouse0);
    world.run(0.05s);
    {
        // Each counter lives in its own block around one run, which keeps the presses and the
        // settling time out of the count. This one covers 0.05 s to 0.15 s after the press.
        AllocationCounter counter;
        world.run(0.1s);
        EXPECT_EQ(counter.count(), 0);
    }
    world.runUntil([&] { return !melee->attackInProcess; }, 2s);
    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    {
        AllocationCounter counter;
        world.run(0.25s);
        EXPECT_EQ(counter.count(), 0);
    }
    user.keyUp(KeyCode::Mouse1);
}

TEST_F(PhoneMeleeStation, TheGrabButtonTakesTheSwordAndThePunchButtonCuts)
{
    takeTheWeapon("Sword", [&] { tap("Touch Buttons/On Foot/Grab"); });
    faceTheDummy();
    attackWith([&] { tap("Touch Buttons/Close Combat/Punch"); }, 1, 0.6s);
    EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);

    // The finger stays down here, unlike in tap, because the guard is checked while it is held.
    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Close Combat/Block"));
    world.run(0.3s);
    EXPECT_TRUE(melee->blockActive);
    user.fingerUp(1);
}

}
