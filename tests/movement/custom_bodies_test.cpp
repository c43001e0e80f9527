// Custom bodies, the animator-driven bodies' slope and state logic, the wolf's and the spider's rider operations and
// the mount manager, on the player and the creatures of "Training Ground" or on a few objects of their own.
#include "ai/friends/orders/customOrderBehaviorToShapeShiftCharacter.h"
#include "character/controller/playerController.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "movement/bodies/AIMountManager.h"
#include "movement/bodies/basicAnimatorController.h"
#include "movement/bodies/customCharacterControllerBaseBuilder.h"
#include "movement/bodies/customCharacterControllerManager.h"
#include "movement/bodies/customCharacterControllerSystem.h"
#include "movement/bodies/setCustomCharacterStateTriggerSystem.h"
#include "movement/bodies/spiderCharacterController.h"
#include "movement/bodies/spiderLocomotionSystem.h"
#include "movement/bodies/wolfCharacterController.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Every test gets a freshly built fixture, so the records, events and journal that one test
// changes cannot reach the next. Inheriting from PlaySession as well lets the tests use its world,
// player and findObject directly.
class CustomBodies : public testing::Test, public PlaySession {
protected:
    CustomBodies()
    {
        bodies = player->getComponent<customCharacterControllerManager>();
        // A second body, made from the same template, to switch to and from.
        bodies->addNewCustomCharacterControllerToSpawn(Assets::loadTemplate("creatures/wolf_body"), "Grey Wolf");
        // Events are switched on and both listeners added before any test changes a body, so the
        // journal misses nothing. Each entry ends in a space: a switch from one body to another
        // reads "enter exit enter ", and one string comparison checks both the number and the
        // order of the events.
        bodies->useEventsOnStateChange = true;
        bodies->eventOnCustomCharacterEnter.addListener(nullptr, [this] { journal += "enter "; });
        bodies->eventOnCustomCharacterExit.addListener(nullptr, [this] { journal += "exit "; });
    }

    // Looks a record up by its name and gives the first match's controller, or null when no record
    // has the name. The tests ask for a body once it has been made current, since the result is
    // used without another check.
    Ref<customCharacterControllerBase> body(const char* name) const
    {
        for (const auto& record : bodies->characterControllerStateInfoList)
            if (record->Name == name) return record->customCharacterController;
        return nullptr;
    }

    Ref<customCharacterControllerManager> bodies;
    std::string journal;
};

}

// An unknown name still ends the current body but leaves that body's name in
// currentCharacterControllerName. The manager then takes a request for the same name as already
// met and does nothing. Going through "Grey Wolf" replaces the stored name, after which "Wolf" is
// accepted.
TEST_F(CustomBodies, AnUnknownNameEndsTheBodyWhoseNameThenRefusesItUntilAnotherBodyHasBeenCurrent)
{
    bodies->setCustomCharacterControllerState("Wolf");
    ASSERT_TRUE(bodies->isCustomCharacterControllerActive());

    // Debug printing goes on before the unknown name is given, because the test looks for the
    // message in the world's log.
    bodies->showDebugPrint = true;
    bodies->setCustomCharacterControllerState("Bear");
    EXPECT_TRUE(world.logged("Bear not found"));
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive());
    EXPECT_EQ(bodies->currentCharacterControllerName, "Wolf");
    // The failed switch adds an exit with no enter after it: the old body is left even though no
    // new one is found.
    EXPECT_EQ(journal, "enter exit ");

    bodies->setCustomCharacterControllerState("Wolf");
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive()) << "the wolf's own name refuses it";
    EXPECT_EQ(journal, "enter exit ");

    bodies->setCustomCharacterControllerState("Grey Wolf");
    bodies->setCustomCharacterControllerState("Wolf");
    EXPECT_TRUE(bodies->isCustomCharacterControllerActive()) << "the wolf again";
    EXPECT_EQ(bodies->currentCharacterControllerName, "Wolf");
}

