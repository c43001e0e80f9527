// Level 19, the raid on the docks: a race down the harbour against the raiders, who walk down the lane by the water to
// the gun post as the boat crosses. Its route, by keys and by thumbs, is played with the others' (levels_test.cpp).
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "movement/modes/swimSystem.h"
#include "platform/ui/Canvas.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {
namespace {

constexpr int raid = levelIndexOf(playLevel19);

/// A raider's body and the place at the post where his walk ends.
struct Raider {
    std::string name;
    Ref<Transform> body;
    Vec3 stop;
};

List<Raider> theRaiders(const Steps& steps)
{
    List<Raider> four;
    for (const Ref<Transform>& raider : steps.find("Raiders")->transform()->children())
        four.add({raider->object()->name(), raider->find("Character"),
                  steps.find(fmt::format("Walks/{}/Patrol_1/1", raider->object()->name()))->transform()->position()});
    return four;
}

float across(Vec3 from, Vec3 to)
{
    return Vec3::distance(from.withY(0), to.withY(0));
}

/// Follows the raiders, once they are on, through the route: how far each walks while the player is in the boat, and
/// how far each still has to go to his stop when the gun post is first manned.
class RaidWatch : public Component {
public:
    List<Raider> raiders;
    Ref<SceneObject> group;
    Ref<vehicleHUDManager> boat;
    Ref<vehicleHUDManager> post;
    List<float> walkedWhileCrossing;
    List<float> leftToGoWhenManned;

protected:
    void onUpdate() override
    {
        if (!group->activeInHierarchy()) return;
        if (last_.empty())
            for (const Raider& raider : raiders) {
                last_.add(raider.body->position());
                walkedWhileCrossing.add(0);
            }
        const bool manned = post->isBeingDriven && leftToGoWhenManned.empty();
        for (int i = 0; i < raiders.size(); i++) {
            const Vec3 now = raiders[i].body->position();
            if (boat->isBeingDriven) walkedWhileCrossing[i] += across(last_[i], now);
            last_[i] = now;
            if (manned) leftToGoWhenManned.add(across(now, raiders[i].stop));
        }
    }

private:
    List<Vec3> last_;
};

class RaidOnTheDocks : public testing::TestWithParam<bool> {};

// The raiders walk their way down the lane while the player motors down the harbour, and a player who motors straight
// down and mans the post, as the route does, gets there before them; the route then wins the level. They once stood
// where they came on; sent down the lane at the patrol guard's pace, they ran it, since that pace times the legs'
// 3.5 m/s is past the stick's whole push, and whoever spotted the player as he landed ran at him at the whole push as
// well: they were at the post before it was manned.
TEST_P(RaidOnTheDocks, TheRaidersAreOnTheirWayDownTheLaneWhileTheBoatCrossesAndReachThePostAfterIt)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    if (GetParam()) TestUser::usePhone();
    const Ref<GamePlayManager> game = startLevel(world, raid);
    ASSERT_TRUE(game);
    Steps steps(world, user);
    const Ref<RaidWatch> watch = world.add<RaidWatch>("Raid Watch");
    watch->raiders = theRaiders(steps);
    watch->group = steps.find("Raiders");
    watch->boat = steps.find("Boat")->getComponent<vehicleHUDManager>();
    watch->post = steps.find("Gun Post")->getComponent<vehicleHUDManager>();

    EXPECT_TRUE(playLevel19(world, user));
    EXPECT_TRUE(game->levelWon());
    ASSERT_EQ(watch->walkedWhileCrossing.size(), 4);
    ASSERT_EQ(watch->leftToGoWhenManned.size(), 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_GT(watch->walkedWhileCrossing[i], 8) << watch->raiders[i].name << " walks on while the boat crosses";
        EXPECT_GT(watch->leftToGoWhenManned[i], 5) << watch->raiders[i].name << " is still on his way to the post";
    }
}

/// Watches the closing view as the route plays on to the completion panel: whether a vehicle's panel showed in it.
class ClosingWatch : public Component {
public:
    Ref<SceneObject> closing;
    Ref<SceneObject> vehiclePanel;
    Ref<SceneObject> postSettings;
    int framesOfClosing = 0;
    int framesWithAPanel = 0;

protected:
    void onLateUpdate() override
    {
        if (!closing->activeInHierarchy()) return;
        framesOfClosing++;
        if (vehiclePanel->activeInHierarchy() || postSettings->activeInHierarchy()) framesWithAPanel++;
        if (framesOfClosing == 60)
            if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
                TestUser::screenshot(std::string(folder) + "/level_19_closing.png");
    }
};

