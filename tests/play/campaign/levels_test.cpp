// Each level of the campaign, started by itself from a stored choice and played by its route.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "devices/elevators/elevatorSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "input/player/playerInputManager.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "play/campaign/body_in_view.h"
#include "play/campaign/crowding.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

#include <optional>

namespace Torvane::campaign {

uint64_t seedFromEnvironment()
{
    const char* text = std::getenv("TORVANE_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

namespace {

/// Adds up what the player loses of health and shield, and what the vehicle he sits in loses of its own, frame by
/// frame; what a kit or the shield gives back is not taken off.
class HitTally : public Component {
public:
    float taken = 0;
    float vehicleTaken = 0;

protected:
    void onUpdate() override
    {
        const Ref<Transform> body = playerBody();
        const Ref<health> life = body ? body->object()->getComponent<health>() : nullptr;
        if (!life) return;
        const float whole = life->healthAmount + (life->mainShieldSystem ? life->mainShieldSystem->shieldAmount : 0);
        if (last_ >= 0 && whole < last_) taken += last_ - whole;
        last_ = whole;

        const Ref<playerController> player = body->object()->getComponent<playerController>();
        const Ref<SceneObject> seat = player ? player->getCurrentVehicle() : nullptr;
        const Ref<vehicleHUDManager> hub = seat ? seat->getComponent<vehicleHUDManager>() : nullptr;
        if (hub && hub == lastVehicle_ && hub->healthAmount < lastVehicleHealth_)
            vehicleTaken += lastVehicleHealth_ - hub->healthAmount;
        lastVehicle_ = hub;
        lastVehicleHealth_ = hub ? hub->healthAmount : 0;
    }

private:
    float last_ = -1;
    Ref<vehicleHUDManager> lastVehicle_;
    float lastVehicleHealth_ = 0;
};

/// With TORVANE_SCREENSHOTS and TORVANE_SHOTS_AT ("20,45": seconds of game time into the route), saves the view at
/// each of those moments, to see what a player sees on the way. With a tally of the HUD's crowding, it also says of
/// each picture which widgets lie over others in it; with `mustBeClear`, each such widget fails the test.
class RouteCamera : public Component {
public:
    std::string prefix;
    std::vector<float> moments;
    float began = 0;
    Ref<HudCrowding> crowding;
    bool mustBeClear = false;

protected:
    void onUpdate() override
    {
        // Each moment is taken off before its picture, so that a picture that cannot be saved is reported once
        // rather than tried again at every frame.
        while (!moments.empty() && Time::now() - began >= moments.front()) {
            const float moment = moments.front();
            moments.erase(moments.begin());
            const std::string picture = fmt::format("{}_at_{:03.0f}s.png", prefix, moment);
            TestUser::screenshot(picture);
            if (!crowding) continue;
            const std::vector<std::string> overlaps = crowding->overlapsNow();
            fmt::print("{}: {}\n", picture, overlaps.empty() ? "no widget over another" : "");
            for (const std::string& overlap : overlaps) {
                fmt::print("  {}\n", overlap);
                if (mustBeClear) ADD_FAILURE() << picture << ": " << overlap;
            }
        }
    }
};

std::vector<float> momentsFromEnvironment()
{
    std::vector<float> moments;
    const char* text = std::getenv("TORVANE_SHOTS_AT");
    if (!text || !std::getenv("TORVANE_SCREENSHOTS")) return moments;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t comma = rest.find(',');
        moments.push_back(std::strtof(std::string(rest.substr(0, comma)).c_str(), nullptr));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

// A route run whose pictures go to a folder that is not there says so once, and keeps its own pace.
TEST(RouteCamera, AFolderThatIsNotThereIsReportedOnce)
{
    TestWorld world;
    const Ref<RouteCamera> camera = world.add<RouteCamera>("Route Camera");
    camera->prefix = world.dataFolder() + "/no such folder/level_09";
    camera->moments = {0.1f, 0.2f, 0.3f};
    camera->began = Time::now();
    world.run(0.5s);
    world.step(20);
    EXPECT_TRUE(camera->moments.empty());
    // The level's closing picture into the same folder is not tried either.
    EXPECT_NO_THROW(TestUser::screenshot(camera->prefix + "_won.png"));

    const std::vector<std::string> faults = world.takeFaults();
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults.back());
    EXPECT_THAT(faults[0], testing::HasSubstr("no such folder/level_09_at_000s.png: cannot write the screenshot"));
}

// The first look at the player is not through the scenery: from level 2's old start, just inside the park's gate, the
// view behind the player looked through a post of the gate's sign, and from level 15's, under the objective, at the
// outside of the strongroom's west end.
TEST(CampaignStart, NothingStandsBetweenTheViewAndThePlayer)
{
    for (const int level : {0, 1, levelIndexOf(playLevel15)}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", level);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.run(1s);
        const Vec3 eye = Camera::main()->transform()->position();
        const Vec3 head = playerBody()->position() + Vec3(0, 1.6f, 0);
        for (const RaycastHit& hit : Physics::raycastAll(eye, (head - eye).normalized(), Vec3::distance(eye, head),
                                                         Physics::defaultLayers, Triggers::ignore))
            EXPECT_TRUE(hit.collider->transform()->isChildOf(playerBody()->root()))
                << hit.collider->object()->path() << " stands in the way";
    }
}

// The cut-scenes' cameras leave out what the player's own view leaves out. The minimap's floor plans lie over the
// ground: drawn by level 5's opening, they covered the floor of the depot shed in flat blue, under the captive and
// her captors, and by the finale's, the streets round the car park in the map's greys and lilac.
TEST(CampaignCutScenes, LeaveOutTheLayersThatThePlayersViewLeavesOut)
{
    TestWorld world;
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 0);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<Camera> view = Camera::main();
    ASSERT_TRUE(view);
    ASSERT_FALSE(view->sees(Layers::indexOf("map")));
    const Ref<SceneObject> levels = findObject("Levels", Inactive::include);
    ASSERT_TRUE(levels);

    int cameras = 0;
    for (const Ref<LevelHandler>& level : levels->getComponentsInChildren<LevelHandler>(Inactive::include))
        for (const Ref<SceneObject>& cutScene : {level->start_cutscene, level->end_cutscene}) {
            if (!cutScene) continue;
            for (const Ref<Camera>& camera : cutScene->getComponentsInChildren<Camera>(Inactive::include)) {
                ++cameras;
                for (int layer = 0; layer < Layers::count; ++layer)
                    if (!view->sees(layer))
                        EXPECT_FALSE(camera->sees(layer))
                            << camera->object()->path() << " draws " << Layers::nameOf(layer);
            }
        }
    // Level 5's opening and closing, the finale's opening, the harbour lane's opening and closing, and the docks raid's
    // opening and closing.
    EXPECT_EQ(cameras, 7);
}

// Level 2's litter bin, knocked over by the raiders, lies on the paving by both ends, its bottom and its lid's rim:
// laid down with its axis on the ground, it was half sunk into it. Its box is the drawn bin's, resting on the paving
// with it: it had lain a quarter of a metre lower, half under the paving, with the bin's top half standing out of it.
TEST(CampaignProps, TheKnockedOverBinLiesOnThePaving)
{
    TestWorld world;
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<SceneObject> bin = findObject("Level 2/Environment/Bin Down", Inactive::include);
    ASSERT_TRUE(bin);

    float bottom = Math::infinity;
    float lid = Math::infinity;
    Vec3 least = Vec3::one * Math::infinity;  // The drawn bin's bounds, in its own frame.
    Vec3 most = -least;
    for (const Ref<MeshRenderer>& renderer : bin->getComponentsInChildren<MeshRenderer>(Inactive::include))
        for (const Vec3 vertex : renderer->mesh()->vertices()) {
            const Vec3 world = renderer->transform()->transformPoint(vertex);
            const Vec3 own = bin->transform()->inverseTransformPoint(world);
            float& end = own.y < 0.45f ? bottom : lid;
            end = std::min(end, world.y);
            least = Vec3::min(least, own);
            most = Vec3::max(most, own);
        }
    EXPECT_NEAR(bottom, 0, 0.01f);
    EXPECT_NEAR(lid, 0, 0.01f);

    const Ref<BoxCollider> box = bin->getComponent<BoxCollider>();
    ASSERT_TRUE(box);
    // Round the bin's body, which is narrower than its lid's rim.
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(box->center()[axis], (least[axis] + most[axis]) / 2, 0.03f) << "axis " << axis;
    float boxBottom = Math::infinity;
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f})
                boxBottom = std::min(
                    boxBottom,
                    bin->transform()->transformPoint(box->center() + Vec3::scale(Vec3(x, y, z), box->size())).y);
    EXPECT_NEAR(boxBottom, 0, 0.03f) << "the box does not rest on the paving with the bin";
}

// Level 20's bow lies on its table, limbs and string flat on the top: its box once lay flat while the drawn bow stood
// on end through the table, its lower limb under the top.
TEST(CampaignProps, TheBowLiesOnItsTable)
{
    TestWorld world;
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", levelIndexOf(playLevel20));
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(1s);
    const Ref<SceneObject> bow = findObject("Level 20/Environment/Bow", Inactive::include);
    const Ref<SceneObject> table = findObject("Level 20/Environment/Bow Table", Inactive::include);
    ASSERT_TRUE(bow && table);
    const float top = table->getComponent<BoxCollider>()->bounds().max().y;

    float lowest = Math::infinity;
    float highest = -Math::infinity;
    for (const Ref<MeshRenderer>& renderer : bow->getComponentsInChildren<MeshRenderer>())
        for (const Vec3 vertex : renderer->mesh()->vertices()) {
            const float y = renderer->transform()->transformPoint(vertex).y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    EXPECT_NEAR(lowest, top, 0.02f) << "the bow does not rest on the table's top";
    EXPECT_LT(highest, top + 0.08f) << "the bow stands up from the table";
}

// Level 15's lift stops at the hall and at the floor above it, whose walls rise over a rider's head: its third stop, 8
// m up, put him on a landing over the strongroom's walls, with the vault open below.
TEST(CampaignLevel15, TheLiftGoesNoHigherThanTheFloorAboveTheHall)
{
    TestWorld world;
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", levelIndexOf(playLevel15));
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<SceneObject> cabin = findObject("Level 15/Environment/Strongroom/Lift/Cabin", Inactive::include);
    const Ref<SceneObject> wall = findObject("Level 15/Environment/Strongroom/North Wall", Inactive::include);
    ASSERT_TRUE(cabin && wall);
    const float wallsTop = wall->getComponent<BoxCollider>()->bounds().max().y;
    const Ref<elevatorSystem> lift = cabin->getComponent<elevatorSystem>();
    EXPECT_EQ(lift->floors.size(), 2u);
    for (const auto& floor : lift->floors)
        EXPECT_LT(floor->floorPosition->position().y + 2, wallsTop)
            << "the lift stops over the walls at " << floor->name;
}

// Level 15's hall cameras send whoever walks into their sight, the red floor, back to the hall's start, facing along
// the hall, by keys and on a phone. Their sight once named the hall's start as the place to send him, which was no
// platform to arrive at, and the player walked over the red floor unseen, straight to the lift.
TEST(CampaignLevel15, TheCamerasSendWhomTheySeeBackToTheHallsStart)
{
    // The strongroom's x runs south and its z east along the square, from the first door.
    const auto inTheStrongroom = [](float x, float z) { return Vec3(-10 + z, 0, -40.2f - x); };
    const Vec3 hallStart = inTheStrongroom(0, 9.2f);
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone" : "by keys");
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, levelIndexOf(playLevel15), phone));
        // Past the open gate, at the hall's start.
        const Ref<Transform> body = playerBody();
        body->setPose(inTheStrongroom(0, 9.6f), Quat::euler(0, 90, 0));
        world.run(0.5s);
        // Up the middle of the hall, under the first camera, until he is back where he set out.
        bool setOut = false, sentBack = false;
        walkThrough(world, user, {inTheStrongroom(-1.4f, 13)},
                    {.within = 0.3f, .limit = 4s, .mustArrive = false, .stopWhen = [&] {
                         const float fromTheStart = Vec3::distance(body->position().withY(0), hallStart);
                         setOut = setOut || fromTheStart > 1;
                         sentBack = setOut && fromTheStart < 0.6f;
                         return sentBack;
                     }});
        EXPECT_TRUE(sentBack) << "the player stands seen at " << toText(body->position());
        EXPECT_GT(Vec3::dot(body->forward(), Vec3(1, 0, 0)), 0.95f) << "he does not face along the hall";
    }
}