TEST_F(CustomBodies, OneBodyEndsBeforeTheNextStartsAndAMadeBodyIsKeptForNextTime)
{
    bodies->setCustomCharacterControllerState("Wolf");
    const Ref<customCharacterControllerBase> wolf = body("Wolf");
    ASSERT_TRUE(wolf);
    // The made object is kept so that the last check can compare identity. A second wolf made from
    // the template would be a different object and fail it.
    const Ref<SceneObject> made = wolf->characterGameObject;
    EXPECT_TRUE(wolf->characterControllerActive);
    EXPECT_EQ(player->currentCustomCharacterControllerBase, wolf);

    // The current body again changes nothing.
    bodies->setCustomCharacterControllerState("Wolf");
    EXPECT_EQ(journal, "enter ");

    bodies->setCustomCharacterControllerState("Grey Wolf");
    EXPECT_EQ(journal, "enter exit enter ");
    EXPECT_FALSE(wolf->characterControllerActive);
    EXPECT_EQ(player->currentCustomCharacterControllerBase, body("Grey Wolf"));

    // The body left here is the grey one, so the following request for the wolf is not the case
    // where a body's own leftover name refuses it.
    bodies->disableCustomCharacterControllerState();
    bodies->setCustomCharacterControllerState("Wolf");
    EXPECT_EQ(body("Wolf")->characterGameObject, made) << "made once";
    EXPECT_EQ(made->transform()->parent(), bodies->customCharacterControllerParent) << "beside the model again";
}

// The friend list's order to change shape, given to a character with bodies of its own: one order puts it in the
// named body, another gives it its own back, and a switched-off order does neither.
TEST_F(CustomBodies, AShapeOrderPutsTheCharacterInTheNamedBodyAndAnotherGivesItsOwnBack)
{
    const Ref<SceneObject> orders = createObject("Orders");
    const auto toWolf = orders->addComponent<customOrderBehaviorToShapeShiftCharacter>();
    toWolf->customCharacterNameToConfigure = "Wolf";
    const auto back = orders->addComponent<customOrderBehaviorToShapeShiftCharacter>();
    back->setRegularCharacter = true;

    // The switched-off order is tried while the character still has its own body, so any switch it
    // made would show at once.
    toWolf->changeEnabled = false;
    toWolf->activateOrder(player->transform());
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive());

    toWolf->changeEnabled = true;
    toWolf->activateOrder(player->transform());
    EXPECT_TRUE(bodies->isCustomCharacterControllerActive());
    EXPECT_EQ(bodies->currentCharacterControllerName, "Wolf");

    back->activateOrder(player->transform());
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive());
    back->activateOrder(player->transform());
    EXPECT_EQ(journal, "enter exit ") << "its own body again changes nothing";
}

TEST_F(CustomBodies, TheSwitchReshapesTheCapsuleAndGivesItsRadiusAndUprightBack)
{
    // The radius has to be read before the switch, because the wolf's body overwrites it on the
    // same capsule.
    const float radius = player->capsule->radius();
    bodies->setCustomCharacterControllerState("Wolf");
    // The wolf's capsule lies along z, the length of its body; the character's own stands along y,
    // which is what the second half expects back.
    EXPECT_EQ(player->capsule->direction(), CapsuleCollider::Axis::z);
    EXPECT_FLOAT_EQ(player->capsule->radius(), body("Wolf")->capsuleColliderRadius);
    EXPECT_TRUE(player->usingExternalCharacterMeshList);
    EXPECT_FLOAT_EQ(player->characterRadius, body("Wolf")->characterRadius);

    bodies->disableCustomCharacterControllerState();
    EXPECT_EQ(player->capsule->direction(), CapsuleCollider::Axis::y);
    EXPECT_FLOAT_EQ(player->capsule->radius(), radius);
    EXPECT_FALSE(player->usingExternalCharacterMeshList);
    // Without a custom body the character radius is expected to be zero, so this is checked
    // against a fixed value and not against one saved before the switch.
    EXPECT_FLOAT_EQ(player->characterRadius, 0);
}

