// The bow's timings, its pull and what it does when the arrows run out, on the Training Ground's player holding the
// archery range's bow; and the arrows' own life.
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/manager/inventoryManager.h"
#include "support/FieldEntry.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/bow/arrowManager.h"
#include "weapons/bow/bowHolderSystem.h"
#include "weapons/bow/bowSystem.h"
#include "weapons/firearms/firing/simpleWeaponSystem.h"
#include "weapons/projectiles/projectileSystem.h"
#include "weapons/projectiles/variants/arrowProjectile.h"

namespace Torvane {

namespace {

// Each test gets its own session in which the player walks up to the bow, takes it and stands
// ready to shoot. The members below look up their components before the constructor body runs, so
// the base has to provide the player by then.
class Bow : public testing::Test, public PlaySession {
protected:
    Bow()
    {
        walkIntoField(*this, 2);
        goTo("Archery Range", {-1.2f, 0, -9.4f}, 180);
        world.run(1s);  // The arrows on the table are taken by walking up to them.
        // Neither wait is asserted here. If the bow is not found or equipped within a second the
        // set-up carries on, and the miss shows up later as bowActive being false.
        world.runUntil([&] { return static_cast<bool>(hands->currentPhysicalObjectToGrabFound); }, 1s);
        user.press(KeyCode::B);
        world.runUntil([&] { return bow->bowActive; }, 1s);
        goTo("Archery Range", {-3.5f, 0, -9}, 0);
        world.run(0.5s);
    }

    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<bowSystem> bow = player->getComponent<bowSystem>();
    Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();

    int regularArrows() const { return inventory->getInventoryObjectAmountByName("Regular Arrow"); }

