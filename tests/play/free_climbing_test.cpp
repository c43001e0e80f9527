// The free-climbing walls on the east of the town hall square, played by the keyboard, a gamepad and a phone, in first
// and third person: a wall grabbed and climbed in every direction, over its top and down off it, a block climbed round,
// letting go, and a wall whose top edge is caught from a jump, climbed along under it and over.
#include "camera/rig/playerCamera.h"
#include "character/ik/IKSystem.h"
#include "movement/free_climbing/climbDetectionCollisionSystem.h"
#include "movement/free_climbing/freeClimbSystem.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/HumanBone.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr const char* station = "Free Climbing";

// In the station's frame the faces look along +z from z = 0; heading 180 faces them.
constexpr float facingTheWalls = 180;
constexpr Vec3 beforeWall{-5.5f, 0, 0.6f};
constexpr Vec3 beforeBlock{1.5f, 0, 0.6f};
constexpr Vec3 beforeTallWall{7, 0, 0.6f};
constexpr float wallHeight = 3.5f;
constexpr float wallDepth = 1.6f;
// The ledge wall behind the first, in its own frame, which is the station's turned round: its face looks along +z from
// z = 0, and it runs from x = -3.5 to 3.5. Its top edge is 3.2 m up, along a coping flush with the face.
constexpr const char* ledgeWall = "Ledge Wall";
constexpr Vec3 beforeLedgeWall{0, 0, 0.5f};
constexpr float ledgeWallHeight = 3.2f;
constexpr float ledgeWallRightEnd = -3.5f;
// The hands' wrists are held 4 cm off a face; nearer, the fingers would sink into it.
constexpr float wristOffTheFace = 0.04f;

enum class View { third, first };

class FreeClimbing : public testing::TestWithParam<View>, public PlaySession {
protected:
    FreeClimbing()
    {
        climber = player->getComponent<freeClimbSystem>();
        if (GetParam() == View::first) {
            user.press(KeyCode::V);
            world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 3s);
        }
    }

    bool climbing() const { return climber->climbActive; }
    bool standing() const { return player->isPlayerOnGround() && !climbing(); }

    /// Walks up to the wall before that place and takes hold of it with "Use".
    void grab(Vec3 place)
    {
        goTo(station, place, facingTheWalls);
        ASSERT_TRUE(climber->checkIfDetectClimbActive) << "in the wall's climb zone";
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return climbing(); }, 1s));
        // The first half second of a climb takes no input, while he settles onto the wall.
        world.run(0.7s);
    }

    /// Holds the keys for that long, and gives how far he went in the station's frame.
    Vec3 climbFor(std::initializer_list<KeyCode> keys, TestWorld::Seconds duration)
    {
        const Vec3 start = position();
        for (KeyCode key : keys) user.keyDown(key);
        world.run(duration);
        for (KeyCode key : keys) user.keyUp(key);
        world.run(0.1s);
        return position() - start;
    }

    /// How far the body is from the face, which lies at z = 0 of the station's frame.
    float distanceFromFace() const { return position().z; }

    /// Climbs on up with W until the climb over the top, and sees him stand on a top that high, past its edge.
    void climbOverTheTop(float top)
    {
        user.keyDown(KeyCode::W);
        ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 6s)) << "the climb over the top";
        user.keyUp(KeyCode::W);
        ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 4s));
        ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 2s));
        world.run(0.3s);
        EXPECT_NEAR(position().y, top, 0.1f) << "on the wall's top";
        EXPECT_LT(position().z, -0.2f) << "past its edge";
        EXPECT_FALSE(climbing());
    }

    /// Jumps at the ledge wall from just before it, and waits for the hands to settle under its edge.
    void catchTheEdge()
    {
        goTo(ledgeWall, beforeLedgeWall, facingTheWalls);
        world.run(0.3s);
        ASSERT_FALSE(climber->checkIfDetectClimbActive) << "its foot has no climb zone";
        user.press(KeyCode::Space);
        ASSERT_TRUE(world.runUntil([&] { return climbing(); }, 1.5s)) << "caught in the air";
        world.run(0.7s);
    }

    /// Where a hand is, in the ledge wall's frame.
    Vec3 hand(HumanBone bone) const
    {
        const Ref<Animator> animator = player->getComponent<IKSystem>()->animator;
        return findObject(ledgeWall)->transform()->inverseTransformPoint(animator->boneTransform(bone)->position());
    }

    /// Whether both hands are on the wall's face just under its edge: not over the top, not sunk into the wall, not
    /// out in the air before it.
    testing::AssertionResult handsUnderTheEdge() const
    {
        for (HumanBone bone : {HumanBone::leftHand, HumanBone::rightHand}) {
            const Vec3 at = hand(bone);
            if (at.y > ledgeWallHeight + 0.02f || at.y < ledgeWallHeight - 0.35f)
                return testing::AssertionFailure() << "a hand at height " << at.y;
            if (at.z < wristOffTheFace - 0.01f || at.z > 0.2f)
                return testing::AssertionFailure() << "a hand at z " << at.z;
        }
        return testing::AssertionSuccess();
    }

    Ref<freeClimbSystem> climber;
};

}

