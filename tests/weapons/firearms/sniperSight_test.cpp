/*
 * Switches a sniper sight on and off in a full scene and checks the camera state, the field of
 * view and the sight panel. The fixture finds the sight first and takes the camera rig from it, so
 * both tests act on the pair the scene has linked.
 */
#include "camera/rig/playerCamera.h"
#include "support/testing.h"
#include "weapons/firearms/firing/simpleSniperSightSystem.h"

using namespace Torvane;

namespace {

class SniperSight : public testing::Test {
protected:
    void SetUp() override
    {
        world.loadScene("Training Ground");
        world.run(0.7s);
        sight = findInScene<simpleSniperSightSystem>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use sight
        // and rig unchecked.
        ASSERT_TRUE(sight);
        rig = sight->mainPlayerCamera;
        ASSERT_TRUE(rig);
    }

    TestWorld world;
    Ref<simpleSniperSightSystem> sight;
    Ref<playerCamera> rig;
};

TEST_F(SniperSight, LooksThroughTheScopeAndGoesBackToTheStateBefore)
{
    const std::string before = rig->getCurrentStateName();
    sight->enableOrDisableSniperSight(true);
    world.run(1s);
    EXPECT_EQ(rig->getCurrentStateName(), "Sniper Camera View Third Person");
    EXPECT_NEAR(rig->getMainCameraCurrentFov(), 12, 0.5f);
    EXPECT_TRUE(sight->sniperSightPanelObject->activeSelf());
    EXPECT_TRUE(rig->pauseChangeCameraFovActive);

    sight->enableOrDisableSniperSight(false);
    world.run(0.5s);
    EXPECT_EQ(rig->getCurrentStateName(), before);
    EXPECT_FALSE(sight->sniperSightPanelObject->activeSelf());
    EXPECT_FALSE(rig->pauseChangeCameraFovActive);
}

TEST_F(SniperSight, StaysOffWhileTheCameraIsLockedAndComesBackOnlyWhileAiming)
{
    // Disabling a sight that is off leaves no memory of it.
    sight->disableSniperSightIfActive();
    EXPECT_FALSE(sight->sniperSightActivePreviously);

    sight->enableOrDisableSniperSight(true);
    world.run(0.2s);
    sight->disableSniperSightIfActive();
    EXPECT_FALSE(sight->sniperSightActive);
    EXPECT_TRUE(sight->sniperSightActivePreviously);

    // The memory is used up even though the sight stays off.
    sight->enableSniperSightIfActivePreviously();
    EXPECT_FALSE(sight->sniperSightActive);
    EXPECT_FALSE(sight->sniperSightActivePreviously);

    rig->cameraType = playerCamera::typeOfCamera::locked;
    sight->enableOrDisableSniperSight(true);
    EXPECT_FALSE(sight->sniperSightActive);
}

}
