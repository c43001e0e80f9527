// The spell court on the main street's road, by real input: the spells and the eyes' beam up inside it and away
// outside, a stone at the dummy, the spray on the brazier, the beam across the post and across the straw man, who falls
// cut, and the warden, who raises his field against the player, loses his rifle to a snatch and stands frozen in the
// stillness; then a gamepad and a finger. In the powers depot, the black hole and the slowing shot on the raiders.
#include "abilities/laser/laserVisionSystem.h"
#include "abilities/magic/magicSpellActionSystem.h"
#include "abilities/powers/otherPowers.h"
#include "abilities/powers/playerShieldSystem.h"
#include "abilities/powers/projectiles/blackHoleProjectile.h"
#include "abilities/powers/wheel/powerSlotElement.h"
#include "abilities/powers/wheel/powersListManager.h"
#include "abilities/slow/slowObjectsColor.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIAbilitiesSystemBrain.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "inventory/manager/inventoryManager.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// Plays the spells with simulated keys, mouse, gamepad and touch, and reads the outcome from the
// game's own components: energy, health, the beam's flags and the warden's weapons. SpellCourt
// holds the session and the shared steps, and the two fixtures join it to the test framework, one
// as a desktop and one as a phone. A test places the player, lets the world run so that the court
// can react, aims at a point given in the court's own space, gives the input and runs the world
// again before it checks. Places at z -16 count as outside the court throughout.
const std::string court = "Spell Court";

class SpellCourt : public PlaySession {
public:
    // The three components are looked up through the player, which belongs to the PlaySession
    // base. Bases are built before members, so the player is there by then.
    explicit SpellCourt(bool phone = false)
        : PlaySession(60, phone), magic(player->getComponent<magicSpellActionSystem>()),
          laser(player->getComponent<laserVisionSystem>()), powers(player->getComponent<otherPowers>())
    {}

    // Does not check that the spells came up; a test that depends on it asserts it. The run after
    // the move gives the court time to notice the player, since tests read the spells' state
    // straight after this call.
    void enter(Vec3 place = {0, 0, -9}, float heading = 0)
    {
        goTo(court, place, heading);
        world.run(0.6s);
    }

    // Aim points are written relative to the court, so they stay on their targets if the court is
    // moved or turned in the scene.
    Vec3 inCourt(Vec3 local) const { return findObject(court)->transform()->transformPoint(local); }
    // He is inactive until the player crosses the line and again once the player leaves, so the
    // search has to include inactive objects.
    Ref<SceneObject> warden() const { return findObject("Spell Warden/Warden Guard/Character", Inactive::include); }

    /// Past the line at the back, where the warden comes out, facing him.
    void crossTheLine()
    {
        // The ASSERT macros can only leave a function that returns void, which is why this helper
        // and dropOwnRifle return nothing.
        enter({-1, 0, 5});
        ASSERT_TRUE(world.runUntil([&] { return warden()->activeInHierarchy(); }, 1s)) << "he comes out";
        world.run(1s);
    }

    /// A gun the player already owns is not snatched: out in the street he draws his rifle and drops it.
    void dropOwnRifle()
    {
        // The draw has to happen outside, because inside the court the spells take the guns'
        // input.
        goTo(court, {0, 0, -16});
        const Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
        user.press(KeyCode::H);
        // Scrolls one notch at a time, at most eight, and gives each change of gun 0.6 s. The name
        // is tested before each notch, so nothing is scrolled if the rifle is already the current
        // gun.
        for (int turn = 0; turn < 8 && hub->getCurrentWeaponName() != "Rifle"; turn++) {
            user.scroll(1);
            world.run(0.6s);
        }
        ASSERT_TRUE(
            world.runUntil([&] { return hub->getCurrentWeaponName() == "Rifle" && hub->isUsingWeapons(); }, 4s));
        world.run(0.5s);
        user.press(KeyCode::Backspace);
        world.run(0.5s);
        ASSERT_EQ(riflesHeld(), -1) << "no rifle of his own";
    }

    // With no rifle in the inventory the amount is -1, not 0, so the tests expect -1 after the
    // drop and after the failed snatch, and 1 once the warden's rifle is taken.
    int riflesHeld() const { return player->getComponent<inventoryManager>()->getInventoryObjectAmountByName("Rifle"); }

    Ref<magicSpellActionSystem> magic;
    Ref<laserVisionSystem> laser;
    Ref<otherPowers> powers;
};

// The framework builds a new fixture object for each test, so each one starts with its own
// session, and neither energy nor a dropped rifle carries over.
class PlaySpells : public testing::Test, public SpellCourt {};

