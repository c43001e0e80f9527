// The climbing station on the town hall square, played by the keyboard and a gamepad, in first and third person: the
// rope and the pole, the rail, the zipline and the ladder, each taken hold of, ridden or climbed, and let go of.
#include "camera/rig/playerCamera.h"
#include "character/ik/firstPersonArmsSystem.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "movement/ladders/ladderSystem.h"
#include "movement/ladders/playerLadderSystem.h"
#include "movement/modes/zipline.h"
#include "movement/rails/railSystem.h"
#include "movement/ropes/climbRopeSystem.h"
#include "movement/ropes/climbRopeTriggerSystem.h"
#include "platform/app/AllocationCounter.h"
#include "platform/math/Rect.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/internal/TextLayout.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextMesh.h"
#include "support/PhoneThumbs.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr const char* station = "Climbing";

// Where the player stands to take each in hand, in the station's frame, and which way he faces.
constexpr Vec3 besideRope{-20.6f, 0, 8.8f};
constexpr Vec3 besidePole{-20.6f, 0, 11.2f};
constexpr float facingThem = 90;
constexpr Vec3 atRailTop{19, 2, 2.3f};
constexpr Vec3 underMast{-18, 4, 2};
constexpr Vec3 atLadderFoot{-19, 0, -1.9f};
constexpr float deckHeight = 4;

enum class View { third, first };

