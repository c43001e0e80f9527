#include "abilities/playerAbilitiesSystem.h"
#include "abilities/playerAbilitiesUISystem.h"
#include "ai/point_and_click/playerNavMeshSystem.h"
#include "ai/point_and_click/remotePlayerNavmeshOverride.h"
#include "ai/point_and_click/remotePlayerNavmeshOverrideSystem.h"
#include "camera/rig/playerCamera.h"
#include "input/gamepad/mouseCursorController.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr int pointAndClickLot = 11;

// Walked into by the keys, the lot takes the walk over for its clicks; the change of view hands it back to the keys,
// and the player walks out to the street by them.
TEST(PointAndClick, APlayerWhoWalksInByKeysWalksOutByKeysAfterTheChangeOfView)
{
    PlaySession session;
    session.goTo(pointAndClickLot, {0, 0, -15});
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    session.user.keyDown(KeyCode::W);
    ASSERT_TRUE(session.world.runUntil([&] { return control->playerNavMeshEnabled; }, 6s)) << "in the clicked square";
    session.world.run(1s);
    session.user.keyUp(KeyCode::W);
    session.world.run(0.5s);

    session.user.press(KeyCode::V);
    session.world.run(0.5s);
    EXPECT_FALSE(control->playerNavMeshEnabled);
    session.user.keyDown(KeyCode::S);
    EXPECT_TRUE(session.world.runUntil([&] { return session.position().z < -12.5f; }, 8s)) << "back on the street";
    session.user.keyUp(KeyCode::S);
    EXPECT_TRUE(session.world.takeFaults().empty());
}

/// Walks the player into the clicked square by the keys, and stands him still there.
void walkIntoTheSquareByKeys(PlaySession& session)
{
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    session.user.keyDown(KeyCode::W);
    ASSERT_TRUE(session.world.runUntil([&] { return control->playerNavMeshEnabled; }, 6s)) << "in the clicked square";
    session.world.run(1s);
    session.user.keyUp(KeyCode::W);
    session.world.run(0.5s);
}

/// The right stick, as the caption says, moves the gamepad's cursor up the screen, and A walks the player to the
/// ground under it.
void expectTheGamepadPointsAndWalks(PlaySession& session)
{
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    const auto cursor = session.player->getComponent<mouseCursorController>();
    const float startY = cursor->newY;
    session.user.moveRightStick({0, 1});
    session.world.run(0.4s);
    session.user.moveRightStick(Vec2::zero);
    session.world.run(0.3s);
    EXPECT_LT(cursor->newY, startY - 100) << "the right stick moves the cursor up";

    const Vec3 before = session.position();
    session.user.press(GamepadButton::A);
    session.world.step(2);
    EXPECT_TRUE(control->targetSelected) << "A clicks the ground under the cursor";
    session.world.run(3s);
    EXPECT_GT(Vec3::distance(session.position().withY(0), before.withY(0)), 2) << "and the player walks there";
}

// A gamepad taken up in the square, after the keys walked the player in, is given the cursor there.
TEST(PointAndClick, AGamepadTakenUpInTheSquareAfterTheKeysPointsByTheRightStickAndWalksByA)
{
    PlaySession session;
    session.goTo(pointAndClickLot, {0, 0, -15});
    const auto cursor = session.player->getComponent<mouseCursorController>();
    ASSERT_TRUE(cursor);
    walkIntoTheSquareByKeys(session);
    EXPECT_FALSE(cursor->cursorCurrentlyActive) << "no gamepad yet";

    session.user.plugInGamepad();
    session.world.run(1.5s);
    EXPECT_TRUE(cursor->cursorCurrentlyActive);
    expectTheGamepadPointsAndWalks(session);
    EXPECT_TRUE(session.world.takeFaults().empty());
}

