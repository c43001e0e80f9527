// What the last three levels answer to: the motorbike run's wreck, its turret and its completion panel, the
// helicopter's wreck, and the finale's waves and friends; and where every level's vehicle stands at its start.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/friends/friendListManager.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/level/Checkpoint.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/system/mapSystem.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

#include <set>

namespace Torvane::campaign {
namespace {

/// The motorbike run, started by itself.
class MotorbikeRun : public testing::Test {
protected:
    bool onTheBike()
    {
        return world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 8s);
    }

    TestWorld world;
    TestUser user{world};
    const Ref<GamePlayManager> game = startLevel(world, 9);
    Steps steps{world, user};
};

TEST_F(MotorbikeRun, AWreckedBikeGoesUpWithItsRiderAndTheLevelIsLost)
{
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    world.run(1s);

    // As the crashes of a careless rider add up.
    const Ref<vehicleHUDManager> bike = steps.vehicle();
    bike->damageVehicle(bike->healthAmount + 1);
    EXPECT_TRUE(world.runUntil([&] { return steps.dead(); }, 5s)) << "the rider walked away from the wreck";
    EXPECT_TRUE(world.runUntil([] { return findObject("Die Menu") != nullptr; }, 8s)) << "no lose panel";
    EXPECT_FALSE(game->levelWon());
    // On foot, with the bike gone, the run could not be won.
    EXPECT_FALSE(Steps::continueOffered()) << "the death menu offers to go on without the bike";
}

TEST_F(MotorbikeRun, TheCompletionPanelStandsAloneWithTheBikesPanelPutAway)
{
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    const Ref<SceneObject> panel = findObject("HUD/Vehicle HUD", Inactive::include);
    const Ref<SceneObject> complete = findObject("Level Screens/Complete", Inactive::include);
    ASSERT_TRUE(panel && complete);
    EXPECT_TRUE(panel->activeInHierarchy());

    game->LevelComplete();  // As the last gate does for a rider who reaches it.
    ASSERT_TRUE(world.runUntil([&] { return complete->activeInHierarchy(); }, 8s));
    world.run(1s);
    EXPECT_FALSE(panel->activeInHierarchy()) << "the bike's speed and bars lie over the panel";
}

TEST_F(MotorbikeRun, OnceWonTheRunCannotBeLostByTheBikesWreckOrAShot)
{
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    const Ref<health> rider = playerBody()->object()->getComponent<health>();
    game->LevelComplete();

    // As the turret at the finish would, given the time.
    const Ref<vehicleHUDManager> bike = steps.vehicle();
    bike->damageVehicle(bike->healthAmount + 1);
    applyDamage::checkHealth({.objectToDamage = rider->object(),
                              .damageAmount = rider->healthAmount + 1,
                              .direction = Vec3(0, 0, 1),
                              .position = rider->transform()->position() + Vec3(0, 1.3f, 0)});
    world.run(5s);
    EXPECT_FALSE(rider->dead);
    EXPECT_FALSE(bike->destroyed);
    EXPECT_FALSE(findObject("Die Menu")) << "the death menu lies over the completion panel";
}

// A rider who gets off and walks through the next gate has not ridden through it: it keeps its marker, and loses it
// only to the bike, as the gate after it comes on.
TEST_F(MotorbikeRun, AGateKeepsItsMarkerUntilTheBikeIsRiddenThroughIt)
{
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    world.run(6s);  // The objective closes by itself.
    const Ref<Transform> gates = game->lh->transform()->find("Environment/Gates");
    ASSERT_TRUE(gates);
    const Ref<SceneObject> first = gates->find("Gate 1")->object();
    const Ref<SceneObject> second = gates->find("Gate 2")->object();
    const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
    ASSERT_TRUE(viewer);
    const auto marked = [&](const Ref<SceneObject>& gate) {
        return static_cast<bool>(viewer->objectiveList.find([&](const auto& each) { return each->mapObject == gate; }));
    };
    ASSERT_TRUE(marked(first));

    const Ref<vehicleHUDManager> bike = steps.vehicle();
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !steps.vehicle(); }, 5s)) << "still on the bike";
    ASSERT_TRUE(walkThrough(world, user, {{-3, 0, 10}, {-3, 0, 2}, {-3, 0, -1}}, {.within = 1}));
    world.run(0.5s);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(marked(first)) << "the gate walked through lost its marker";

    ASSERT_TRUE(getIn(world, user, bike));
    world.run(1s);
    ASSERT_TRUE(steps.driveTo({-3, 0, 2}, 3, 9) && steps.driveTo({0, 0, -12}, 3, 7));
    ASSERT_TRUE(world.runUntil([&] { return second->activeSelf(); }, 5s)) << "the bike did not pass the first gate";
    world.step(2);
    EXPECT_FALSE(marked(first)) << "the gate ridden through kept its marker";
    EXPECT_TRUE(marked(second)) << "the next gate has no marker";
}