class ClimbingStation : public testing::TestWithParam<View>, public PlaySession {
protected:
    ClimbingStation()
    {
        if (GetParam() == View::first) {
            user.press(KeyCode::V);
            world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 3s);
        }
    }

    const std::string& mode() const { return player->currentExternalControllerBehaviorName; }
    Ref<playerCamera> camera() const { return player->playerCameraManager.as<playerCamera>(); }
    bool landed() const { return player->isPlayerOnGround() && mode().empty(); }

    /// Walks forward until the condition holds.
    bool walkUntil(const std::function<bool()>& condition, TestWorld::Seconds limit = 4s)
    {
        user.keyDown(KeyCode::W);
        const bool reached = world.runUntil(condition, limit);
        user.keyUp(KeyCode::W);
        return reached;
    }

    /// Saves the frame as climbing_WHAT_VIEW.png, to look at.
    void picture(std::string_view what) const
    {
        TestUser::screenshot(fmt::format("climbing_{}_{}.png", what, GetParam() == View::first ? "first" : "third"));
    }

    /// The HUD's grenade counter at the top of the screen, in pixels.
    static Rect grenadeCounter()
    {
        const std::array<Vec3, 4> corners =
            findObject("Player HUD/Grenades")->getComponent<RectTransform>()->worldCorners();
        Vec2 low = corners[0].xy();
        Vec2 high = low;
        for (const Vec3& corner : corners) {
            low = Vec2(Math::min(low.x, corner.x), Math::min(low.y, corner.y));
            high = Vec2(Math::max(high.x, corner.x), Math::max(high.y, corner.y));
        }
        return Rect::fromMinMax(low, high);
    }

    /// Points along the middle of each line of the caption's desktop text as drawn on the screen, from whichever side
    /// faces the view; none when it is out of sight.
    static std::vector<Vec2> captionPoints(std::string_view caption)
    {
        std::vector<Vec2> points;
        const Ref<Camera> view = Camera::main();
        for (const Ref<TextMesh>& text :
             findObject(fmt::format("{}/{}/Desktop", station, caption))->getComponentsInChildren<TextMesh>()) {
            if (!text->isReadableFrom(view->transform()->position())) continue;
            TextLayout layout;
            layout.update(text->text(),
                          {.typeface = &Font::typefaceOf(text->font, text->bold), .fontSize = text->characterSize()});
            const Ref<Transform> place = text->transform();
            const Vec3 right = place->right() * Math::abs(place->worldScale().x);
            const Vec3 up = place->up() * Math::abs(place->worldScale().y);
            const std::span<const TextLayout::Line> lines = layout.lines();
            for (int line = 0; line < std::ssize(lines); ++line) {
                const float rise = ((float(lines.size()) - 1) / 2 - float(line)) * layout.lineAdvance();
                for (int step = 0; step <= 8; ++step) {
                    const float along = lines[line].width * (float(step) / 8 - 0.5f);
                    const Vec3 point = view->worldToScreenPoint(place->position() + right * along + up * rise);
                    if (point.z <= 0) return {};
                    const Vec2 onScreen = point.xy();
                    if (onScreen.x >= 0 && onScreen.y >= 0 && onScreen.x < float(Screen::width()) &&
                        onScreen.y < float(Screen::height()))
                        points.push_back(onScreen);
                }
            }
        }
        return points;
    }

    /// Walks forward until the condition holds, and says how many frames on the way showed the caption, and in how
    /// many of those a word of it lay under the grenade counter while `counted` held.
    std::pair<int, int> captionOnTheWay(
        std::string_view caption, const std::function<bool()>& until,
        const std::function<bool()>& counted = [] { return true; })
    {
        int seen = 0;
        int covered = 0;
        const bool reached = walkUntil(
            [&] {
                const std::vector<Vec2> points = captionPoints(caption);
                if (!points.empty()) ++seen;
                const Rect counter = grenadeCounter();
                if (counted() && std::ranges::any_of(points, [&](Vec2 point) { return counter.contains(point); }))
                    ++covered;
                return until();
            },
            6s);
        EXPECT_TRUE(reached) << "the walk by " << caption;
        return {seen, covered};
    }

    /// Takes hold of the rope or pole beside that place, climbs, hangs, and comes down to its foot.
    void climbAndComeDown(Vec3 place, std::string_view name)
    {
        goTo(station, place, facingThem);
        ASSERT_TRUE(walkUntil([&] { return mode() == "Climb Rope"; }));

        if (GetParam() == View::third) EXPECT_EQ(camera()->getCurrentStateName(), "Third Person Climb");

        // About 1.3 m a second, hand over hand.
        user.hold(KeyCode::W, 1.5s);
        world.run(0.1s);
        const float height = position().y;
        EXPECT_GT(height, 1.6f);
        EXPECT_NEAR(position().x, place.x + 1.6f, 0.05f) << "on the rope's line";

        // Let go of the stick, and he hangs where he is.
        world.run(1s);
        EXPECT_NEAR(position().y, height, 0.01f);
        EXPECT_EQ(mode(), "Climb Rope");
        picture(name);

        // Down to the foot, where he lets go and stands.
        user.keyDown(KeyCode::S);
        EXPECT_TRUE(world.runUntil([&] { return mode().empty(); }, 3s));
        user.keyUp(KeyCode::S);
        EXPECT_TRUE(world.runUntil([&] { return landed(); }, 2s));
        world.run(0.3s);
        EXPECT_LT(position().y, 0.05f);
        if (GetParam() == View::third) EXPECT_EQ(camera()->getCurrentStateName(), "Third Person");
    }

    std::int64_t allocationsOverSteadyFrames()
    {
        world.run(0.3s);
        const AllocationCounter allocations;
        world.run(0.5s);
        return allocations.count();
    }
};

}

// Walked up to the rope from across the square, the player reads its caption between the grenade counter at the top
// of the screen and his own head: 3.4 m up, the counter hid the middle of both its lines nearly all the way. Two
// steps from the rope, the view in first person looks up under the caption, as under any sign.
TEST_P(ClimbingStation, TheRopesCaptionReadsClearOfTheGrenadeCounterOnTheWayToTheRope)
{
    goTo(station, besideRope - Vec3(5.4f, 0, 0), facingThem);
    world.run(0.5s);
    const auto [seen, covered] = captionOnTheWay(
        "Rope Caption", [&] { return mode() == "Climb Rope"; }, [&] { return besideRope.x + 1.6f - position().x > 2; });
    EXPECT_GT(seen, 60) << "the caption was in view for a second at least";
    EXPECT_EQ(covered, 0) << "of " << seen << " frames with the caption in view";
}

