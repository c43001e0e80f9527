// The Fields behind the town hall, reached on foot: from the start up the main street, round the fountain, through the
// way under the town hall's tower, up the lane and in at a field's gap.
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

}
}