// The next gate's marker and its distance stand in the gate's opening, where the bike is to go, and leave the banner
// over it clear: over the banner, as the bike came up the avenue, the distance lay across it.
TEST_F(MotorbikeRun, TheNextGatesMarkerLeavesItsBannerClear)
{
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    world.run(6s);  // The objective closes by itself.
    const Ref<GateMarkersOverBanners> watch = world.add<GateMarkersOverBanners>("Gate Markers");
    // The first lap: through the training yard, east along the avenue and back along its far side, round its west end.
    ASSERT_TRUE(steps.driveTo({-3, 0, 2}, 3, 9) && steps.driveTo({0, 0, -12}, 3, 7) &&
                steps.driveTo({8, 0, -21}, 3, 7) && steps.driveTo({26, 0, -21}, 3, 12) &&
                steps.driveTo({42, 0, -21}, 3, 9) && steps.driveTo({52, 0, -27}, 3, 5) &&
                steps.driveTo({44, 0, -33}, 3, 5) && steps.driveTo({30, 0, -33}, 3, 10) &&
                steps.driveTo({2, 0, -33}, 3, 12) && steps.driveTo({-30, 0, -33}, 3, 12) &&
                steps.driveTo({-46, 0, -33}, 3, 9) && steps.driveTo({-54, 0, -27}, 3, 5));
    EXPECT_GT(watch->seen, 600) << "frames with a gate's marker on the screen";
    EXPECT_THAT(watch->over, testing::IsEmpty());
}

/// Every few frames, what the HUD's crowding finds over or under the turn turret's marker, and in how many frames the
/// marker shows.
class TurnTurretMarkWatch : public Component {
public:
    Ref<HudCrowding> crowding;
    int shown = 0;
    std::vector<std::string> over;

protected:
    void onLateUpdate() override
    {
        if (!crowding || Time::frameCount() % 6 != 0) return;
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        if (!viewer) return;
        for (const auto& marker : viewer->objectiveList)
            if (marker->mapObject && marker->mapObject->name() == "Turn Turret" && marker->onScreenIcon &&
                marker->onScreenIcon->activeInHierarchy())
                shown++;
        for (const std::string& line : crowding->overlapsNow())
            if (line.find("Turn Turret") != std::string::npos && over.size() < 5) over.push_back(line);
    }
};

// The turret at the avenue's east end stands right behind the turn's gate, and along the line of the avenue's gates
// from up the road: on a phone its mark lay over the next gate's, as Gate 10's from the avenue's west end. Its mark
// shows from the gate before the turn, over the turn gate's, and the run is won by the thumbs with nothing over it.
TEST(MotorbikeRunOnAPhone, TheTurnTurretsMarkKeepsClearOfTheGatesMarks)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    const Ref<GamePlayManager> game = startLevel(world, 9);
    ASSERT_TRUE(game);
    const Ref<TurnTurretMarkWatch> watch = world.add<TurnTurretMarkWatch>("Turn Turret Mark");
    watch->crowding = world.add<HudCrowding>("Hud Crowding");
    EXPECT_TRUE(playLevel10(world, user));
    EXPECT_GT(watch->shown, 0) << "the turn turret's mark never showed";
    EXPECT_THAT(watch->over, testing::IsEmpty());
}

// On the way to the first gate the first lookout stood right behind it, and his marker lay under the gate's for the
// first four seconds of the run; on the way to the ramp the second lookout and the roof's turret stood one behind the
// other, their markers over each other for as long. By the keys and by the thumbs, no two markers lie over each other
// for longer than a glance, as an arrow at the border sweeps past a marker while the view turns.
TEST(MotorbikeRunMarkers, TheGangsKeepClearOfTheGatesAndOfOneAnother)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone" : "by the keys");
        TestWorld world;
        TestUser user(world);
        if (phone) TestUser::usePhone();
        Screen::setResolution(1280, 720, false);
        const Ref<GamePlayManager> game = startLevel(world, 9);
        ASSERT_TRUE(game);
        const Ref<HudCrowding> crowding = world.add<HudCrowding>("Hud Crowding");
        EXPECT_TRUE(playLevel10(world, user));
        EXPECT_LT(crowding->goals.longest, 0.3f) << crowding->goals.text();
        EXPECT_LT(crowding->inLine.longest, 0.3f) << crowding->inLine.text();
    }
}

/// Counts the frames in which a gate's banner lies wholly on the screen, and those of them in which its marker shows
/// as the arrow at the border instead of over the gate.
class GateArrowsInView : public Component {
public:
    int inView = 0, arrows = 0;
    std::string first;

protected:
    void onLateUpdate() override
    {
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        if (!viewer) return;
        const Vec2 screen = Screen::size();
        for (const auto& marker : viewer->objectiveList) {
            if (!marker->mapObject || !marker->mapObject->transform()->find("Banner")) continue;
            const std::optional<Box> banner = bannerOnScreen(marker->mapObject);
            if (!banner || banner->min.x <= 0 || banner->min.y <= 0 || banner->max.x >= screen.x ||
                banner->max.y >= screen.y)
                continue;
            inView++;
            if (!marker->offScreenIcon->activeInHierarchy()) continue;
            arrows++;
            if (first.empty())
                first = fmt::format("{} at {:.1f} m, at {:.2f} s", marker->mapObject->name(), marker->lastDistance,
                                    Time::now());
        }
    }
};

