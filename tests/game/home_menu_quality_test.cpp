// The quality that the home menu starts the game at, from the machine it runs on.
#include "platform/rendering/QualitySettings.h"
#include "platform/services/local/LocalServices.h"
#include "support/testing.h"

namespace Torvane {
namespace {

struct Machine {
    int megabytes;
    std::string graphicsDevice;
    int level;
    int antiAliasing;  ///< Of the level that was chosen, unless a choice of its own was made.
};

TEST(HomeMenu, StartsAtTheQualityThatTheMachineDrawsWell)
{
    const Machine machines[] = {
        {2048, "Mali-G52", 0, 2},
        {4096, "Adreno (TM) 610", 1, 4},
        {6143, "Adreno (TM) 650", 2, 4},  // Left as it was, which is the highest.
        {6144, "Adreno (TM) 650", 2, 4},
        // Without a graphics processor every pixel is worked out by the processor; anti-aliasing multiplies them.
        {16384, "llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0},
        {16384, "softpipe", 0, 0},
    };
    for (const Machine& machine : machines) {
        SCOPED_TRACE(machine.graphicsDevice);
        TestWorld world;
        LocalServices::current().device.installedMegabytes = machine.megabytes;
        LocalServices::current().device.graphicsDeviceName = machine.graphicsDevice;
        world.loadScene("MainMenu");
        world.run(0.2s);

        EXPECT_EQ(QualitySettings::level(), machine.level);
        EXPECT_EQ(QualitySettings::antiAliasing(), machine.antiAliasing);
    }
}

TEST(HomeMenu, AMachineWithoutAGraphicsProcessorCanStillRaiseTheQuality)
{
    TestWorld world;
    LocalServices::current().device.graphicsDeviceName = "llvmpipe (LLVM 15.0.6, 256 bits)";
    world.loadScene("MainMenu");
    world.run(0.2s);
    ASSERT_EQ(QualitySettings::level(), 0);

    QualitySettings::setLevel(2);
    EXPECT_EQ(QualitySettings::level(), 2);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
}

}
}