// The levels that start beside a vehicle: on his way to where he climbs in, the player keeps outside the vehicle, and
// the view behind him neither lies inside it nor looks at him through it. Level 11 once started him on the
// helicopter's right, and he walked through the cabin to climb in from the left, with the view close behind him.
TEST(CampaignStart, TheViewFollowsThePlayerIntoTheVehicleFromOutsideIt)
{
    for (const int level : {9, 10}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", level);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(game && game->lh && game->lh->vhm);
        const Ref<Transform> vehicle = game->lh->vhm->transform();
        // Where he climbs in, from the side that the vehicle is got into.
        const Ref<Transform> climb = vehicle->find("Seat Actions/Driver Get In");
        ASSERT_TRUE(climb);

        std::vector<std::string> seen;
        const bool reached = world.runUntil(
            [&] {
                Vec3 away = playerBody()->position() - climb->position();
                away.y = 0;
                if (away.length() < 0.4f) return true;
                const Vec3 eye = Camera::main()->transform()->position();
                const Vec3 head = playerBody()->position() + Vec3(0, 1.6f, 0);
                const Ref<Transform> body = playerBody();
                const auto ofTheVehicle = [&](const Ref<Collider>& collider) {
                    const Ref<Transform> where = collider->transform();
                    return where->isChildOf(vehicle) && where != body && !where->isChildOf(body);
                };
                for (const RaycastHit& hit :
                     Physics::raycastAll(eye, (head - eye).normalized(), Vec3::distance(eye, head),
                                         Physics::defaultLayers, Triggers::ignore))
                    if (ofTheVehicle(hit.collider) && seen.size() < 10)
                        seen.push_back(fmt::format("{} between the view and him at {:.2f} s",
                                                   hit.collider->object()->path(), Time::now()));
                for (const auto& [what, point] :
                     {std::pair{"the view", eye}, {"the chest", body->position() + Vec3(0, 1.2f, 0)}})
                    for (const Ref<Collider>& collider :
                         Physics::overlapSphere(point, 0.05f, Physics::defaultLayers, Triggers::ignore))
                        if (ofTheVehicle(collider) && seen.size() < 10)
                            seen.push_back(
                                fmt::format("{} inside {} at {:.2f} s", what, collider->object()->path(), Time::now()));
                return false;
            },
            6s);
        EXPECT_TRUE(reached) << "the player never came to where he climbs in";
        EXPECT_THAT(seen, testing::IsEmpty()) << "the player or the view passes through the vehicle";
    }
}