TEST_F(CustomBodies, ARecordCanHideTheCharacterFromAttacksAndLeavingShowsHimAgain)
{
    // The settings go on the first record, which the test relies on being the wolf's: the fixture
    // adds "Grey Wolf" after it. They are set before the switch because the switch is what applies
    // them.
    bodies->characterControllerStateInfoList[0]->overrideHiddenFromAIAttacksValue = true;
    bodies->characterControllerStateInfoList[0]->hiddenFromAIAttacksValue = true;
    bodies->setCustomCharacterControllerState("Wolf");
    EXPECT_TRUE(player->stealthModeActive);
    bodies->disableCustomCharacterControllerState();
    EXPECT_FALSE(player->stealthModeActive);
}

TEST_F(CustomBodies, TheTogglesPauseAndTheExternalOneIgnoresThePauseOnce)
{
    bodies->setToggleCustomCharacterControllerPausedState(true);
    bodies->toggleCustomCharacterController("Wolf");
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive());

    bodies->toggleCustomCharacterControllerExternally("Wolf");
    EXPECT_TRUE(bodies->isCustomCharacterControllerActive());
    // The external toggle gets past the pause without lifting it, so an ordinary toggle would
    // still be held back until the pause is cleared below.
    EXPECT_TRUE(bodies->toggleCustomCharacterControllerPaused);

    bodies->setToggleCustomCharacterControllerPausedState(false);
    bodies->toggleCustomCharacterController("Wolf");
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive()) << "a toggle with a body on ends it";
}

TEST_F(CustomBodies, TheRandomSwitchNeverDrawsTheLastRecordAndWarnsOfAnEmptyList)
{
    // With two records, leaving out the last means that "Wolf" is the one possible draw. Five
    // draws are made because one could give the wolf by luck: if both were equally likely, five in
    // a row would do so 1 time in 32.
    for (int draw = 0; draw < 5; draw++) {
        bodies->disableCustomCharacterControllerState();
        bodies->setRandomCustomCharacterControllerState();
        EXPECT_EQ(bodies->currentCharacterControllerName, "Wolf");
    }

    // The body is ended before the list is cleared, so no current body is left without its record
    // when the random switch runs.
    bodies->disableCustomCharacterControllerState();
    bodies->characterControllerStateInfoList.clear();
    bodies->setRandomCustomCharacterControllerState();
    EXPECT_TRUE(world.logged("WARNING:"));
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive());
}

TEST_F(CustomBodies, ATriggerTurnsTheCharacterItIsGivenAndOnlyThatOne)
{
    // The pads are taken from the scene but called directly with an object, so the result depends
    // on the trigger's own checks and not on walking onto a pad.
    const Ref<setCustomCharacterStateTriggerSystem> toWolf =
        findObject("Field 3/Wolf Form Pad")->getComponent<setCustomCharacterStateTriggerSystem>();
    const Ref<setCustomCharacterStateTriggerSystem> back =
        findObject("Field 3/Human Form Pad")->getComponent<setCustomCharacterStateTriggerSystem>();

    back->checkCustomCharacterToActivate(player->object());
    EXPECT_TRUE(journal.empty()) << "no body to leave";
    toWolf->checkCustomCharacterToActivate(findObject("Field 3/Spider"));
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive()) << "not a character";

    // A disabled trigger is tried with the right character, so the refusal can come from
    // triggerEnabled alone. The same call after enabling it shows that nothing else stood in the
    // way.
    toWolf->triggerEnabled = false;
    toWolf->checkCustomCharacterToActivate(player->object());
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive());
    toWolf->triggerEnabled = true;
    toWolf->checkCustomCharacterToActivate(player->object());
    EXPECT_TRUE(bodies->isCustomCharacterControllerActive());
    back->checkCustomCharacterToActivate(player->object());
    EXPECT_FALSE(bodies->isCustomCharacterControllerActive());
}