// In the rider's own view, low on the bike, a gate in sight shows its marker over it: stood over the banner, the
// marker rose off the top of the view some 9 m short of the gate, and its arrow pointed up from the border at a gate
// plainly in sight.
TEST_F(MotorbikeRun, InFirstPersonAGateInViewShowsItsMarkerAndNotItsArrow)
{
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    world.run(6s);  // The objective closes by itself.
    user.press(KeyCode::V);
    world.run(1s);
    const Ref<SceneObject> firstPerson =
        findObject("Levels/Level 10/Bike/Motorbike/Body/First Person Eyes/"
                   "First Person Pivot/First Person Tilt/First Person Camera/Main Camera");
    ASSERT_TRUE(firstPerson) << "the view key did not take the rider's own view";
    const Ref<GateArrowsInView> watch = world.add<GateArrowsInView>("Gate Arrows");
    ASSERT_TRUE(steps.driveTo({-3, 0, 2}, 3, 9) && steps.driveTo({0, 0, -12}, 3, 7) &&
                steps.driveTo({8, 0, -21}, 3, 7) && steps.driveTo({26, 0, -21}, 3, 12) &&
                steps.driveTo({42, 0, -21}, 3, 9) && steps.driveTo({52, 0, -27}, 3, 5));
    EXPECT_GT(watch->inView, 300) << "frames with a gate's banner in view";
    EXPECT_EQ(watch->arrows, 0) << "first: " << watch->first;
}

// Put on the bike by the level, and off it by Use, the player is offered to get back on by name.
TEST_F(MotorbikeRun, OffTheBikeThePlayerIsOfferedToGetBackOnIt)
{
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    world.run(1s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !steps.vehicle(); }, 5s)) << "still on the bike";
    const Ref<usingDevicesSystem> devices = playerBody()->object()->getComponent<usingDevicesSystem>();
    ASSERT_TRUE(world.runUntil([&] { return devices->iconButton->activeInHierarchy(); }, 3s)) << "no prompt";
    ASSERT_TRUE(devices->currentActionText);
    EXPECT_EQ(devices->currentActionText->text(), "Get On");
    EXPECT_EQ(devices->currentObjectNameText->text(), "Motorbike");
}

// The bike's list of its controls, opened from the seat, named the keyboard's keys on a phone as well, and the level's
// Pause button came out over its corner on both: the list takes a phone's touch controls away and frees a desktop's
// cursor. A desktop's list names the keys and a phone's the actions alone, and the level's button waits for it to shut.
TEST(MotorbikeRunControls, TheListNamesKeysOnlyToADesktopAndKeepsTheLevelsPauseAway)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone" : "on a desktop");
        TestWorld world;
        TestUser user(world);
        if (phone) TestUser::usePhone();
        ASSERT_TRUE(startLevel(world, 9));
        Steps steps(world, user);
        ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 8s)) << "not on the bike";
        world.run(6s);  // The objective closes by itself.
        const Ref<playerHUDManager> hud = playerBody()->object()->getComponent<playerHUDManager>();
        const Ref<SceneObject> pause = findObject("Level Screens/Level HUD/Pause", Inactive::include);
        ASSERT_TRUE(hud && hud->vehicleControlsMenu && pause);

        if (phone)
            user.click("Touch Buttons/Vehicle/Vehicle Controls");
        else
            user.press(KeyCode::RightShift);
        world.run(0.5s);
        ASSERT_TRUE(hud->vehicleControlsMenu->activeInHierarchy()) << "the list did not open";
        int rows = 0;
        for (const Ref<SceneObject>& row : hud->actionList) {
            if (!row || !row->activeInHierarchy()) continue;
            rows++;
            EXPECT_NE(row->transform()->child(1)->object()->activeInHierarchy(), phone) << row->name();
        }
        EXPECT_GT(rows, 4);
        EXPECT_FALSE(pause->activeInHierarchy()) << "the level's Pause button lies over the list";

        user.click("Vehicle Controls Menu/Footer/Close");
        world.run(0.5s);
        EXPECT_FALSE(hud->vehicleControlsMenu->activeInHierarchy()) << "the list did not shut";
        EXPECT_FALSE(pause->activeInHierarchy()) << "a Pause button beside the view's own";
    }
}

// Off the bike while the objective still covers the game, the player is offered nothing through the popup: the
// prompt to get back on waits for it to close.
TEST_F(MotorbikeRun, ThePromptToGetBackOnWaitsForTheObjectiveToClose)
{
    const Ref<SceneObject> popup = findObject("Level Screens/Objective", Inactive::include);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    ASSERT_TRUE(popup->activeInHierarchy()) << "the objective closed too soon for this test";
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !steps.vehicle(); }, 2s)) << "still on the bike";
    const Ref<usingDevicesSystem> devices = playerBody()->object()->getComponent<usingDevicesSystem>();
    ASSERT_TRUE(world.runUntil([&] { return devices->iconButtonActive; }, 2s)) << "the bike is not chosen";
    ASSERT_TRUE(popup->activeInHierarchy());
    EXPECT_FALSE(devices->iconButton->activeInHierarchy()) << "the prompt shows through the objective";

    ASSERT_TRUE(world.runUntil([&] { return !popup->activeInHierarchy(); }, 8s)) << "the objective stays";
    world.run(0.2s);
    EXPECT_TRUE(devices->iconButton->activeInHierarchy()) << "no prompt once the objective has closed";
}

