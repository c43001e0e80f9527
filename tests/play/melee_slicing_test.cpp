// The melee station's straw men, played by keyboard and mouse, gamepad and finger: the sword's blows and the aimed
// cut of Cutting Mode drop them, and they stand again.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIMeleeCombatSystemBrain.h"
#include "ai/navigation/AINavMesh.h"
#include "character/actions/playerActionSystem.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/slicing/cuttingModeSystem.h"
#include "melee/slicing/runtimeShatterRecursive.h"
#include "melee/slicing/sliceSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// Positions given to goTo with this name are local to the station's own transform, which is why
// world positions go through inverseTransformPoint first. Tests that look up the station's
// transform use the same name, so both must stay in step.
constexpr std::string_view station = "Melee Station";

// Shared ground for the tests on every device: it starts a play session, finds the player's melee
// parts and the left straw man, and offers helpers to arm the player and place him. It isn't a
// test fixture by itself; each derived class adds testing::Test, so each test gets a newly built
// session. The usual order is to take a weapon, face the target, let the world run briefly, then
// give the input and wait for its effect.
class StrawMen : public PlaySession {
protected:
    explicit StrawMen(bool phone = false) : PlaySession(60, phone) {}

    // These initialisers read player, which comes from PlaySession; the base is constructed before
    // the members, so it is there by then.
    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<grabbedObjectMeleeAttackSystem> melee = player->getComponent<grabbedObjectMeleeAttackSystem>();
    Ref<cuttingModeSystem> cutting = player->getComponent<cuttingModeSystem>();
    // Inactive::include lets the lookup succeed even if the character is switched off when the
    // session starts.
    Ref<SceneObject> strawMan = findObject("Melee Station/Left Straw Man/Character", Inactive::include);

    bool strawManDown() const { return applyDamage::checkIfDead(strawMan); }

    /// Takes the sword from the table with a press of Grab, as each device gives it.
    void takeTheSword(const std::function<void()>& pressGrab)
    {
        // The press is passed in because the way to the table is the same on all devices and only
        // the input differs. The ASSERT macros require a function returning void, and a failed one
        // leaves this helper only, not the test that called it.
        goTo(station, {-5.2f, 0, 0.2f}, 0);
        ASSERT_TRUE(world.runUntil(
            [&] {
                // The found object is tested before its name is read, as there may be nothing in
                // reach yet. Waiting for the name as well makes sure the press picks up the sword
                // and not something else on the table.
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == "Sword";
            },
            1s));
        pressGrab();
        ASSERT_TRUE(world.runUntil([&] { return melee->carryingObject; }, 1s));
    }

    /// Takes the axe from the table with a press of Grab.
    void takeTheAxe()
    {
        // Heading 180 faces the station's negative z, the opposite way from the sword's spot,
        // where heading 0 faces positive z.
        goTo(station, {-4.8f, 0, 3.0f}, 180);
        ASSERT_TRUE(world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == "Axe";
            },
            1s));
        user.press(KeyCode::B);
        ASSERT_TRUE(world.runUntil([&] { return melee->carryingObject; }, 1s));
    }

    /// A metre before the left straw man, facing it, wherever it got up.
    void faceTheStrawMan()
    {
        // Worked out anew at each call, because a straw man who fell may get up somewhere else. If
        // he is at local (2, 0.4, 5), the height is dropped and the player is put at (2, 0, 4)
        // with heading 0, looking along z straight at him.
        const Vec3 standing =
            findObject(station)->transform()->inverseTransformPoint(strawMan->transform()->position());
        goTo(station, standing.withY(0) - Vec3(0, 0, 1), 0);
    }
};

class PlayStrawMen : public testing::Test, public StrawMen {};

class PhoneStrawMen : public testing::Test, public StrawMen {
protected:
    PhoneStrawMen() : StrawMen(true) {}

    // The world runs between finger down and finger up so that the game gets to see the touch
    // held; without it both would come before the next step.
    void tap(const std::string& button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.run(0.05s);
        user.fingerUp(1);
    }
};

}