    /// Aims and, once the load has drawn the string, waits until `sinceAim` seconds have passed since the aim.
    void aimAndWait(TestWorld::Seconds sinceAim)
    {
        // The time counts from the aim, not from the drawn string, and nothing here checks that
        // the draw is over. A caller that needs it drawn picks a long enough wait (0.8 s is too
        // short, 1 s will do) or asserts lastTimePullBow.
        bow->inputSetAimBowState(true);
        world.run(sinceAim);
    }
};

}

TEST_F(Bow, AShotComesOnlyOnceTheStringIsDrawnAndTwoArrowsStandASecondAndAHalfApart)
{
    ASSERT_TRUE(bow->bowActive);
    aimAndWait(0.8s);
    bow->inputFireArrow();
    EXPECT_FALSE(bow->arrowIsFired) << "0.8 s after aiming is too soon";
    EXPECT_EQ(regularArrows(), 12);

    world.run(0.2s);
    ASSERT_GT(bow->lastTimePullBow, 0) << "the load has drawn the string";
    bow->inputFireArrow();
    EXPECT_TRUE(bow->arrowIsFired);
    EXPECT_EQ(regularArrows(), 11);

    // The fire action loads the next arrow while the aim is held; a press within 1.5 s of the shot is refused.
    world.run(1.2s);
    // At 1.2 s after the shot this press must cost no arrow; the one at 1.6 s does, so the count
    // tells a refused press from an accepted one.
    bow->inputFireArrow();
    EXPECT_EQ(regularArrows(), 11);
    world.run(0.4s);
    ASSERT_GT(bow->lastTimePullBow, 0);
    bow->inputFireArrow();
    EXPECT_EQ(regularArrows(), 10);
}

TEST_F(Bow, TheLastArrowUnloadsTheBowHalfASecondLater)
{
    inventory->removeObjectAmountFromInventoryByName("Regular Arrow", 11);
    ASSERT_EQ(regularArrows(), 1);
    aimAndWait(1.6s);
    bow->inputFireArrow();
    ASSERT_TRUE(bow->arrowIsFired);
    EXPECT_FALSE(bow->arrowsAvailableToFire);

    // Samples both sides of the half second: still loaded 0.4 s after the shot, unloaded at 0.6 s.
    world.run(0.4s);
    EXPECT_TRUE(bow->bowLoadedActive);
    world.run(0.2s);
    EXPECT_FALSE(bow->bowLoadedActive);

    // Without arrows a new aim is refused.
    bow->inputSetAimBowState(false);
    bow->inputSetAimBowState(true);
    EXPECT_FALSE(bow->bowLoadedActive);
}

TEST_F(Bow, TheStringHeldLongerStrikesHarderAndFlatterUpToItsCaps)
{
    // `damage` is a factor on the starting 10 points, `drop` the final down force itself. The
    // factor grows by 0.1 per second held: 0.5 s gives 1.05, 1.8 s gives 1.18, and 100 s would
    // give 11 but stops at 10. The 1.8 s case also lands the drop right on its floor, 10 - 9 = 1.
    struct Case {
        TestWorld::Seconds held;
        float damage;
        float drop;
    };
    // The drop is 10 less a point for each 0.2 s held, and 1 once that runs out.
    for (const Case& c : {Case{0.5s, 1.05f, 7.5f}, Case{1.8s, 1.18f, 1}, Case{100s, 10, 1}}) {
        SCOPED_TRACE(c.held.count());
        const auto arrow = world.spawn<arrowProjectile>("weapons/projectiles/arrow_regular", {0, -50, 0});
        const auto projectile = arrow->getComponent<projectileSystem>();
        // Made anew for each case, because releasing the string changes the projectile's damage
        // and a shared info could carry one result into the next case.
        auto info = makeShared<projectileInfo>();
        info->projectileDamage = 10;
        projectile->setProjectileInfo(info);
        // No arrow is shot here. Naming the spawned one as the last fired makes it the one the
        // released string acts on.
        bow->currentSimpleWeaponSystem->lastProjectilesSystemListFired = {projectile};

        bow->setPullBowState(true);
        world.run(c.held);
        bow->setPullBowState(false);
        EXPECT_NEAR(projectile->currentProjectileInfo->projectileDamage, 10 * c.damage, 0.2f);
        EXPECT_NEAR(arrow->currentArrowDownForce, c.drop, 0.2f);
        EXPECT_EQ(bow->lastTimePullBow, 0);
    }
}

TEST_F(Bow, APullRateOfZeroGivesAFlatArrowAndNoNaN)
{
    bow->currentBowWeaponSystemInfo->pullBowForceRateMultiplier = 0;
    const auto arrow = world.spawn<arrowProjectile>("weapons/projectiles/arrow_regular", {0, -50, 0});
    const auto projectile = arrow->getComponent<projectileSystem>();
    projectile->setProjectileInfo(makeShared<projectileInfo>());
    bow->currentSimpleWeaponSystem->lastProjectilesSystemListFired = {projectile};

    bow->setPullBowState(true);
    world.run(1s);
    bow->setPullBowState(false);
    // At the rate used in the test above, one second would leave a drop of 10 - 5 = 5, so 1 shows
    // that a zero rate goes to the floor. The exact comparison also catches NaN, which equals
    // nothing.
    EXPECT_EQ(arrow->currentArrowDownForce, 1);
}

TEST_F(Bow, AimingWhileCrouchedStandsTheArcherUpFirst)
{
    user.press(KeyCode::C);
    world.run(0.5s);
    ASSERT_TRUE(player->crouching);
    bow->inputSetAimBowState(true);
    // No time runs between the aim and these checks, so standing up and loading must both happen
    // inside the call.
    EXPECT_FALSE(player->crouching);
    EXPECT_TRUE(bow->bowLoadedActive);
}

TEST_F(Bow, TheArrowKindDoesNotChangeWhileAimingAndAnEmptyListIsSkipped)
{
    aimAndWait(0.2s);
    bow->inputChangeArrowType();
    EXPECT_EQ(bow->currentBowWeaponID, 0);
    bow->inputSetAimBowState(false);
    world.run(0.2s);

    // The aim has ended, so it no longer blocks the change; the empty list alone has to leave the
    // ID at 0.
    bow->currentBowHolderSystem->bowWeaponIDList.clear();
    bow->inputChangeArrowType();
    EXPECT_EQ(bow->currentBowWeaponID, 0);
}

TEST_F(Bow, AimingInTheAirSlowsTimeUntilTheArcherLands)
{
    bow->activateBulletTimeOnAir = true;
    bow->bulletTimeScale = 0.25f;
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerOnGround(); }, 1s));
    bow->inputSetAimBowState(true);
    EXPECT_TRUE(bow->bulletTimeOnAirActive);
    EXPECT_FLOAT_EQ(Time::scale(), 0.25f);
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));
    // Gives the bow a moment after the landing to notice it and restore the time scale.
    world.run(0.2s);
    EXPECT_FALSE(bow->bulletTimeOnAirActive);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