// The road arrows show the driver his way: out of the vehicle, on foot, he sees none, and back in they show again. In
// the car park, the saloon's way, the motorbike run and the helicopter's flight.
TEST(RoadArrows, ShowOnlyWhileThePlayerIsInTheLevelsVehicle)
{
    for (const int level : {7, 8, 9, 10}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevel(world, level);
        Steps steps(world, user);
        const auto inside = [&] { return static_cast<bool>(steps.vehicle()); };
        ASSERT_TRUE(world.runUntil(inside, 8s)) << "not in the vehicle";
        const Ref<SceneObject> arrows = game->lh->arrows;
        ASSERT_TRUE(arrows);
        world.run(1s);
        EXPECT_TRUE(arrows->activeInHierarchy());

        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return !inside(); }, 5s)) << "still in the vehicle";
        world.run(1s);
        EXPECT_FALSE(arrows->activeInHierarchy()) << "the arrows stayed on the road behind a player on foot";

        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil(inside, 8s)) << "not back in the vehicle";
        EXPECT_TRUE(arrows->activeInHierarchy());
    }
}

TEST(HelicopterFlight, AWreckedHelicopterTakesItsPilotWithIt)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, 10);
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 5s)) << "not in the helicopter";
    world.run(2s);

    // As the car park's turret would, given the time.
    const Ref<vehicleHUDManager> craft = steps.vehicle();
    craft->damageVehicle(craft->healthAmount + 1);
    EXPECT_TRUE(world.runUntil([&] { return steps.dead(); }, 5s)) << "the pilot walked away from the wreck";
    EXPECT_TRUE(world.runUntil([] { return findObject("Die Menu") != nullptr; }, 8s)) << "no lose panel";
    EXPECT_FALSE(game->levelWon());
    EXPECT_FALSE(Steps::continueOffered()) << "the death menu offers to go on without the helicopter";
}

// Left in the air, the helicopter is got out of by the way out like any vehicle: hovering, it is below the speed at
// which the way out waits, so the exit plays at once, in the seat, while the craft, its engine cut by his leaving,
// falls; he is put down beside it only as the exit ends, metres lower.
TEST(HelicopterFlight, LeftInTheAirItTakesItsPilotDownWithItThroughTheWayOut)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 10);
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 5s)) << "not in the helicopter";
    world.run(2.5s);
    const Ref<vehicleHUDManager> hub = steps.vehicle();
    const Ref<Transform> craft = hub->transform();
    const auto& passengers = hub->IKDrivingManager->passengerGameObjectList;

    user.keyDown(KeyCode::R);
    ASSERT_TRUE(world.runUntil([&] { return craft->position().y > 14; }, 8s)) << "the helicopter did not climb";
    user.keyUp(KeyCode::R);
    world.run(1.5s);
    const float hover = craft->position().y;
    user.press(KeyCode::E);

    float lowestSeated = hover;
    ASSERT_TRUE(world.runUntil(
        [&] {
            if (passengers.empty()) return true;
            EXPECT_LT(Vec3::distance(playerBody()->position(), craft->position()), 2.5f) << "out of his seat";
            lowestSeated = Math::min(lowestSeated, craft->position().y);
            return false;
        },
        21s))
        << "never let out";
    EXPECT_LT(lowestSeated, hover - 3) << "dropped at once from beside his seat, at " << lowestSeated << " m";
}

// A ring's marker goes when the player comes within its radius of the marker's point, over the ring's middle: a
// helicopter flown through any part of the opening must come that close, or the passed ring keeps pointing the way.
TEST(HelicopterFlight, EveryRingsMarkerGoesWhereverItsOpeningIsFlownThrough)
{
    TestWorld world;
    startLevel(world, 10);
    int rings = 0;
    for (const Ref<Checkpoint>& ring : findAllInScene<Checkpoint>(Inactive::include)) {
        const Ref<Transform> at = ring->transform();
        const Ref<mapObjectInformation> marker = ring->object()->getComponent<mapObjectInformation>();
        const Ref<BoxCollider> opening = ring->object()->getComponent<BoxCollider>();
        if (!at->isChildOf(findObject("Level 11", Inactive::include)->transform()) || !marker || !opening) continue;
        ++rings;
        ASSERT_TRUE(marker->useCloseDistance) << ring->object()->path();
        const Vec3 point = at->position() + at->up() * marker->objectiveOffset;
        const Vec3 half = opening->size() / 2;
        float farthest = 0;
        for (const float x : {-half.x, half.x})
            for (const float y : {-half.y, half.y})
                for (const float z : {-half.z, half.z})
                    farthest = Math::max(farthest,
                                         Vec3::distance(point, at->transformPoint(opening->center() + Vec3(x, y, z))));
        EXPECT_GE(marker->triggerRadius, farthest)
            << ring->object()->path() << ": flown through a corner, it keeps its marker";
    }
    EXPECT_EQ(rings, 19);
}

