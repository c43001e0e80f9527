// The powers brain: aiming and letting go, the fire timer while the hub is held, and the band where the aim is kept.
#include "abilities/powers/otherPowers.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIPowersSystemBrain.h"
#include "ai/navigation/AINavMesh.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Fixture that wires a hub, a combat brain, the objectives component and the navigation together
// by hand, afresh for each test. Tests write distances and flags straight into the fields and then
// call one brain method, so the effect of a single combat step can be read from both the brain and
// the hub.
class PowersBrain : public testing::Test {
protected:
    PowersBrain()
    {
        // Full power is 100 and the one power costs 5, so a single shot leaves 95; the tests count
        // shots by this amount.
        hub = world.build<otherPowers>(R"(
name: Caster
components:
  otherPowers:
    usedByAI: true
    settings: {aimModeEnabled: true, shootEnabled: true}
    shootsettings:
      powerAmount: 100
      maxPowerAmount: 100
      powersSlotsAmount: 1
      powersList:
        - {Name: Spark, numberKey: 1, amountPowerNeeded: 5, useEventToCall: true}
)");
        hub->setPowersModeState(true);
        fight = world.add<findObjectivesSystem>("Fight");
        fight->useMinAngleToTargetToAttack = false;
        fight->targetToAttack = world.build("name: Target");
        navigation = world.add<AINavMesh>("Legs");
        fight->AINavMeshManager = navigation;
        brain = world.add<AIPowersSystemBrain>("Caster Brain");
        brain->mainOtherPowers = hub;
        brain->mainFindObjectivesSystem = fight;
        brain->mainAINavmeshManager = navigation;
        brain->systemActive = true;
        // Components start during this run, so the references between them are set beforehand.
        world.run(1s);
    }

    /// A brain inside its attack distance, free to attack, aiming.
    void readyToFire()
    {
        brain->attackEnabled = true;
        brain->insideMinDistanceToAttack = true;
        brain->canUseAttackActive = true;
        brain->minDistanceToShoot = 10;
        brain->currentPathDistanceToTarget = 5;
        // Taking aim also starts the fire rate, so a test has to let time pass after this call
        // before a press can come.
        brain->setAimState(true);
    }

    TestWorld world;
    Ref<otherPowers> hub;
    Ref<findObjectivesSystem> fight;
    Ref<AINavMesh> navigation;
    Ref<AIPowersSystemBrain> brain;
};

}

TEST_F(PowersBrain, StoppingTheAimAlsoLetsGoOfTheFireInput)
{
    brain->setAimState(true);
    EXPECT_TRUE(brain->aimingPower);
    EXPECT_TRUE(hub->isAimingPower());
    // The press spends 5 of the 100 and leaves the fire input held, which is why stopping the aim
    // has to release it.
    brain->shootTarget();
    EXPECT_TRUE(hub->shooting);
    EXPECT_FLOAT_EQ(hub->shootsettings.powerAmount, 95);

    brain->setAimState(false);
    EXPECT_FALSE(brain->aimingPower);
    EXPECT_FALSE(hub->isAimingPower());
    EXPECT_FALSE(hub->shooting) << "the fire input is released with the aim";

    // A second stop does not toggle the hub's aim back on.
    brain->setAimState(false);
    EXPECT_FALSE(hub->isAimingPower());
    // Neither stop, including the one with no aim to end, may raise a fault.
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PowersBrain, WhileTheHubCannotMoveThePressWaitsAndTheTimerWithIt)
{
    readyToFire();
    world.run(0.5s);  // past the rate that the aim started
    const float before = brain->lastTimeAttackAtDistance;
    hub->canMove = false;
    brain->checkAttackState();
    EXPECT_FLOAT_EQ(brain->lastTimeAttackAtDistance, before) << "the timer does not advance";
    EXPECT_FLOAT_EQ(hub->shootsettings.powerAmount, 100);

    hub->canMove = true;
    // The held check left the timer alone, so the half second waited earlier still counts and this
    // check fires without a new delay.
    brain->checkAttackState();
    EXPECT_FLOAT_EQ(brain->lastTimeAttackAtDistance, Time::now()) << "the first press comes at once";
    EXPECT_FLOAT_EQ(hub->shootsettings.powerAmount, 95);

    // Within the rate, no press.
    hub->inputHoldOrReleaseShootPower(false);
    world.run(0.1s);
    brain->checkAttackState();
    EXPECT_FLOAT_EQ(hub->shootsettings.powerAmount, 95);

    // Beyond the shooting distance the timer runs on, but nothing is fired.
    world.run(0.2s);
    // By now 0.3 seconds have passed since the shot, which is past the rate. The distance of 11 is
    // over the limit of 10, so the check restarts the timer but spends no power.
    brain->currentPathDistanceToTarget = 11;
    brain->checkAttackState();
    EXPECT_FLOAT_EQ(brain->lastTimeAttackAtDistance, Time::now());
    EXPECT_FLOAT_EQ(hub->shootsettings.powerAmount, 95);
}

