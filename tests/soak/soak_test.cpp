// Every level of the campaign and the Training Ground, played by random input for a while and restarted: no fault, no
// value that is not a number, nothing through the ground, and no memory kept from one start to the next.
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "soak/soak.h"
#include "support/testing.h"

namespace Torvane::soak {
namespace {

void soakEach(const List<Place>& places, const Settings& settings)
{
    for (const Place& place : chosen(places, settings)) {
        TestWorld world(settings.seed);
        if (std::string problem = soak(world, place, settings); !problem.empty()) ADD_FAILURE() << problem;
    }
}

TEST(Soak, EveryLevelOfTheCampaignPlaysClean)
{
    const Settings settings = Settings::fromEnvironment();
    List<Place> levels;
    {
        TestWorld world(settings.seed);
        levels = campaignLevels(world);
    }
    ASSERT_FALSE(levels.empty()) << "the campaign's scene has no level list";
    soakEach(levels, settings);
}

TEST(Soak, TheTrainingGroundPlaysClean)
{
    soakEach({{.name = "Training Ground", .scene = "Training Ground"}}, Settings::fromEnvironment());
}

TEST(Soak, NoticesAFaultANumberThatIsNotAndAFallThroughTheGround)
{
    TestWorld world;
    world.loadScene("Training Ground");
    world.step();
    const Ref<playerController> player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
    const Vec3 standing = player->transform()->position();
    EXPECT_EQ(lookForTrouble(world, true), "");

    Log::fault("the test's own fault");
    EXPECT_THAT(lookForTrouble(world, false), testing::HasSubstr("the test's own fault"));

    player->transform()->setPosition({standing.x, -40, standing.z});
    EXPECT_THAT(lookForTrouble(world, false), testing::HasSubstr("fell through the ground"));

    // The engine refuses such a pose with a fault of its own, which is what the soak then reports.
    player->transform()->setPosition({Math::infinity, 0, 0});
    EXPECT_THAT(lookForTrouble(world, true), testing::HasSubstr("not finite"));
}

}
}