class PlaySpellsByTouch : public testing::Test, public SpellCourt {
protected:
    PlaySpellsByTouch() : SpellCourt(true) {}

    // Holds the finger down for three frames and then runs two more, so that the game sees both
    // the press and the release. Too short for the beam, which lasts only while its button is
    // held.
    void tap(std::string_view button)
    {
        const Vec2 at = TestUser::centreOf(std::string("On Foot/") + std::string(button));
        user.fingerDown(1, at);
        world.step(3);
        user.fingerUp(1);
        world.step(2);
    }
};

}

TEST_F(PlaySpells, InsideTheCourtAStoneFliesAlongItsArcAtTheDummyAndCostsItsEnergy)
{
    goTo(court, {0, 0, -16});
    world.run(0.5s);
    EXPECT_FALSE(magic->magicSystemActive) << "outside the court the spells are away";

    enter();
    ASSERT_TRUE(magic->magicSystemActive);
    const Ref<health> dummy = findObject(court + "/Stone Dummy")->getComponentInChildren<health>();
    const float full = dummy->getCurrentHealthAmount();
    ASSERT_TRUE(aimAt(inCourt({-3, 1.1f, 0})));
    // Read after aiming and just before the cast, so the difference is the stone's alone: from 100
    // it must be exactly 95. A second stone, or energy refilled within the 0.4 s, would fail the
    // check.
    const float energy = powers->getCurrentEnergyAmount();
    user.press(KeyCode::Mouse0);
    world.run(0.4s);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), energy - 5);
    TestUser::screenshot("spells_stone.png");
    ASSERT_TRUE(world.runUntil([&] { return dummy->getCurrentHealthAmount() < full; }, 2s)) << "the stone hit it";

    goTo(court, {0, 0, -16});
    world.run(0.4s);
    EXPECT_FALSE(magic->magicSystemActive) << "and away again outside";
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlaySpells, TheSprayPutsTheBrazierOut)
{
    enter({2, 0, -6}, 0);
    const Ref<SceneObject> flames = findObject(court + "/Brazier/Flames");
    // If the flames were already out, the wait below would succeed at once and prove nothing.
    ASSERT_TRUE(flames->activeSelf());
    ASSERT_TRUE(aimAt(inCourt({3, 0.6f, -2})));
    user.press(KeyCode::UpArrow);
    world.run(0.3s);
    TestUser::screenshot("spells_spray.png");
    ASSERT_TRUE(world.runUntil([&] { return !flames->activeSelf(); }, 2s)) << "its drops reach the fire";
    EXPECT_TRUE(findObject(court + "/Brazier/Smoke")->activeSelf());
}

TEST_F(PlaySpells, TheEyesBeamHeldAndSweptAcrossThePostCutsAlongTheSweep)
{
    enter({-2.5f, 0, 1.5f}, 0);
    ASSERT_TRUE(aimAt(inCourt({-4.5f, 1.3f, 5})));
    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    ASSERT_TRUE(laser->laserVisionActive);
    EXPECT_TRUE(laser->laserObject->activeSelf()) << "the beam shows";
    // Zero stands for no cut yet. Half a second of a still beam must leave it so, which shows that
    // the cut checked later comes from the sweep and not from the beam being on.
    EXPECT_EQ(laser->lastTimeSliceActive, 0) << "held still, it has not cut";

    // Moves the mouse a little in every frame, 60 times 0.5, or 30 units in all, so that the beam
    // travels across the post instead of jumping past it.
    for (int frame = 0; frame < 60; frame++) {
        user.moveMouseBy({0.5f, 0});
        world.step();
    }
    TestUser::screenshot("spells_laser.png");
    EXPECT_GT(laser->lastTimeSliceActive, 0) << "swept across the post, it cut";
    user.keyUp(KeyCode::Mouse1);
    world.step(2);
    EXPECT_FALSE(laser->laserVisionActive);
    EXPECT_FALSE(laser->laserObject->activeSelf());
}