// The closing view of the cleared lane is the level's alone: the gun post's panels go with the rest of the HUD.
TEST(RaidOnTheDocks, TheClosingViewShowsNoVehiclePanel)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, raid);
    ASSERT_TRUE(game);
    Steps steps(world, user);
    const Ref<ClosingWatch> watch = world.add<ClosingWatch>("Closing Watch");
    watch->closing = steps.find("Closing");
    watch->vehiclePanel = findObject("HUD/Vehicle HUD/Vehicle Panel", Inactive::include);
    watch->postSettings = steps.find("Gun Post/Settings Panel/Canvas");
    ASSERT_TRUE(watch->closing && watch->vehiclePanel && watch->postSettings);

    ASSERT_TRUE(playLevel19(world, user));
    EXPECT_GT(watch->framesOfClosing, 60);
    EXPECT_EQ(watch->framesWithAPanel, 0);
}

// The boat's log of its speed and heading lay over the pause menu, sharp at its top left corner, as Escape paused the
// crossing: its canvas stood in front of the player's. It now lies behind the player's canvas, under the pause menu's
// blur, and shows again as the crossing goes on.
TEST(RaidOnTheDocks, ThePauseMenuCoversTheBoatsLog)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, raid));
    ASSERT_TRUE(boardLevel19Boat(world, user));
    const Ref<SceneObject> log = findObject("Boat/Speed Log/Canvas", Inactive::include);
    const Ref<SceneObject> pauseScreens = findObject("Pause Layer/Pause Screens", Inactive::include);
    ASSERT_TRUE(log && pauseScreens);
    user.keyDown(KeyCode::W);
    world.run(2s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(log->activeInHierarchy()) << "the log does not show while the boat is motored";

    user.press(KeyCode::Escape);
    world.run(0.5s);
    ASSERT_TRUE(findInScene<menuPause>()->gamePaused);
    TestUser::screenshot("level_19_paused_on_the_boat.png");
    EXPECT_LT(log->getComponent<Canvas>()->sortingOrder, Canvas::rootOf(pauseScreens->transform())->sortingOrder)
        << "the log is drawn over the pause menu";

    user.press(KeyCode::Escape);
    world.run(0.5s);
    EXPECT_FALSE(findInScene<menuPause>()->gamePaused);
    EXPECT_TRUE(log->activeInHierarchy());
    EXPECT_TRUE(world.takeFaults().empty());
}

INSTANTIATE_TEST_SUITE_P(Level19, RaidOnTheDocks, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OnAPhone" : "ByKeys"; });

// One who boards the boat and dawdles at the landing stage meets the raiders at the post: by half a minute on they
// stand at their stops beside it, in its sight, where the way from the docks' steps to its back passes.
TEST(RaidOnTheDocks, ADawdlerFindsTheRaidersAtThePost)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, raid));
    ASSERT_TRUE(boardLevel19Boat(world, user));
    Steps steps(world, user);
    const List<Raider> raiders = theRaiders(steps);
    const Vec3 post = steps.find("Gun Post")->transform()->position();
    world.run(30s);
    for (const Raider& raider : raiders) {
        EXPECT_LT(across(raider.body->position(), raider.stop), 1.5f) << raider.name << " has got to his stop";
        EXPECT_LT(across(raider.stop, post), 11) << raider.name << "'s stop is by the post";
    }
    EXPECT_FALSE(steps.dead());
}