TEST_F(PlayStrawMen, ASwordCutDropsAStrawManWhoStandsAgainWhole)
{
    takeTheSword([&] { user.press(KeyCode::B); });
    faceTheStrawMan();
    findObject("Slice Volume")->getComponent<sliceSystem>()->showDebugPrint = true;
    melee->showDebugPrint = true;
    world.run(0.3s);
    // The hat is fetched before the blow, while the straw man is whole, and the reference is kept
    // so it can be followed once it has no parent. This relies on the hat being first in
    // objectsToShatter.
    const Ref<Transform> hat = strawMan->getComponent<runtimeShatterRecursive>()->objectsToShatter[0]->transform();
    // Without this check the later test for no parent could pass on a hat that was never attached.
    ASSERT_TRUE(hat->isChildOf(strawMan->transform()));
    TestUser::screenshot("melee_straw_man_hat.png");
    user.press(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    world.run(0.1s);
    TestUser::screenshot("melee_straw_man_cut.png");

    // The cut knocks the hat loose, to the ground, where it stays.
    EXPECT_FALSE(hat->parent());
    world.run(1.5s);
    EXPECT_LT(hat->position().y, 0.3f);
    TestUser::screenshot("melee_straw_hat_down.png");

    EXPECT_TRUE(world.runUntil([&] { return !strawManDown(); }, 6s)) << "it stands again four seconds on";
    // Being alive and having left the ragdoll are separate states, so each gets its own wait.
    EXPECT_TRUE(world.runUntil([&] { return !strawMan->getComponent<ragdollActivator>()->isRagdollActive(); }, 6s));
}

TEST_F(PlayStrawMen, InFirstPersonASwordCutAndTheAimedCutDropTheStrawMan)
{
    // The view is switched before the sword is taken, so the grab, the cut and the aimed cut are
    // all played in first person.
    user.press(KeyCode::V);
    world.run(0.5s);
    takeTheSword([&] { user.press(KeyCode::B); });
    faceTheStrawMan();
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !strawManDown(); }, 6s));
    // He counts as alive before he is necessarily steady on his feet; the extra time lets him
    // settle before his position is read again.
    world.run(2s);

    faceTheStrawMan();
    world.run(0.3s);
    user.press(KeyCode::Delete);
    world.run(0.4s);
    ASSERT_TRUE(cutting->cuttingModeActive);
    TestUser::screenshot("melee_cutting_mode_first_person.png");
    user.press(KeyCode::Mouse0);
    EXPECT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
}

TEST_F(PlayStrawMen, TheAxesCleaveAndTheAxeThrownAtHimDropTheStrawMan)
{
    takeTheAxe();
    faceTheStrawMan();
    world.run(0.3s);
    user.press(KeyCode::F);
    ASSERT_TRUE(world.runUntil([&] { return strawManDown(); }, 1.5s)) << "the cleave's edge cuts";
    ASSERT_TRUE(world.runUntil([&] { return !strawManDown(); }, 6s));
    world.run(2s);

    const auto throwing = player->getComponent<meleeCombatThrowReturnWeaponSystem>();
    // Four metres back instead of one: with him at local z 6 the player stands at z 2, leaving the
    // axe a stretch to fly.
    goTo(station,
         findObject(station)->transform()->inverseTransformPoint(strawMan->transform()->position()).withY(0) -
             Vec3(0, 0, 4),
         0);
    world.run(0.3s);
    user.press(KeyCode::RightBracket);
    // The throw is confirmed first, so a fall after it can be put down to the flying axe. The wait
    // that follows is longer to allow for the flight.
    ASSERT_TRUE(world.runUntil([&] { return throwing->objectThrown; }, 1s));
    EXPECT_TRUE(world.runUntil([&] { return strawManDown(); }, 3s)) << "the axe thrown cuts what it sticks in";
    TestUser::screenshot("melee_straw_man_thrown_at.png");
}

