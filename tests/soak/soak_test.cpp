// Every level of the campaign, the Training Ground and its stand-in's scene, played by random input for a while and
// restarted: no fault, no value that is not a number, nothing through the ground, and no memory kept from one start to
// the next.
#include "abilities/grappling_hook/grapplingHookSystem.h"
#include "camera/effects/setTransparentSurfaces.h"
#include "camera/rig/cameraControllerManager.h"
#include "camera/scanner/scannerSystem.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "movement/free_climbing/freeClimbSystem.h"
#include "movement/modes/playerSphereModeSystem.h"
#include "platform/rendering/Display.h"
#include "platform/storage/Files.h"
#include "soak/soak.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/bow/bowSystem.h"

namespace Torvane::soak {
namespace {

void soakEach(const List<Place>& places, const Settings& settings)
{
    for (const Place& place : chosen(places, settings)) {
        TestWorld world(settings.seed);
        if (std::string problem = soak(world, place, settings); !problem.empty()) ADD_FAILURE() << problem;
    }
}

/// The Training Ground from its start and from each of its stations, and its stand-in's scene.
List<Place> trainingGroundPlaces()
{
    return {{.name = "Training Ground", .scene = "Training Ground"},
            // Far from the start: at the foot of its ladder, by the rope, the tower's zipline and the rail.
            {.name = "Climbing Station", .scene = "Training Ground", .spot = "Climbing/Ladder/Climb Up"},
            // Behind lots 1 and 7: on the rising deck, by the lift, the pads, the plate and the decks that fall.
            {.name = "Platforms Station", .scene = "Training Ground", .spot = "Platforms/Deck Stops/Low"},
            // On the main street, at the grab station's south end: the boxes with handles and the crates ahead.
            {.name = "Grab Station", .scene = "Training Ground", .spot = "Lot 13/Approach"},
            // At the carrying station's south end: the dispenser, the heavy crate, the sockets and the lifting pad.
            {.name = "Carry Station", .scene = "Training Ground", .spot = "Lot 14/Approach"},
            // In the gravity lot, before the glass room without gravity, the pad onto the wall beside it.
            {.name = "Gravity Zones", .scene = "Training Ground", .spot = "Lot 5/Approach"},
            // Before the free-climbing wall, in its climb zone.
            {.name = "Free Climbing",
             .scene = "Training Ground",
             .spot = "Free Climbing/Approach",
             // A jump at the ledge wall behind it, which catches its top edge, and along under the edge.
             .uses = {{.spot = "Free Climbing/Ledge Wall Approach",
                       .presses = {{KeyCode::Space, 0.1, 1.2}, {KeyCode::D, 1.5, 0.5}}}}},
            // Before the ledge station's wall, in the garden behind Lot 9.
            {.name = "Ledges", .scene = "Training Ground", .spot = "Ledges/Approach"},
            // Behind Lot 10: below the hook garden's south ring, the frame and the crates in view ahead.
            {.name = "Hook Garden", .scene = "Training Ground", .spot = "Hook Garden/Approach"},
            // Behind Lot 8: by the melee station's table of weapons, the dummies and the shield's stand ahead.
            {.name = "Melee Station", .scene = "Training Ground", .spot = "Melee Station/Approach"},
            // Behind Lot 12: before the keypad terminal, by the hologram door, the computer and the padlock.
            {.name = "Security Station", .scene = "Training Ground", .spot = "Security/Terminal/Stand"},
            // Behind Lot 6: before the piano, by the table of shapes, the radio and the camera desk.
            {.name = "Puzzle Garden", .scene = "Training Ground", .spot = "Puzzles/Piano/Stand"},
            // Behind Lot 2: before the robot's terminal, the robot, its vent and the yard camera's terminal by it.
            {.name = "Remote Lawn", .scene = "Training Ground", .spot = "Remote/Robot Terminal/Stand"},
            // Inside the depot at the side street's west end, where the powers are up, facing the raiders.
            {.name = "Powers Depot", .scene = "Training Ground", .spot = "Powers Depot/Approach"},
            // Beside the aeroplane's cockpit on the airfield, where "Use" gets in and out and Ascend takes off.
            {.name = "Airfield", .scene = "Training Ground", .spot = "Airfield/Approach"},
            // On the lake's south shore behind the boat, the hovercraft beside it and the water ahead.
            {.name = "Lake",
             .scene = "Training Ground",
             .spot = "Lake/Approach",
             .keys = {KeyCode::R, KeyCode::F, KeyCode::Z, KeyCode::C},
             // Aboard the boat from behind its stern; aboard the hovercraft from beside its door.
             .uses = {{.spot = "Lake/Approach", .presses = {{KeyCode::E, 0.1, 3}}},
                      {.spot = "Lake/Hovercraft Approach", .presses = {{KeyCode::E, 0.1, 3}}}}},
            // At the Fields' lane's south end, beside the hoverboard and its rail, the rolling sphere by them.
            {.name = "Lane Rides",
             .scene = "Training Ground",
             .spot = "Lane Rides/Approach",
             .keys = {KeyCode::Keypad7, KeyCode::R, KeyCode::F},
             // Onto the board, and ahead until the rail takes it; or a sphere himself.
             .uses = {{.spot = "Lane Rides/Approach", .presses = {{KeyCode::E, 0.1, 3}, {KeyCode::W, 5, 0.5}}},
                      {.spot = "Lane Rides/Approach", .presses = {{KeyCode::Keypad7, 0.1, 2}}}}},
            // In Field 2 of the Fields: at the archery range's table, the bow and the arrows within reach.
            {.name = "Archery Range", .scene = "Training Ground", .spot = "Archery Range/Approach"},
            // In Field 4: at the tools station's first table, the gravity gun within reach.
            {.name = "Tools Station", .scene = "Training Ground", .spot = "Tools Station/Approach"},
            // Up the Fields' lane behind the town hall, between the first four fields, facing north.
            {.name = "Fields Lane", .scene = "Training Ground", .spot = "Fields Lane"},
            // In the middle of a field behind the town hall, with whatever its station puts there.
            {.name = "Field", .scene = "Training Ground", .spot = "Fields/Field 3"},
            // In Field 3: by the wolf's flank, the spider, the barn and the pads ahead, where Call Mount is on.
            {.name = "Creatures", .scene = "Training Ground", .spot = "Field 3/Approach"},
            // On the main street's road between lots 9 and 11, where the spells are up, facing the court.
            {.name = "Spell Court", .scene = "Training Ground", .spot = "Spell Court/Approach"},
            // In Field 1: in the lane between the walls to run along, by the beam, the drop and the dive's mark.
            {.name = "Parkour Station", .scene = "Training Ground", .spot = "Parkour/Wall Run/Approach"},
            // In Field 6: behind the gun post's open back, where "Use" mans it and leaves it, the dummies ahead.
            {.name = "Gun Post",
             .scene = "Training Ground",
             .spot = "Field 6/Gun Post Approach",
             // Manned from behind its open back.
             .uses = {{.spot = "Field 6/Gun Post Approach", .presses = {{KeyCode::E, 0.1, 3}}}}},
            // In Field 6: beside the field roller, where "Use" rides it and gives it back.
            {.name = "Field Roller", .scene = "Training Ground", .spot = "Field 6/Roller Approach"},
            // In Field 5: at the gap in its east fence, by the phone's table, the photo puzzle and the scanner's
            // marks ahead.
            {.name = "Photo Field",
             .scene = "Training Ground",
             .spot = "Field 5/Approach",
             .keys = {KeyCode::Keypad1, KeyCode::E, KeyCode::P},
             // The phone taken from its table comes into the hands, and raised as a gun is aimed, its fire takes a
             // photo; the visor is put on within the field.
             .uses = {{.spot = "Field 5/Phone Stand",
                       .presses = {{KeyCode::E, 0.1, 4}, {KeyCode::Mouse1, 2, 1}, {KeyCode::Mouse0, 0.15, 1}}},
                      {.spot = "Field 5/Approach", .presses = {{KeyCode::Keypad1, 0.1, 1}}}}},
            // At the lane's north end: on the pad where a second player joins, on the second gamepad, and the
            // screen splits as the two part; the screen effects' pads across the way.
            {.name = "Split Screen", .scene = "Training Ground", .spot = "Screen Corner/Second Player Pad"},
            // Inside the hut at the lane's north end, whose walls and roof the camera sees through.
            {.name = "See Through Hut", .scene = "Training Ground", .spot = "Screen Corner/See Through Hut"},
            // The Training Ground with the stand-in's body for the player: up the Fields' lane,
            // its gunman down the lane behind him.
            {.name = "Training Ground Stand-in", .scene = "Training Ground Stand-in", .spot = "Fields Lane"}};
}

/// The Training Ground's places and the campaign's levels.
List<Place> everyPlace()
{
    List<Place> places = trainingGroundPlaces();
    TestWorld world(Settings::fromEnvironment().seed);
    for (const Place& level : campaignLevels(world)) places.add(level);
    return places;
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
    soakEach(trainingGroundPlaces(), Settings::fromEnvironment());
}

/// The main player, or none.
Ref<playerController> thePlayer()
{
    const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene();
    return player ? player->getComponent<playerController>() : Ref<playerController>();
}

/// Whether the main player drives the vehicle of that path.
bool driving(std::string_view vehicle)
{
    const Ref<playerController> player = thePlayer();
    const Ref<SceneObject> hub = findObject(vehicle);
    const Ref<vehicleHUDManager> manager = hub ? hub->getComponent<vehicleHUDManager>() : nullptr;
    return player && manager && player->isPlayerDriving() && manager->isBeingDriven;
}

/// Whether the vehicle of that path rides its rail.
bool onItsRail(std::string_view vehicle)
{
    const Ref<SceneObject> hub = findObject(vehicle);
    const Ref<vehicleHUDManager> manager = hub ? hub->getComponent<vehicleHUDManager>() : nullptr;
    return manager && manager->mainVehicleController && manager->mainVehicleController->isUsingHoverBoardWaypoint();
}

template <class Component> Ref<Component> ofThePlayer()
{
    const Ref<playerController> player = thePlayer();
    return player ? player->object()->getComponentInChildren<Component>(Inactive::include) : Ref<Component>();
}

TEST(Soak, TheRandomInputReachesWhatEachNewPlaceIsFor)
{
    // What the random input reaches is a matter of its seed, and a look takes minutes: this runs for the seed that a
    // soak is run with, set in the environment.
    if (std::getenv("TORVANE_SOAK_SEED") == nullptr) GTEST_SKIP() << "TORVANE_SOAK_SEED is not set";
    // The second player is found by his name, and must have moved from where he joined: only the second gamepad
    // drives him.
    std::optional<Vec3> joinedAt;
    const auto secondPlayerDriven = [&] {
        const Ref<SceneObject> second = findObject("Player 2/Character");
        if (!second) return false;
        if (!joinedAt) joinedAt = second->transform()->position();
        return Vec3::distance(second->transform()->position(), *joinedAt) > 1;
    };

    const List<Place> places = everyPlace();
    const auto placeNamed = [&](std::string_view name) {
        for (const Place& place : places)
            if (place.name == name) return place;
        ADD_FAILURE() << "no place is named " << name;
        return Place{};
    };
    struct Case {
        Place place;
        std::string what;
        std::function<bool(TestWorld&)> done;
    };
    const List<Case> cases{
        {placeNamed("Lake"), "boards the boat", [](TestWorld&) { return driving("Lake/Moored Boat"); }},
        {placeNamed("Lake"), "boards the hovercraft", [](TestWorld&) { return driving("Lake/Shore Hovercraft"); }},
        {placeNamed("Lane Rides"), "rides the hoverboard's rail",
         [](TestWorld&) { return onItsRail("Lane Rides/Parked Hoverboard"); }},
        {placeNamed("Lane Rides"), "becomes the sphere",
         [](TestWorld&) {
             const auto mode = ofThePlayer<playerSphereModeSystem>();
             return mode && mode->usingSphereMode;
         }},
        {placeNamed("Photo Field"), "puts the scanner's visor on",
         [](TestWorld&) {
             // The visor is the camera rig's, not the character's.
             const Ref<playerController> player = thePlayer();
             const Ref<scannerSystem> visor =
                 player && player->playerCameraManager
                     ? player->playerCameraManager->object()->getComponentInChildren<scannerSystem>(Inactive::include)
                     : nullptr;
             return visor && visor->isScannerActivated();
         }},
        {placeNamed("Photo Field"), "takes a photo",
         [](TestWorld& world) { return !Files::list(world.dataFolder() + "/Captures", ".png").empty(); }},
        {placeNamed("Free Climbing"), "climbs along under the ledge wall's edge",
         [](TestWorld&) {
             const auto climb = ofThePlayer<freeClimbSystem>();
             const Ref<SceneObject> wall = findObject("Free Climbing/Ledge Wall");
             if (!climb || !climb->climbActive || !climb->isPlayerMoving() || !wall) return false;
             const Vec3 at = wall->transform()->inverseTransformPoint(climb->playerTransform->position());
             return at.z > 0 && at.z < 0.6f && at.y > 1;
         }},
        {placeNamed("Gun Post"), "mans the gun post", [](TestWorld&) { return driving("Field 6/Shielded Gun Post"); }},
        {placeNamed("Split Screen"), "drives the second player by the second gamepad",
         [&](TestWorld&) { return secondPlayerDriven(); }},
        {placeNamed("See Through Hut"), "sees through the hut's walls",
         [](TestWorld&) {
             const auto check = ofThePlayer<setTransparentSurfaces>();
             return check && check->checkSurfaceActive;
         }},
        {placeNamed("Level 20"), "throws the hook",
         [](TestWorld&) {
             const auto hook = ofThePlayer<grapplingHookSystem>();
             return hook && hook->isGrapplingHookActive();
         }},
        {placeNamed("Level 20"), "takes the bow", [](TestWorld&) {
             const auto bow = ofThePlayer<bowSystem>();
             return bow && bow->bowActive;
         }}};

    // Two minutes, or the soak's time where it is set; only the soak's place, where that is set.
    const Settings settings = Settings::fromEnvironment();
    const int longest = std::lround((std::getenv("TORVANE_SOAK_SECONDS") ? settings.seconds : 120) * 60);
    for (const Case& each : cases) {
        if (!settings.scene.empty() && each.place.name != settings.scene) continue;
        joinedAt.reset();
        TestWorld world(settings.seed);
        start(world, each.place);
        RandomPlayer player(world, settings.seed, each.place.keys, each.place.uses);
        int frame = 0;
        while (frame < longest && !each.done(world)) {
            player.playFrame();
            ++frame;
            if (frame % (20 * 60) == 0 && !player.usingThePlace()) backToTheSpot(each.place);  // As the soak does.
        }
        EXPECT_LT(frame, longest) << "in " << each.place.name << ", with seed " << settings.seed
                                  << ", the random input never " << each.what << " in " << longest / 60 << " s";
        if (frame < longest) fmt::print("{} {} after {:.1f} s\n", each.place.name, each.what, frame / 60.0);
    }
}

// A use whose spot is gone, renamed or moved to another station, would leave the player where he is and press its keys
// where they do nothing.
TEST(Soak, EveryUseOfAPlaceHasItsSpotInItsScene)
{
    for (const Place& place : everyPlace())
        for (const Use& use : place.uses) {
            TestWorld world;
            start(world, place);
            EXPECT_TRUE(findObject(use.spot)) << place.name << ": " << use.spot;
            EXPECT_FALSE(use.presses.empty()) << place.name << ": " << use.spot;
        }
}

// Killed in the lake, the body sinks to its bed: the spot's reset leaves it lying there, where the ragdoll would take
// it straight back, and the random player gets up or starts again from the death menu.
TEST(Soak, APlayerWhoDiesLiesWhereHeFellUntilTheDeathMenuGetsHimUp)
{
    TestWorld world(42);
    const Place lake{.name = "Lake", .scene = "Training Ground", .spot = "Lake/Approach"};
    start(world, lake);
    Ref<playerController> player = thePlayer();
    player->playerTransform->setPosition({-13, -1.5f, 356});
    world.run(1s);
    applyDamage::killCharacter(player->object());
    const Ref<menuPause> menus = findInScene<menuPause>();
    ASSERT_TRUE(world.runUntil([&] { return menus->dieMenu->activeInHierarchy(); }, 8s));
    const Vec3 lying = player->playerTransform->position();
    EXPECT_LT(lying.y, -1.5f) << "on the lake's bed";
    backToTheSpot(lake);
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), lying), 0.1f);
    world.step();
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), lying), 0.1f);

    RandomPlayer random(world, 42);
    for (int frame = 0; frame < 120 && player && player->isPlayerDead(); ++frame) {
        random.playFrame();
        player = thePlayer();
    }
    EXPECT_TRUE(!player || !player->isPlayerDead()) << "still dead, while " << random.doing();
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