/// With TORVANE_SCREENSHOTS and TORVANE_SHOTS_AT, the pictures of the level's route from the moment it began.
void pictureTheRoute(TestWorld& world, int index, float began, const Ref<HudCrowding>& crowding, bool mustBeClear)
{
    std::vector<float> moments = momentsFromEnvironment();
    if (moments.empty()) return;
    const Ref<RouteCamera> camera = world.add<RouteCamera>("Route Camera");
    camera->prefix = fmt::format("{}/level_{:02}", std::getenv("TORVANE_SCREENSHOTS"), index + 1);
    camera->moments = std::move(moments);
    camera->began = began;
    camera->crowding = crowding;
    camera->mustBeClear = mustBeClear;
}

class CampaignLevel : public testing::TestWithParam<int> {};

TEST_P(CampaignLevel, IsWonByItsRouteWhenStartedAlone)
{
    const int index = GetParam();
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    // TORVANE_TOUCH plays the route on a phone, with its touch controls on the screen. A route that walks by the keys
    // plays on with TORVANE_TOUCH=shown: the keyboard stays, and the phone's touch controls show over the view.
    // TORVANE_GAMEPAD plays it by a gamepad.
    const char* touch = std::getenv("TORVANE_TOUCH");
    const bool touchShown = touch && std::string_view(touch) == "shown";
    if (touch && !touchShown) TestUser::usePhone();
    std::optional<PadHands> pad;
    if (std::getenv("TORVANE_GAMEPAD")) pad.emplace(user);
    screenFromEnvironment();
    Preferences::setInt("LevelSelected", index);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    ASSERT_EQ(game->levelno, index) << "the scene has only " << game->levelCount() << " levels";
    if (touchShown) game->playercontroller->getComponent<playerInputManager>()->changeControlsType(true);

    const Ref<HitTally> tally = world.add<HitTally>("Hit Tally");
    bool won = false;
    const float began = Time::now();
    // TORVANE_CROWDING says how the HUD's widgets covered one another on the way, and in each picture taken;
    // TORVANE_SHOTS_CLEAR fails the route for any widget over another in a picture.
    const bool mustBeClear = std::getenv("TORVANE_SHOTS_CLEAR") != nullptr;
    const Ref<HudCrowding> crowding =
        std::getenv("TORVANE_CROWDING") || mustBeClear ? world.add<HudCrowding>("Hud Crowding") : nullptr;
    pictureTheRoute(world, index, began, crowding, mustBeClear);
    // TORVANE_BODY_IN_VIEW says how much of the view the player's own body took up at worst on the way, and with
    // TORVANE_SCREENSHOTS pictures each moment when it took up more than that share ("0.3").
    Ref<BodyInView> bodyInView;
    if (const char* share = std::getenv("TORVANE_BODY_IN_VIEW")) {
        bodyInView = world.add<BodyInView>("Body In View");
        bodyInView->pictureAbove = std::strtof(share, nullptr);
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            bodyInView->pictures = fmt::format("{}/level_{:02}_body", folder, index + 1);
    }
    try {
        won = routes[index](world, user);
    } catch (const RouteNotMade& missing) {
        GTEST_SKIP() << "level " << missing.level << " has no route yet";
    }
    EXPECT_TRUE(won);
    // The best line through a level; a player takes longer.
    const float took = Time::now() - began;
    RecordProperty("route_seconds", fmt::format("{:.1f}", took));
    RecordProperty("damage_taken", fmt::format("{:.0f}", tally->taken));
    RecordProperty("vehicle_damage_taken", fmt::format("{:.0f}", tally->vehicleTaken));
    fmt::print("level {} won by its route in {:.1f} s of game time; {:.0f} of health and shield lost, and {:.0f} of "
               "the vehicle's\n",
               index + 1, took, tally->taken, tally->vehicleTaken);
    if (bodyInView)
        fmt::print("level {}: the body took up {:.0f}% of the view at worst, at {:.1f} s, at {}\n", index + 1,
                   bodyInView->worst * 100, bodyInView->worstAt - began, toText(bodyInView->worstWhere));
    if (crowding && std::getenv("TORVANE_CROWDING"))
        fmt::print("level {}, {}x{}:\n{}", index + 1, Screen::size().x, Screen::size().y, crowding->report());
    EXPECT_TRUE(game->levelWon());
    world.run(3s);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_{:02}_won.png", folder, index + 1));
    EXPECT_EQ(Preferences::getInt("LevelUnlock", 0), index + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevel, testing::Range(0, int(std::size(routes))),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("Level{:02}", info.param + 1);
                         });