namespace {

/// A wolf's body on its own, over a plane tilted about the x axis, with its controller's transform at its feet.
class SlopedBody : public testing::Test {
protected:
    // Must run before settle or tilt, since it fills in the body they use. The ground box is 1 m
    // thick and centred 0.5 m down, so its top face passes through the origin. Turning it about x
    // therefore keeps the surface at the controller's feet whatever the slope.
    void standOn(float slope)
    {
        const Ref<SceneObject> made = world.build(fmt::format(R"(
            name: Slope
            children:
              Ground: {{rotation: [{}, 0, 0], components: {{BoxCollider: {{center: [0, -0.5, 0], size: [20, 1, 20]}}}}}}
              Controller:
                children:
                  Body:
                    components:
                      customCharacterControllerSystem:
                        rotateCharacterModelToSurfaceEnabled: true
                        characterPivotTransform: .
                        surfaceRotationLayermask: [Default]
        )",
                                                              slope));
        body = made->getComponentInChildren<customCharacterControllerSystem>();
        body->setPlayerControllerTransform(findObject("Slope/Controller")->transform());
        body->setOriginalCharacterGameObjectTransformPosition(Vec3::zero);
        body->updateCanMoveState(true);
        world.step();
    }

    // This world has no player controller to drive the body, so its update is called by hand
    // before each frame. At 60 frames a second the default 2 s makes 120 updates.
    void settle(TestWorld::Seconds duration = 2s)
    {
        for (int frame = 0; frame < duration.count() * 60; frame++) {
            body->updateCharacterControllerState();
            world.step();
        }
    }

    float tilt() const
    {
        // Euler angles are read here as 0 to 360, so a small backward tilt comes out large: 350
        // becomes -10. Without this the comparisons by size would take it for almost a full turn.
        const float angle = body->transform()->localEulerAngles().x;
        return angle > 180 ? angle - 360 : angle;
    }

    TestWorld world;
    Ref<customCharacterControllerSystem> body;
};

}

TEST_F(SlopedBody, AGentleSlopeLeavesThePivotLevelAndASteepOneTiltsItByTheLargestTilt)
{
    // Four degrees is too little for the body to react to: it stays level and does not even report
    // a surface.
    standOn(4);
    settle();
    EXPECT_NEAR(tilt(), 0, 0.01f);
    EXPECT_NEAR(body->transform()->localPosition().y, 0, 0.01f);
    EXPECT_FALSE(body->surfaceFound);

    // The pivot is levelled and the ground turned in place, so the second half starts afresh. A
    // slope of 50 degrees is steeper than the body may lean, so the tilt stops at
    // maxCharacterRotationToSurface. Its size is compared because the sign only tells which way
    // the slope falls.
    body->transform()->setLocalRotation(Quat::identity);
    findObject("Slope/Ground")->transform()->setRotation(Quat::euler(50, 0, 0));
    world.step();
    settle();
    EXPECT_NEAR(Math::abs(tilt()), body->maxCharacterRotationToSurface, 0.5f);
}

TEST_F(SlopedBody, OffTheSlopeThePivotTurnsBackUntilLevel)
{
    standOn(30);
    settle();
    // There must be a real tilt to lose; otherwise the final check would pass on a body that had
    // never leaned.
    ASSERT_GT(Math::abs(tilt()), 20);

    findObject("Slope/Ground")->transform()->setRotation(Quat::identity);
    world.step();
    settle(3s);
    EXPECT_LT(Math::abs(tilt()), 2.5f);
}

