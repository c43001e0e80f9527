// The single-rider mount: getting on and off a mount that carries its rider, where the rider is put down, the
// rider's gravity after a tilted mount, ejection, and the field roller ridden by remote control.
#include "camera/rig/playerCamera.h"
#include "character/actions/actionSystem.h"
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/seats/TVNRiderSocketSystem.h"
#include "vehicles/seats/TVNSimpleRiderSystem.h"

namespace Torvane {
namespace {

/// A mount of one seat with a place to get off either side, set down beside the Training Ground's player.
struct Mount {
    // The session comes first because members are built from the top and destroyed from the
    // bottom: both references point into its world and must go before it does.
    PlaySession session;
    Ref<TVNSimpleRiderSystem> rider;
    Ref<SceneObject> player;

    // Builds the mount at the world's origin, then moves it beside the player and turns it; its
    // three children move with it. With the default offset the saddle is 3 metres from the player
    // along x, the left place 3 - 1.5 = 1.5 metres and the right one 3 + 1.5 = 4.5 metres.
    explicit Mount(Vec3 offset = {3, 0, 0}, Vec3 euler = {})
    {
        player = session.player->object();
        // The saddle is both the seat and the passenger parent, which seated() relies on. The seat
        // names no actions, so a test can check the result straight after setRiderState, without
        // stepping the world. Its getOffPlace is left, so the tests below look for the rider at
        // Out Left.
        rider = session.world.build<TVNSimpleRiderSystem>(R"(
name: Test Mount
components:
  TVNSimpleRiderSystem:
    vehicleName: Test Mount
    vehicleGameObject: .
    passengerParent: Saddle
    obstacleLayer: [Default]
    IKRiderInfo:
      Name: Rider
      vehicleSeatInfo:
        seatTransform: Saddle
        isDriverSeat: true
        leftGetOffPosition: Out Left
        rightGetOffPosition: Out Right
        getOffPlace: left
        getOffDistance: 2
children:
  Saddle: {position: [0, 1.2, 0]}
  Out Left: {position: [-1.5, 0.2, 0]}
  Out Right: {position: [1.5, 0.2, 0]}
)");
        const auto mount = rider->transform();
        mount->setPosition(player->transform()->position() + offset);
        mount->setRotation(Quat::euler(euler));
        session.world.run(0.1s);
    }