// The finale's route is won whatever the random draws bring to the square's fight: the wave's shots and the friends'
// steps leave its off-roader stopped at a slightly different spot and heading each time, and from some of them it was
// once boxed in by the square's foot. The draws of these seeds are among those.
TEST(CampaignLevel12, IsWonByItsRouteWhateverTheDrawsOfTheSquaresFight)
{
    for (const uint64_t seed : {4, 9}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TestWorld world(seed);
        TestUser user(world);
        Preferences::setInt("LevelSelected", 11);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_EQ(game->levelno, 11);
        EXPECT_TRUE(routes[11](world, user));
        EXPECT_TRUE(game->levelWon());
    }
}

// Motors is fair to a driver who keeps to its way without stopping, by keys and by thumbs: the car reaches the glass
// with over a third of its health, and still not unhurt, whatever the random draws bring to the lookouts' rifles. The
// gun posts' beams once burnt it down to between 5 and 19 of its 200 there, so that one more hit on the way wrecked it
// short of the showroom, as it did in the whole campaign's run on some seeds.
TEST(CampaignLevel09, ItsRouteReachesTheGlassWithOverAThirdOfTheCarsHealth)
{
    for (const bool phone : {false, true}) {
        for (const uint64_t seed : {1, 6, 10, 14}) {
            SCOPED_TRACE(fmt::format("seed {}{}", seed, phone ? ", on a phone" : ""));
            TestWorld world(seed);
            TestUser user(world);
            if (phone) TestUser::usePhone();
            Preferences::setInt("tutorial", 1);
            Preferences::setInt("LevelSelected", 8);
            world.loadScene("AI to hide and get on vehicles Demo");
            world.step();
            const Ref<GamePlayManager> game = GamePlayManager::Instance;
            ASSERT_TRUE(game && game->lh && game->lh->vhm);
            const Ref<vehicleHUDManager> car = game->lh->vhm;
            EXPECT_TRUE(routes[8](world, user));
            EXPECT_TRUE(game->levelWon());
            ASSERT_TRUE(car);
            EXPECT_GT(car->healthAmount, car->maxHealthAmount / 3);
            EXPECT_LT(car->healthAmount, car->maxHealthAmount * 0.75f) << "the posts and the lookouts let the car by";
        }
    }
}