TEST_F(Bow, AnArrowThatMeetsNothingGoesBackToItsPoolAndOneDisabledWithNoTimeGoesAtOnce)
{
    const auto arrow = world.spawn<projectileSystem>("weapons/projectiles/arrow_regular", {0, 200, 0});
    auto info = makeShared<projectileInfo>();
    info->useDisableTimer = true;
    info->noImpactDisableTimer = 0.5f;
    // With pooling off the object is removed instead of kept for reuse, which is what the Ref
    // turning false can show.
    info->projectilesPoolEnabled = false;
    arrow->setProjectileInfo(info);
    // Taken before the run, because the component goes away with its object and could not be asked
    // for it afterwards.
    const Ref<SceneObject> flying = arrow->object();
    world.run(0.7s);
    EXPECT_FALSE(flying) << "removed after its lifetime";

    const auto stuck = world.spawn<projectileSystem>("weapons/projectiles/arrow_regular", {0, 200, 0});
    auto stuckInfo = makeShared<projectileInfo>();
    stuckInfo->useDisableTimer = true;
    stuckInfo->projectilesPoolEnabled = false;
    stuck->setProjectileInfo(stuckInfo);
    const Ref<SceneObject> disabled = stuck->object();
    stuck->disableBullet(0);
    world.step(3);
    EXPECT_FALSE(disabled) << "a lifetime of 0 still ends";
}

}

namespace Torvane {

TEST_F(Bow, EitherCameraSwitchSetsTheThirdPersonAimStateAndTheAimsEndRestoresTheOldOne)
{
    const Ref<playerCamera> rig = bow->mainPlayerCamera;
    ASSERT_TRUE(rig && !rig->isFirstPersonActive() && !rig->isFullBodyAwarenessActive());
    const std::string before = rig->getCurrentStateName();
    // If the rig already stood in the state set below, the later comparison would prove nothing.
    ASSERT_NE(before, "Third Person Climb");

    // The third-person switch off and the full-body one on: the aim still sets the third-person state.
    bow->setNewCameraStateOnThirdPerson = false;
    bow->setNewCameraStateOnFBA = true;
    bow->newCameraStateOnThirdPerson = "Third Person Climb";
    bow->inputSetAimBowState(true);
    EXPECT_EQ(rig->getCurrentStateName(), "Third Person Climb");
    EXPECT_EQ(bow->previousCameraState, before);

    bow->inputSetAimBowState(false);
    EXPECT_EQ(rig->getCurrentStateName(), before);
    // An empty name means there is nothing to restore, so ending the aim has to clear it as well
    // as switch back.
    EXPECT_TRUE(bow->previousCameraState.empty());

    // With neither switch the camera is left alone.
    bow->setNewCameraStateOnFBA = false;
    world.run(0.2s);
    bow->inputSetAimBowState(true);
    EXPECT_EQ(rig->getCurrentStateName(), before);
    EXPECT_TRUE(bow->previousCameraState.empty());
}

}
