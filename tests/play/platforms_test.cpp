// The platforms station behind lots 1 and 7, played by keyboard, gamepad and touch.
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

class PlayPlatforms : public testing::Test, public PlaySession {
protected:
    /// A view straight down from above a point, drawn over the player's.
    void lookDownOn(Vec3 point, float height)
    {
        const auto eye = world.build("{components: {Camera: {depth: 10}}}");
        eye->transform()->setPose(point + Vec3::up * height, Quat::euler(90, 0, 0));
    }
};

TEST_F(PlayPlatforms, TheStationSeenFromAbove)
{
    lookDownOn({44, 0, 0}, 70);
    world.run(0.5s);
    snap("platforms_above");
}

}

}