TEST_P(FreeClimbing, UseGrabsTheWallAndHoldsTheClimberOnItsFace)
{
    goTo(station, {-5.5f, 0, 3}, facingTheWalls);
    world.run(0.5s);
    TestUser::screenshot(GetParam() == View::third ? "free_climb_approach.png"
                                                   : "free_climb_approach_first_person.png");
    grab(beforeWall);
    EXPECT_EQ(player->currentExternalControllerBehaviorName, "Free Climb");
    EXPECT_FALSE(player->isPlayerOnGround());
    EXPECT_NEAR(distanceFromFace(), climber->surfaceOffset, 0.03f) << "a hand's breadth off the wall";
    EXPECT_NEAR(player->playerTransform->forward().x, 1, 0.01f) << "facing the wall, east";
    const Ref<playerCamera> camera = player->playerCameraManager.as<playerCamera>();
    if (GetParam() == View::third) EXPECT_EQ(camera->getCurrentStateName(), "Third Person Free Climb");
    TestUser::screenshot(GetParam() == View::third ? "free_climb_wall.png" : "free_climb_wall_first_person.png");

    // Still, he hangs where he is.
    const Vec3 held = position();
    world.run(1s);
    EXPECT_LT(Vec3::distance(position(), held), 0.02f);
    EXPECT_TRUE(climbing());
}

TEST_P(FreeClimbing, TheWallIsClimbedInEachDirection)
{
    grab(beforeWall);

    struct Case {
        std::initializer_list<KeyCode> keys;
        Vec2 along;  ///< Station x (north along the wall) and height.
        const char* name;
    };
    // Facing east, the climber's right is south: the station's -x.
    const Case cases[] = {
        {{KeyCode::W}, {0, 1}, "up"},
        {{KeyCode::S}, {0, -1}, "down"},
        {{KeyCode::D}, {-1, 0}, "right"},
        {{KeyCode::A}, {1, 0}, "left"},
        {{KeyCode::W, KeyCode::D}, {-0.7f, 0.7f}, "up and right"},
        {{KeyCode::S, KeyCode::A}, {0.7f, -0.7f}, "down and left"},
        {{KeyCode::W, KeyCode::A}, {0.7f, 0.7f}, "up and left"},
        {{KeyCode::S, KeyCode::D}, {-0.7f, -0.7f}, "down and right"},
    };
    // Up first, clear of the ground, where a climber cannot go on down.
    climbFor({KeyCode::W}, 1s);
    for (const Case& each : cases) {
        const Vec3 moved = climbFor(each.keys, 0.6s);
        EXPECT_GT(moved.x * each.along.x + moved.y * each.along.y, 0.35f) << each.name;
        EXPECT_NEAR(distanceFromFace(), climber->surfaceOffset, 0.05f) << each.name;
        EXPECT_TRUE(climbing()) << each.name;
    }
}

