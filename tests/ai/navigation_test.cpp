/*
 * Tests the navigation of AI characters in two parts: choosing a goal, speed and stop distance for
 * a target, and turning a wanted direction into the move record the controller reads. Walker sets
 * up a floor, an agent and a target, and its helper places the target, sets its type and runs a
 * frame so that the results can be read. Avoider has no agent and calls the steering directly,
 * with a wall ahead to turn from. Many cases depend on the two flags of the target type, friendly
 * and object, so these are set before the behaviour is checked.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A body with an agent on a floor, and a target to walk to.
struct Walker {
    TestWorld world;
    Ref<AINavMesh> navigation;
    Ref<Transform> target;

    Walker()
    {
        // The floor reaches 40 to each side of the origin, so the farthest target, at 30, still
        // lies on it.
        world.build(R"(
            name: Floor
            components:
              BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 80]}
        )");
        navigation = world.build<AINavMesh>(R"(
            name: Walker
            components:
              NavAgent: {}
              AINavMesh: {agent: auto}
        )");
        target = world.build(R"(name: Target)")->transform();
        world.step();
    }

    // The type is set before the target, so the target is never treated under the type of the
    // previous call. The step at the end lets the navigation work out distance, speed and stop
    // state before the caller reads them.
    void aimAt(Vec3 position, bool friendly, bool object = false)
    {
        target->setPosition(position);
        navigation->setTargetType(friendly, object);
        navigation->setTarget(target);
        world.step();
    }
};

TEST(AINavMesh, CompanionsSlowDownNearTheirLeaderButAttackersDoNot)
{
    Walker walker;
    // The same walker runs through all cases, so each one also shows that the previous speed does
    // not stick: after 0.1 near the leader, the hostile target at 30 brings the speed back to 1.
    const struct {
        float distance;
        bool friendly;
        float speed;
    } cases[] = {{30, true, 1}, {10, true, 0.5f}, {1, true, 0.1f}, {30, false, 1}, {1, false, 1}};

    for (const auto& test : cases) {
        walker.aimAt({test.distance, 0, 0}, test.friendly);
        EXPECT_NEAR(walker.navigation->navSpeed, test.speed, 1e-4f) << test.distance << " friendly " << test.friendly;
        EXPECT_TRUE(walker.navigation->followingTarget);
    }
}

TEST(AINavMesh, ATargetAtExactlyTheStopDistanceCountsAsReached)
{
    Walker walker;
    walker.navigation->minDistanceToEnemy = 3;
    // The distance equals the limit, so the character stops only because the comparison includes
    // equality. A hostile target is kept after it has been reached.
    walker.aimAt({3, 0, 0}, false);
    EXPECT_FALSE(walker.navigation->followingTarget);
    EXPECT_TRUE(walker.navigation->anyTargetToReach());

    // An object target is dropped once reached.
    walker.navigation->minDistanceToObjects = 3;
    walker.aimAt({2, 0, 0}, false, true);
    EXPECT_FALSE(walker.navigation->anyTargetToReach());
}

// Half of 4 is 2, which is used as it is; half of 2 would be 1, which is raised to 1.5.
TEST(AINavMesh, TheReducedStopDistanceHoldsForOneFrameAndHasAFloor)
{
    Walker walker;
    for (const auto [stop, reduced] : {std::pair{4.0f, 2.0f}, std::pair{2.0f, 1.5f}}) {
        walker.navigation->minDistanceToEnemy = stop;
        // Requested before aimAt, because that call already runs the one frame in which the
        // reduced distance holds. The extra step below then brings the full distance back.
        walker.navigation->enableHalfMinDistance();
        walker.aimAt({20, 0, 0}, false);
        EXPECT_FLOAT_EQ(walker.navigation->currentMinDistance, reduced);
        walker.world.step();
        EXPECT_FLOAT_EQ(walker.navigation->currentMinDistance, stop);
    }
}

TEST(AINavMesh, BacksAwayFromATargetThatIsTooCloseAndNeverMakesNaN)
{
    Walker walker;
    walker.navigation->minDistanceToEnemy = 4;
    walker.navigation->minDistanceToMoveBack = 2;
    walker.aimAt({1, 0, 0}, false);
    // The target at x = 1 is nearer than the limit of 2, so the goal lies on the other side of the
    // character, 3 away from the target: 1 - 3 = -2.
    EXPECT_TRUE(isNear(walker.navigation->currentTargetPosition, Vec3(-2, 0.1f, 0)));

    // A target right on the character: back away along the character's own back.
    walker.aimAt({0, 0, 0}, false);
    const Vec3 goal = walker.navigation->currentTargetPosition;
    // With both at the same point there is no direction between them, and normalising a zero
    // vector by division gives NaN. The finite check comes first so that such a failure is easy to
    // recognise.
    EXPECT_TRUE(std::isfinite(goal.x) && std::isfinite(goal.z));
    EXPECT_TRUE(isNear(goal, Vec3(0, 0.1f, -3))) << goal.x << ' ' << goal.y << ' ' << goal.z;
}

TEST(AINavMesh, APathIsRecalculatedAtMostOncePerRateForAGoalThatHardlyMoved)
{
    Walker walker;
    AINavMesh& navigation = *walker.navigation;
    EXPECT_TRUE(navigation.updateCurrentNavMeshPath({10, 0, 0}));
    const float calculated = navigation.lastTimeCalculatePath;
    // The step moves the clock on. An equal time stamp after the next call therefore proves that
    // the path was reused, and a later one at the end proves that it was calculated anew.
    walker.world.step();
    EXPECT_TRUE(navigation.updateCurrentNavMeshPath({10.5f, 0, 0}));
    EXPECT_EQ(navigation.lastTimeCalculatePath, calculated);
    // The goal moved by 0.5, but the stored one stays at 10, since it belongs to the path in use
    // and not to the latest request.
    EXPECT_TRUE(isNear(navigation.lastPathTargetPosition, Vec3(10, 0, 0)));

    // Without corners there is nothing to reuse, so the path is calculated at once although the
    // rate has not run out.
    navigation.pathCorners.clear();
    navigation.updateCurrentNavMeshPath({10.5f, 0, 0});
    EXPECT_GT(navigation.lastTimeCalculatePath, calculated);
}

TEST(AINavMesh, ADeadCharacterStaysPausedWhenResumedOrWhenItLands)
{
    Walker walker;
    AINavMesh& navigation = *walker.navigation;
    navigation.setAIStateToDead();
    navigation.pauseAI(true);
    EXPECT_TRUE(navigation.navMeshPaused);

    navigation.pauseAI(false);
    EXPECT_TRUE(walker.world.logged("WARNING: trying to resume a dead AI"));
    EXPECT_TRUE(navigation.navMeshPaused);

    // Dying in the air: the landing must not bring the body back to life.
    navigation.jumpEnded();
    EXPECT_TRUE(navigation.navMeshPaused);

    // Life has to come back first: the same resume call was refused above while the character was
    // dead.
    navigation.setAIStateToAlive();
    navigation.pauseAI(false);
    EXPECT_FALSE(navigation.navMeshPaused);
}

// A companion steps aside from a partner who came too close; once the partner is dropped it no longer walks up to
// whatever it is given next as if still stepping aside, but stops at its distance.
TEST(AINavMesh, StepsAsideFromAPartnerOnlyWhileItHasOne)
{
    Walker walker;
    AINavMesh& navigation = *walker.navigation;
    navigation.checkToLeaveSpaceToPartner = true;
    navigation.minDistanceWithPartner = 2;
    navigation.maxDistanceToReturnWithPartner = 10;
    // The partner stands 1 away, inside the minimum of 2, so one step is enough to start making
    // room.
    walker.target->setPosition({1, 0, 0});
    navigation.setTargetType(true, false);
    navigation.partnerFound(walker.target);
    walker.world.step();
    ASSERT_TRUE(navigation.leavingSpaceToPartner);

    navigation.removePartner();
    // The new target at 5 lies inside the stop distance of 8. Had stepping aside remained active,
    // the character would still be following.
    navigation.minDistanceToEnemy = 8;
    walker.aimAt({5, 0, 0}, false);
    EXPECT_FALSE(navigation.leavingSpaceToPartner);
    EXPECT_FALSE(navigation.followingTarget) << "within its stop distance of 8";
}

TEST(AINavMesh, AJumpOnRequestTakesItsPowerFromItsLengthUpToTheMaximum)
{
    TestWorld world;
    world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 80]}}}");
    const auto brain = world.spawn<findObjectivesSystem>("ai/gunman");
    world.step();
    AINavMesh& navigation = *brain->AINavMeshManager;
    // 6 + length x 0.5, no more than 15; a length of 0 leaves the power as it was.
    for (const auto [length, power] : {std::pair{10.0f, 11.0f}, std::pair{30.0f, 15.0f}, std::pair{0.0f, 3.0f}}) {
        // The previous case leaves the jump marked as under way, so the state is put back before
        // each request. The power goes back to 3 as well, which lets the case with length 0 show
        // that it is left alone.
        navigation.lookingPathAfterJump = false;
        navigation.onGround = true;
        brain->playerControllerManager->setJumpPower(3);
        navigation.activateJumpExternally(length);
        EXPECT_FLOAT_EQ(brain->playerControllerManager->jumpPower, power) << length;
        EXPECT_TRUE(navigation.AIMoveInput.jumpInput);
        EXPECT_TRUE(navigation.lookingPathAfterJump);
    }
}

// No real distance is negative, so -100 cannot be mistaken for one. Code that compares the result
// with an upper limit has to keep this value in mind.
TEST(AINavMesh, TheRemainingDistanceIsMinusOneHundredWhileStanding)
{
    Walker walker;
    EXPECT_EQ(walker.navigation->getRemainingDistanceToTarget(), -100);
    walker.aimAt({12, 0, 0}, false);
    EXPECT_NEAR(walker.navigation->getRemainingDistanceToTarget(), 12, 0.5f);
}

TEST(AINavMesh, LogsALookAtRequestWithItsFlag)
{
    Walker walker;
    walker.navigation->showDebugPrint = true;
    walker.navigation->lookAtTaget(true);
    walker.navigation->lookAtTaget(false);
    EXPECT_TRUE(walker.world.logged("LOOK AT TARGET VALUE True"));
    EXPECT_TRUE(walker.world.logged("LOOK AT TARGET VALUE False"));
    // The later request wins: the flag written to the move record is that of the last call.
    EXPECT_FALSE(walker.navigation->AIMoveInput.lookAtTarget);
}

/// A character with ray avoidance on, facing +z, and a wall in front of it.
struct Avoider {
    TestWorld world;
    Ref<AINavMesh> navigation;

    explicit Avoider(Vec3 wallPosition)
    {
        // This text goes through fmt::format, so the braces of the scene data are doubled to come
        // out as single ones. The text for the avoider below is not formatted and uses plain
        // braces.
        world.build(fmt::format(R"(
            name: Wall
            position: [{}, {}, {}]
            components:
              BoxCollider: {{size: [0.4, 4, 0.4]}}
        )",
                                wallPosition.x, wallPosition.y, wallPosition.z));
        navigation = world.build<AINavMesh>(R"(
            name: Avoider
            components:
              AINavMesh: {useDynamicObstacleDetection: true, dynamicObstacleLayer: all}
        )");
        // An object target is chosen because no ray is cast towards a hostile one. The distance of
        // 10 is set by hand, as there is no real target to measure.
        navigation->setTargetType(false, true);
        navigation->currentDistanceToTarget = 10;
        world.step();
    }
};

TEST(AINavMeshSteering, TurnsAwayFromAnObstacleByItsDistance)
{
    // Only the forward probe ray hits: 2.5 ahead turns 45 degrees to the right, 0.5 ahead 85.
    for (const auto [distance, angle] : {std::pair{2.7f, 45.0f}, std::pair{0.7f, 85.0f}}) {
        // A new avoider for each case keeps the turn of one wall from influencing the next. The
        // wall is 0.4 deep, so its near face is 0.2 closer than its centre: 2.7 gives 2.5, and 0.7
        // gives 0.5.
        Avoider avoider({0, 1, distance});
        avoider.navigation->moveNavMesh(Vec3::forward, false, false);
        EXPECT_TRUE(avoider.navigation->obstacleDetected);
        EXPECT_TRUE(avoider.navigation->moveToRight);
        EXPECT_NEAR(Vec3::signedAngle(Vec3::forward, avoider.navigation->newMoveDirection, Vec3::up), angle, 0.5f)
            << distance;
    }
}

TEST(AINavMeshSteering, LogsTheSideAndTheAngleItTurnsBy)
{
    // 0.5 ahead: the forward ray alone hits, so the turn is the maximum rotation, 85 degrees to the right.
    Avoider avoider({0, 1, 0.7f});
    avoider.navigation->showDynamicObstacleDebugPrint = true;
    avoider.navigation->moveNavMesh(Vec3::forward, false, false);
    EXPECT_TRUE(avoider.world.logged("obstacle detected, moving to the right is True"));
    EXPECT_TRUE(avoider.world.logged("avoid angle is 85"));
}

TEST(AINavMeshSteering, CastsNoRayTowardsAHostileTargetAndDropsTinyMoves)
{
    // The wall stands close ahead, where an object target would make the character turn. With a
    // hostile one the direction has to pass through unchanged.
    Avoider avoider({0, 1, 1});
    avoider.navigation->setTargetType(false, false);
    avoider.navigation->moveNavMesh(Vec3::forward, false, false);
    EXPECT_FALSE(avoider.navigation->obstacleDetected);
    EXPECT_TRUE(isNear(avoider.navigation->currentMovementDirection, Vec3::forward));

    avoider.navigation->moveNavMesh(Vec3::forward * 0.005f, false, false);
    // The comparison is exact, because a tolerant one might also accept the 0.005 that should have
    // been dropped.
    EXPECT_TRUE(avoider.navigation->AIMoveInput.moveInput.equalsExactly(Vec3::zero));
}

// With the defaults: a partner 12 behind is out of range, and the guide fades towards a stop by frame time x 10 each
// call; it counts the partner back only once he is nearer than 10 - 1.
TEST(AINavMeshSteering, AGuideWaitsForAPartnerWhoLagsUntilHeIsBackInsideTheRange)
{
    TestWorld world;
    const auto guide = world.build<AINavMesh>("{name: Guide, components: {AINavMesh: {}}}");
    const Ref<Transform> partner = world.build("{name: Partner, position: [0, 0, -12]}")->transform();
    const Ref<Transform> place = world.build("{name: Place, position: [0, 0, 30]}")->transform();
    world.step();
    guide->setTargetType(false, true);
    guide->setPartnerFoundInfo(partner);
    guide->setTarget(place);
    guide->setGuidingPartnerActiveState(true);

    // The world does not step between the calls, so the frame time is the same for each and the
    // fade is a plain power. With a frame of 1/60 s the factor is about 0.83, and after two calls
    // about 0.69 is left.
    const float kept = 1 - Time::delta() * 10;
    // At 9.5 the partner is inside 10 but not inside 9, so the guide goes on fading; the gap
    // between the limits keeps it from switching back and forth at the edge. The first call at 8.9
    // still fades, and the second moves in full.
    const struct {
        float partnerAt, move;
        bool inRange;
    } calls[] = {{-12, kept, false},
                 {-12, kept * kept, false},
                 {-9.5f, kept * kept * kept, false},
                 {-8.9f, kept * kept * kept * kept, false},
                 {-8.9f, 1, true}};
    for (const auto& call : calls) {
        partner->setPosition({0, 0, call.partnerAt});
        guide->moveNavMesh(Vec3::forward, false, false);
        EXPECT_NEAR(guide->currentMovementDirection.z, call.move, 1e-4f) << call.partnerAt;
        EXPECT_EQ(guide->partnerToGuideOnRange, call.inRange) << call.partnerAt;
    }
}

TEST(AINavMeshSteering, AWalkSpeedScalesTheRecordBeforeTheControllerCapsIt)
{
    Avoider avoider({0, 1, 50});
    avoider.navigation->setTargetType(false, false);
    avoider.navigation->walkSpeed = 0.5f;
    // 3 x 0.5 = 1.5 stays above 1 in the record. Capping the input to 1 before scaling would give
    // 0.5 here, the same as the second call, and the two would not differ.
    avoider.navigation->moveNavMesh(Vec3::forward * 3, false, false);
    EXPECT_NEAR(avoider.navigation->AIMoveInput.moveInput.length(), 1.5f, 1e-4f);
    avoider.navigation->moveNavMesh(Vec3::forward, false, false);
    EXPECT_NEAR(avoider.navigation->AIMoveInput.moveInput.length(), 0.5f, 1e-4f);
}

}
}