// Motors played on a phone: the car is driven by the stick alone, as the phone has no keys, and the route wins it as
// it does at the keyboard. Its drive once pressed the keys on a phone too, and the car stood where it starts. No
// marker is drawn over a touch button on the way: the tally once counted single frames of the posts' markers over the
// Use button, read before the layer of markers had faded them out for the frame that is drawn.
TEST(CampaignLevel09, IsWonByItsRouteOnAPhone)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 8);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game && game->lh && game->lh->vhm);
    const Vec3 start = game->lh->vhm->transform()->position();
    const Ref<HudCrowding> crowding = world.add<HudCrowding>("Hud Crowding");
    EXPECT_TRUE(routes[8](world, user));
    EXPECT_TRUE(game->levelWon());
    EXPECT_GT(Vec3::distance(game->lh->vhm->transform()->position(), start), 50) << "the car was not driven";
    EXPECT_EQ(crowding->touch.seconds, 0) << crowding->touch.text();
}

}

// The levels played on a phone by their routes, with the thumbs on the stick and the camera pad and the touch buttons
// alone: "Use" at a car's door, the crouch, the draw, the aim and the shot, the view, the inventory and the wheel and
// pedals all by the screen. The routes once pressed keys for them, which a phone does not have, and stood at the door
// or walked blind. The first level has a way of its own by touch, and Motors its own test above; the flight already
// took the flight stick and the height buttons.
class CampaignLevelOnAPhone : public testing::TestWithParam<int> {};