// The pause menu and the inventory each hide the cursors as they shut. Back in the square, the gamepad has its cursor
// again, to be seen and to point and walk by; the change of view out of the square still takes it away.
TEST(PointAndClick, AGamepadHasItsCursorInTheSquareAgainOnceThePauseOrTheInventoryShuts)
{
    for (const GamepadButton menuButton : {GamepadButton::Start, GamepadButton::Back}) {
        SCOPED_TRACE(menuButton == GamepadButton::Start ? "the pause menu" : "the inventory");
        PlaySession session;
        session.goTo(pointAndClickLot, {0, 0, -15});
        const auto control = session.player->getComponent<playerNavMeshSystem>();
        const auto cursor = session.player->getComponent<mouseCursorController>();
        walkIntoTheSquareByKeys(session);
        session.user.plugInGamepad();
        session.world.run(1.5s);
        ASSERT_TRUE(cursor->cursorCurrentlyActive);

        session.user.press(menuButton);
        session.world.run(1s);
        ASSERT_TRUE(session.player->gamePaused || session.player->playerMenuActive) << "the menu is open";
        session.user.press(menuButton);
        session.world.run(1s);
        ASSERT_FALSE(session.player->gamePaused || session.player->playerMenuActive) << "and shut";
        EXPECT_TRUE(cursor->cursorCurrentlyActive);
        EXPECT_TRUE(Cursor::visible());
        EXPECT_EQ(Cursor::lockMode(), CursorLockMode::None);
        expectTheGamepadPointsAndWalks(session);

        // D-pad up.
        session.user.moveAxis(GamepadAxis::DPadY, -1);
        session.world.step(2);
        session.user.moveAxis(GamepadAxis::DPadY, 0);
        session.world.run(0.5s);
        EXPECT_FALSE(control->playerNavMeshEnabled);
        EXPECT_FALSE(cursor->cursorCurrentlyActive);
        EXPECT_FALSE(Cursor::visible());
        EXPECT_TRUE(session.world.takeFaults().empty());
    }
}

// The abilities garden behind the lot is reached by the hedged path along the lot's south edge: walked straight along
// by the keys from the pavement, it never enters the clicked square, and ends on the garden's pad with the wheel on.
TEST(PointAndClick, TheAbilitiesGardenIsWalkedIntoByKeysAlongThePathBesideTheLot)
{
    PlaySession session;
    session.goTo(pointAndClickLot, {10.3f, 0, -15});
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    const auto wheel = session.player->getComponent<playerAbilitiesSystem>()->mainPlayerAbilitiesUISystem;
    bool clicked = false;
    session.user.keyDown(KeyCode::W);
    const auto inTheGarden = [&] {
        clicked = clicked || control->playerNavMeshEnabled;
        return session.player->transform()->position().x > 39;
    };
    ASSERT_TRUE(session.world.runUntil(inTheGarden, 12s)) << "at " << toText(session.player->transform()->position());
    session.user.keyUp(KeyCode::W);
    EXPECT_FALSE(clicked) << "the walk never left the keys";
    session.world.run(0.5s);

    session.user.keyDown(KeyCode::F1);
    session.world.run(0.3s);
    EXPECT_TRUE(wheel->selectingAbility) << "the garden's abilities are on";
    session.user.keyUp(KeyCode::F1);
    EXPECT_TRUE(session.world.takeFaults().empty());
}

/// Runs until the view above the square has been still for a quarter of a second, so that a point clicked on the
/// screen is the one seen there.
bool viewSettles(PlaySession& session)
{
    const auto view = session.player->getPlayerCameraManager()->getMainCamera()->transform();
    Vec3 last = view->position();
    float still = 0;
    const auto settled = [&] {
        still = Vec3::distance(view->position(), last) < 0.001f ? still + Time::unscaledDelta() : 0;
        last = view->position();
        return still > 0.25f;
    };
    return session.world.runUntil(settled, 5s);
}