TEST_F(PlayStrawMen, CuttingModeShowsTheLineAndASweepAlongItDropsTheStrawMan)
{
    takeTheSword([&] { user.press(KeyCode::B); });
    faceTheStrawMan();
    world.run(0.5s);
    user.press(KeyCode::Delete);
    world.run(0.4s);
    ASSERT_TRUE(cutting->cuttingModeActive);
    EXPECT_TRUE(cutting->cuttingPanelGameObject->activeInHierarchy());
    EXPECT_LT(Time::scale(), 1) << "time slows a moment after the mode starts";

    // The mouse turns the line; the body's aim follows it within the unit circle.
    user.moveMouseBy({40, 0});
    world.run(0.2s);
    EXPECT_NE(cutting->cuttingPanelTransform->localEulerAngles().z, 0);
    // The small excess over 1 allows for rounding when the aim lies right on the circle's edge.
    EXPECT_LE(cutting->rotationValues.length(), 1.0001f);
    TestUser::screenshot("melee_cutting_mode.png");

    user.press(KeyCode::Mouse0);
    EXPECT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    // Checked just after he drops, so the fall is shown to come from the sweep, though the same
    // button gives the ordinary cut outside the mode.
    EXPECT_FALSE(melee->attackInProcess) << "the light attack sweeps the line instead of cutting";

    // The same key leaves the mode. The panel must go and time must return to full speed, or the
    // slowed clock would carry on into normal play.
    user.press(KeyCode::Delete);
    world.run(0.2s);
    EXPECT_FALSE(cutting->cuttingModeActive);
    EXPECT_FALSE(cutting->cuttingPanelGameObject->activeInHierarchy());
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

TEST_F(PlayStrawMen, AGamepadsTriggerCutsTheStrawManAndTheDPadsRightAimsTheCut)
{
    user.plugInGamepad();
    world.run(0.6s);
    takeTheSword([&] { user.press(GamepadButton::Y); });
    faceTheStrawMan();
    world.run(0.3s);
    // The axis goes back to 0 after each pull, so the second call is a fresh pull and not one long
    // hold.
    const auto pullTheRightTrigger = [&] {
        user.moveAxis(GamepadAxis::RightTrigger, 1);
        world.run(0.1s);
        user.moveAxis(GamepadAxis::RightTrigger, 0);
    };
    pullTheRightTrigger();
    ASSERT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !strawManDown(); }, 6s));
    world.run(2s);
    faceTheStrawMan();
    world.run(0.5s);

    // The d-pad is read as an axis, so it too is pushed, held for a moment and let go.
    user.moveAxis(GamepadAxis::DPadX, 1);
    world.run(0.1s);
    user.moveAxis(GamepadAxis::DPadX, 0);
    world.run(0.3s);
    ASSERT_TRUE(cutting->cuttingModeActive);
    EXPECT_FALSE(player->playerUsingWeapons) << "the d-pad's right draws no gun while a blade is in the hand";
    pullTheRightTrigger();
    EXPECT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
}

TEST_F(PhoneStrawMen, ThePunchButtonCutsAndTheCuttingModeButtonAimsTheCut)
{
    takeTheSword([&] { tap("Touch Buttons/On Foot/Grab"); });
    faceTheStrawMan();
    world.run(0.3s);
    // The Punch button serves twice here: first as the ordinary cut, then, with Cutting Mode on,
    // as the sweep along the line.
    tap("Touch Buttons/Close Combat/Punch");
    ASSERT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !strawManDown(); }, 6s));
    world.run(2s);
    faceTheStrawMan();
    world.run(0.5s);
    TestUser::screenshot("melee_touch_buttons.png");

    tap("Touch Buttons/Close Combat/Cutting Mode");
    world.run(0.3s);
    ASSERT_TRUE(cutting->cuttingModeActive);
    TestUser::screenshot("melee_cutting_mode_phone.png");
    tap("Touch Buttons/Close Combat/Punch");
    EXPECT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
}

}

namespace Torvane {

namespace {

// Adds the sparring partner to the straw men's session and reuses its sword helper. His melee
// component is of the same type as the player's, so the same flags tell what either of them is
// doing.
class SparringPartner : public testing::Test, public StrawMen {
protected:
    Ref<SceneObject> partner = findObject("Melee Station/Sparring Partner/Character", Inactive::include);
    Ref<health> partnerHealth = partner->getComponent<health>();
    Ref<grabbedObjectMeleeAttackSystem> partnerMelee = partner->getComponent<grabbedObjectMeleeAttackSystem>();
    Ref<health> ownHealth = player->getComponent<health>();