/// Loads the gameplay scene on the level at that place in the campaign's list, at the screen's size from the
/// environment, and runs its first frame; null, with a failure, when the scene did not come up on it.
Ref<GamePlayManager> startTheLevel(TestWorld& world, int index)
{
    screenFromEnvironment();
    Preferences::setInt("LevelSelected", index);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game || game->levelno != index) {
        ADD_FAILURE() << "the gameplay scene did not come up on level " << index + 1;
        return nullptr;
    }
    return game;
}

/// Counts the game time in which two or more damage numbers show at once.
class NumbersTogether : public Component {
public:
    float seconds = 0;

protected:
    void onLateUpdate() override
    {
        const Ref<SceneObject> numbers = findObject("Player 1/HUD/Dynamic Elements/Damage Numbers");
        if (!numbers) return;
        std::vector<campaign::Box> shown;
        addShownTexts(numbers->transform(), shown);
        if (shown.size() >= 2) seconds += Time::delta();
    }
};

// In the finale the off-roader's machine gun and the two friends' rifles hit the gang many times a second: the
// numbers of each hit rise from about the man hit, and lie over one another in under half the time that several
// show, and never for three seconds on end. They once rose from one spot and fell back through the later ones, a pile
// of "16"s and "8"s for seconds at a time.
TEST(CampaignLevel12, TheNumbersOfTheFightsHitsRiseApart)
{
    for (const uint64_t seed : {1, 6}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TestWorld world(seed);
        TestUser user(world);
        ASSERT_TRUE(startTheLevel(world, 11));
        const Ref<HudCrowding> crowding = world.add<HudCrowding>("Hud Crowding");
        const Ref<NumbersTogether> together = world.add<NumbersTogether>("Numbers Together");
        EXPECT_TRUE(routes[11](world, user));
        EXPECT_GT(together->seconds, 10) << "the numbers of the hits hardly showed together";
        EXPECT_LT(crowding->numbersOnNumbers.seconds, together->seconds / 2)
            << crowding->numbersOnNumbers.text() << ", of " << together->seconds << " s with two or more";
        EXPECT_LT(crowding->numbersOnNumbers.longest, 3) << crowding->numbersOnNumbers.text();
    }
}