// The crates stand between the player and open ground beyond them, which the camera above sees past them: the click
// there lands on the ground, and the player walks round the stack, neither through it nor pushing it, and stops on
// the point, at any frame rate.
TEST(PointAndClick, AClickOnTheGroundWalksThePlayerThereRoundTheCrates)
{
    for (const double framesPerSecond : {120.0, 60.0, 50.0, 45.0, 30.0, 24.0}) {
        SCOPED_TRACE(framesPerSecond);
        PlaySession session(framesPerSecond);
        // Three metres before the crates, and the point three and a half beyond them.
        session.goTo(pointAndClickLot, {-2, 0, -2});
        const auto control = session.player->getComponent<playerNavMeshSystem>();
        ASSERT_TRUE(session.world.runUntil([&] { return control->playerNavMeshEnabled; }, 3s));
        const auto camera = session.player->getPlayerCameraManager()->getMainCamera();
        ASSERT_TRUE(viewSettles(session));

        const Vec3 start = session.player->transform()->position();
        const Vec3 goal = findObject("Town/Lots/Lot 11")->transform()->transformPoint({-2, 0, 4.5f});
        const auto crates = findObject("Town/Lots/Lot 11/Click Zone/Crates")->transform();
        List<Bounds> footprints;
        List<Vec3> cratesBefore;
        for (const auto crate : crates->children()) {
            footprints.add(crate->object()->getComponent<Collider>()->bounds());
            cratesBefore.add(crate->position());
        }
        RaycastHit inTheWay;
        const Vec3 way = goal - start;
        ASSERT_TRUE(Physics::sphereCast(start + Vec3::up, 0.3f, way.normalized(), inTheWay, way.length(),
                                        LayerMask::named({"Default"})) &&
                    inTheWay.transform()->isChildOf(crates))
            << "the straight way runs through the crates";
        const Vec3 onScreen = camera->worldToScreenPoint(goal);
        ASSERT_TRUE(onScreen.z > 0 && camera->pixelRect().contains(onScreen.xy())) << "the point is in view";

        session.user.clickAt(onScreen.xy());
        session.world.step(2);
        ASSERT_TRUE(control->targetSelected);
        EXPECT_LT(Vec3::distance(control->targetToReach->position(), goal), 0.05f) << "the click lands on the ground";

        bool throughTheStack = false;
        const auto arrived = [&] {
            const Vec3 feet = session.player->transform()->position();
            for (const Bounds& footprint : footprints)
                throughTheStack = throughTheStack || footprint.contains(feet.withY(footprint.center.y));
            return !control->targetSelected;
        };
        ASSERT_TRUE(session.world.runUntil(arrived, 15s))
            << "stuck " << Vec3::distance(session.player->transform()->position(), goal) << " from the point";
        EXPECT_FALSE(throughTheStack);
        EXPECT_TRUE(control->playerNavMeshEnabled) << "ended by arriving, in the square";
        EXPECT_LE(Vec3::distance(session.player->transform()->position().withY(0), goal.withY(0)),
                  control->minDistanceToSurface + 0.1f);
        for (int i = 0; i < cratesBefore.size(); i++)
            EXPECT_LT(Vec3::distance(crates->children()[i]->position(), cratesBefore[i]), 0.05f) << "not pushed";
        EXPECT_TRUE(session.world.takeFaults().empty());
    }
}

// A click on open ground sets the marker's ring down there, and it goes as the player arrives.
TEST(PointAndClick, AClickOnTheGroundShowsTheMarkerThereUntilThePlayerArrives)
{
    PlaySession session;
    session.goTo(pointAndClickLot, {0, 0, -5});
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    ASSERT_TRUE(session.world.runUntil([&] { return control->playerNavMeshEnabled; }, 3s));
    session.world.run(1.5s);
    const auto marker = control->particlesInTransformToFollow;
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->activeInHierarchy()) << "no marker before a click";

    const Vec3 goal = findObject("Town/Lots/Lot 11/Click Zone")->transform()->transformPoint({-3, 0, -3});
    const auto camera = session.player->getPlayerCameraManager()->getMainCamera();
    session.user.clickAt(camera->worldToScreenPoint(goal).xy());
    session.world.step(2);
    ASSERT_TRUE(control->targetSelected);
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_LT(Vec3::distance(marker->transform()->position().withY(0), goal.withY(0)), 0.3f);
    EXPECT_NEAR(marker->transform()->position().y, goal.y, 0.1f) << "on the ground";

    ASSERT_TRUE(session.world.runUntil([&] { return !control->targetSelected; }, 10s));
    EXPECT_LT(Vec3::distance(session.player->transform()->position().withY(0), goal.withY(0)), 0.8f);
    EXPECT_FALSE(marker->activeInHierarchy());
    EXPECT_TRUE(session.world.takeFaults().empty());
}

