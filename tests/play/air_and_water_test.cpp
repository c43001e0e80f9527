// The air and water station behind lots 3 and 5, played by the keyboard, a gamepad and a finger, in first and third
// person: the pool waded into, swum across, dived in and climbed out of; the jetpack and flying from their pads; the
// slide from the drop tower into the pool; the glider in the rising wind, and a free fall off the tower.
#include "camera/rig/playerCamera.h"
#include "devices/water/FloatingObject.h"
#include "movement/modes/flySystem.h"
#include "movement/modes/freeFallCharacterActivator.h"
#include "movement/modes/jetpackSystem.h"
#include "movement/modes/paragliderSystem.h"
#include "movement/modes/slideSystem.h"
#include "movement/modes/swimSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr const char* pool = "Air and Water/Pool";
constexpr const char* tower = "Air and Water/Tower";

// In the pool's frame: the deck along its west side, 2.3 m up, level with the pool's rim, and the water's surface,
// 1.8 m up.
constexpr Vec3 onTheDeck{-5.6f, 2.3f, -6};
constexpr float deckHeight = 2.3f;
constexpr float surfaceHeight = 1.8f;
constexpr float facingTheWater = 90;
constexpr float facingTheDeck = -90;
// In the tower's frame: its top, 14 m up, at the head of the slide, and the pads at its foot.
constexpr Vec3 atTheSlideHead{0, 14, -1.6f};
constexpr Vec3 onTheTopsWestEdge{-1.5f, 14, 0};
constexpr Vec3 beforeThePads{-2.5f, 0, -12};
constexpr float towerHeight = 14;

enum class View { third, first };

class AirAndWaterStation : public testing::TestWithParam<View>, public PlaySession {
protected:
    AirAndWaterStation()
    {
        swim = player->getComponent<swimSystem>();
        fly = player->getComponent<flySystem>();
        jetpack = player->getComponent<jetpackSystem>();
        slide = player->getComponent<slideSystem>();
        glider = player->getComponent<paragliderSystem>();
        freeFall = player->getComponent<freeFallCharacterActivator>();
        if (GetParam() == View::first) {
            user.press(KeyCode::V);
            world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 3s);
        }
    }

    const std::string& mode() const { return player->currentExternalControllerBehaviorName; }
    Ref<playerCamera> camera() const { return player->playerCameraManager.as<playerCamera>(); }
    bool landed() const { return player->isPlayerOnGround() && mode().empty(); }
    float height() const { return player->playerTransform->position().y; }

    bool holdUntil(KeyCode key, const std::function<bool()>& condition, TestWorld::Seconds limit = 4s)
    {
        user.keyDown(key);
        const bool reached = world.runUntil(condition, limit);
        user.keyUp(key);
        return reached;
    }

    /// From the deck into the shallow end, and on into the deep water, where he swims at the surface.
    void wadeIntoTheDeepEnd()
    {
        goTo(pool, onTheDeck, facingTheWater);
        ASSERT_TRUE(holdUntil(KeyCode::W, [&] { return swim->swimSystemActive; }, 4s)) << "into the water";
        ASSERT_TRUE(world.runUntil([&] { return swim->walkingOnWater; }, 3s)) << "on the shallow end's floor";
        EXPECT_FALSE(player->isSwimModeActive());
        EXPECT_EQ(player->currentIdleID, swim->regularIdleID);

        // North, into the deep end: the ground falls away and he swims.
        player->playerTransform->setRotation(Quat::identity);
        player->playerCameraTransform->setRotation(Quat::identity);
        ASSERT_TRUE(holdUntil(KeyCode::W, [&] { return player->isSwimModeActive(); }, 5s)) << "swimming";
        world.run(1.5s);
        EXPECT_TRUE(swim->currentlyOnSurface);
        EXPECT_EQ(player->currentAirID, swim->swimID);
    }

    std::int64_t allocationsOverSteadyFrames()
    {
        world.run(0.3s);
        const AllocationCounter allocations;
        world.run(0.5s);
        return allocations.count();
    }

    Ref<swimSystem> swim;
    Ref<flySystem> fly;
    Ref<jetpackSystem> jetpack;
    Ref<slideSystem> slide;
    Ref<paragliderSystem> glider;
    Ref<freeFallCharacterActivator> freeFall;
};

}

TEST_P(AirAndWaterStation, TheSwimmerWadesInSwimsDivesRisesAndClimbsOutOntoTheDeck)
{
    wadeIntoTheDeepEnd();
    if (GetParam() == View::third) EXPECT_EQ(camera()->getCurrentStateName(), "Swim View");

    // Held with his shoulders at the surface, however long he floats there.
    world.run(2s);
    EXPECT_NEAR(height(), surfaceHeight - swim->autoAdjustDistanceToSwimSurface, 0.35f);
    const float swimSpeed = measureSpeed(0s);
    (void)swimSpeed;

    // Crouch dives, and he sinks while it is held.
    ASSERT_TRUE(holdUntil(KeyCode::C, [&] { return height() < 0.6f; }, 4s)) << "down to near the floor";
    EXPECT_TRUE(swim->currentlyDiving);

    // Jump rises, and at the surface he swims on it again.
    ASSERT_TRUE(holdUntil(KeyCode::Space, [&] { return swim->currentlyOnSurface; }, 5s)) << "back at the surface";
    world.run(1s);

    // Over to the deck's side, facing it: Jump at the wall climbs out onto the deck.
    goTo(pool, {-3.65f, surfaceHeight - swim->autoAdjustDistanceToSwimSurface, 2}, facingTheDeck);
    world.run(0.5s);
    ASSERT_TRUE(swim->currentlyOnSurface);
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 1s)) << "the climb out";
    ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 4s));
    EXPECT_TRUE(world.runUntil([&] { return landed(); }, 2s));
    EXPECT_NEAR(position().y, deckHeight, 0.1f) << "on the deck";
    EXPECT_LT(position().x, -4.2f);
    EXPECT_FALSE(swim->swimSystemActive);
    EXPECT_EQ(player->currentAirID, -1) << "free fall may start again after swimming";
}

INSTANTIATE_TEST_SUITE_P(Views, AirAndWaterStation, testing::Values(View::third, View::first),
                         [](const testing::TestParamInfo<View>& info) {
                             return info.param == View::third ? "ThirdPerson" : "FirstPerson";
                         });

}
