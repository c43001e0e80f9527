#include "grab_gravity/drag/dragObjectHandsSystem.h"
#include "grab_gravity/drag/dragObjectSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// The heavy crate on the ground, and a stand-in for the character that takes hold of it.
struct HeavyCrate {
    explicit HeavyCrate(Vec3 cratePosition = {0, 0, 2}, float crateYaw = 0)
    {
        world.build("extends: city/ground");
        crate = world.spawn<dragObjectSystem>("grab/heavy_crate", cratePosition, Quat::euler(0, crateYaw, 0));
        character = world.build("name: Character");
        crate->setCurrentPlayer(character);
    }

    TestWorld world;
    Ref<dragObjectSystem> crate;
    Ref<SceneObject> character;
};

TEST(Dragging, AHeldCrateTurnsByTheNearestQuarterTurn)
{
    struct Case {
        float facing;  ///< Degrees between the line from the character and the crate's forward axis.
        float turn;
    };
    for (const Case& c : {Case{100, 90}, Case{200, 180}, Case{30, 0}, Case{-100, -90}, Case{250, 270}, Case{-30, 0}}) {
        SCOPED_TRACE(c.facing);
        EXPECT_FLOAT_EQ(dragObjectSystem::snapToQuarterTurn(c.facing), c.turn);
    }
    // On a boundary the angle stays as it is.
    EXPECT_FLOAT_EQ(dragObjectSystem::snapToQuarterTurn(45), 45);
}

TEST(Dragging, TakingHoldSlidesTheCrateSquareInFrontOfTheCharacter)
{
    HeavyCrate held({0.6f, 0, 2.5f}, 100);
    held.crate->grabObject();
    EXPECT_TRUE(held.crate->adjustingObjectPosition);
    ASSERT_TRUE(held.world.runUntil([&] { return !held.crate->adjustingObjectPosition; }, 3s));

    const Ref<Transform> crate = held.crate->transform();
    // In front by the distance, leant at most 0.1 toward where the body lay on each level axis, and within the slide's
    // 0.01 of that.
    EXPECT_TRUE(isNear(crate->position(), {0, 0, held.crate->distanceToPlayer}, 0.16f));
    EXPECT_FLOAT_EQ(held.crate->extraAngle, 90);
    EXPECT_TRUE(isNear(held.crate->playerDragPosition->position(), Vec3::zero, 0.01f));
}

// Whichever face the quarter turn brings round to the character, the grips are on it, the right one on his right.
TEST(Dragging, TheGripsStayOnTheFaceBeforeTheCharacterWhateverTheTurn)
{
    for (const float yaw : {15.0f, 100.0f, 200.0f, -100.0f}) {
        SCOPED_TRACE(yaw);
        HeavyCrate held({0, 0, 2}, yaw);
        held.crate->grabObject();
        ASSERT_TRUE(held.world.runUntil([&] { return !held.crate->adjustingObjectPosition; }, 3s));
        held.world.run(0.1s);
        const float nearFace = held.crate->distanceToPlayer - 0.64f;
        EXPECT_TRUE(isNear(held.crate->rightIKHandPosition->position(), {0.35f, 1.32f, nearFace}, 0.15f))
            << toText(held.crate->rightIKHandPosition->position());
        EXPECT_TRUE(isNear(held.crate->leftIKHandPosition->position(), {-0.35f, 1.32f, nearFace}, 0.15f))
            << toText(held.crate->leftIKHandPosition->position());
    }
}

// Without a character's arms to lay on it, taking hold only warns; letting go of hands never placed does nothing.
TEST(Dragging, HandsWithNoCharacterAreNotPlaced)
{
    HeavyCrate held;
    const auto hands = held.crate->getComponent<dragObjectHandsSystem>();
    hands->setCurrentPlayer(held.character);
    hands->placeHands();
    EXPECT_FALSE(hands->handsPlaced);
    hands->releaseHands();
    EXPECT_FALSE(hands->handsOnGrips());
    EXPECT_TRUE(held.world.takeFaults().empty());
}

TEST(Dragging, EachStepCoversSeventyTwoHundredthsOfTheWayToTheCharacter)
{
    HeavyCrate held;
    held.crate->grabObject();
    ASSERT_TRUE(held.world.runUntil([&] { return !held.crate->adjustingObjectPosition; }, 3s));
    held.crate->stopDragObjectCoroutine();

    // The character steps back: the crate follows by the defaults' 36 × 0.02 of the distance.
    held.character->transform()->setPosition({0, 0, -1});
    const Vec3 before = held.crate->transform()->position();
    const Vec3 target = {0, before.y, held.crate->distanceToPlayer - 1 + 0.1f};  // Leant 0.1 toward the body.
    held.crate->dragObject();
    EXPECT_NEAR(held.crate->transform()->position().z, before.z + (target.z - before.z) * 0.72f, 0.01f);
}

TEST(Dragging, TheCharacterAMetreFromWhereHeTookHoldLetsGo)
{
    HeavyCrate held;
    held.crate->grabObject();
    ASSERT_TRUE(held.world.runUntil([&] { return !held.crate->adjustingObjectPosition; }, 3s));
    held.crate->stopDragObjectCoroutine();
    EventCount far(held.crate->eventOnFarFromObject);

    const Vec3 spot = held.crate->playerDragPosition->position();
    held.crate->playerDragPosition->setParent(nullptr);  // Held still, so that the distance is the character's.
    held.character->transform()->setPosition(spot + Vec3{0, 0, -0.99f});
    held.crate->dragObject();
    EXPECT_EQ(far(), 0);
    held.character->transform()->setPosition(spot + Vec3{0, 0, -1});
    held.crate->dragObject();
    EXPECT_EQ(far(), 1);
}

// The crate's own set-up lets go when the event fires: through the same switch that the Use input works.
TEST(Dragging, UsingTheHandleTakesHoldAndLetsGo)
{
    HeavyCrate held;
    const auto handle = held.crate->transform()->find("Handle")->object();
    handle->callByName("activateDevice");
    EXPECT_TRUE(held.crate->objectGrabbed);
    handle->callByName("activateDevice");
    EXPECT_FALSE(held.crate->objectGrabbed);
    EXPECT_FALSE(held.crate->adjustingObjectPosition);
}

TEST(Dragging, ASlideWithNoSpeedLandsAtOnce)
{
    HeavyCrate held;
    held.crate->adjustObjectPositionSpeed = 0;
    held.crate->grabObject();
    ASSERT_TRUE(held.world.runUntil([&] { return !held.crate->adjustingObjectPosition; }, 0.2s));
    const Vec3 position = held.crate->transform()->position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.z));
    EXPECT_NEAR(position.z, held.crate->distanceToPlayer, 0.12f);
}

}
}