// Each ring flown through switches on the next, and the next at once shows the way: its marker on the screen, its
// mark on the compass and its icon on the minimap, up to the helipad after the last.
TEST(HelicopterFlight, EachRingFlownThroughShowsTheNextOnTheScreenTheCompassAndTheMinimap)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 10);
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 5s)) << "not in the helicopter";
    world.run(2.5s);
    const Ref<Transform> craft = steps.vehicle()->transform();
    const Ref<playerScreenObjectivesSystem> screen = findInScene<playerScreenObjectivesSystem>();
    const Ref<mapSystem> map = findInScene<mapSystem>();
    ASSERT_TRUE(screen && map);

    Ref<SceneObject> ring = steps.find("Environment/Rings/Ring 1");
    for (int passed = 0; ring && ring->getComponent<Checkpoint>(); ++passed) {
        SCOPED_TRACE(ring->name());
        const Ref<SceneObject> next = ring->getComponent<Checkpoint>()->nextcheckpoint;
        ASSERT_TRUE(next);
        // Carried through the ring's opening along its axis, a step a frame.
        const Ref<Transform> at = ring->transform();
        for (float along = -6; along <= 6 && ring->activeSelf(); along += 0.4f) {
            craft->setPosition(at->position() + at->forward() * along);
            world.step();
        }
        ASSERT_FALSE(ring->activeSelf()) << "flown through, it stayed";
        ASSERT_TRUE(next->activeSelf());
        world.step(2);
        EXPECT_TRUE(screen->objectiveList.any([&](const auto& marker) { return marker->mapObject == next; }))
            << next->name() << " has no marker on the screen";
        const auto icon = map->mapObjects.find([&](const auto& record) { return record->mapObject == next; });
        EXPECT_TRUE(icon && icon->mapIcon && icon->isActivated) << next->name() << " has no icon on the minimap";
        EXPECT_TRUE(icon && icon->compassIcon) << next->name() << " has no mark on the compass";
        ring = next;
        ASSERT_LT(passed, 19);
    }
    EXPECT_EQ(ring->name(), "Helipad");
}

// The movement keys and the flight stick only fly the craft forward, back and to the sides; the turn keys, or the
// turn buttons either side of the height buttons on a phone, swing its nose round, and it holds its heading when they
// are let go.
TEST(HelicopterFlight, TheTurnKeysSwingItsNoseRoundAndItHoldsItsHeadingAfter)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "by touch" : "by keys");
        TestWorld world;
        TestUser user(world);
        if (phone) TestUser::usePhone();
        startLevel(world, 10);
        Steps steps(world, user);
        world.run(1s);
        steps.click("Objective/OK");
        ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 5s)) << "not in the helicopter";
        world.run(2.5s);
        const Ref<Transform> craft = steps.vehicle()->transform();
        // Up clear of the street first.
        user.keyDown(KeyCode::R);
        world.run(1.5s);
        user.keyUp(KeyCode::R);
        world.run(0.5s);

        const auto hold = [&](KeyCode key, std::string_view button) {
            if (phone)
                user.fingerDown(1, TestUser::centreOf(button));
            else
                user.keyDown(key);
            world.run(1s);
            if (phone)
                user.fingerUp(1);
            else
                user.keyUp(key);
            world.run(0.1s);
        };
        const Vec3 start = craft->forward();
        hold(KeyCode::C, "Vehicle/Turn Right");
        const Vec3 right = craft->forward();
        EXPECT_GT(Vec3::signedAngle(start, right, Vec3::up), 45) << "the nose did not swing right";
        world.run(1s);
        EXPECT_LT(Vec3::angle(right, craft->forward()), 3) << "it kept turning once let go";
        hold(KeyCode::Z, "Vehicle/Turn Left");
        EXPECT_LT(Vec3::signedAngle(right, craft->forward(), Vec3::up), -45) << "the nose did not swing left";
    }
}

TEST_F(MotorbikeRun, ARiderWhoStopsAtTheAvenuesEndIsBurntDownByItsTurret)
{
    ASSERT_TRUE(onTheBike()) << "not on the bike";
    world.run(1s);

    // Out through the yard and east along the avenue to its end, and there to a stop.
    ASSERT_TRUE(steps.driveTo({-3, 0, 2}, 3, 9) && steps.driveTo({0, 0, -12}, 3, 7) &&
                steps.driveTo({8, 0, -21}, 3, 7) && steps.driveTo({42, 0, -21}, 3, 12) &&
                steps.driveTo({52, 0, -27}, 3, 5, true));
    EXPECT_TRUE(world.runUntil([&] { return steps.dead(); }, 40s)) << "the turret never burnt the bike down";
    EXPECT_FALSE(game->levelWon());
}

TEST(FinaleWaves, EachWaveComesOutOnlyOnceTheLastIsDownAndTheLastWins)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, 11);
    Steps steps(world, user);
    const Ref<SceneObject> square = steps.find("Gang/Square Wave");
    const Ref<SceneObject> ground = steps.find("Gang/Ground Floor Wave");
    const Ref<SceneObject> roof = steps.find("Gang/Roof Wave");
    ASSERT_TRUE(square && ground && roof);
    EXPECT_FALSE(square->activeSelf()) << "the gang waits for the opening flight to end";
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 8s));
    world.run(1s);
    EXPECT_FALSE(square->activeSelf()) << "the gang waits for the objective to be read";
    user.click("Objective/OK");
    ASSERT_TRUE(world.runUntil([&] { return square->activeSelf(); }, 1s));
    EXPECT_FALSE(ground->activeSelf());
    EXPECT_FALSE(roof->activeSelf());

    const auto downAll = [&](const Ref<SceneObject>& wave, bool lastToo) {
        List<Ref<health>> lives;
        for (const Ref<Transform>& child : wave->transform()->children())
            if (const Ref<health> life = child->object()->getComponentInChildren<health>()) lives.add(life);
        const int count = static_cast<int>(lives.size());
        for (int i = 0; i < count - (lastToo ? 0 : 1); ++i) {
            lives[i]->killByButton();
            world.run(0.5s);
        }
        return lives;
    };
    // All but one of a wave down: the next stays in.
    const List<Ref<health>> first = downAll(square, false);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_FALSE(ground->activeSelf());
    first[2]->killByButton();
    EXPECT_TRUE(world.runUntil([&] { return ground->activeSelf(); }, 2s)) << "the floor under the deck stayed in";
    EXPECT_FALSE(roof->activeSelf());

    downAll(ground, true);
    EXPECT_TRUE(world.runUntil([&] { return roof->activeSelf(); }, 2s)) << "the roof's last stand stayed in";
    EXPECT_FALSE(game->levelWon());

    // The turret and the roof's gunmen are the last four of the ten.
    world.run(1s);
    downAll(roof, true);
    EXPECT_TRUE(world.runUntil([&] { return game->levelWon(); }, 3s));
    EXPECT_EQ(game->lh->enemy_count, game->lh->total_enemy);
}