TEST_P(FreeClimbing, UseAgainLetsGoAndHeFalls)
{
    grab(beforeWall);
    climbFor({KeyCode::W}, 1s);
    const float height = position().y;
    ASSERT_GT(height, 0.8f);

    user.press(KeyCode::E);
    EXPECT_FALSE(climbing());
    EXPECT_TRUE(world.runUntil([&] { return standing(); }, 3s));
    world.run(0.3s);
    EXPECT_LT(position().y, 0.05f);
    EXPECT_TRUE(climber->checkIfDetectClimbActive) << "still before the wall, to grab it again";
    if (GetParam() == View::third)
        EXPECT_EQ(player->playerCameraManager.as<playerCamera>()->getCurrentStateName(), "Third Person");
}

TEST_P(FreeClimbing, AJumpLeapsOffBackwards)
{
    grab(beforeWall);
    climbFor({KeyCode::W}, 0.8s);

    user.press(KeyCode::Space);
    EXPECT_FALSE(climbing());
    ASSERT_TRUE(world.runUntil([&] { return standing(); }, 3s));
    // In first person the steering in the air, which the view's look drives, brakes the leap sooner.
    EXPECT_GT(distanceFromFace(), GetParam() == View::first ? 0.45f : 1.2f) << "away from the wall";
    EXPECT_LT(player->playerTransform->forward().x, -0.9f) << "turned round, away from it";
}

TEST_P(FreeClimbing, ClimbingOnUpGoesOverTheTopOntoIt)
{
    grab(beforeWall);
    climbOverTheTop(wallHeight);
    EXPECT_GT(position().z, -wallDepth);
}

TEST_P(FreeClimbing, ClimbingDownToTheGroundAndLettingGoStepsOff)
{
    grab(beforeWall);
    climbFor({KeyCode::W}, 1.5s);
    // Down until the feet are near the ground, which stops him going further.
    climbFor({KeyCode::S}, 2s);
    EXPECT_LT(position().y, 0.5f) << "down at the wall's foot";
    EXPECT_TRUE(climbing());
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return standing(); }, 2s));
    world.run(0.3s);
    EXPECT_LT(position().y, 0.05f);
    // He walks away again.
    const Vec3 start = position();
    user.hold(KeyCode::S, 0.6s);
    EXPECT_GT(position().z - start.z, 0.4f);
}

TEST_P(FreeClimbing, SprintHurriesAndCrouchSlidesDown)
{
    grab(beforeTallWall);
    climbFor({KeyCode::W}, 0.5s);
    TestUser::screenshot(GetParam() == View::third ? "free_climb_tall_wall.png"
                                                   : "free_climb_tall_wall_first_person.png");
    const float climbed = climbFor({KeyCode::W}, 0.8s).y;
    const float hurried = climbFor({KeyCode::W, KeyCode::LeftShift}, 0.8s).y;
    EXPECT_GT(hurried, climbed * 1.3f);

    const float climbedDown = climbFor({KeyCode::S}, 0.3s).y;
    const float slid = climbFor({KeyCode::S, KeyCode::C}, 0.3s).y;
    EXPECT_LT(slid, climbedDown * 2) << "twice as fast down at least";
    EXPECT_TRUE(climbing());
}

TEST_P(FreeClimbing, TheBlockIsClimbedRoundItsCorner)
{
    grab(beforeBlock);
    climbFor({KeyCode::W}, 0.6s);
    // Right along its face, to its south corner and round it onto its south face.
    user.keyDown(KeyCode::D);
    const bool turned = world.runUntil([&] { return player->playerTransform->forward().z > 0.95f; }, 5s);
    user.keyUp(KeyCode::D);
    EXPECT_TRUE(turned) << "facing north, onto the block's south face";
    EXPECT_TRUE(climbing());
}