    /// Onto the chalked square, by keyboard, with the sword from the table in the hand.
    void stepOntoTheSquare()
    {
        // The player is set down outside the square and walks in. The square's near edge is at
        // local z 0.5 - 1.8 = -1.3, so from z -2 he has 0.7 metres to cover along heading 0 before
        // he is on it.
        takeTheSword([&] { user.press(KeyCode::B); });
        goTo(station, {-1, 0, -2}, 0);
        world.run(0.3s);
        user.hold(KeyCode::W, 0.6s);
    }
};

}

TEST_F(SparringPartner, StandsStillUntilThePlayerStepsOntoTheSquareAndThenFightsWithSwordAndShield)
{
    // Kept as a value before the wait, to measure how far he has moved after three seconds with
    // nobody on the square.
    const Vec3 waiting = partner->transform()->position();
    world.run(3s);
    EXPECT_LT(Vec3::distance(partner->transform()->position(), waiting), 0.1f);
    EXPECT_FALSE(partnerMelee->carryingObject);

    stepOntoTheSquare();
    ASSERT_TRUE(world.runUntil([&] { return partnerMelee->carryingObject; }, 2s));
    EXPECT_EQ(partnerMelee->getCurrentMeleeWeaponName(), "Sword");
    EXPECT_TRUE(partnerMelee->shieldActive) << "the shield goes onto his forearm with the sword";

    // Health and shield are added together so that a blow counts whichever of the two takes it.
    const float full = ownHealth->healthAmount + ownHealth->mainShieldSystem->shieldAmount;
    bool attacked = false, blocked = false;
    world.runUntil(
        [&] {
            // The flags gather over time, since an attack and a block needn't happen in the same
            // frame. The wait ends once both were seen; its result is dropped because the checks
            // below say which one was missing.
            attacked |= partnerMelee->attackInProcess;
            blocked |= partnerMelee->blockActive;
            return attacked && blocked;
        },
        20s);
    TestUser::screenshot("melee_sparring.png");
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(blocked);
    EXPECT_LT(ownHealth->healthAmount + ownHealth->mainShieldSystem->shieldAmount, full);
}

}