// The ladder's caption reads from the square, clear of the grenade counter, for a while of the walk up to the tower,
// and is gone from the view on the tower's top. 5.4 m up, it was above the view in first person all the way to the
// ladder, and stood 1.4 m over the deck at its south edge, between the view and the player, its words filling the lower
// half of the screen from the ladder's head to the zipline's mast.
TEST_P(ClimbingStation, TheLaddersCaptionReadsFromTheSquareAndKeepsOutOfTheViewOnTheTowersTop)
{
    goTo(station, atLadderFoot - Vec3(0, 0, 5), 0);
    world.run(0.5s);
    const auto [seen, covered] = captionOnTheWay("Ladder Caption", [&] { return position().z > atLadderFoot.z; });
    EXPECT_GT(seen - covered, 60) << "frames with the caption in view and clear of the counter, of " << seen;

    goTo(station, {-19, deckHeight, 0}, 10);
    world.run(0.5s);
    const auto [seenOnTop, coveredOnTop] =
        captionOnTheWay("Ladder Caption", [&] { return position().z > underMast.z - 0.4f; });
    EXPECT_EQ(seenOnTop, 0) << "frames on the way to the mast with the ladder's caption in view";
}

TEST_P(ClimbingStation, TheRopeIsClimbedAndLetGoOfAtItsFoot)
{
    climbAndComeDown(besideRope, "rope");
}

TEST_P(ClimbingStation, ThePoleIsClimbedAndLetGoOfAtItsFoot)
{
    climbAndComeDown(besidePole, "pole");
}

TEST_P(ClimbingStation, AJumpLeapsOffTheRopeAndLandsClearOfIt)
{
    goTo(station, besideRope, facingThem);
    ASSERT_TRUE(walkUntil([&] { return mode() == "Climb Rope"; }));
    user.hold(KeyCode::W, 1s);

    user.press(KeyCode::Space);
    EXPECT_TRUE(mode().empty());
    // Backwards, away from the rope that he faced, and up.
    world.run(0.05s);
    const Vec3 leap = player->getRigidbody()->velocity();
    EXPECT_LT(leap.x, -2);
    EXPECT_GT(leap.y, 2);
    EXPECT_TRUE(world.runUntil([&] { return landed(); }, 3s));
    EXPECT_EQ(mode(), "") << "not caught by the rope again";

    // Clear of the rope's reach, its volume 0.8 m either side of it and the body 0.3 m round: a leap that came down
    // with the body still in it left him a step from being caught again. In first person the view's air steering
    // stops the leap within a metre.
    if (GetParam() == View::third) {
        const Vec3 rope = findObject("Climbing/Rope")->transform()->position();
        EXPECT_GT(Vec3::distance(position().withY(0), rope.withY(0)), 1.1f) << "landed within the rope's reach";
    }
    world.run(3s);
    EXPECT_EQ(mode(), "") << "back on the rope after the leap";
}

// Climbed to the top with W still held, Space leaps off: in first person the leap reached the gantry's beam, the hang
// on it made the body a trigger, which the rope's volume took for a climber coming in, and he was on the rope again.
TEST_P(ClimbingStation, ALeapFromTheTopOfTheRopeWithClimbHeldLeavesIt)
{
    goTo(station, besideRope, facingThem);
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return mode() == "Climb Rope"; }, 4s));
    ASSERT_TRUE(world.runUntil([&] { return position().y > 3.8f; }, 5s)) << "at the top";
    user.press(KeyCode::Space);
    EXPECT_TRUE(mode().empty());
    world.run(0.3s);
    user.keyUp(KeyCode::W);
    EXPECT_EQ(mode(), "") << "back on the rope in the leap";
    EXPECT_TRUE(world.runUntil([&] { return landed(); }, 3s));
    world.run(3s);
    EXPECT_EQ(mode(), "") << "back on the rope after the leap";
    picture("rope_leap_from_the_top");
}

