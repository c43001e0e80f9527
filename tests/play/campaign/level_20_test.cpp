// Level 20, the clock tower: the bow, arrows bought with the square's coins, the hook up the tower and the shot over
// the parapet. Its route, by keys and by thumbs, is played with the others' (levels_test.cpp).
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// The coins lie small and flat on the paving, hard to tell from it: each pile is marked until it is picked up, and
// the marker goes with it.
TEST(ClockTower, TheSquaresCoinsAreMarkedUntilEachIsPickedUp)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    ASSERT_TRUE(startLevelInPlay(world, user, levelIndexOf(playLevel20), false));
    Steps steps(world, user);
    const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
    ASSERT_TRUE(viewer);
    const auto markedPiles = [&] {
        int piles = 0;
        for (const auto& marker : viewer->objectiveList)
            if (marker->mapObject && marker->mapObject->name() == "Coins") piles++;
        return piles;
    };
    EXPECT_EQ(markedPiles(), 3);

    ASSERT_TRUE(steps.walkTo({-7, 0, -43.5f}, 0.3f));
    world.run(0.5s);
    EXPECT_FALSE(steps.find("Environment/Coins#2")) << "the pile walked over is still there";
    EXPECT_EQ(markedPiles(), 2);
    EXPECT_FALSE(viewer->objectiveList.find([](const auto& marker) { return !marker->mapObject; }))
        << "a marker was left where the pile lay";
}

}