TEST_P(CampaignLevelOnAPhone, IsWonByItsRoute)
{
    const int index = GetParam();
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("tutorial", 1);
    const Ref<GamePlayManager> game = startTheLevel(world, index);
    ASSERT_TRUE(game);
    EXPECT_TRUE(routes[index](world, user));
    EXPECT_TRUE(game->levelWon());
}

// The first job, the driving course, the finale, the vault, the warden and the raid on the docks played through by a
// gamepad alone, as a new player plays them: A closes the objective, the left stick walks, drives and motors the boat,
// the right one looks, the triggers aim, shoot and fire the car's and the gun post's guns, and Y gets into the car, the
// boat and the post and out; in the vault A presses the first terminal's Hack key, the left stick enters the hack's
// arrows and turns the padlock's wheels, and Y takes the lift up and the robot; at the fountain the D-pad's right casts
// the stillness, X the snatch and the right trigger the stones, as the gamepad's objective says. No damage number is
// drawn over a panel at the screen's border on the way. With TORVANE_SCREENSHOTS and TORVANE_SHOTS_AT the way is
// pictured, and each picture says which of the HUD's widgets lie over others in it; the pictures fail no test, as the
// HUD tests do that.
class CampaignLevelByGamepad : public testing::TestWithParam<int> {};

TEST_P(CampaignLevelByGamepad, IsWonByItsRoute)
{
    const int index = GetParam();
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    const PadHands pad(user);
    const Ref<GamePlayManager> game = startTheLevel(world, index);
    ASSERT_TRUE(game);
    const Ref<HudCrowding> crowding = world.add<HudCrowding>("Hud Crowding");
    pictureTheRoute(world, index, Time::now(), crowding, false);
    EXPECT_TRUE(routes[index](world, user));
    EXPECT_TRUE(game->levelWon());
    // The numbers of the gunmen's damage, rising from over them at the aim's height, once rose under the weapons
    // panel at the top of the screen.
    EXPECT_EQ(crowding->numbersOnPanels.seconds, 0) << crowding->numbersOnPanels.text();
    world.run(3s);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_{:02}_won_by_gamepad.png", folder, index + 1));
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevelByGamepad,
                         testing::Values(0, 2, 11, levelIndexOf(playLevel15), levelIndexOf(playLevel16),
                                         levelIndexOf(playLevel19)),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("Level{:02}", info.param + 1);
                         });

INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevelOnAPhone,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, levelIndexOf(playLevel15),
                                         levelIndexOf(playLevel16), levelIndexOf(playLevel17),
                                         levelIndexOf(playLevel18), levelIndexOf(playLevel19),
                                         levelIndexOf(playLevel20)),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("Level{:02}", info.param + 1);
                         });

}