TEST_P(ClimbingStation, TurnedAwayFromThePoleAJumpFromTheRopeLeapsAcrossToIt)
{
    // In first person the air steering of the view stops a leap within a metre, short of the pole.
    if (GetParam() == View::first) GTEST_SKIP() << "a third-person leap";
    const Ref<climbRopeSystem> climber = player->getComponent<climbRopeSystem>();
    const Ref<climbRopeTriggerSystem> pole = findObject("Climbing/Pole")->getComponent<climbRopeTriggerSystem>();
    goTo(station, besideRope, facingThem);
    ASSERT_TRUE(walkUntil([&] { return mode() == "Climb Rope"; }));
    user.hold(KeyCode::W, 1s);

    // Round the rope until his back is to the pole, 2.4 m along z.
    user.keyDown(KeyCode::A);
    world.runUntil([&] { return player->playerTransform->forward().z < -0.97f; }, 3s);
    user.keyUp(KeyCode::A);
    ASSERT_LT(player->playerTransform->forward().z, -0.9f);

    user.press(KeyCode::Space);
    EXPECT_TRUE(
        world.runUntil([&] { return climber->currentClimbRopeTriggerSystem == pole && mode() == "Climb Rope"; }, 3s));
    world.runUntil([&] { return !climber->adjustingPlayerToMovement; }, 2s);
    EXPECT_NEAR(position().z, besidePole.z, 0.05f) << "on the pole's line";
}

TEST_P(ClimbingStation, TheRailCarriesItsRiderDownToItsEndAndOff)
{
    goTo(station, atRailTop, 0);
    ASSERT_TRUE(walkUntil([&] { return mode() == "Rail"; }));

    // Along the rail, its 10 m in about 2.5 s, and off its end with a push.
    world.run(1.2s);
    EXPECT_EQ(mode(), "Rail");
    picture("rail");
    if (GetParam() == View::third) EXPECT_EQ(camera()->getCurrentStateName(), "Third Person Rail");
    EXPECT_NEAR(position().x, atRailTop.x, 0.05f);
    EXPECT_GT(position().z, atRailTop.z + 4);
    EXPECT_LT(position().y, 2);

    ASSERT_TRUE(world.runUntil([&] { return mode().empty(); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return landed(); }, 3s));
    EXPECT_GT(position().z, atRailTop.z + 11) << "past the rail's end";
}

TEST_P(ClimbingStation, APullBackTurnsTheSlideRoundASecondLater)
{
    goTo(station, atRailTop, 0);
    ASSERT_TRUE(walkUntil([&] { return mode() == "Rail"; }));
    world.run(1s);

    // A moment's pull on the stick: the slide holds still for half a second, and goes back up the rail after one.
    user.hold(KeyCode::S, 0.05s);
    const float pulledAt = position().z;
    world.run(0.4s);
    EXPECT_NEAR(position().z, pulledAt, 0.05f) << "held still";
    world.run(0.7s);
    const float turnedAt = position().z;
    world.run(0.2s);
    EXPECT_LT(position().z, turnedAt - 0.5f) << "back up the rail";
    EXPECT_EQ(mode(), "Rail");
}

TEST_P(ClimbingStation, AJumpLeapsOffTheRailBeforeItsEnd)
{
    goTo(station, atRailTop, 0);
    ASSERT_TRUE(walkUntil([&] { return mode() == "Rail"; }));
    world.run(0.6s);

    user.press(KeyCode::Space);
    EXPECT_TRUE(mode().empty());
    ASSERT_TRUE(world.runUntil([&] { return landed(); }, 3s));
    EXPECT_LT(position().z, atRailTop.z + 10);
}