// The touch wall, across the lawn from the ledge wall, is found by the probe: walked up to by keys, grabbed with E,
// climbed up and along with the ball rolling over its face before the chest and the body a hand's breadth off it, and
// over the top; walked off its back, the climber finds walls by his rays again, with his body solid. Its frame is the
// station's, moved: the face looks along +z from z = 0.
TEST_P(FreeClimbing, TheTouchWallIsClimbedByTheProbeAndWalkedOffWithTheRaysBack)
{
    const Ref<climbDetectionCollisionSystem> probe = climber->mainClimbDetectionCollisionSystem;
    ASSERT_TRUE(probe);
    const Ref<Collider> body = player->getComponent<CapsuleCollider>();
    goTo("Touch Wall", {0, 0, 4}, facingTheWalls);
    world.run(0.3s);
    EXPECT_TRUE(climber->useRaycastDetectionToClimb) << "by sight away from the touch wall";
    if (GetParam() == View::third) TestUser::screenshot("free_climb_touch_wall_approach.png");

    user.keyDown(KeyCode::W);
    const bool reached = world.runUntil([&] { return climber->checkIfDetectClimbActive && position().z < 1; }, 4s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(reached) << "walked up to its climb zone";
    world.run(0.2s);
    EXPECT_FALSE(climber->useRaycastDetectionToClimb) << "by touch before the touch wall";
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return climbing(); }, 1s));
    world.run(1.2s);
    EXPECT_TRUE(probe->climbDetectionActive);
    EXPECT_TRUE(body->isTrigger()) << "only the probe touches the wall";
    EXPECT_GT(climber->climbContactCount, 0) << "the probe feels the wall";
    TestUser::screenshot(GetParam() == View::third ? "free_climb_touch_wall.png"
                                                   : "free_climb_touch_wall_first_person.png");

    const float up = climbFor({KeyCode::W}, 1s).y;
    EXPECT_GT(up, 0.5f) << "up the wall";
    const float along = climbFor({KeyCode::A}, 1s).x;
    EXPECT_GT(along, 0.4f) << "along it, to the left";
    EXPECT_NEAR(distanceFromFace(), climber->surfaceOffset, 0.08f) << "a hand's breadth off the face";
    EXPECT_NEAR(player->playerTransform->forward().x, 1, 0.05f) << "facing the wall, east";
    EXPECT_TRUE(climbing());

    climbOverTheTop(wallHeight);
    EXPECT_FALSE(probe->climbDetectionActive);
    EXPECT_FALSE(body->isTrigger());

    // On over the top and off its back, out of the touch wall's zone.
    user.keyDown(KeyCode::W);
    const bool down = world.runUntil([&] { return position().z < -2.3f && player->isPlayerOnGround(); }, 5s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(down) << "off its back, at " << toText(position());
    EXPECT_TRUE(climber->useRaycastDetectionToClimb);
    EXPECT_FALSE(body->isTrigger());
}

TEST_P(FreeClimbing, ASteadyFrameOfClimbingAllocatesNothing)
{
    // Each way across the wall and back, and holding still on it, the second time over the same holds: the first
    // climb over a stretch of wall meets its pieces for the first time, and the frames after that grow nothing.
    struct Move {
        std::initializer_list<KeyCode> keys;
        const char* name;
    };
    const Move moves[] = {
        {{KeyCode::D}, "right"},
        {{KeyCode::A}, "left"},
        {{KeyCode::W}, "up"},
        {{KeyCode::S}, "down"},
        {{KeyCode::W, KeyCode::A}, "up and left"},
        {{KeyCode::S, KeyCode::D}, "down and right"},
        {{}, "holding on"},
    };
    const auto climb = [&](const Move& move) {
        for (KeyCode key : move.keys) user.keyDown(key);
        world.run(0.1s);
        const AllocationCounter allocations;
        world.run(0.4s);
        const std::int64_t count = allocations.count();
        for (KeyCode key : move.keys) user.keyUp(key);
        return count;
    };
    grab(beforeWall);
    climbFor({KeyCode::W}, 0.6s);
    for (const Move& move : moves) climb(move);
    TestUser::screenshot(fmt::format("free_climbing_{}.png", GetParam() == View::first ? "first" : "third"));
    for (const Move& move : moves) EXPECT_EQ(climb(move), 0) << move.name;
    EXPECT_TRUE(climbing());

    // Up the drainpipe's strip of the terrace.
    user.press(KeyCode::E);
    world.runUntil([&] { return standing(); }, 3s);
    goTo("Drainpipe", {0, 0, 0.6f}, 180);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return climbing(); }, 1s));
    world.run(0.7s);
    EXPECT_EQ(climb({{KeyCode::W}, "up the drainpipe"}), 0) << "up the drainpipe";
    EXPECT_TRUE(climbing());

    // Along under the ledge wall's edge, each way twice.
    user.press(KeyCode::E);
    world.runUntil([&] { return standing(); }, 3s);
    catchTheEdge();
    const Move along[] = {{{KeyCode::D}, "right along the edge"}, {{KeyCode::A}, "left along the edge"}};
    for (const Move& move : along) climb(move);
    for (const Move& move : along) EXPECT_EQ(climb(move), 0) << move.name;
    EXPECT_TRUE(climbing());
}