TEST_F(SlopedBody, AJumpIsStateTwoLandingOneAndAWalkOffAnEdgeThree)
{
    standOn(0);
    // An animator already on the body is reused, so that the one the body drives is the one whose
    // "State" is read.
    const Ref<Animator> animator =
        body->getComponent<Animator>() ? body->getComponent<Animator>() : body->object()->addComponent<Animator>();
    animator->setController(Assets::load<AnimatorController>("animators/wolf"));
    body->mainAnimator = animator;
    body->setCharacterControllerActiveState(true);
    const auto state = [&] { return animator->getInteger("State"); };

    body->updateOnGroundValue(true);
    EXPECT_EQ(state(), 1);
    body->activateJumpAnimatorState();
    EXPECT_EQ(state(), 2);
    body->updateOnGroundValue(false);
    EXPECT_EQ(state(), 2) << "a jump stays a jump in the air";
    body->updateOnGroundValue(true);
    EXPECT_EQ(state(), 1);
    // The landing has cleared the jump, so losing the ground now counts as walking off an edge and
    // gives 3. The same call straight after the jump kept 2.
    body->updateOnGroundValue(false);
    EXPECT_EQ(state(), 3);
}

TEST(BasicAnimatorBody, TheControllersValuesBecomeTheCreaturesParametersAndNothingLeans)
{
    TestWorld world;
    const auto body = world.build<basicAnimatorController>(R"(
        components:
          Animator: {controller: animators/wolf}
          basicAnimatorController: {mainAnimator: .:Animator, forwardAmountMultiplier: 2}
    )");
    const Ref<Animator> animator = body->getComponent<Animator>();
    world.step();
    body->setCharacterControllerActiveState(true);
    // The multiplier of 2 acts on the forward amount alone: 0.5 becomes 1, while the turn of -0.4
    // arrives unchanged.
    body->updateForwardAmountInputValue(0.5f);
    body->updateTurnAmountInputValue(-0.4f);
    body->updatePlayerUsingInputValue(true);
    body->updateOnGroundValue(true);
    // The parameters are read after sixty updates and within 0.02, so they may approach their
    // targets gradually instead of jumping to them.
    for (int step = 0; step < 60; step++) {
        body->updateCharacterControllerState();
        world.step();
    }
    EXPECT_NEAR(animator->getFloat("Vertical"), 1, 0.02f) << "the forward amount, doubled";
    EXPECT_NEAR(animator->getFloat("Horizontal"), -0.4f, 0.02f);
    EXPECT_TRUE(animator->getBool("Movement"));
    EXPECT_TRUE(animator->getBool("Grounded"));
    EXPECT_EQ(animator->getInteger("State"), 1);
    EXPECT_EQ(body->transform()->localRotation(), Quat::identity);
}

TEST(CustomBodyBuilder, NamedValuesReachTheirSettingsAndAnUnknownNameIsReported)
{
    TestWorld world;
    const auto builder = world.build<customCharacterControllerBaseBuilder>(R"(
        components:
          customCharacterControllerSystem: {}
          customCharacterControllerBaseBuilder:
            mainCustomCharacterControllerBase: .
            settingsInfoList:
              - {Name: CapsuleColliderDirection, floatValue: 2.9}
              - {Name: UseRootMotion, boolValue: false}
              - {Name: PlayerModeName, stringValue: Simple Mode}
              - {Name: CharactetPositionOffset, vector3Value: [0, -1, 0]}
              - {Name: Wings, floatValue: 2}
    )");
    // One call works through the whole list, matching names exactly as spelled. The direction of
    // 2.9 tells truncation, which gives 2, from rounding, which would give 3. "Wings" matches
    // nothing and ends as a message in the log, without stopping the others.
    builder->buildCustomCharacterFromEditor();
    const auto body = builder->getComponent<customCharacterControllerSystem>();
    EXPECT_EQ(body->capsuleColliderDirection, 2) << "truncated toward zero";
    EXPECT_FALSE(body->useRootMotion);
    EXPECT_EQ(body->playerModeName, "Simple Mode");
    EXPECT_EQ(body->charactetPositionOffset, Vec3(0, -1, 0));
    EXPECT_TRUE(world.logged("no body setting called Wings"));
}