TEST_P(ClimbingStation, TheZiplineCarriesItsRiderAcrossTheSquare)
{
    const Ref<zipline> line = findObject("Climbing/Zipline/Carriage")->getComponent<zipline>();
    goTo(station, underMast, 90);
    user.press(KeyCode::E);
    ASSERT_TRUE(line->usingZipline);

    // Holding forward speeds the carriage up, to the far deck 36 m on and 2 m lower.
    user.keyDown(KeyCode::W);
    world.run(1s);
    EXPECT_GT(line->speed, 8);
    picture("zipline");
    EXPECT_TRUE(world.runUntil([&] { return !line->usingZipline; }, 6s));
    user.keyUp(KeyCode::W);
    world.run(0.5s);
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 2s));
    EXPECT_GT(position().x, 16.5f);
    EXPECT_NEAR(position().y, 2, 0.05f) << "on the far deck";
    EXPECT_EQ(line->speed, 5) << "back at its start speed";

    // The carriage goes home by itself.
    const Ref<Transform> carriage = line->movingTransform;
    EXPECT_TRUE(world.runUntil(
        [&] { return Vec3::distance(carriage->position(), line->initialPosition->position()) < 0.1f; }, 10s));
}

TEST_P(ClimbingStation, TheZiplinesPromptStandsUnderItsMastAndNotOverItsRider)
{
    const Ref<zipline> line = findObject("Climbing/Zipline/Carriage")->getComponent<zipline>();
    const Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    const auto rideFromTheMast = [&](std::string_view which) {
        ASSERT_TRUE(world.runUntil(
            [&] { return Vec3::distance(line->movingTransform->position(), line->initialPosition->position()) < 0.1f; },
            10s));
        goTo(station, underMast, 90);
        world.run(0.2s);
        // In first person the carriage, 3 m up, is over the view's top edge, and so is its prompt.
        if (GetParam() == View::third)
            EXPECT_TRUE(devices->getCurrentIconButtonState()) << "under the mast, before the " << which << " ride";
        user.press(KeyCode::E);
        world.run(1s);
        ASSERT_TRUE(line->usingZipline);
        EXPECT_FALSE(devices->getCurrentIconButtonState()) << "on the " << which << " ride";
    };

    // The first ride ends at the far deck, by no press of Use; the second is let go of halfway.
    rideFromTheMast("first");
    ASSERT_TRUE(world.runUntil([&] { return !line->usingZipline; }, 10s));
    rideFromTheMast("second");
    if (GetParam() == View::third) picture("zipline_ridden");
    user.press(KeyCode::E);
    EXPECT_FALSE(line->usingZipline);
    rideFromTheMast("third");
}

TEST_P(ClimbingStation, LettingGoOfTheZiplineDropsItsRiderOnTheSquare)
{
    const Ref<zipline> line = findObject("Climbing/Zipline/Carriage")->getComponent<zipline>();
    goTo(station, underMast, 90);
    user.press(KeyCode::E);
    world.run(1.8s);

    // Between the square's tree and its bench.
    user.press(KeyCode::E);
    EXPECT_FALSE(line->usingZipline);
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));
    world.run(0.5s);
    EXPECT_LT(position().y, 0.05f);
    EXPECT_GT(position().x, -12.5f);
    EXPECT_LT(position().x, -7.5f);
}