namespace Torvane {

TEST_F(SparringPartner, KeptCuttingAtHeIsBeatenAndGetsUpAgainToFightOn)
{
    stepOntoTheSquare();
    ASSERT_TRUE(world.runUntil([&] { return partnerMelee->carryingObject; }, 2s));
    ownHealth->invincible = true;  // This bout is about beating him.
    // Up to him and a cut, again and again, as a player keeps at him.
    const auto closeInAndCut = [&] {
        const Ref<Transform> frame = findObject(station)->transform();
        const Vec3 him = frame->inverseTransformPoint(partner->transform()->position()).withY(0);
        const Vec3 me = position().withY(0);
        const Vec3 towards = (him - me).normalized();
        // Stops 1.1 metres short of him on the line between them, turned towards him. With towards
        // at (1, 0, 0) the heading is atan2(1, 0), or 90 degrees; at (0, 0, 1) it is 0.
        goTo(station, him - towards * 1.1f, Math::atan2(towards.x, towards.z) * Math::radToDeg);
        user.press(KeyCode::Mouse0);
        world.run(0.7s);
        return partnerHealth->dead;
    };
    bool beaten = false;
    // Bounded so that a partner who can't be beaten fails the test instead of hanging it: 80
    // rounds of 0.7 seconds are 56 seconds of fighting, besides the moves.
    for (int cut = 0; cut < 80 && !beaten; ++cut) beaten = closeInAndCut();
    ASSERT_TRUE(beaten);
    world.run(0.3s);
    TestUser::screenshot("melee_sparring_partner_beaten.png");
    ASSERT_TRUE(world.runUntil([&] { return !partnerHealth->dead; }, 8s)) << "up again five seconds on";
    // Lifted before the last wait, so he has to take up the fight against a player who can be hurt
    // again.
    ownHealth->invincible = false;
    EXPECT_TRUE(world.runUntil([&] { return partnerMelee->attackInProcess; }, 15s)) << "and at it again";
}

// The station's sign puts him on his square: a player who walks off it by keys is let go, and the partner goes back to
// his mark and waits there, however long the player stays away, until the player steps on again.
TEST_F(SparringPartner, KeepsToHisSquareWhenThePlayerWalksOffItAndFightsAgainWhenHeStepsBackOn)
{
    const Ref<Transform> frame = findObject(station)->transform();
    // Takes a world position and tests it against a square centred on local (-1, 0.5), reaching
    // 1.8 metres each way, widened by the margin. With margin 0.5, a local x of 1.5 is 2.5 from
    // the centre, beyond 2.3, and so off the square. The parameter hides the session's world
    // inside this lambda.
    const auto onTheSquare = [&](Vec3 world, float margin) {
        const Vec3 local = frame->inverseTransformPoint(world);
        return std::abs(local.x + 1) <= 1.8f + margin && std::abs(local.z - 0.5f) <= 1.8f + margin;
    };
    stepOntoTheSquare();
    // He must be seen attacking first, so that walking off breaks up a fight already under way.
    ASSERT_TRUE(world.runUntil([&] { return partnerMelee->attackInProcess; }, 15s));

    // Off the square backwards, and on to the dummies beyond the table.
    user.hold(KeyCode::S, 2.5s);
    ASSERT_FALSE(onTheSquare(player->transform()->position(), 0.5f));
    // Measured only once the player is off the square, so blows taken on it don't count.
    const float left = ownHealth->healthAmount + ownHealth->mainShieldSystem->shieldAmount;
    bool strayed = false;
    world.runUntil(
        [&] {
            strayed |= !onTheSquare(partner->transform()->position(), 0.6f);
            // Never true, so the full eight seconds are watched and a single step too far at any
            // moment is remembered.
            return false;
        },
        8s);
    TestUser::screenshot("melee_sparring_left_alone.png");
    EXPECT_FALSE(strayed) << "he followed the player off his square";
    EXPECT_GE(ownHealth->healthAmount + ownHealth->mainShieldSystem->shieldAmount, left) << "and hit him there";
    const Vec3 mark = findObject("Melee Station/Sparring Mark")->transform()->position();
    EXPECT_LT(Vec3::distance(partner->transform()->position().withY(0), mark.withY(0)), 1) << "back at his mark";

    // stepOntoTheSquare isn't used here, because it begins by fetching the sword from the table;
    // only its walk onto the square is repeated.
    goTo(station, {-1, 0, -2}, 0);
    user.hold(KeyCode::W, 0.6s);
    EXPECT_TRUE(world.runUntil([&] { return partnerMelee->attackInProcess; }, 15s)) << "on again, and at it again";
}

TEST_F(SparringPartner, APlayerWhoOnlyStandsThereLosesAndGetsUpAtTheSquaresEdge)
{
    stepOntoTheSquare();
    ASSERT_TRUE(world.runUntil([&] { return ownHealth->dead; }, 60s)) << "his blows land";
    TestUser::screenshot("melee_sparring_lost.png");
    const auto menus = findInScene<menuPause>();
    // The menu may come up some time after the death, and Continue can be clicked only when it is
    // showing.
    ASSERT_TRUE(world.runUntil([&] { return menus->dieMenu->activeInHierarchy(); }, 5s));
    user.click("Continue");
    // The health component and the player each keep their own word on being dead; both must be
    // clear before his place is checked.
    ASSERT_TRUE(world.runUntil([&] { return !ownHealth->dead && !player->isPlayerDead(); }, 5s));
    const Vec3 edge = findObject("Melee Station/Sparring Edge")->transform()->position();
    EXPECT_LT(Vec3::distance(player->transform()->position().withY(0), edge.withY(0)), 1);
}

}

namespace Torvane {

TEST_F(PlayStrawMen, ASteadyFrameOfCuttingModeAllocatesNothing)
{
    takeTheSword([&] { user.press(KeyCode::B); });
    faceTheStrawMan();
    world.run(0.5s);
    user.press(KeyCode::Delete);
    world.run(0.5s);
    ASSERT_TRUE(cutting->cuttingModeActive);
    // A first turn of the line before counting, so that anything allocated once on first use is
    // already done.
    user.moveMouseBy({20, 0});
    world.run(0.1s);
    {
        // Created after the warm-up and confined to this block. The second mouse move and the run
        // both fall within the count, so the session's own input and stepping must not allocate
        // either.
        AllocationCounter counter;
        user.moveMouseBy({20, 0});
        world.run(0.2s);
        EXPECT_EQ(counter.count(), 0) << "while the line turns";
    }
}

}