TEST_P(FreeClimbing, TheGamepadGrabsClimbsAndLeapsOff)
{
    user.plugInGamepad();
    world.run(0.6s);
    goTo(station, beforeWall, facingTheWalls);
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return climbing(); }, 1s));
    world.run(0.7s);

    const float start = position().y;
    user.moveLeftStick({0, 1});
    world.run(0.8s);
    user.moveLeftStick({0, 0});
    world.run(0.1s);
    EXPECT_GT(position().y - start, 0.6f);
    const Vec3 held = position();
    world.run(0.5s);
    EXPECT_LT(Vec3::distance(position(), held), 0.02f) << "still once the stick is let go";

    user.press(GamepadButton::A);
    EXPECT_FALSE(climbing());
    EXPECT_TRUE(world.runUntil([&] { return standing(); }, 3s));
}

TEST_P(FreeClimbing, TheGamepadCatchesTheLedgeWallsEdgeAndClimbsAlongAndOverIt)
{
    user.plugInGamepad();
    world.run(0.6s);
    goTo(ledgeWall, beforeLedgeWall, facingTheWalls);
    world.run(0.3s);
    user.press(GamepadButton::A);
    ASSERT_TRUE(world.runUntil([&] { return climbing(); }, 1.5s));
    world.run(0.7s);

    const Vec3 caught = position();
    user.moveLeftStick({-1, 0});
    world.run(1.2s);
    user.moveLeftStick({0, 0});
    world.run(0.1s);
    EXPECT_GT(position().x - caught.x, 0.8f) << "along to the left";
    EXPECT_NEAR(position().y, caught.y, 0.05f);

    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 3s)) << "the climb over the top";
    user.moveLeftStick({0, 0});
    ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive() && player->isPlayerOnGround(); }, 5s));
    EXPECT_NEAR(position().y, ledgeWallHeight, 0.1f);
}

TEST_P(FreeClimbing, TheDrainpipeIsClimbedUpTheTerraceAndClimbingOffItsStripLetsGo)
{
    // The pipe's frame looks out from the terrace's face along +z.
    goTo("Drainpipe", {0, 0, 0.6f}, 180);
    ASSERT_TRUE(climber->checkIfDetectClimbActive);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return climbing(); }, 1s));
    world.run(0.7s);
    climbFor({KeyCode::W}, 3s);
    EXPECT_GT(position().y, 2.8f) << "up the pipe";
    EXPECT_TRUE(climbing());

    // Across, out of the strip round the pipe: he lets go and falls.
    user.keyDown(KeyCode::D);
    EXPECT_TRUE(world.runUntil([&] { return !climbing(); }, 3s));
    user.keyUp(KeyCode::D);
    EXPECT_TRUE(world.runUntil([&] { return standing(); }, 3s));
}