TEST(FinaleWaves, TheGangHoldsFireUntilTheObjectiveIsReadThenTheFightGoesOn)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, 11);
    Steps steps(world, user);
    const Ref<SceneObject> square = steps.find("Gang/Square Wave");
    ASSERT_TRUE(square);
    List<Ref<health>> group{TVN_Utils::findMainPlayerOnScene()->getComponent<health>(),
                            steps.find("Friends/Friend 1")->getComponentInChildren<health>(),
                            steps.find("Friends/Friend 2")->getComponentInChildren<health>()};
    for (const Ref<health>& life : group) ASSERT_TRUE(life);
    const auto unhurt = [&] {
        for (const Ref<health>& life : group)
            if (life->getCurrentHealthAmount() < life->getMaxHealthAmount()) return false;
        return true;
    };

    // The opening flight, then the objective, left up for twenty seconds: it does not close by itself, and nobody
    // is shot at meanwhile.
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 8s));
    world.run(20s);
    EXPECT_TRUE(game->objectivescreen->activeSelf());
    EXPECT_FALSE(square->activeInHierarchy()) << "the gang is out while the objective is being read";
    EXPECT_TRUE(unhurt()) << "the group was shot at while the objective was up";

    // Once it is closed the square's gunmen come out and open fire on the group.
    user.click("Objective/OK");
    EXPECT_TRUE(world.runUntil([&] { return square->activeInHierarchy(); }, 1s));
    EXPECT_TRUE(world.runUntil([&] { return !unhurt(); }, 20s)) << "the gang never opened fire";
}

/// The finale from its start, past the opening flight and its objective, closed by the player.
struct FinaleStarted {
    FinaleStarted()
    {
        world.run(6s);  // The opening flight.
        steps.click("Objective/OK");
        world.run(0.5s);
    }

    TestWorld world;
    TestUser user{world};
    bool started = (startLevel(world, 11), true);
    Steps steps{world, user};
};

TEST(FinaleFriends, BothFriendsFollowThePlayerAndAreListedInHisFriendMenu)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 11);
    Steps steps(world, user);
    const Ref<friendListManager> menu = TVN_Utils::findMainPlayerOnScene()->getComponent<friendListManager>();
    ASSERT_TRUE(menu);
    world.run(9s);  // The opening flight, and the objective up.

    ASSERT_EQ(menu->friendsList.size(), 2u) << "the objective speaks of two friends";
    std::set<std::string> names;
    for (const auto& listed : menu->friendsList) names.insert(listed->Name);
    EXPECT_EQ(names, (std::set<std::string>{"Jo", "Nell"})) << "the menu cannot tell them apart";
    for (const std::string_view name : {"Friends/Friend 1", "Friends/Friend 2"}) {
        SCOPED_TRACE(name);
        const Ref<findObjectivesSystem> friend_ = steps.find(name)->getComponentInChildren<findObjectivesSystem>();
        ASSERT_TRUE(friend_);
        EXPECT_EQ(friend_->partner, menu->object()) << "it follows someone other than the player";
        EXPECT_TRUE(menu->checkIfContains(friend_->transform()));
    }
}

// The friends stop short of the player where they catch him up, which is behind him: short of the view's distance
// behind him, the first stood a metre in front of the camera and filled the bottom of the view with her head and
// shoulders, in front of the player.
TEST(FinaleFriends, TheyStopBehindTheViewNotInFrontOfIt)
{
    FinaleStarted finale;
    TestWorld& world = finale.world;
    TestUser& user = finale.user;
    Steps& steps = finale.steps;
    user.hold(KeyCode::W, 3s);  // Off towards the ramp, past the friends.
    for (const KeyCode turn : {KeyCode::None, KeyCode::A}) {
        if (turn != KeyCode::None) user.hold(turn, 2s);
        world.run(6s);  // Caught up.
        const Ref<Transform> camera = Camera::main()->transform();
        for (const std::string_view name : {"Friends/Friend 1/Character", "Friends/Friend 2/Character"}) {
            SCOPED_TRACE(name);
            const Vec3 head = steps.find(name)->transform()->position() + Vec3(0, 1.5f, 0) - camera->position();
            const float ahead = Vec3::dot(head, camera->forward());
            const float aside = (head - camera->forward() * ahead).length();
            EXPECT_FALSE(ahead > 0 && ahead < 2.5f && aside < ahead)
                << "a friend's head stands " << ahead << " m in front of the camera, " << aside << " m off its middle";
        }
    }
}