TEST_P(ClimbingStation, TheLadderIsClimbedInFirstPersonUpToTheDeckAndDownAgain)
{
    goTo(station, atLadderFoot, 0);
    const Ref<playerLadderSystem> ladder = player->getComponent<playerLadderSystem>();
    if (GetParam() == View::third) {
        // In third person the ladder is left to its scripted climbs, by the Use button at its foot and at its top.
        walkUntil([] { return false; }, 0.5s);
        EXPECT_FALSE(ladder->ladderFound);
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 1s));
        world.run(1s);
        picture("ladder");
        ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 7s));
        world.run(0.3s);
        EXPECT_NEAR(position().y, deckHeight, 0.05f);
        EXPECT_GT(position().z, -0.5f) << "on the deck";

        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 1s));
        ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 7s));
        world.run(0.3s);
        EXPECT_LT(position().y, 0.05f);
        EXPECT_LT(position().z, -0.7f) << "at the ladder's foot";
        return;
    }

    ASSERT_TRUE(walkUntil([&] { return ladder->ladderFound; }));
    user.hold(KeyCode::W, 0.6s);
    picture("ladder");
    EXPECT_TRUE(walkUntil([&] { return !ladder->ladderFound; }, 4s)) << "up and over onto the deck";
    world.run(0.5s);
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 2s));
    EXPECT_NEAR(position().y, deckHeight, 0.05f);

    // Backing off the deck finds the ladder again, and goes on down it to the ground.
    user.keyDown(KeyCode::S);
    EXPECT_TRUE(world.runUntil([&] { return ladder->ladderFound; }, 3s));
    EXPECT_TRUE(world.runUntil([&] { return !ladder->ladderFound; }, 5s));
    user.keyUp(KeyCode::S);
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 2s));
    EXPECT_LT(position().y, 0.05f);
    EXPECT_LT(position().z, atLadderFoot.z + 0.4f) << "at the ladder's foot";
}

TEST_P(ClimbingStation, OnTheLadderInFirstPersonTheHandsTakeTheRungsOneOverTheOther)
{
    if (GetParam() == View::third) GTEST_SKIP() << "the body's own arms climb in third person";
    const auto arms = player->getComponent<firstPersonArmsSystem>();
    const auto ladder = player->getComponent<playerLadderSystem>();
    ASSERT_TRUE(arms && ladder);
    EXPECT_FALSE(arms->rightArm->object()->activeSelf()) << "nothing to hold on the ground";

    goTo(station, atLadderFoot, 0);
    ASSERT_TRUE(walkUntil([&] { return ladder->ladderFound; }));
    walkUntil([] { return false; }, 0.3s);
    world.run(0.5s);
    ASSERT_TRUE(arms->holdingRungs);
    ASSERT_TRUE(arms->rightArm->object()->activeInHierarchy() && arms->leftArm->object()->activeInHierarchy());
    EXPECT_NE(arms->rightRung, arms->leftRung);

    // Each hand closes on its rung, beside the ladder's middle on its own side.
    const Transform& rungs = *ladder->currentLadderSystem->transform();
    const auto offRung = [&](const Ref<Transform>& arm, int rung) {
        const Vec3 local = rungs.inverseTransformPoint(arm->position());
        return Vec2{local.y - (arms->firstRungHeight + arms->rungSpacing * static_cast<float>(rung)), local.z}.length();
    };
    EXPECT_LT(offRung(arms->rightArm, arms->rightRung), 0.02f);
    EXPECT_LT(offRung(arms->leftArm, arms->leftRung), 0.02f);
    const Transform& view = *arms->viewTransform;
    EXPECT_GT(view.inverseTransformPoint(arms->rightArm->position()).x, 0.05f);
    EXPECT_LT(view.inverseTransformPoint(arms->leftArm->position()).x, -0.05f);
    TestUser::screenshot("climbing_ladder_hands_first_person.png");

    // Higher up, the lower hand has let go and taken a rung above the other.
    const int right = arms->rightRung;
    const int left = arms->leftRung;
    walkUntil([] { return false; }, 0.4s);
    EXPECT_TRUE(arms->rightRung > right || arms->leftRung > left) << right << " " << left;

    // Off the ladder the hands are free again.
    ASSERT_TRUE(walkUntil([&] { return !ladder->ladderFound; }, 4s));
    world.run(0.2s);
    EXPECT_FALSE(arms->armsShown);
    EXPECT_FALSE(arms->rightArm->object()->activeSelf());
}

TEST_P(ClimbingStation, ARopeIsClimbedByTheGamepadsStick)
{
    user.plugInGamepad();
    world.run(0.6s);
    goTo(station, besideRope, facingThem);
    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil([&] { return mode() == "Climb Rope"; }, 4s));
    world.run(1s);
    user.moveLeftStick({0, 0});
    EXPECT_GT(position().y, 0.8f);

    user.press(GamepadButton::A);
    EXPECT_TRUE(mode().empty());
    EXPECT_TRUE(world.runUntil([&] { return landed(); }, 3s));
}