TEST(Soak, ReadsTheMemoryOfWhatTheGameKeepsWithoutWhatTheDriverKeptOfItsPictures)
{
    // A big mesh that the game made and drew, as a leaked one would be: its data stays in the reading once the
    // driver's context is let go, and leaves it only when the mesh is destroyed.
    TestWorld world;
    const auto camera = world.add<Camera>();
    const auto renderer = world.add<MeshRenderer>();
    renderer->transform()->setPosition({0, 0, 3});
    const auto drawAMesh = [&] {
        const Ref<Mesh> mesh = Mesh::create();
        List<Vec3> vertices;
        List<int> triangles;
        for (int index = 0; index < 300'000; ++index) {
            vertices.add({index % 100 * 0.01f - 0.5f, index / 100 % 100 * 0.01f - 0.5f, 0});
            triangles.add(index);
        }
        mesh->setVertices(vertices);
        mesh->setTriangles(triangles);
        renderer->setMesh(mesh);
        EXPECT_GT(camera->capture(64, 64).width, 0);
        return mesh;
    };
    const auto megabytesHeld = [&] {
        world.step();  // Which frees what was destroyed.
        Display::releaseContext();
        return static_cast<double>(bytesInUse()) / (1 << 20);
    };
    // The first draws leave what the renderer keeps for good, at the size of the biggest mesh.
    destroyNow(drawAMesh());
    const double before = megabytesHeld();

    const Ref<Mesh> kept = drawAMesh();
    EXPECT_GT(megabytesHeld() - before, 4) << "the mesh's data counts";
    destroyNow(kept);
    EXPECT_LT(megabytesHeld() - before, 0.5) << "and leaves the reading with the mesh";
}

}
}