TEST(PointAndClick, AClickOnTheSwitchWalksUpToItItCanBeUsedThereAndAClickAwayWalksOffAgain)
{
    PlaySession session;
    session.goTo(pointAndClickLot, {-3, 0, 0});
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    ASSERT_TRUE(session.world.runUntil([&] { return control->playerNavMeshEnabled; }, 3s));
    ASSERT_TRUE(viewSettles(session));

    const auto zone = findObject("Town/Lots/Lot 11/Click Zone")->transform();
    const auto target = zone->find("Lamp Switch/Click Target");
    const auto lamp = zone->find("Lamp Light")->object();
    const auto camera = session.player->getPlayerCameraManager()->getMainCamera();
    session.user.clickAt(camera->worldToScreenPoint(target->position()).xy());
    session.world.step(2);
    ASSERT_TRUE(control->targetSelected);
    EXPECT_EQ(control->currentElementToUse, zone->find("Lamp Switch")->object());

    const Vec3 stand = zone->find("Lamp Switch Stand")->position();
    ASSERT_TRUE(session.world.runUntil([&] { return !control->followingTarget && !control->targetSelected; }, 15s));
    EXPECT_LT(Vec3::distance(session.player->transform()->position().withY(0), stand.withY(0)), 1.0f);

    // What the panel's start button does.
    control->startToUseDevice();
    session.world.step(5);
    EXPECT_TRUE(lamp->activeSelf());

    // Turned from the wall while it walked up, it sets off afresh for a point clicked away from it, rather than on
    // along the wall and out of the square.
    ASSERT_TRUE(viewSettles(session));
    const Vec3 away = zone->transformPoint({1, 0, 3});
    const Vec3 onScreen = camera->worldToScreenPoint(away);
    ASSERT_TRUE(onScreen.z > 0 && camera->pixelRect().contains(onScreen.xy())) << "the point is in view";
    session.user.clickAt(onScreen.xy());
    session.world.step(2);
    ASSERT_TRUE(control->targetSelected);
    ASSERT_TRUE(session.world.runUntil([&] { return !control->targetSelected; }, 10s))
        << "stuck " << Vec3::distance(session.player->transform()->position(), away) << " from the point";
    EXPECT_TRUE(control->playerNavMeshEnabled) << "in the square";
    EXPECT_LE(Vec3::distance(session.player->transform()->position().withY(0), away.withY(0)),
              control->minDistanceToSurface + 0.1f);
    EXPECT_TRUE(session.world.takeFaults().empty());
}

// On a phone, a tap on the switch walks the player up to it, and the Use button presses it there; only the panel's own
// widgets keep a tap out of the walk, so the finger on the button is also a tap on the ground under it, and he walks
// off towards it.
TEST(PointAndClick, OnAPhoneTheUseButtonAtTheSwitchPressesItAndIsATapOnTheGroundUnderIt)
{
    const bool phone = true;
    PlaySession session(60, phone);
    session.goTo(pointAndClickLot, {-3, 0, 0});
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    ASSERT_TRUE(session.world.runUntil([&] { return control->playerNavMeshEnabled; }, 3s));
    ASSERT_TRUE(viewSettles(session));

    const auto zone = findObject("Town/Lots/Lot 11/Click Zone")->transform();
    const auto camera = session.player->getPlayerCameraManager()->getMainCamera();
    const Vec2 switchOnScreen = camera->worldToScreenPoint(zone->find("Lamp Switch/Click Target")->position()).xy();
    session.user.fingerDown(0, switchOnScreen);
    session.world.step(2);
    session.user.fingerUp(0);
    ASSERT_TRUE(control->targetSelected);
    ASSERT_TRUE(session.world.runUntil([&] { return !control->targetSelected; }, 15s));
    session.world.run(0.5s);

    const Vec3 there = session.player->transform()->position();
    session.user.click("Touch Buttons/General/Use");
    session.world.run(1s);
    EXPECT_TRUE(zone->find("Lamp Light")->object()->activeSelf());
    EXPECT_GT(Vec3::distance(session.player->transform()->position(), there), 0.5f) << "a walk to the ground under it";
    EXPECT_TRUE(session.world.takeFaults().empty());
}