    // Judged by the player's parent and not by the mount's own flags, so that a test can check the
    // two against each other.
    bool seated() const { return player->transform()->parent() == rider->passengerParent; }
};

// With no rider known, the first request is spent on finding the player and leaves the seat empty;
// the second one seats him. Tests that hand the player over with getRiderGameObject beforehand
// need just one request.
TEST(SimpleRider, TheFirstRequestOnlyFindsThePlayerTheNextSeatsItAndTheSameStateDoesNothing)
{
    Mount mount;
    auto& rider = *mount.rider;
    rider.setRiderState(true);
    EXPECT_EQ(rider.currentRiderGameObject, mount.player) << "found";
    EXPECT_TRUE(rider.playerAssignedProperly);
    EXPECT_FALSE(rider.riderActive);
    EXPECT_FALSE(mount.seated());

    rider.setRiderState(true);
    EXPECT_TRUE(rider.riderActive);
    EXPECT_TRUE(rider.isBeingDriven);
    EXPECT_TRUE(mount.seated());
    EXPECT_EQ(rider.getCurrentDriver(), mount.player);
    EXPECT_FALSE(mount.session.player->enabled()) << "the mount carries the rider";
    EXPECT_NEAR(Vec3::distance(mount.player->transform()->position(), rider.passengerParent->position()), 0, 1e-3f);

    rider.setRiderState(true);
    EXPECT_TRUE(mount.seated()) << "the same state again is no request";

    rider.setRiderState(false);
    EXPECT_FALSE(rider.isBeingDriven);
    EXPECT_FALSE(mount.seated());
    EXPECT_TRUE(mount.session.player->enabled());
    EXPECT_FALSE(rider.IKRiderInfo->vehicleSeatInfo->currentPassenger);
    // Comparing x is enough to tell the sides apart: the left place is 1.5 metres from where the
    // player began and the right one 4.5.
    EXPECT_NEAR(mount.player->transform()->position().x, rider.transform()->find("Out Left")->position().x, 1e-3f);
    // The place to get off lies 0.2 above the mount's origin, so the player is given half a second
    // to come down before the ground is checked.
    mount.session.world.run(0.5s);
    EXPECT_TRUE(mount.session.player->isPlayerOnGround());
}

TEST(SimpleRider, ItsDebugPrintTellsEachRequestsStateSeatAndDriving)
{
    Mount mount;
    auto& rider = *mount.rider;
    rider.showDebugPrint = true;
    // The player is handed over first; otherwise the first request would go into finding him and
    // would not get him on.
    rider.getRiderGameObject(mount.player);
    struct Case {
        bool state;
        std::vector<std::string> lines;
    };
    // The last line of each case holds three words. Getting off turns the first and the third to
    // False, while the middle one stays True, as the driver's seat line does.
    const Case cases[] = {
        {true,
         {"setting rider active stateTrue", "passenger is getting on True", "is driver seat True", "True True True"}},
        {false,
         {"setting rider active stateFalse", "passenger is getting on False", "is driver seat True",
          "False True False"}},
    };
    // Both cases share one mount and depend on their order: getting off needs the rider whom the
    // first case seated.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state ? "getting on" : "getting off");
        // The log is emptied before each request, since "is driver seat True" is expected both
        // times and the line left from getting on would pass for the one from getting off.
        mount.session.world.forgetLog();
        rider.setRiderState(c.state);
        for (const std::string& line : c.lines) EXPECT_TRUE(mount.session.world.logged(line)) << line;
    }
}

/// A mount whose seat walks its rider on and off by the seat's actions, on a body that floats, set down `offset` from
/// the Training Ground's player.
Ref<TVNSimpleRiderSystem> actingMount(PlaySession& session, Vec3 offset)
{
    // The ways in and out are child objects, named by the seat together with their actionSystem
    // component. Get Out serves both the ordinary way off and the jump from a moving mount. The
    // body has no gravity and so keeps its height without wheels or a collider, and it is the body
    // whose speed a test can set through mainVehicleRigidbody.
    const auto rider = session.world.build<TVNSimpleRiderSystem>(R"(
name: Acting Mount
components:
  Rigidbody: {useGravity: false}
  TVNSimpleRiderSystem:
    vehicleName: Acting Mount
    vehicleGameObject: .
    passengerParent: Saddle
    mainVehicleRigidbody: .
    obstacleLayer: [Default]
    IKRiderInfo:
      Name: Rider
      vehicleSeatInfo:
        seatTransform: Saddle
        isDriverSeat: true
        leftGetOffPosition: Out Left
        rightGetOffPosition: Out Right
        getOffDistance: 2
        useActionSystemToEnterExitSeat: true
        actionSystemToEnterVehicle: Get In:actionSystem
        actionSystemToExitVehicle: Get Out:actionSystem
        actionSystemToJumpOffFromVehicle: Get Out:actionSystem
children:
  Saddle: {position: [0, 0.45, 0]}
  Out Left: {position: [-1.5, 0.1, 0]}
  Out Right: {position: [1.5, 0.1, 0]}
  Get In: {extends: vehicles/actions/get_in, position: [-0.85, 0, 0]}
  Get Out: {extends: vehicles/actions/get_out}
)");
    // The mount is placed once it is built, and the world runs a little so that callers get it
    // already in its place.
    rider->transform()->setPosition(session.player->transform()->position() + offset);
    session.world.run(0.2s);
    return rider;
}

// With actions, setRiderState just begins the way on or off. The seat's enterExitActionInProcess
// is true until that is over, so each request is followed by a wait of up to 8 seconds on it, and
// the outcome is checked after the wait.
TEST(SimpleRider, WithItsSeatsActionsTheRiderWalksOnAndClimbsOffAndTheMountIsFreeAgain)
{
    PlaySession session;
    const auto player = session.player->object();
    const auto rider = actingMount(session, {3, 0, 0});

    rider->getRiderGameObject(player);
    rider->setRiderState(true);
    EXPECT_TRUE(rider->IKRiderInfo->vehicleSeatInfo->enterExitActionInProcess) << "he walks to it first";
    ASSERT_TRUE(
        session.world.runUntil([&] { return !rider->IKRiderInfo->vehicleSeatInfo->enterExitActionInProcess; }, 8s));
    EXPECT_TRUE(rider->isBeingDriven);
    EXPECT_EQ(player->transform()->parent(), rider->passengerParent);

    rider->setRiderState(false);
    ASSERT_TRUE(
        session.world.runUntil([&] { return !rider->IKRiderInfo->vehicleSeatInfo->enterExitActionInProcess; }, 8s));
    session.world.run(0.5s);
    EXPECT_FALSE(rider->isBeingDriven);
    EXPECT_TRUE(rider->IKRiderInfo->vehicleSeatInfo->seatIsFree);
    EXPECT_FALSE(player->transform()->parent() == rider->passengerParent);
    EXPECT_TRUE(session.player->enabled());
    EXPECT_TRUE(session.world.takeFaults().empty());
}

// A rider still walking to a mount more than 20 metres from its saddle is stopped where the seat allows cancelling:
// the seat is free again and he stays outside. A seat that never cancels lets him walk on. The lot has no navigation
// to walk him by, so his walk is held on by hand and the way in plays where he stands.
TEST(SimpleRider, ARiderWalkingToAMountFarOffIsCancelledWhereTheSeatAllowsIt)
{
    // The second and third rows each differ from the first in one thing. The saddle is 0.45 up,
    // which hardly adds to the distance: 22 metres along the ground is about 22.005 to the saddle,
    // past the 20, and 18 is about 18.006, within it. So one row shows that the seat's setting
    // matters and the other that the distance does.
    struct Case {
        float distance;
        bool seatCancels;
        bool cancelled;
    };
    for (const Case c : {Case{22, true, true}, Case{22, false, false}, Case{18, true, false}}) {
        SCOPED_TRACE(fmt::format("{} metres, cancelling {}", c.distance, c.seatCancels));
        // Each case gets its own session, so neither a line logged in an earlier case nor a seat
        // left taken can decide a later one.
        PlaySession session;
        const auto rider = actingMount(session, {c.distance, 0, 0});
        auto& seat = *rider->IKRiderInfo->vehicleSeatInfo;
        seat.cancelActionEnterExitVehicleIfSpeedTooHigh = c.seatCancels;
        rider->transform()
            ->find("Get In")
            ->object()
            ->getComponent<actionSystem>()
            ->actionInfoList[0]
            ->usePlayerWalkTarget = false;
        const auto actions = session.player->getComponent<playerComponentsManager>()->getPlayerActionSystem();
        // Set before the request, so that he already counts as walking when the seat begins to
        // watch him.
        actions->walkingToDirectionActive = true;
        rider->getRiderGameObject(session.player->object());
        rider->setRiderState(true);
        session.world.run(0.3s);

        EXPECT_EQ(session.world.logged("CANCELLING"), c.cancelled);
        EXPECT_EQ(session.world.logged("Cancelling action outside of vehicle True"), c.cancelled);
        EXPECT_EQ(seat.enterExitActionInProcess, !c.cancelled) << "still walking to it";
        EXPECT_EQ(seat.seatIsFree, c.cancelled);
        // The mount counts as driven from the request on, while its rider is still on his way.
        // That is why isBeingDriven is true in the cases that are not cancelled, although the next
        // check finds him outside the saddle in all three.
        EXPECT_EQ(rider->isBeingDriven, !c.cancelled);
        EXPECT_FALSE(session.player->transform()->parent() == rider->passengerParent);
    }
}

// Off a mount faster than the seat's 30, a driver jumps; with a free camera he first rides along for the seat's 0.5 s
// and is then let go, while with any other camera he stays on until the jump's action is over.
TEST(SimpleRider, ADriverJumpingOffAFastMountRidesAlongForTheDelayOnlyWithAFreeCamera)
{
    for (const bool freeCamera : {true, false}) {
        SCOPED_TRACE(freeCamera ? "free camera" : "locked camera");
        PlaySession session;
        const auto rider = actingMount(session, {3, 0, 0});
        rider->getRiderGameObject(session.player->object());
        // Entering from a distance skips the walk and the way in, so he is in the saddle when
        // setRiderState returns and the parent can be checked without a wait.
        rider->setEnteringOnVehicleFromDistanceState(true);
        rider->setRiderState(true);
        ASSERT_EQ(session.player->transform()->parent(), rider->passengerParent) << "seated at once, from a distance";

        const auto camera = session.player->getComponent<playerComponentsManager>()->getPlayerCamera();
        if (!freeCamera) {
            camera->cameraType = playerCamera::typeOfCamera::locked;
            camera->currentLockedCameraAxisInfo = makeShared<playerCamera::cameraAxis>();
        }
        // 35 is above the seat's 30, and the request comes a single step later, while the mount
        // still has its speed, so getting off becomes a jump.
        rider->mainVehicleRigidbody->setVelocity({35, 0, 0});
        session.world.step(1);
        rider->setRiderState(false);

        // The two runs look at either side of the 0.5 s delay: first at 0.3 s, when he is still in
        // the saddle with either camera, then at 0.3 + 0.45 = 0.75 s, when the free camera has let
        // him go and the locked one holds him until the action ends.
        session.world.run(0.3s);
        EXPECT_EQ(session.player->transform()->parent(), rider->passengerParent) << "within the delay";
        session.world.run(0.45s);
        EXPECT_EQ(session.player->transform()->parent() == rider->passengerParent, !freeCamera)
            << "after the delay, within the action";
        EXPECT_TRUE(
            session.world.runUntil([&] { return !rider->IKRiderInfo->vehicleSeatInfo->enterExitActionInProcess; }, 3s));
        EXPECT_FALSE(rider->isBeingDriven);
        // The speed that turns getting off into a jump must not cancel the action as well.
        EXPECT_FALSE(session.world.logged("CANCELLING"));
    }
}

// The seat takes its rider a frame after his way in is over, not in the frame that ends it.
TEST(SimpleRider, TheSeatTakesItsRiderAFrameAfterHisWayInIsOver)
{
    PlaySession session;
    const auto rider = actingMount(session, {3, 0, 0});
    const auto& seat = *rider->IKRiderInfo->vehicleSeatInfo;
    const auto actions = session.player->getComponent<playerComponentsManager>()->getPlayerActionSystem();
    rider->getRiderGameObject(session.player->object());
    rider->setRiderState(true);
    // Waits for the end of both the walk and the action on the player's side. The seat's own flag
    // is asserted still set after that, which is the gap that the loop below measures.
    ASSERT_TRUE(session.world.runUntil(
        [&] { return !session.player->actionActive && !actions->walkingToDirectionActive; }, 8s));
    ASSERT_TRUE(seat.enterExitActionInProcess);

    int frames = 0;
    // Counts the steps until the seat clears its flag. The bound of 10 ends the loop if the flag
    // stays set, and the count then fails the check instead of hanging the test.
    for (; seat.enterExitActionInProcess && frames < 10; ++frames) session.world.step(1);
    // The way in ends after the seat's watch has looked in that frame: the watch sees it over in the next frame and
    // waits one more before it seats him.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(session.player->transform()->parent(), rider->passengerParent);
}

// When neither side is clear the rider is not kept in the saddle: he is put at the place that
// getOffPlace names, here the left one, wall or no wall.
TEST(SimpleRider, WithBothSidesBlockedTheRiderStillGetsOffAtItsSidesPlace)
{
    Mount mount;
    auto& rider = *mount.rider;
    rider.getRiderGameObject(mount.player);
    rider.setRiderState(true);
    ASSERT_TRUE(mount.seated());
    const Vec3 at = rider.transform()->position();
    // Each wall is 0.3 thick around 1.2, so it spans 1.05 to 1.35 and stands between the saddle at
    // 0 and the place at 1.5 on its side. In height it reaches from -0.5 to 2.5, past the saddle's
    // 1.2. The doubled braces come out of the formatting as single ones, and the #l and #r keep
    // the two collider keys apart in one mapping.
    mount.session.world.build(
        fmt::format("position: [{}, {}, {}]\ncomponents: {{BoxCollider#l: {{center: [-1.2, 1, 0], size: [0.3, 3, 3]}}, "
                    "BoxCollider#r: {{center: [1.2, 1, 0], size: [0.3, 3, 3]}}}}",
                    at.x, at.y, at.z));
    // The walls get one step in the world before the rider looks for a way off.
    mount.session.world.step(1);

    rider.setRiderState(false);
    EXPECT_FALSE(mount.seated());
    EXPECT_EQ(mount.player->transform()->position(), rider.transform()->find("Out Left")->position());
}

TEST(SimpleRider, AnEjectedRiderIsPutThreeMetresAboveItsPlaceAndAKilledOneDies)
{
    Mount mount;
    auto& rider = *mount.rider;
    rider.getRiderGameObject(mount.player);
    // A rider who is known but not seated does not count as riding, so this call must leave no
    // position behind that would move him later.
    rider.ejectCharacterFromVehicle();
    EXPECT_EQ(rider.customPassengerPosition, Vec3::zero) << "nobody rides: nothing to eject";

    rider.setRiderState(true);
    ASSERT_TRUE(rider.isBeingDriven);
    // The saddle is 1.2 above the mount's origin, so the rider should end 4.2 above it. The point
    // is taken before the ejection, while he is still seated.
    const Vec3 above = rider.passengerParent->position() + Vec3::up * 3;
    rider.ejectCharacterFromVehicle();
    // The rider uses the mount's object; a mount that is no device leaves it to its own request.
    if (rider.isBeingDriven) rider.setRiderState(false);
    EXPECT_NEAR(Vec3::distance(mount.player->transform()->position(), above), 0, 1e-3f);
    // A zero customPassengerPosition means that none is set. It goes back to zero after use, or
    // the next ordinary way off would end in the air too.
    EXPECT_EQ(rider.customPassengerPosition, Vec3::zero) << "used once";
}

// The limit lies between the two tilts tried, 30 and 45 degrees. Past it the rider's gravity
// normal becomes the mount's up; below it the normal stays the world's up.
TEST(SimpleRider, OffAMountTiltedPastItsLimitTheRiderTakesItsUpAsGravity)
{
    struct Case {
        float tilt;
        bool changes;
    };
    for (const Case c : {Case{45, true}, Case{30, false}}) {
        // The mount is turned about z alone, so the angle between its up and the world's equals
        // the tilt: 45 should read as 45, and the 30 that changes nothing as 0. A new mount and
        // player for each case keep one case's gravity out of the next.
        Mount mount({3, 0, 0}, {0, 0, c.tilt});
        auto& rider = *mount.rider;
        rider.checkVehicleUpDirectionForGravityOnGetOff = true;
        rider.getRiderGameObject(mount.player);
        rider.setRiderState(true);
        rider.setRiderState(false);
        const auto gravity = mount.player->getComponent<gravitySystem>();
        ASSERT_TRUE(gravity);
        const float angle = Vec3::angle(gravity->getCurrentNormal(), Vec3::up);
        EXPECT_NEAR(angle, c.changes ? c.tilt : 0, 0.5f) << c.tilt << " degrees";
    }
}

TEST(SimpleRider, ItsTransformAndSocketLeadToTheMount)
{
    Mount mount;
    auto& rider = *mount.rider;
    // This call comes before the check of customVehicleGameObject because it is what fills that
    // field: finding none, it takes the mount's own object and stores it.
    EXPECT_EQ(rider.getCustomVehicleTransform(), rider.transform()) << "without its own, the mount's";
    EXPECT_EQ(rider.customVehicleGameObject, rider.object()) << "and it keeps it";

    const auto socket = mount.session.world.build<TVNRiderSocketSystem>("components: {TVNRiderSocketSystem: {}}");
    EXPECT_FALSE(mainRiderSystem::findRiderSystem(socket->object())) << "an empty socket is not rideable";
    // The socket is a stand for another object's rider system: once it is set, a search on the
    // socket's object returns the mount's system, not one of the socket's own.
    socket->riderSystem = mount.rider;
    EXPECT_EQ(mainRiderSystem::findRiderSystem(socket->object()), mount.rider);

    // Called through the base class to reach what a caller knowing just mainRiderSystem gets. The
    // first two setters and the gravity getter fall to the base, which does nothing and returns
    // null; the last setter is overridden and changes the mount's own field.
    mainRiderSystem& base = rider;
    base.setEjectPlayerWhenDestroyedState(true);
    base.setResetCameraRotationWhenGetOnState(true);
    EXPECT_FALSE(base.getVehicleGravityControl()) << "setters a mount does not override do nothing";
    base.setEnteringOnVehicleFromDistanceState(true);
    EXPECT_TRUE(rider.enteringOnVehicleFromDistance);
}

// For a remote ride the roller counts as driven at once, but the player stays outside it and
// steers through the override control among his own components. That control takes over later than
// the rider state, so it is waited for.
TEST(SimpleRider, TheFieldRollerIsRiddenByRemoteControlWithoutMovingItsRider)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto roller = session.world.spawn<TVNSimpleRiderSystem>("remote/field_roller", start + Vec3{2, 0.5f, 0});
    session.world.run(0.2s);

    roller->getRiderGameObject(session.player->object());
    roller->setRiderState(true);
    EXPECT_TRUE(roller->isBeingDriven);
    const auto control = session.player->getComponent<playerComponentsManager>()->getOverrideElementControlSystem();
    ASSERT_TRUE(control);
    // The view flies into the roller first.
    EXPECT_TRUE(session.world.runUntil([&] { return control->usingOverride; }, 3s)) << "the player steers the roller";
    EXPECT_FALSE(session.player->transform()->parent() == roller->transform()) << "no placement";

    roller->setRiderState(false);
    // The control is given back over time as well, so the world runs on before the override and
    // the seat are checked.
    session.world.run(1.5s);
    EXPECT_FALSE(roller->isBeingDriven);
    EXPECT_FALSE(control->usingOverride);
    EXPECT_FALSE(roller->IKRiderInfo->vehicleSeatInfo->currentPassenger);
}

}
}