TEST_P(ClimbingStation, ASteadyFrameOfEachAllocatesNothing)
{
    goTo(station, besideRope, facingThem);
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return mode() == "Climb Rope"; }, 4s));
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "climbing a rope";
    user.keyUp(KeyCode::W);
    user.press(KeyCode::Space);
    world.runUntil([&] { return landed(); }, 3s);

    goTo(station, besidePole, facingThem);
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return mode() == "Climb Rope"; }, 4s));
    // Once the physics' pair lists have grown, after the leap and its landing, to what meets the climber on the way up.
    world.run(1s);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "climbing the pole";
    user.keyUp(KeyCode::W);

    goTo(station, atRailTop, 0);
    ASSERT_TRUE(walkUntil([&] { return mode() == "Rail"; }));
    world.run(0.2s);
    const AllocationCounter sliding;
    world.run(0.5s);
    EXPECT_EQ(sliding.count(), 0) << "sliding down the rail";
    world.runUntil([&] { return landed(); }, 5s);

    const Ref<zipline> line = findObject("Climbing/Zipline/Carriage")->getComponent<zipline>();
    goTo(station, underMast, 90);
    user.press(KeyCode::E);
    ASSERT_TRUE(line->usingZipline);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "riding the zipline";
    world.runUntil([&] { return !line->usingZipline; }, 10s);

    goTo(station, atLadderFoot, 0);
    if (GetParam() == View::third) {
        // Halfway up the scripted climb from the ladder's foot.
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 1s));
        world.run(0.5s);
        EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "climbing the ladder by its scripted action";
        EXPECT_TRUE(player->isActionActive());
    } else {
        const Ref<playerLadderSystem> ladder = player->getComponent<playerLadderSystem>();
        user.keyDown(KeyCode::W);
        ASSERT_TRUE(world.runUntil([&] { return ladder->ladderFound; }, 3s));
        world.run(0.2s);
        const AllocationCounter climbing;
        world.run(0.5s);
        EXPECT_EQ(climbing.count(), 0) << "climbing the ladder";
        user.keyUp(KeyCode::W);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ClimbingStation, testing::Values(View::third, View::first),
                         [](const testing::TestParamInfo<View>& info) {
                             return info.param == View::first ? "FirstPerson" : "ThirdPerson";
                         });

}

namespace Torvane {
namespace {

class PhoneClimbing : public testing::Test, public PlaySession {
protected:
    PhoneClimbing() : PlaySession(60, true) {}

    void pushStick(float pixels) { thumbs.pushStick(pixels); }
    void releaseStick() { thumbs.releaseStick(); }
    void tap(std::string_view button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.step();
        user.fingerUp(1);
        world.run(0.1s);
    }

    PhoneThumbs thumbs{world, user};
};

}

TEST_F(PhoneClimbing, TheStickClimbsARopeAndTheButtonsLeapOffItAndRideTheZipline)
{
    goTo(station, besideRope, facingThem);
    pushStick(90);
    ASSERT_TRUE(world.runUntil([&] { return player->currentExternalControllerBehaviorName == "Climb Rope"; }, 4s));
    world.run(1s);
    releaseStick();
    EXPECT_GT(position().y, 0.8f);
    tap("Touch Buttons/On Foot/Jump");
    EXPECT_TRUE(player->currentExternalControllerBehaviorName.empty());

    const Ref<zipline> line = findObject("Climbing/Zipline/Carriage")->getComponent<zipline>();
    goTo(station, underMast, 90);
    tap("Touch Buttons/General/Use");
    EXPECT_TRUE(line->usingZipline);
    world.run(1.5s);
    tap("Touch Buttons/General/Use");
    EXPECT_FALSE(line->usingZipline) << "let go";
}

}
