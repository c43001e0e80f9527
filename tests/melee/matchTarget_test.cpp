// Pulling a fighter to its target when an attack starts.
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "input/player/playerInputManager.h"
#include "melee/targeting/matchPlayerToTargetSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Puts the matcher on the fighter itself (playerTransform is "."), so a move shows up directly in
// the position and facing of fighter.
class MeleeMatchTarget : public testing::Test {
protected:
    MeleeMatchTarget()
    {
        match = world.build<matchPlayerToTargetSystem>(R"(
            name: Fighter
            components:
              matchPlayerToTargetSystem: {playerTransform: .}
        )");
        fighter = match->transform();
    }

    // Builds a bare object with no collider, places it, then registers it with the matcher.
    // Targets add up over a test, so two calls leave two candidates to choose between.
    Ref<Transform> targetAt(Vec3 position)
    {
        const auto target = world.build("name: Target");
        target->transform()->setPosition(position);
        match->addCharacterAround(target->transform());
        return target->transform();
    }

    // Called with a distance alone, this sets the turning range to 0 degrees.
    void allowMovesUpTo(float distance, float angle = 0)
    {
        match->maxDistanceToMatchPosition = distance;
        match->maxAngleToMatchRotation = angle;
    }

    TestWorld world;
    Ref<matchPlayerToTargetSystem> match;
    Ref<Transform> fighter;
};

}

// Both events are counted straight after activation, with no world step between, so they must fire
// inside the call itself.
TEST_F(MeleeMatchTarget, WithNoCharactersAroundNothingMovesAndTheListCountsAsEmptied)
{
    match->useEventsOnTargetsChange = true;
    match->useEventOnLastTargetRemoved = true;
    EventCount removed(match->eventOnTargetsRemoved);
    EventCount last(match->eventOnLastTargetRemoved);
    match->activateMatchPosition(1);
    EXPECT_FALSE(match->movementActive);
    EXPECT_EQ(removed(), 1);
    EXPECT_EQ(last(), 1);
}

TEST_F(MeleeMatchTarget, TheDefaultRangesNeverMoveAndTheMoveEndsInTheNextFrame)
{
    targetAt({0, 0, 5});
    match->activateMatchPosition(1);
    EXPECT_TRUE(match->movementActive);
    world.step();
    EXPECT_FALSE(match->movementActive);
    EXPECT_TRUE(isNear(fighter->position(), {}));
}

// The target at (3, 0, 4) is 5 units away and beats the one at 8. It lies about 37 degrees off the
// fighter's forward, inside the 90 allowed.
TEST_F(MeleeMatchTarget, StopsTheGapShortOfTheNearestTargetAndTurnsToIt)
{
    targetAt({0, 0, 8});
    targetAt({3, 0, 4});
    allowMovesUpTo(10, 90);
    match->matchSpeed = 20;

    struct Case {
        float customOffset;
        bool ignoreCustom;
        float gap;
    };
    // A custom offset above 0 replaces positionOffset: 1 gives a gap of 1. With 0, or with
    // ignoreCustom set, the gap falls back to the 2 of positionOffset. The pose is reset for each
    // case so that every move starts from the origin.
    for (const Case& c : {Case{1, false, 1}, Case{0, false, 2}, Case{1, true, 2}}) {
        fighter->setPose({}, Quat{});
        match->positionOffset = 2;
        match->ignoreCustomPositionOffset = c.ignoreCustom;
        match->activateMatchPosition(c.customOffset);
        ASSERT_TRUE(world.runUntil([&] { return !match->movementActive; }, 3s));
        EXPECT_NEAR(Vec3::distance(fighter->position(), {3, 0, 4}), c.gap, 0.05f) << c.customOffset;
        EXPECT_LT(Vec3::angle(fighter->forward(), Vec3{3, 0, 4}.normalized()), 1.0f);
    }
}

// A railing between the fighter and his target: the slide, which no collision stops, once carried him through it.
// So too a wall that the camera passes through, as the harbour lane's water side is.
class MeleeMatchTargetWall : public MeleeMatchTarget, public testing::WithParamInterface<const char*> {};

// The railing is 0.2 deep around z = 2, so its near face is at 1.9. Unstopped, the fighter would
// end 0.5 short of the target, at about z = 3.04, well past it.
TEST_P(MeleeMatchTargetWall, TheSlideStopsBeforeAWallOnTheWay)
{
    // The text goes through fmt::format, so literal braces are doubled and the single pair takes
    // the layer name.
    world.build(fmt::format(R"(
        name: Railing
        layer: {}
        position: [0, 0, 2]
        components: {{BoxCollider: {{center: [0, 1, 0], size: [6, 2, 0.2]}}}}
    )",
                            GetParam()));
    targetAt({1.5f, 0, 3.5f});
    allowMovesUpTo(10, 90);
    match->positionOffset = 0.5f;
    match->activateMatchPosition(0);
    ASSERT_TRUE(world.runUntil([&] { return !match->movementActive; }, 3s));
    EXPECT_GT(fighter->position().z, 1.4f) << "it slid on up to the railing";
    EXPECT_LT(fighter->position().z, 1.9f) << "it stopped short of the railing's near face";

    // Pressed against it already, he stays where he is.
    fighter->setPose({0, 0, 1.75f}, Quat{});
    match->activateMatchPosition(0);
    ASSERT_TRUE(world.runUntil([&] { return !match->movementActive; }, 3s));
    EXPECT_LT(fighter->position().z, 1.9f) << "it went through the railing from against it";
}

