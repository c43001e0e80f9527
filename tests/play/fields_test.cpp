// The Fields behind the town hall, reached on foot: from the start up the main street, round the fountain, through the
// way under the town hall's tower, up the lane and in at a field's gap.
#include <set>

#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class TrainingGroundFields : public testing::Test, public PlaySession {
protected:
    TrainingGroundFields() { user.plugInGamepad(); }

    /// Pushes the stick towards the point, as seen from the camera, until the player is within a metre of it. Gives
    /// whether he got there in time.
    bool walkTo(Vec2 point, TestWorld::Seconds longest = 60s)
    {
        const float until = Time::now() + static_cast<float>(longest.count());
        while (Time::now() < until) {
            const Vec3 at = player->playerTransform->position();
            const Vec3 towards = Vec3{point.x - at.x, 0, point.y - at.z};
            if (towards.length() < 1) {
                user.moveLeftStick(Vec2::zero);
                return true;
            }
            const Ref<Transform> camera = player->playerCameraTransform;
            const Vec3 forward = Vec3{camera->forward().x, 0, camera->forward().z}.normalized();
            const Vec3 right = Vec3::cross(Vec3::up, forward);
            const Vec3 direction = towards.normalized();
            user.moveLeftStick({Vec3::dot(direction, right), Vec3::dot(direction, forward)});
            world.run(0.1s);
        }
        user.moveLeftStick(Vec2::zero);
        return false;
    }
};

TEST_F(TrainingGroundFields, APlayerWalksFromTheStartThroughTheTownHallIntoTheSixthField)
{
    const Ref<Transform> field = findObject("Fields/Field 6")->transform();
    const Vec3 centre = field->position();
    // Up the street between the parked cars; along the east pavement, past the stations on the road, to the square;
    // east of the fountain, between it and the bench; through the way under the tower and up the lane; and east through
    // the field's gap to its middle.
    const Vec2 route[] = {{0, 82},  {9.5f, 86}, {9.5f, 146},   {4.9f, 151},         {4.9f, 159},
                          {0, 163}, {0, 180},   {0, centre.z}, {centre.x, centre.z}};
    for (const Vec2 point : route) {
        SCOPED_TRACE(toText(point));
        ASSERT_TRUE(walkTo(point)) << "stopped at " << toText(player->playerTransform->position());
        EXPECT_NEAR(player->playerTransform->position().y, 0, 0.2f);
    }

    const Vec3 inField = field->inverseTransformPoint(player->playerTransform->position());
    EXPECT_LT(Math::abs(inField.x), 2) << toText(inField);
    EXPECT_LT(Math::abs(inField.z), 2) << toText(inField);
    EXPECT_TRUE(player->playerOnGround);
}

// Walked by the keys as a new player walks: W held, the view turned by the mouse toward where he is going next, from
// the start up the main street toward the town hall, on through the carrying station's glass wall, past the grabbing
// station's boxes and door, between the bollards, round the fountain, through the hall, up the lane beside the
// hoverboard's rail, and in at each field's gap. A fuse box on the glass wall across the road, a planter that left a
// gap a shoulder wide beside the van and a crate stand on the pavement once stopped him on the way.
class TrainingGroundWalkByKeys : public testing::TestWithParam<int>, public PlaySession {
protected:
    /// Walks toward the point by W, A, S and D, as the view shows the way to it, turning the view that way by the
    /// mouse, until he is within a metre of it. Fails where he stands half a second without getting on by 0.6 m, or
    /// does not get there in time.
    void walkTo(Vec2 point)
    {
        SCOPED_TRACE(toText(point));
        const float until = Time::now() + 40;
        Vec3 lastSample = player->playerTransform->position();
        float sampledAt = Time::now();
        while (Time::now() < until) {
            const Vec3 at = player->playerTransform->position();
            const Vec2 towards{point.x - at.x, point.y - at.z};
            if (towards.length() < 1) return;
            const Vec3 view = player->mainCameraTransform->forward();
            const float off = Math::deltaAngle(Math::atan2(view.x, view.z) * Math::radToDeg,
                                               Math::atan2(towards.x, towards.y) * Math::radToDeg);
            // The keys of the nearest of the eight ways, as seen from the view.
            const float along = Math::cos(off * Math::degToRad), across = Math::sin(off * Math::degToRad);
            hold(KeyCode::W, along > 0.38f);
            hold(KeyCode::S, along < -0.38f);
            hold(KeyCode::D, across > 0.38f);
            hold(KeyCode::A, across < -0.38f);
            user.moveMouseBy({Math::clamp(off, -6.0f, 6.0f), 0});
            world.run(0.05s);
            if (Time::now() - sampledAt >= 0.5f) {
                const Vec3 now = player->playerTransform->position();
                ASSERT_GT(Vec3::distance(now.withY(0), lastSample.withY(0)), 0.6f) << "snagged at " << toText(now);
                lastSample = now;
                sampledAt = Time::now();
            }
        }
        FAIL() << "never got there from " << toText(player->playerTransform->position());
    }