namespace {

class RiddenCreatures : public testing::Test, public PlaySession {
protected:
    RiddenCreatures()
    {
        wolf = findObject("Field 3/Mount Wolf/Character")->getComponent<playerController>();
        wolfRide = wolf->getComponentInChildren<wolfCharacterController>();
        spiderRide = findObject("Field 3/Spider")->getComponent<spiderCharacterController>();
        spider = spiderRide->getComponent<spiderLocomotionSystem>();
        // The two rides have different types, so both are cast to their common base for one loop.
        // Setting the flags directly puts the creatures in the ridden state without a rider
        // getting on.
        for (vehicleController* ride :
             {static_cast<vehicleController*>(&*wolfRide), static_cast<vehicleController*>(&*spiderRide)}) {
            ride->driving = true;
            ride->isTurnedOn = true;
        }
    }

    Ref<playerController> wolf;
    Ref<wolfCharacterController> wolfRide;
    Ref<spiderCharacterController> spiderRide;
    Ref<spiderLocomotionSystem> spider;
};

}

TEST_F(RiddenCreatures, LettingGoOfTheWolfsBoostAlwaysEndsItsRunAndItsBoost)
{
    wolf->usedByAI = false;
    wolfRide->inputHoldOrReleaseTurbo(true);
    EXPECT_TRUE(wolfRide->usingBoost);
    // The boost is raised by hand so that the return to 1, the value without a boost, can only
    // come from letting go.
    wolfRide->boostInput = 2;
    wolfRide->inputHoldOrReleaseTurbo(false);
    EXPECT_FALSE(wolfRide->usingBoost);
    EXPECT_EQ(wolfRide->boostInput, 1);
    EXPECT_FALSE(wolf->running);

    wolfRide->vehicleControllerSettings.canUseBoost = false;
    wolfRide->inputHoldOrReleaseTurbo(true);
    EXPECT_FALSE(wolfRide->usingBoost);
}

TEST_F(RiddenCreatures, TheWolfJumpsOnlyFromTheGround)
{
    wolf->usedByAI = false;
    // The ground flag is false just for the call and is put back before time runs. A jump
    // remembered from the call would therefore lift the wolf during the next half second.
    wolf->playerOnGround = false;
    wolfRide->inputJump();
    wolf->playerOnGround = true;
    world.run(0.5s);
    EXPECT_TRUE(wolf->isPlayerOnGround()) << "no jump was asked for";

    // The second half needs the wolf standing, so that the same input now shows a jump and leaving
    // the ground can be put down to it.
    world.runUntil([&] { return wolf->isPlayerOnGround(); }, 1s);
    wolfRide->inputJump();
    EXPECT_TRUE(world.runUntil([&] { return !wolf->isPlayerOnGround(); }, 1s));
}

TEST_F(RiddenCreatures, JumpHeldOnTheSpiderLetsGoOfTheGroundUntilItIsReleased)
{
    spiderRide->inputHoldOrReleaseJump(true);
    // The hold is not read at once: two steps let the ride pass it on to the walker.
    world.step(2);
    EXPECT_FALSE(spider->groundCheckEnabled);
    world.run(0.5s);
    EXPECT_FALSE(spider->grounded);
    spiderRide->inputHoldOrReleaseJump(false);
    world.step(2);
    EXPECT_TRUE(spider->groundCheckEnabled);
    // Letting go switches the ground check back on, but the spider still has to fall and land,
    // hence the wait of up to 3 s.
    EXPECT_TRUE(world.runUntil([&] { return spider->grounded; }, 3s));

    // Paused, the spider's input holds no sway over its walker.
    spiderRide->setPauseSpiderInputState(true);
    spiderRide->inputHoldOrReleaseJump(true);
    world.step(2);
    EXPECT_TRUE(spider->groundCheckEnabled);
}