// A friend stops short of the player where she catches him up, and there she may stand in his way: walked up to by W,
// she stood her ground 0.6 m in front of him, facing him, and he could only push her along at half his pace. Now she
// steps aside, and he walks on past where she stood at his own pace, with nobody in front of him.
TEST(FinaleFriends, OneWhoStandsInThePlayersWayStepsAsideAsHeWalksUp)
{
    FinaleStarted finale;
    TestWorld& world = finale.world;
    Steps& steps = finale.steps;
    world.run(0.5s);
    // The square's gunmen down, as the friends shoot them while the player lies dead: they follow him again.
    for (const Ref<health>& life : steps.find("Gang/Square Wave")->getComponentsInChildren<health>())
        life->killByButton();
    world.run(4s);

    const std::string names[] = {"Friends/Friend 1/Character", "Friends/Friend 2/Character"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Ref<Transform> standing = steps.find(name)->transform();
        const Vec3 east{1, 0, 0};
        const Vec3 start = standing->position() - east * 6;
        playerBody()->setPosition(start);
        world.run(1.5s);  // She comes up to her stopping distance, in his way.
        const Vec3 offset = (standing->position() - start).withY(0);
        ASSERT_LT((offset - east * Vec3::dot(offset, east)).length(), 0.6f) << "she is not in his way";
        const Vec3 stood = standing->position();
        ASSERT_TRUE(steps.lookAt(stood + east * 10 + Vec3(0, 1.5f, 0), 2));
        steps.keyDown(KeyCode::W);
        float nearestAhead = Math::infinity;
        for (int tenth = 0; tenth < 40; ++tenth) {
            world.run(0.1s);
            const Ref<Transform> body = playerBody();
            for (const std::string& other : names) {
                const Vec3 offset = (steps.find(other)->transform()->position() - body->position()).withY(0);
                const float ahead = Vec3::dot(offset, body->forward());
                if (ahead > 0 && (offset - body->forward() * ahead).length() < 0.6f)
                    nearestAhead = Math::min(nearestAhead, ahead);
            }
        }
        steps.keyUp(KeyCode::W);
        const float walked = Vec3::dot(playerBody()->position() - start, east);
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/finale_friend_aside_{}.png", folder, name.substr(15, 1)));
        EXPECT_GT(walked, 12) << "the player was held up on his way past her";
        EXPECT_GT(nearestAhead, 1) << "a friend stood " << nearestAhead << " m in front of him";
        world.run(1s);
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

// The off-roader stands just east of the bank's fountain, facing the gang: from behind it, the chase camera's sweep
// passed a hand's breadth over the fountain's upper bowl and stopped there, so that the driver looked at the car
// across the bowl's water, which filled the lower half of the view.
TEST(FinaleOffRoader, TheChaseCameraStandsClearOfTheFountainBehindIt)
{
    FinaleStarted finale;
    TestWorld& world = finale.world;
    Steps& steps = finale.steps;
    const Ref<SceneObject> car = steps.find("Armed Car/Off-Roader");
    ASSERT_TRUE(car && steps.getIn(car->getComponent<vehicleHUDManager>()));
    world.run(2s);  // Swung round behind the car.

    const Vec3 eye = Camera::main()->transform()->position();
    const Vec3 hull = car->transform()->transformPoint({0, 0.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::linecast(eye, hull, hit, Physics::defaultLayers, Triggers::ignore));
    EXPECT_TRUE(hit.collider->transform()->isChildOf(car->transform()))
        << "the view of the car is blocked by " << hit.collider->object()->path() << " from " << toText(eye);
}

// The vehicles that the levels leave for the player stand on their wheels or skids where they were put, clear of
// whatever stands in the city: one left inside a fountain's basin is thrown out of it, and rests tipped onto its rim.
TEST(CampaignVehicles, EachStandsLevelWhereItsLevelLeftIt)
{
    for (const int index : {2, 5, 7, 8, 9, 10, 11}) {
        TestWorld world;
        const Ref<GamePlayManager> game = startLevel(world, index);
        const Ref<Transform> level = game->levelsmode[0]->transform()->child(index);
        SCOPED_TRACE(level->object()->name());
        const List<Ref<vehicleHUDManager>> vehicles =
            level->object()->getComponentsInChildren<vehicleHUDManager>(Inactive::include);
        ASSERT_FALSE(vehicles.empty());
        std::vector<Vec3> placed;
        for (const Ref<vehicleHUDManager>& vehicle : vehicles) placed.push_back(vehicle->transform()->position());
        world.run(0.8s);  // Settled on its springs, and not yet driven.
        for (size_t i = 0; i < vehicles.size(); ++i) {
            const Ref<Transform> body = vehicles[i]->transform();
            SCOPED_TRACE(body->object()->name());
            const Vec3 moved = body->position() - placed[i];
            EXPECT_LT(Vec3(moved.x, 0, moved.z).length(), 0.2f) << "pushed off its place";
            EXPECT_LT(Vec3::angle(body->up(), Vec3::up), 2) << "tipped";
        }
    }
}

// A wreck goes up in flame and smoke, with its bang, as each vehicle of the late levels is wrecked; its pieces are
// thrown a few metres and stay in sight, where the rider lands, rather than flung out of the city in one frame.
TEST(CampaignVehicles, AWreckGoesUpInFlameAndItsPiecesStayInSight)
{
    for (const int index : {8, 9, 10, 11}) {
        TestWorld world;
        const Ref<GamePlayManager> game = startLevel(world, index);
        const Ref<SceneObject> level = game->levelsmode[0]->transform()->child(index)->object();
        SCOPED_TRACE(level->name());
        const Ref<vehicleHUDManager> vehicle = level->getComponentInChildren<vehicleHUDManager>(Inactive::include);
        ASSERT_TRUE(vehicle);
        world.run(1s);
        const Vec3 wreckedAt = vehicle->transform()->position();
        const size_t effects = vehicle->object()->getComponentsInChildren<ParticleSystem>().size();
        vehicle->damageVehicle(vehicle->healthAmount + 1);
        world.step(2);
        ASSERT_TRUE(vehicle->destroyed);
        bool bang = false;
        for (const Ref<AudioSource>& source : vehicle->object()->getComponentsInChildren<AudioSource>())
            bang = bang || (source->isPlaying() && source->clip() &&
                            source->clip()->file().find("explosion") != std::string::npos);
        EXPECT_GT(vehicle->object()->getComponentsInChildren<ParticleSystem>().size(), effects) << "no flame";
        EXPECT_TRUE(bang) << "no bang";
        world.run(1s);
        float farthest = 0;
        for (const auto& part : vehicle->vehiclePartInfoList)
            if (part->mainRenderer)
                farthest = Math::max(farthest, Vec3::distance(part->mainRenderer->transform()->position(), wreckedAt));
        EXPECT_LT(farthest, 15) << "a piece was flung out of sight";
    }
}

// Backed across the finale's square up to the bank's east wall, and along it past a side window, the player keeps
// the view on the square's side of the wall: it does not slip through the window's glass into the hall.
TEST(FinaleSquare, BackingUpToTheBanksWindowKeepsTheViewOutOfTheHall)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 11);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 8s));
    world.run(0.5s);
    user.click("Objective/OK");
    world.run(0.5s);
    const Ref<SceneObject> bank = findObject("City/Bank/Bank");
    ASSERT_TRUE(bank);
    const float eastWall = bank->transform()->position().x + 10;

    user.keyDown(KeyCode::S);
    world.run(3s);
    user.keyUp(KeyCode::S);
    world.run(0.5s);
    ASSERT_LT(playerBody()->position().x, eastWall + 0.5f) << "the player did not reach the wall";
    user.keyDown(KeyCode::D);
    for (int step = 0; step < 90; step++) {
        world.step();
        ASSERT_GT(Camera::main()->transform()->position().x, eastWall)
            << "the view is inside the bank, at " << toText(playerBody()->position());
    }
    user.keyUp(KeyCode::D);
    world.run(0.5s);
    EXPECT_GT(Camera::main()->transform()->position().x, eastWall);
}