    void walkAlong(std::initializer_list<Vec2> route)
    {
        for (const Vec2 point : route) {
            walkTo(point);
            if (HasFatalFailure()) return;
        }
    }

    /// From before the square's bollards: round the fountain's east side, through the way under the town hall, up the
    /// lane beside the hoverboard's rail, on the side of the field, and in at the field's gap to its middle.
    void walkOnFromTheSquareIntoField(int number)
    {
        const Vec3 centre = findObject(fmt::format("Fields/Field {}", number))->transform()->position();
        const float side = number % 2 == 1 ? 1 : -1;  // the field's gap faces the lane on this side of its middle
        walkAlong({{4.6f, 151},
                   {4.6f, 159},
                   {0, 163},
                   {0, 182},
                   {-side * 1.6f, 190},
                   {-side * 1.6f, centre.z},
                   {centre.x + side * 15, centre.z},
                   {centre.x, centre.z}});
    }

    /// Each key goes down or up only as the wish changes.
    void hold(KeyCode key, bool wanted)
    {
        if (held.contains(key) == wanted) return;
        if (wanted) {
            user.keyDown(key);
            held.insert(key);
        } else {
            user.keyUp(key);
            held.erase(key);
        }
    }

    void letGo()
    {
        for (const KeyCode key : std::set<KeyCode>(held)) hold(key, false);
    }

    std::set<KeyCode> held;
};

TEST_P(TrainingGroundWalkByKeys, FromTheStartToTheFieldWithoutSnagging)
{
    const int number = GetParam();
    world.run(0.5s);
    walkAlong({{0, 96}, {0, 106}, {0, 119}, {0, 127}, {1.9f, 131}, {1.9f, 141}, {2, 146}});
    if (HasFatalFailure()) return;
    walkOnFromTheSquareIntoField(number);
    if (HasFatalFailure()) return;
    letGo();
    world.run(0.5s);
    const Vec3 inField = findObject(fmt::format("Fields/Field {}", number))
                             ->transform()
                             ->inverseTransformPoint(player->playerTransform->position());
    EXPECT_LT(Vec2(inField.x, inField.z).length(), 2.5f) << toText(inField);
    EXPECT_TRUE(player->playerOnGround);
    if (number == 6) TestUser::screenshot("walked_to_field_6.png");
}

INSTANTIATE_TEST_SUITE_P(EachField, TrainingGroundWalkByKeys, testing::Range(1, 7));

// The other way a new player takes: turned aside by the glass wall, round its east end, along the kerb past the van,
// and up the pavement by the lots' name plates to the square, then on to Field 2.
class TrainingGroundWalkByKeysAlongThePavement : public TrainingGroundWalkByKeys {};

TEST_P(TrainingGroundWalkByKeysAlongThePavement, FromTheStartRoundTheGlassWallToFieldTwo)
{
    world.run(0.5s);
    walkAlong({{0, 80}, {7.8f, 100}, {6.3f, 110}, {6.3f, 119}, {11, 124}, {11, 143}, {9.5f, 146}});
    if (HasFatalFailure()) return;
    walkOnFromTheSquareIntoField(GetParam());
    letGo();
}

INSTANTIATE_TEST_SUITE_P(Once, TrainingGroundWalkByKeysAlongThePavement, testing::Values(2));

}
}
