#include "ai/navigation/AINavMesh.h"
#include "ai/patrols/AIPatrolSystem.h"
#include "character/controller/playerController.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(GuardedYard, TheGuardWalksItsRoundsAndJumpsTheGap)
{
    PlaySession session;
    const auto guard = findObject("Town/Lots/Lot 9/Guard/Character");
    ASSERT_TRUE(guard);
    const auto patrol = guard->getComponent<AIPatrolSystem>();
    const auto navigation = guard->getComponent<AINavMesh>();
    const auto legs = guard->getComponent<playerController>();
    const Ref<Transform> eastLanding = findObject("Town/Lots/Lot 9/Gap Jump/Landing")->transform();

    // It is on its rounds from the start, with nobody about.
    session.world.step();
    EXPECT_TRUE(patrol->patrolAssigned);
    EXPECT_FALSE(patrol->paused);

    // Up the west ramp, across the gap in one jump, and down the east ramp to the fourth waypoint.
    // Away from the jump, whose leap is at full stride, it walks: no step of its rounds is a run.
    bool jumped = false;
    float lowestWhileJumping = Math::infinity;
    float fastestPace = 0;
    float lastTimeJumping = -1;
    const bool reachedFarSide = session.world.runUntil(
        [&] {
            if (navigation->lookingPathAfterJump) {
                jumped = true;
                lastTimeJumping = Time::now();
                lowestWhileJumping = Math::min(lowestWhileJumping, guard->transform()->position().y);
            } else if (lastTimeJumping < 0 || Time::now() > lastTimeJumping + 1) {
                fastestPace = Math::max(fastestPace, legs->forwardAmount);
            }
            return patrol->currentWaypointIndex == 3 && !patrol->settingNextPoint;
        },
        40s);
    ASSERT_TRUE(reachedFarSide);
    EXPECT_TRUE(jumped);
    EXPECT_GT(lowestWhileJumping, 1.5f) << "the guard fell into the gap";
    EXPECT_GT(fastestPace, 0.1f);
    EXPECT_LE(fastestPace, 0.5f) << "the guard ran on its rounds";
    EXPECT_LT(Vec3::distance(guard->transform()->position(), eastLanding->position()), 3.5f);

    // And on round again, back to the first waypoint.
    EXPECT_TRUE(session.world.runUntil([&] { return patrol->currentWaypointIndex == 0; }, 40s));
    EXPECT_TRUE(session.world.takeFaults().empty());
}

}
}
