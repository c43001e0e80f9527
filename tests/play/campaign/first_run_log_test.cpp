// What the log of a first level's run says: each of the start's notes once, and not once for every man of the city.
#include "game/GamePlayManager.h"
#include "play/campaign/routes.h"
#include "support/testing.h"

#include <map>

namespace Torvane::campaign {
namespace {

// One run of level 1, from the scene's start to the win by its route. The character builder's note on each gun's
// weapon parent was written for every man in the city who carries that gun, 69 times for the laser rifle that they
// all carry; it is written once a gun. The level's note that it draws the start gun comes as the level starts and
// again as its objective closes, as the level controller writes it on both ways.
TEST(FirstRunLog, EachGunsNoteIsWrittenOnceAndTheStartGunsTwice)
{
    // Kept beyond the world: its tear-down still writes to the log.
    std::map<std::string, int> lines;
    TestWorld world;
    TestUser user(world);
    Log::messageReceived().addListener(nullptr, [&](std::string line, LogLevel) { ++lines[line]; });
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 0);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    ASSERT_TRUE(playLevel01(world, user));

    int gunsNoted = 0;
    for (const auto& [line, times] : lines)
        if (Strings::contains(line, "Assign weapon parent into PlayerWeaponSystem inspector of the weapon: ")) {
            EXPECT_EQ(times, 1) << line;
            ++gunsNoted;
        }
    EXPECT_GE(gunsNoted, 2) << "the pistol and the laser rifle at least";
    EXPECT_EQ(lines[" fire moede"], 2);
}

}
}