// Shot down or fallen with the bow in his hands at the clock tower, the player gets up at the tower's foot by
// "Continue" with the bow in his hands again, as a gun's holder does with his gun, and on the lane in the docks with
// the sword: they stood slung on his back, and only Sheathe's key, which nothing in the levels names, drew them.
TEST(CampaignContinue, GetsThePlayerUpWithTheBowOrTheBladeHeFellWith)
{
    struct Take {
        int level;
        const char* name;
        Vec3 stand, look;
        std::initializer_list<Vec3> onwards;  ///< Where he goes with it before he falls.
    };
    for (const Take& take : {Take{19, "Bow", {-11, 0, -44.4f}, {-11, 0.85f, -43.3f}, {{-9, 0, -49}, {0, 0, -49}}},
                             Take{17, "Sword", {44.8f, 0, -7.4f}, {44.85f, 0.85f, -6.2f}, {{44.8f, 0, -4}}}})
        for (const bool phone : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", take.name, phone ? "on a phone" : "by keys"));
            TestWorld world;
            TestUser user(world);
            ASSERT_TRUE(startLevelInPlay(world, user, take.level, phone));
            Steps steps(world, user);
            const Ref<grabbedObjectMeleeAttackSystem> held =
                steps.player()->getComponent<grabbedObjectMeleeAttackSystem>();
            const auto inTheHands = [&] {
                return held->carryingObject && held->getCurrentGrabPhysicalObjectMeleeAttackSystem() &&
                       held->getCurrentGrabPhysicalObjectMeleeAttackSystem()->object()->name() == take.name;
            };
            ASSERT_TRUE(steps.takeWeapon(take.name, take.stand, take.look));
            // At the clock tower, past the stall, which makes the tower's foot the place to get up.
            ASSERT_TRUE(steps.walkThrough(take.onwards, 0.5f));
            const Vec3 fell = steps.position();

            steps.player()->getComponent<health>()->setDamage({.damageAmount = 1000, .fromDirection = Vec3(0, 0, -1)});
            ASSERT_TRUE(world.runUntil([] { return Steps::continueOffered(); }, 8s)) << "no Continue";
            user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
            EXPECT_TRUE(world.runUntil([&] { return !steps.dead() && inTheHands(); }, 5s))
                << "up without the " << take.name << " in his hands";
            if (take.level == 19)
                EXPECT_LT(Vec3::distance(steps.position(), {0, 0, -46}), 1) << "not up at the tower's foot";
            else
                EXPECT_LT(Vec3::distance(steps.position(), fell), 2) << "not up where he fell";
            EXPECT_TRUE(world.takeFaults().empty());
        }
}
}
}