TEST_P(FreeClimbing, AJumpAtTheLedgeWallCatchesItsTopEdgeWithTheHandsUnderIt)
{
    goTo(ledgeWall, {0, 0, 5}, facingTheWalls);
    world.run(0.5s);
    if (GetParam() == View::third) TestUser::screenshot("free_climb_ledge_approach.png");
    goTo(ledgeWall, beforeLedgeWall, facingTheWalls);
    world.run(0.3s);
    user.press(KeyCode::E);
    world.run(0.3s);
    EXPECT_FALSE(climbing()) << "not grabbed from the ground";

    catchTheEdge();
    EXPECT_FALSE(player->getComponent<climbLedgeSystem>()->climbingLedge) << "climbed, not hung from as a ledge";
    EXPECT_EQ(player->currentExternalControllerBehaviorName, "Free Climb");
    const float below = ledgeWallHeight - position().y;
    EXPECT_GT(below, 1.8f) << "the edge over the hands";
    EXPECT_LT(below, 2.1f);
    EXPECT_NEAR(distanceFromFace(), climber->surfaceOffset, 0.03f);
    if (GetParam() == View::third) EXPECT_TRUE(handsUnderTheEdge());
    TestUser::screenshot(GetParam() == View::third ? "free_climb_ledge.png" : "free_climb_ledge_first_person.png");
    if (GetParam() == View::third) {
        // From the side, the hands on the coping's face.
        for (int frame = 0; frame < 10; frame++) {
            user.moveMouseBy({-40, 0});
            world.step();
        }
        world.run(0.5s);
        TestUser::screenshot("free_climb_ledge_side.png");
    }

    // Still, he hangs where he caught it.
    const Vec3 held = position();
    world.run(1s);
    EXPECT_LT(Vec3::distance(position(), held), 0.02f);
    EXPECT_TRUE(climbing());
}

TEST_P(FreeClimbing, TheLedgeWallIsClimbedAlongUnderItsEdgeAndOverIt)
{
    catchTheEdge();
    const Vec3 caught = position();
    // Right along the edge, and back left past where he caught it.
    user.keyDown(KeyCode::D);
    world.run(1.2s);
    if (GetParam() == View::third) TestUser::screenshot("free_climb_ledge_along.png");
    world.run(0.3s);
    user.keyUp(KeyCode::D);
    world.run(0.1s);
    EXPECT_LT(position().x - caught.x, -1) << "along to the right";
    EXPECT_NEAR(position().y, caught.y, 0.05f) << "at the same height, under the edge";
    EXPECT_TRUE(climbing());
    if (GetParam() == View::third) EXPECT_TRUE(handsUnderTheEdge()) << "still again";

    const Vec3 left = climbFor({KeyCode::A}, 2.5s);
    EXPECT_GT(left.x, 2) << "back along to the left";
    EXPECT_NEAR(left.y, 0, 0.05f);
    EXPECT_GT(position().x, caught.x);
    EXPECT_TRUE(climbing());

    // On up, over the edge onto the top.
    climbOverTheTop(ledgeWallHeight);
    EXPECT_FALSE(climber->checkIfDetectClimbActive) << "out of the zone under the edge";
    TestUser::screenshot(GetParam() == View::third ? "free_climb_ledge_over.png"
                                                   : "free_climb_ledge_over_first_person.png");
}