TEST_F(PowersBrain, TheAimIsTakenWithinTheAimingDistanceDroppedPastItsBandAndKeptInBetween)
{
    // Aiming starts inside 12 and ends somewhat further out. At 13 the result depends on whether
    // the brain was already aiming, and by 13.5 the aim is dropped. Without that margin, a target
    // moving about the 12 mark would switch the aim on and off.
    fight->minDistanceToAim = 12;
    fight->minDistanceToShoot = 10;
    struct Case {
        const char* what;
        bool aimingBefore;
        float distance;
        bool aimingAfter;
    };
    for (const Case each :
         {Case{"within, not aiming", false, 11, true}, Case{"in the band, aiming", true, 13, true},
          Case{"in the band, not aiming", false, 13, false}, Case{"past the band, aiming", true, 13.5f, false},
          Case{"far, not aiming", false, 20, false}}) {
        SCOPED_TRACE(each.what);
        // The cases share one brain, so each sets its own starting aim instead of inheriting the
        // last result.
        brain->setAimState(each.aimingBefore);
        fight->currentPathDistanceToTarget = each.distance;
        brain->updateBehavior();
        EXPECT_EQ(brain->aimingPower, each.aimingAfter);
        EXPECT_EQ(hub->isAimingPower(), each.aimingAfter);
        EXPECT_FLOAT_EQ(brain->minDistanceToShoot, 10) << "copied from the brain";
    }
}

TEST_F(PowersBrain, AWalkStopsTheCombatStepWhoeverStartedIt)
{
    struct Case {
        const char* what;
        bool randomWalkEnabled;
        bool justRolled;
    };
    for (const Case each : {Case{"a walk while waiting for a turn, with random walks off", false, false},
                            Case{"a walk within the cool-down after a roll", true, true}}) {
        SCOPED_TRACE(each.what);
        brain->randomWalkEnabled = each.randomWalkEnabled;
        // This switch starts a walk on waiting for a turn even when randomWalkEnabled is false, as
        // the first case shows.
        brain->activateRandomWalkIfWaitToActivateAttackActive = true;
        // Equal ends leave no chance in the draw, and five seconds outlast the single step under
        // test.
        brain->randomWalkDuration = {5, 5};
        brain->randomWalkRadius = {3, 3};
        brain->setWaitToActivateAttackActiveState(true);
        ASSERT_TRUE(brain->walkActive);
        if (each.justRolled) brain->lastTimeRollActive = Time::now();

        // Walking, the step neither copies the distances nor aims.
        fight->minDistanceToAim = 12;
        // A distance of 5 is well inside the aiming distance of 12, so a step that went ahead
        // would replace the 0 below with 5 and take aim.
        fight->currentPathDistanceToTarget = 5;
        brain->currentPathDistanceToTarget = 0;
        brain->updateBehavior();
        EXPECT_FLOAT_EQ(brain->currentPathDistanceToTarget, 0);
        EXPECT_FALSE(brain->aimingPower);
        EXPECT_FALSE(hub->isAimingPower());
        brain->resetBehaviorStates();
    }
}

TEST_F(PowersBrain, AResetStopsTheAimAndLeavesTheAttackDistance)
{
    readyToFire();
    brain->resetBehaviorStates();
    EXPECT_FALSE(brain->aimingPower);
    EXPECT_FALSE(hub->isAimingPower());
    EXPECT_FALSE(brain->insideMinDistanceToAttack);
    // The reset also stamps the roll time, so a cool-down counted from the last roll starts again
    // here.
    EXPECT_FLOAT_EQ(brain->lastTimeRollActive, Time::now());

    // Leaving the distance while aiming stops the aim, unless the brain attacks where it stands.
    brain->setAimState(true);
    fight->attackAlwaysOnPlace = true;
    // The reset left the inside flag false. With the brain attacking in place, the false passed
    // here is overridden, so the flag turns true and the aim stays; the same call further down,
    // with that setting off, drops the aim.
    brain->updateInsideMinDistance(false);
    EXPECT_TRUE(brain->insideMinDistanceToAttack);
    EXPECT_TRUE(brain->aimingPower);
    fight->attackAlwaysOnPlace = false;
    brain->updateInsideMinDistance(false);
    EXPECT_FALSE(brain->aimingPower);
}

TEST_F(PowersBrain, TheCombatEventsFireOnceForEachChange)
{
    int on = 0, off = 0;
    brain->useEventsOnCombatActive = true;
    brain->eventOnCombatActive.addListener(brain, [&] { on++; });
    brain->eventOnCombatDeactivate.addListener(brain, [&] { off++; });
    brain->setSystemActiveState(true);
    // A repeated request for the same state must not call the listeners again, so the count stays
    // at one.
    brain->setSystemActiveState(true);
    brain->setSystemActiveState(false);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);

    // Disabled, the brain turns the request down before the event, so the count of activations
    // does not grow either.
    brain->systemEnabled = false;
    brain->setSystemActiveState(true);
    EXPECT_FALSE(brain->systemActive) << "a disabled brain stays off";
    EXPECT_EQ(on, 1);
}

}