TEST(PointAndClick, ARemoteOverrideWalksTheWaypointsFromTheNearestAndHandsControlBack)
{
    PlaySession session;
    session.goTo(pointAndClickLot, {-6, 0, -6});
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    // The player's own override, as its template sets it up.
    const auto override_ = session.player->getComponent<remotePlayerNavmeshOverride>();
    ASSERT_TRUE(override_);
    EXPECT_EQ(override_->mainPlayerNavMeshSystem, control);
    const auto lot = findObject("Town/Lots/Lot 11")->transform();

    // Three points: the player stands nearest the second, and so never walks to the first.
    const auto route = session.world.build(R"(
        name: Route
        components:
          remotePlayerNavmeshOverrideSystem: {useWaypointList: true, waypointList: [First, Second, Third]}
        children:
          First: {position: [6, 0.5, 6]}
          Second: {position: [-6, 0.5, -4]}
          Third: {position: [-6, 0.5, 0]}
    )");
    route->transform()->setPose(lot->position(), lot->rotation());
    const auto remote = route->getComponent<remotePlayerNavmeshOverrideSystem>();

    remote->activateRemoteNavmesh();
    EXPECT_TRUE(control->usingPlayerNavmeshExternally);
    EXPECT_EQ(control->currentWayPoint->name(), "Second");

    float nearestToFirst = Math::infinity;
    const Vec3 first = route->transform()->find("First")->position();
    ASSERT_TRUE(session.world.runUntil(
        [&] {
            nearestToFirst = Math::min(nearestToFirst, Vec3::distance(session.player->transform()->position(), first));
            return !control->playerNavMeshEnabled;
        },
        20s));
    EXPECT_LT(Vec3::distance(session.player->transform()->position().withY(0),
                             route->transform()->find("Third")->position().withY(0)),
              1.0f);
    EXPECT_GT(nearestToFirst, 5);
    EXPECT_FALSE(control->waypointListActive);
    EXPECT_TRUE(session.world.takeFaults().empty());
}

// The navigation mesh runs under vehicles, so the way to a point beyond a parked car leads through it: the player
// steps round the car rather than pushing against its side for good.
TEST(PointAndClick, ARemoteWalkLedThroughAParkedCarGoesRoundItAndEnds)
{
    PlaySession session;
    session.goTo("Parked Saloon", {-5, 0, 0.3f});
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    const auto car = findObject("Parked Saloon")->transform();

    const auto route = session.world.build(R"(
        name: Past The Car
        components:
          remotePlayerNavmeshOverrideSystem: {useWaypointList: true, waypointList: [Beyond]}
        children:
          Beyond: {position: [5, 0.5, 0]}
    )");
    route->transform()->setPose(car->position().withY(0), car->rotation());
    route->getComponent<remotePlayerNavmeshOverrideSystem>()->activateRemoteNavmesh();
    ASSERT_TRUE(control->targetSelected);

    ASSERT_TRUE(session.world.runUntil([&] { return !control->playerNavMeshEnabled; }, 20s))
        << "stuck " << Vec3::distance(session.player->transform()->position(), car->position()) << " from the car";
    EXPECT_LT(Vec3::distance(session.player->transform()->position().withY(0),
                             route->transform()->find("Beyond")->position().withY(0)),
              1.0f);
    EXPECT_TRUE(session.world.takeFaults().empty());
}

}
}