TEST_F(PlaySpells, TheEyesBeamSweptAcrossTheStrawManCutsHimDownAndHeStandsAgain)
{
    const Ref<SceneObject> strawMan = findObject(court + "/Court Straw Man/Character");
    ASSERT_TRUE(strawMan);
    enter({2.5f, 0, -1.5f}, 0);
    ASSERT_TRUE(aimAt(inCourt({1.6f, 1.2f, 2.5f})));
    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    EXPECT_FALSE(applyDamage::checkIfDead(strawMan)) << "held still, the beam has not cut him";

    // Sweeps at most 150 times 0.6, or 90 units, and stops as soon as he is dead. His death is
    // checked soon after, because he stands up again by himself.
    for (int frame = 0; frame < 150 && !applyDamage::checkIfDead(strawMan); frame++) {
        user.moveMouseBy({0.6f, 0});
        world.step();
    }
    world.run(0.3s);
    TestUser::screenshot("spells_laser_straw_man.png");
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(applyDamage::checkIfDead(strawMan)) << "the sweep across him cut him down";
    EXPECT_TRUE(world.runUntil([&] { return !applyDamage::checkIfDead(strawMan); }, 6s)) << "he stands again";
}

TEST_F(PlaySpells, TheWardenRaisesHisFieldAgainstThePlayerLosesHisRifleAndStandsFrozen)
{
    dropOwnRifle();
    crossTheLine();
    const Ref<SceneObject> guard = warden();
    const auto shield = guard->transform()->find("Abilities/Shield")->object()->getComponent<playerShieldSystem>();
    ASSERT_TRUE(world.runUntil([&] { return shield->shieldActive; }, 10s)) << "within 16 m he uses his ability";
    EXPECT_TRUE(guard->getComponent<AIAbilitiesSystemBrain>()->abilityInProcess);
    TestUser::screenshot("spells_warden_field.png");
    ASSERT_TRUE(world.runUntil([&] { return !shield->shieldActive; }, 4s)) << "and lowers it again";

    // Snatched, his rifle is the player's.
    ASSERT_TRUE(aimAt(guard->transform()->position() + Vec3(0, 1.3f, 0)));
    const Ref<playerWeaponsManager> hisWeapons = guard->getComponent<playerWeaponsManager>();
    ASSERT_TRUE(world.runUntil([&] { return hisWeapons->isUsingWeapons(); }, 4s)) << "he fights with it";
    // Outside its weapons mode his hub drops nothing: the snatch fails and gives no copy of the rifle.
    hisWeapons->weaponsModeActive = false;
    user.press(KeyCode::RightArrow);
    world.run(0.6s);
    EXPECT_EQ(riflesHeld(), -1);
    EXPECT_TRUE(hisWeapons->getIKWeaponSystem("Rifle")->weaponEnabled);
    // Turned back on so that the next press differs from the last one in this flag alone: the
    // first leaves the rifle with him, the second moves it.
    hisWeapons->weaponsModeActive = true;
    world.run(0.6s);

    user.press(KeyCode::RightArrow);
    world.run(0.6s);
    EXPECT_EQ(riflesHeld(), 1);
    // Both sides are checked, his hands and the player's inventory, so a snatch that merely copied
    // the rifle would fail.
    EXPECT_FALSE(hisWeapons->getIKWeaponSystem("Rifle")->weaponEnabled) << "it left his hands";

    // Stillness freezes him; cast again, he moves again.
    const Ref<playerController> him = guard->getComponent<playerController>();
    world.run(0.6s);
    user.press(KeyCode::DownArrow);
    world.run(0.6s);
    // Needed as well as the check after the second cast, which would also pass if neither cast had
    // done anything.
    EXPECT_FALSE(him->canMoveAI);
    TestUser::screenshot("spells_stillness.png");
    world.run(1s);
    user.press(KeyCode::DownArrow);
    world.run(0.6s);
    EXPECT_TRUE(him->canMoveAI);

    // Leaving the court sends him in again.
    goTo(court, {0, 0, -16});
    world.run(0.4s);
    EXPECT_FALSE(guard->activeInHierarchy());
}

TEST_F(PlaySpells, ASteadyFrameWithTheBeamHeldOrTheStillnessOnAllocatesNothing)
{
    enter({-2.5f, 0, 1.5f}, 0);
    ASSERT_TRUE(aimAt(inCourt({-3.5f, 1.3f, 5})));
    user.keyDown(KeyCode::Mouse1);
    // Warms the beam up before counting, so that whatever is allocated on first use falls outside
    // the measured second.
    world.run(1.5s);
    {
        const AllocationCounter allocations;
        world.run(1s);
        EXPECT_EQ(allocations.count(), 0) << "with the beam held on the post";
    }
    user.keyUp(KeyCode::Mouse1);
    // The beam is let go and given time to end, so the second count covers the stillness alone.
    // Each counter lives in its own block and counts only from where it is made.
    world.run(0.5s);
    user.press(KeyCode::DownArrow);
    world.run(1s);
    {
        const AllocationCounter allocations;
        world.run(1s);
        EXPECT_EQ(allocations.count(), 0) << "with the stillness on";
    }
}