TEST_P(FreeClimbing, LettingGoOfTheLedgeWallLeapingOffClimbingDownOrMovingOffItsEndDrops)
{
    catchTheEdge();
    user.press(KeyCode::E);
    EXPECT_FALSE(climbing());
    ASSERT_TRUE(world.runUntil([&] { return standing(); }, 3s));
    world.run(0.3s);
    EXPECT_LT(position().y, 0.05f);
    EXPECT_FALSE(climber->checkIfDetectClimbActive) << "fallen out of the zone";

    // Caught again, and a jump leaps off it, backwards.
    catchTheEdge();
    user.press(KeyCode::Space);
    EXPECT_FALSE(climbing());
    ASSERT_TRUE(world.runUntil([&] { return standing(); }, 3s));
    EXPECT_GT(distanceFromFace(), 0.45f) << "away from the wall";
    world.run(0.3s);

    // Caught again, and down: the head leaves the zone under the edge, and he lets go.
    catchTheEdge();
    user.keyDown(KeyCode::S);
    EXPECT_TRUE(world.runUntil([&] { return !climbing(); }, 1s));
    user.keyUp(KeyCode::S);
    ASSERT_TRUE(world.runUntil([&] { return standing(); }, 3s));
    world.run(0.3s);

    // Caught again, and along off the wall's end.
    catchTheEdge();
    user.keyDown(KeyCode::D);
    EXPECT_TRUE(world.runUntil([&] { return !climbing(); }, 6s));
    user.keyUp(KeyCode::D);
    EXPECT_LT(position().x, ledgeWallRightEnd + 0.6f) << "let go at the end";
    EXPECT_TRUE(world.runUntil([&] { return standing(); }, 3s));
}

INSTANTIATE_TEST_SUITE_P(Views, FreeClimbing, testing::Values(View::third, View::first),
                         [](const testing::TestParamInfo<View>& info) {
                             return info.param == View::first ? "FirstPerson" : "ThirdPerson";
                         });
}

namespace Torvane {
namespace {

class PhoneFreeClimbing : public testing::Test, public PlaySession {
protected:
    PhoneFreeClimbing() : PlaySession(60, true) { climber = player->getComponent<freeClimbSystem>(); }

    /// The thumb on the movement stick, pushed up by that many pixels.
    void pushStick(float pixels) { pushStickBy({0, pixels}); }
    /// The thumb on the movement stick, pushed that many pixels aside and up.
    void pushStickBy(Vec2 pixels)
    {
        const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
        user.fingerDown(0, thumb);
        for (int frame = 1; frame <= 10; frame++) {
            user.fingerMove(0, thumb + pixels * (frame / 10.0f));
            world.step();
        }
    }
    void releaseStick()
    {
        user.fingerUp(0);
        world.step();
    }
    void tap(std::string_view button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.step();
        user.fingerUp(1);
        world.run(0.1s);
    }

    Ref<freeClimbSystem> climber;
};

}

TEST_F(PhoneFreeClimbing, UseGrabsTheStickClimbsAndUseLetsGo)
{
    goTo(station, {-5.5f, 0, 3}, facingTheWalls);
    world.run(0.5s);
    TestUser::screenshot("free_climb_approach_phone.png");
    goTo(station, beforeWall, facingTheWalls);
    tap("Touch Buttons/General/Use");
    ASSERT_TRUE(climber->climbActive);
    world.run(0.6s);

    const float start = position().y;
    pushStick(90);
    world.run(0.8s);
    releaseStick();
    EXPECT_GT(position().y - start, 0.5f);

    tap("Touch Buttons/General/Use");
    EXPECT_FALSE(climber->climbActive) << "let go";
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));
}

TEST_F(PhoneFreeClimbing, AJumpCatchesTheLedgeWallsEdgeTheStickClimbsAlongAndOver)
{
    goTo(ledgeWall, beforeLedgeWall, facingTheWalls);
    world.run(0.3s);
    tap("Touch Buttons/On Foot/Jump");
    ASSERT_TRUE(world.runUntil([&] { return climber->climbActive; }, 1.5s)) << "caught in the air";
    world.run(0.7s);

    const Vec3 caught = position();
    pushStickBy({90, 0});
    world.run(1.2s);
    TestUser::screenshot("free_climb_ledge_phone.png");
    releaseStick();
    world.run(0.1s);
    EXPECT_LT(position().x - caught.x, -0.8f) << "along to the right";
    EXPECT_NEAR(position().y, caught.y, 0.05f);

    pushStick(90);
    ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 3s)) << "the climb over the top";
    releaseStick();
    ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive() && player->isPlayerOnGround(); }, 5s));
    EXPECT_NEAR(position().y, ledgeWallHeight, 0.1f);
}

}