INSTANTIATE_TEST_SUITE_P(Layers, MeleeMatchTargetWall, testing::Values("Default", "See Through"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows no spaces in a parameter's name, so "See Through"
                             // needs another spelling. The string_view makes this compare text,
                             // not pointers.
                             return info.param == std::string_view("Default") ? "Default" : "SeeThrough";
                         });

// Four units remain to be covered, but the facing is right from the start, and that alone ends the
// move. The fighter therefore stays near the origin.
TEST_F(MeleeMatchTarget, AFighterAlreadyFacingItsTargetEndsAfterItsFirstStep)
{
    targetAt({0, 0, 5});
    allowMovesUpTo(10, 90);
    match->matchSpeed = 1;
    match->activateMatchPosition(1);
    world.step(2);
    EXPECT_FALSE(match->movementActive);
    EXPECT_LT(fighter->position().z, 0.2f);
}

TEST_F(MeleeMatchTarget, DeadAndDestroyedCharactersAreDroppedAndAZeroSpeedMovesNothing)
{
    const auto gone = targetAt({0, 0, 2});
    targetAt({0, 0, 6});
    // Destroyed at once, with no step before activation, so the nearer entry is already dead when
    // the matcher looks for a target.
    destroyNow(gone->object());
    allowMovesUpTo(10);
    match->matchSpeed = 0;
    match->activateMatchPosition(1);
    EXPECT_EQ(match->charactersAround.size(), 1);
    EXPECT_FALSE(match->movementActive);
    EXPECT_TRUE(world.logged("match speed of 0"));
    EXPECT_TRUE(isNear(fighter->position(), {}));
}

// A distance of 1 less an offset of 1 leaves nothing to travel, and a time scale of 0 makes the
// frame's time zero too. Progress taken as a ratio of such values would be 0/0 and could spoil the
// position.
TEST_F(MeleeMatchTarget, AMoveOfNoLengthEndsWithoutLosingThePositionEvenWhilePaused)
{
    targetAt({0, 0, 1});
    allowMovesUpTo(10, 90);
    world.setTimeScale(0);
    match->activateMatchPosition(1);
    world.step(3);
    EXPECT_FALSE(match->movementActive);
    EXPECT_TRUE(isNear(fighter->position(), {}));
    world.setTimeScale(1);
}

TEST(MeleeMatchTargetOnPlayer, TheMoveInputChoosesTheTargetOnItsSide)
{
    TestWorld world;
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    const auto player = world.spawn<playerController>("player/player");
    world.run(0.6s);
    // The component is added at run time, so its references are wired by hand before the first
    // activation.
    const auto match = player->object()->addComponent<matchPlayerToTargetSystem>();
    match->playerTransform = player->transform();
    match->mainPlayerCamera = player->playerCameraManager.as<playerCamera>();
    match->mainPlayerInputManager = player->playerInput;
    match->useMoveInputAsDirectionToClosestTarget = true;
    match->debugTargetToMatchTransform = nullptr;

    // Offsets run along the camera's right and forward, so left and right here mean the same as on
    // screen, whichever way the camera faces.
    const auto place = [&](const char* name, Vec3 offset) {
        const auto target = world.build(fmt::format("name: {}", name));
        const Ref<Transform> rig = match->mainPlayerCamera->transform();
        target->transform()->setPosition(player->transform()->position() + rig->right() * offset.x +
                                         rig->forward() * offset.z);
        match->addCharacterAround(target->transform());
        return target->transform();
    };
    place("Near Right", {1, 0, 1});
    const auto left = place("Far Left", {-4, 0, 0.5f});
    match->maxDistanceToMatchPosition = 10;

    // Input to the left must pick the target about 4 units away over the one at about 1.4 on the
    // right.
    player->playerInput->rawMovementAxis = {-1, 0};
    match->activateMatchPosition(1);
    world.step();
    const Vec3 moved = player->transform()->position();
    // A step towards the right-hand target would lengthen this distance, so a shorter one shows
    // which target was chosen. The world origin stands for the starting point.
    EXPECT_LT(Vec3::distance(moved, left->position()), Vec3::distance(Vec3{}, left->position()));
}

}