// The way is marked a goal at a time: the docks' steps from the start, and the gun post once the player is on them,
// until he mans it. One who falls off the landing stage and swims down the harbour to the steps, the boat left
// behind, finds the raiders on their way to the post all the same, and stops them from it: they once came on only as
// the boat was boarded, and he waited at the post for a raid that never came.
TEST(RaidOnTheDocks, ASwimmerWhoFellOffTheLandingStageMeetsTheRaidAtThePost)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    ASSERT_TRUE(startLevelInPlay(world, user, raid, false));
    Steps steps(world, user);
    const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
    ASSERT_TRUE(viewer);
    const auto marked = [&](std::string_view goal) {
        const Ref<SceneObject> object = steps.find(goal);
        return static_cast<bool>(
            viewer->objectiveList.find([&](const auto& each) { return each->mapObject == object; }));
    };
    EXPECT_TRUE(marked("Steps Mark")) << "the docks' steps are not marked at the start";
    EXPECT_FALSE(marked("Post Mark"));

    // Off the stage's south edge, west of the boat, and down the harbour to the steps' north side.
    const Ref<swimSystem> swim = steps.player()->object()->getComponent<swimSystem>();
    ASSERT_TRUE(steps.walkTo({50.5f, 0, 51}, 0.8f, 10s));
    ASSERT_TRUE(world.runUntil([&] { return swim->swimSystemActive; }, 5s))
        << "still dry at " << toText(steps.position());
    EXPECT_FALSE(steps.find("Raiders")->activeInHierarchy());
    ASSERT_TRUE(steps.walkTo({50.5f, 0, 21}, 1, 60s));
    steps.keyDown(KeyCode::W);
    world.run(2s);
    steps.press(KeyCode::Space);
    world.run(0.3s);
    steps.keyUp(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return !swim->swimSystemActive && steps.player()->isPlayerOnGround(); }, 6s))
        << "did not climb out onto the steps, at " << toText(steps.position());
    ASSERT_TRUE(steps.walkTo({47, 0, 14}, 0.6f, 10s));
    world.run(0.3s);
    EXPECT_TRUE(steps.find("Raiders")->activeInHierarchy()) << "the raiders did not come on as he reached the docks";
    EXPECT_FALSE(marked("Steps Mark")) << "the steps are still marked once he stands on them";
    EXPECT_TRUE(marked("Post Mark")) << "the gun post is not marked once he is on the steps";
    // TORVANE_SCREENSHOTS keeps a picture of the way on from the steps.
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_19_swum_to_the_steps.png", folder));

    ASSERT_TRUE(steps.walkThrough({{42.8f, 0, 10}, {42.8f, 0, 3}}, 0.6f));
    ASSERT_TRUE(steps.getIn(steps.find("Gun Post")->getComponent<vehicleHUDManager>()));
    world.run(0.5s);
    EXPECT_FALSE(marked("Post Mark")) << "the gun post is still marked once manned";

    // The raiders walk down the lane to the post, and its gun stops them.
    for (int round = 0; round < 4 && !Steps::won(); round++)
        for (const Raider& raider : theRaiders(steps)) {
            const Ref<health> life = raider.body->object()->getComponent<health>();
            if (life && !life->dead) steps.fireVehicleGunAt(raider.body->object(), 20s);
            ASSERT_FALSE(steps.dead()) << "the gunner was shot down at the post";
        }
    EXPECT_TRUE(steps.awaitWin(8s));
}

}
}

namespace Torvane::campaign {
namespace {

/// A swimmer at the surface off the north side of the docks' steps, the way he swims in, and by what.
struct SwimOut {
    const char* name;
    Vec3 start;
    float heading;
    bool pad;
};

class DocksStepsFromTheWater : public testing::TestWithParam<SwimOut> {};

}

// Swum up to the steps' north side, square or at a slant as a stick's push into the view often comes, Jump climbs out
// onto them. The tread there lay 0.2 m under the landing: the look for an edge went over it to the landing's face
// behind, and near the tread's end the climb came up beside the landing's corner and dropped back into the water.
TEST_P(DocksStepsFromTheWater, JumpClimbsOutOntoTheSteps)
{
    const SwimOut& out = GetParam();
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    std::optional<PadHands> pad;
    if (out.pad) pad.emplace(user);
    const Ref<GamePlayManager> game = startLevel(world, raid);
    ASSERT_TRUE(game);
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 10s));
    world.run(0.5s);
    Steps steps(world, user);
    steps.click("Objective/OK");
    const Ref<playerController> player = steps.player();
    const Ref<swimSystem> swim = player->object()->getComponent<swimSystem>();
    const Quat heading = Quat::euler(0, out.heading, 0);
    player->playerTransform->setPose(out.start, heading);
    player->playerCameraTransform->setPose(out.start, heading);
    player->setPlayerVelocityToZero();
    ASSERT_TRUE(world.runUntil([&] { return swim->swimSystemActive && swim->currentlyOnSurface; }, 8s));

    steps.keyDown(KeyCode::W);
    world.run(3s);
    steps.press(KeyCode::Space);
    world.run(0.3s);
    steps.keyUp(KeyCode::W);
    const bool climbed = world.runUntil([&] { return !swim->swimSystemActive && player->isPlayerOnGround(); }, 6s);
    EXPECT_TRUE(climbed && steps.position().y > -0.1f)
        << out.name << ": the swimmer is at " << toText(steps.position());
    // TORVANE_SCREENSHOTS keeps a picture of him out on the steps.
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_19_steps_{}.png", folder, out.heading));
}

INSTANTIATE_TEST_SUITE_P(Level19, DocksStepsFromTheWater,
                         testing::Values(SwimOut{"keys, square", {50.5f, -1.8f, 21}, 180, false},
                                         SwimOut{"gamepad, square", {50.5f, -1.8f, 21}, 180, true},
                                         SwimOut{"keys, slanting east", {50.5f, -1.8f, 21}, 150, false},
                                         SwimOut{"gamepad, slanting east", {50.5f, -1.8f, 21}, 150, true},
                                         SwimOut{"keys, slanting west", {51.5f, -1.8f, 21}, 215, false},
                                         SwimOut{"gamepad, slanting west", {51.5f, -1.8f, 21}, 215, true}));

}