// Walked straight at a wall, whatever way it faces it, the walker takes it up the face, standing on it: the walk into
// the wall once left it nothing along the face but rounding, and it slid along the foot of the wall instead.
TEST(SpiderBody, AWalkStraightAtAWallGoesUpItsFace)
{
    for (const Vec3 way : {Vec3::left, Vec3::right, Vec3::forward}) {
        SCOPED_TRACE(toText(way));
        TestWorld world;
        world.build(R"(
            name: Floor
            components:
              BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}
        )");
        world.build(fmt::format(R"(
            name: Wall
            position: [{}, 0, {}]
            components:
              BoxCollider: {{center: [0, 5, 0], size: [8, 10, 8]}}
        )",
                                way.x * 10, way.z * 10));
        // Rotation is frozen on the rigid body, so collisions cannot tip the spider over. Turning
        // onto the wall has to be the walker's own work.
        const auto spider = world.build<spiderLocomotionSystem>(R"(
            name: Spider
            components:
              Rigidbody: {mass: 160, constraints: freezeRotation}
              spiderLocomotionSystem: {groundLayer: [Default]}
            children:
              # The spider's hull, as creatures/spider has it.
              Hull: {components: {BoxCollider: {center: [0, 0.78, -0.1], size: [0.8, 0.6, 1.6]}}}
        )");
        spider->transform()->setRotation(Quat::lookRotation(way));
        world.step();
        // The wall's centre is 10 m out and the box is 8 m deep, so its near face lies at 10 - 4 =
        // 6 m.
        const Vec3 face = way * 6;
        const Ref<Transform> body = spider->transform();
        // The walk is ordered again at each check, as a held key would do. A height of 3 m is well
        // up the 10 m wall, so the spider is still on the face and not over the top.
        const bool up = world.runUntil(
            [&] {
                spider->walk(way);
                return body->position().y > 3;
            },
            8s);
        ASSERT_TRUE(up) << "at " << toText(body->position());
        // The height is scaled away first, so this measures only how far the spider stands from
        // the foot of the face.
        EXPECT_LT(Vec3::distance(Vec3::scale(body->position(), Vec3(1, 0, 1)), face), 1.5f) << "at the face";
        // The face's normal points back against the walk, so an up direction near -way means the
        // feet are on the wall.
        EXPECT_LT(Vec3::angle(body->up(), -way), 20) << "standing on it";
    }
}

TEST(SpiderBody, WithoutItsWalkerTheSpiderSwitchesItselfOffBeforeItsFirstFrame)
{
    TestWorld world;
    // The object is given the ride's controller and no spiderLocomotionSystem, and a single step
    // is enough for it to notice.
    const auto ride = world.build<spiderCharacterController>("components: {spiderCharacterController: {}}");
    world.step();
    EXPECT_FALSE(ride->enabled());
    EXPECT_TRUE(world.logged("has no walker"));
}

namespace {

class MountCalls : public testing::Test, public PlaySession {
protected:
    MountCalls()
    {
        mounts = player->getComponent<AIMountManager>();
        wolf = findObject("Field 3/Mount Wolf/Character")->getComponent<playerController>();
    }

    // The wolf stays where the scene has it, and the player's place sets the distance between
    // them. The 0.1 s run leaves a test well inside the second that starts with the assignment;
    // one that wants its call heard must wait longer.
    void assignFrom(Vec3 place)
    {
        goTo("Field 3", place, 0);
        mounts->assignCurrentMountGameObject(wolf->object());
        world.run(0.1s);
    }
    float distance() const
    {
        return Vec3::distance(wolf->transform()->position(), player->playerTransform->position());
    }

    Ref<AIMountManager> mounts;
    Ref<playerController> wolf;
};

}

TEST_F(MountCalls, ACallWithinASecondOfTheAssignmentIsIgnored)
{
    assignFrom({-10, 0, 9});
    ASSERT_TRUE(mounts->currentMountAssigned);
    // This call comes about 0.1 s after the assignment and leaves the wolf far off. After another
    // second, 1.1 s in all, the same call brings it near, so only the wait made the difference.
    mounts->callCurrentMount();
    EXPECT_GT(distance(), 20);
    world.run(1s);
    mounts->callCurrentMount();
    EXPECT_LT(distance(), 6);
}