TEST_F(PlaySpells, AGamepadCastsTheStoneSnatchesAndHoldsTheBeam)
{
    dropOwnRifle();
    // Plugged in only after the rifle is dropped, since that step is played with keyboard and
    // mouse wheel.
    user.plugInGamepad();
    crossTheLine();
    const Ref<SceneObject> guard = warden();
    const Ref<playerWeaponsManager> hisWeapons = guard->getComponent<playerWeaponsManager>();
    ASSERT_TRUE(aimAt(guard->transform()->position() + Vec3(0, 1.3f, 0)));
    ASSERT_TRUE(world.runUntil([&] { return hisWeapons->isUsingWeapons(); }, 4s));

    const float energy = powers->getCurrentEnergyAmount();
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.step(3);
    // The trigger is an axis and stays where it is put, so it has to be returned to 0 to end the
    // pull.
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    world.run(0.3s);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), energy - 5) << "RT: a stone";

    world.run(0.8s);
    user.press(GamepadButton::X);
    world.run(0.6s);
    EXPECT_EQ(riflesHeld(), 1) << "X: the snatch";

    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    world.run(0.3s);
    EXPECT_TRUE(laser->laserVisionActive) << "LT held: the beam";
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    world.run(0.2s);
    EXPECT_FALSE(laser->laserVisionActive);
}

TEST_F(PlaySpellsByTouch, TheCourtsButtonsCastTheSpellsAndHoldTheBeam)
{
    enter();
    ASSERT_TRUE(findObject("On Foot/Cast Stone")->activeSelf());
    const float energy = powers->getCurrentEnergyAmount();
    tap("Cast Stone");
    world.run(0.3s);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), energy - 5);
    TestUser::screenshot("spells_touch.png");

    world.run(0.8s);
    tap("Cast Stillness");
    world.run(0.4s);
    // The energy was read before the stone, so 30 is the sum of both casts: 5 for the stone and 25
    // for the stillness, as in 100 to 95 to 70.
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), energy - 30);

    const Vec2 beam = TestUser::centreOf("On Foot/Laser Eyes");
    user.fingerDown(1, beam);
    world.run(0.3s);
    EXPECT_TRUE(laser->laserVisionActive);
    user.fingerUp(1);
    world.run(0.2s);
    EXPECT_FALSE(laser->laserVisionActive);

    goTo(court, {0, 0, -16});
    world.run(0.4s);
    EXPECT_FALSE(findObject("On Foot/Cast Stone", Inactive::include)->activeSelf()) << "outside, the buttons go";
}

// Inside the court the spells take the fists' and the guns' input: their buttons give way, a gun drawn in the street
// among them, and come back outside. They stood there, and a tap did nothing.
TEST_F(PlaySpellsByTouch, InsideTheCourtTheFistsAndGunsButtonsGiveWayAndComeBackOutside)
{
    // A panel has given way only if it is both invisible and lets touches through; one that was
    // merely transparent would still catch taps. A panel without a CanvasGroup counts as not
    // faded.
    const auto faded = [](std::string_view panel) {
        const Ref<CanvasGroup> group = findObject(fmt::format("Touch Buttons/{}", panel))->getComponent<CanvasGroup>();
        return group && group->alpha() <= 0 && !group->blocksRaycasts();
    };
    goTo(court, {0, 0, -16});
    world.run(0.5s);
    user.click("Touch Buttons/Weapons/Draw Weapon");
    const Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    ASSERT_TRUE(world.runUntil([&] { return hub->isUsingWeapons(); }, 3s)) << "Draw drew no gun";
    world.run(0.5s);
    ASSERT_TRUE(findObject("Touch Buttons/Weapons/Shoot")->activeInHierarchy());
    // Checked before entering, so that the fading seen inside can be put down to the court and not
    // to the drawn gun.
    EXPECT_FALSE(faded("Weapons"));
    EXPECT_FALSE(faded("Close Combat"));

    enter();
    EXPECT_TRUE(faded("Weapons")) << "the gun's buttons stay, and the guns' input is off";
    EXPECT_TRUE(faded("Close Combat")) << "the fists' buttons stay, and the fists' input is off";
    // This panel must stay, because the spells' own buttons are on it.
    EXPECT_FALSE(faded("On Foot"));
    TestUser::screenshot("spells_touch_gun_drawn.png");

    goTo(court, {0, 0, -16});
    world.run(0.5s);
    EXPECT_FALSE(faded("Weapons"));
    EXPECT_FALSE(faded("Close Combat"));
}

}