TEST_F(MountCalls, OnlyAMountBetweenTheTwoDistancesIsPutDownBesideThePlayer)
{
    // The limits are chosen around the two places used below: 28 m lies beyond the upper limit of
    // 25, and 16 m lies between 5 and 25.
    mounts->minDistanceToCallAIMount = 5;
    mounts->minDistanceToTeleportAIMount = 25;
    const EventCount teleports(mounts->eventOnTeleportAIMountAfter);

    assignFrom({-10, 0, 9});
    // The wait after an assignment has to pass first, or the refusal below could be due to time
    // instead of distance.
    world.run(1s);
    const Vec3 before = wolf->transform()->position();
    mounts->callCurrentMount();
    EXPECT_EQ(wolf->transform()->position(), before) << "28 m off: left where it is";
    EXPECT_EQ(teleports(), 0);

    // Only the player moves. The wolf is still the assigned mount, so it is not assigned again and
    // no new wait begins.
    goTo("Field 3", {10, 0, 5}, 0);
    mounts->callCurrentMount();
    EXPECT_LT(distance(), 6) << "16 m off: put down beside him";
    EXPECT_EQ(teleports(), 1);
}

TEST_F(MountCalls, ADeadMountIsForgottenAtTheNextCall)
{
    assignFrom({6, 0, -4});
    world.run(1s);
    applyDamage::killCharacter(wolf->object());
    world.run(0.5s);
    mounts->showDebugPrint = true;
    mounts->callCurrentMount();
    // Both the flag and the reference have to be cleared, so that nothing goes on using the dead
    // wolf.
    EXPECT_FALSE(mounts->currentMountAssigned);
    EXPECT_FALSE(mounts->mountPlayerController);
    EXPECT_TRUE(world.logged("Mount is dead, removing"));

    // The log is emptied so that a removal message from the call above cannot be mistaken for one
    // from this second removal.
    world.forgetLog();
    mounts->removeCurrentMountGameObject();
    EXPECT_FALSE(world.logged("Mount removed")) << "nothing to remove the second time";
}

TEST_F(CustomBodies, TheWolfFallsAsItsOwnRagdollAndGetsUpAgain)
{
    const Ref<ragdollActivator> ragdoll = player->getComponent<ragdollActivator>();
    bodies->setCustomCharacterControllerState("Wolf");
    world.run(1s);
    ASSERT_TRUE(ragdoll->usingExtraRagdollActive);
    // The ragdoll now answers with the wolf's bones instead of the character's own: its root is
    // the wolf's pelvis, and the list holds that skeleton's 11 bodies.
    const Ref<Transform> pelvis = ragdoll->getRootMotion();
    EXPECT_EQ(pelvis->name(), "WolfPelvis");
    ASSERT_EQ(ragdoll->getBodyRigidbodyList().size(), 11);
    // While he stands the parts are kinematic, so physics does not move them. The push frees them
    // all for the fall, and getting up must make them kinematic again, or the standing body would
    // go on collapsing.
    for (const Ref<Rigidbody>& part : ragdoll->getBodyRigidbodyList()) EXPECT_TRUE(part->isKinematic());

    ragdoll->pushCharacter({0, 0, 1});
    ASSERT_TRUE(ragdoll->isRagdollActive());
    for (const Ref<Rigidbody>& part : ragdoll->getBodyRigidbodyList()) EXPECT_FALSE(part->isKinematic());
    world.run(0.5s);
    // During the fall the player's transform follows the pelvis, so he gets up where the body came
    // to rest and not where he was pushed.
    EXPECT_LT(Vec3::distance(player->transform()->position(), pelvis->position()), 0.01f);

    ASSERT_TRUE(world.runUntil([&] { return ragdoll->canMove; }));
    for (const Ref<Rigidbody>& part : ragdoll->getBodyRigidbodyList()) EXPECT_TRUE(part->isKinematic());
    // Falling and getting up does not end the custom body: he rises still a wolf.
    EXPECT_TRUE(bodies->isCustomCharacterControllerActive());
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::alive);
}

}
