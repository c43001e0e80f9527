/*
 * Sets up small scenes around a photo puzzle component and checks which photos it accepts and how
 * its proximity beep follows the player's distance. The photo tests share a fixture that places
 * the player and the lens, passes them to the zone's check and reads the verdict from the zone
 * itself. The beep test builds a zone of its own, enters it through the trigger call and then
 * moves the player, either updating the zone by hand or letting the world step.
 */
#include "camera/photos/cameraPerspectiveSystem.h"
#include "support/testing.h"

namespace Torvane {

namespace {

struct Puzzle {
    // Declared first because the members below are built in it, and members are initialised in the
    // order of their declaration.
    TestWorld world;
    Ref<cameraPerspectiveSystem> zone = world.build<cameraPerspectiveSystem>(R"(
        name: Zone
        components:
          cameraPerspectiveSystem:
            positionToStay: Spot
            positionToLook: Board
            objectToLookList: [Board]
            maxDistance: 1
            maxAngle: 10
            usingScreenSpaceCamera: true
            activateObjectOnCapture: true
            objectToActiveList: [Reward]
        children:
          Spot: {position: [0, 0, 0]}
          Board: {position: [0, 1.6, 10]}
          Reward: {active: false}
    )");
    Ref<Transform> player = world.build("name: Player")->transform();
    Ref<Camera> lens = world.build<Camera>("{name: Lens, components: {Camera: {fieldOfView: 60}}}");

    // A step passes before the first photo, so no test takes one in the same frame that built the
    // scene.
    Puzzle() { world.step(); }

    /// A photo from the spot's side, the lens turned `degrees` away from the board.
    bool photo(float playerX, float degrees)
    {
        player->setPosition({playerX, 0, 0});
        lens->transform()->setPosition({playerX, 1.6f, 0});
        // Uses the position set just above, so the lens must be moved first. Lens and board are
        // both at height 1.6, which makes the direction level and `degrees` a plain turn about the
        // vertical.
        const Vec3 toBoard = (Vec3{0, 1.6f, 10} - lens->transform()->position()).normalized();
        lens->transform()->setRotation(Quat::lookRotation(toBoard, Vec3::up) * Quat::euler(0, degrees, 0));
        zone->checkCurrentPlayerPosition(player, lens->transform(), lens);
        return zone->captureTakenCorrectly;
    }
};

}

TEST(PerspectivePuzzle, APhotoSolvesItOnlyNearTheSpotAndFacingThePointWithItsObjectsInThePicture)
{
    struct Case {
        const char* what;
        float playerX;
        float degrees;
        bool solved;
    };
    // The limits are 1 and 10, and each failing row breaks only one: 1.5 is too far although the
    // lens points straight at the board, and 10.5 is too much although the player is at the spot.
    const Case cases[] = {
        {"too far from the spot", 1.5f, 0, false},
        {"turned past the angle limit", 0, 10.5f, false},
        {"turned just within the angle limit", 0.5f, 9.5f, true},
        {"on the spot, facing the board", 0.5f, 0, true},
    };
    for (const Case& photo : cases) {
        // A new puzzle for each case, so that one solved earlier cannot decide the next result.
        Puzzle puzzle;
        EXPECT_EQ(puzzle.photo(photo.playerX, photo.degrees), photo.solved) << photo.what;
        // The reward starts inactive, so the search has to include inactive objects.
        EXPECT_EQ(findObject("Zone/Reward", Inactive::include)->activeSelf(), photo.solved) << photo.what;
    }
}

TEST(PerspectivePuzzle, ABoardOutOfThePictureFailsAndASecondRightPhotoChangesNothing)
{
    Puzzle puzzle;
    // An angle between two directions is at most 180, so a limit of 181 refuses nothing and leaves
    // the decision to whether the board is in the picture.
    puzzle.zone->maxAngle = 181;
    EXPECT_FALSE(puzzle.photo(0, 80)) << "the board is beside the picture";
    // Straight behind the lens a point can still project into the middle of the picture, so its
    // depth has to count too.
    EXPECT_FALSE(puzzle.photo(0, 180)) << "the board is behind the lens";

    puzzle.zone->maxAngle = 10;
    ASSERT_TRUE(puzzle.photo(0, 0));
    const Ref<SceneObject> reward = findObject("Zone/Reward", Inactive::include);
    // Switched off by hand, the reward shows whether the second right photo runs the activation
    // again: it would come back on.
    reward->setActive(false);
    puzzle.photo(0, 0);
    EXPECT_FALSE(reward->activeSelf());
}

}

namespace Torvane {

TEST(PerspectivePuzzle, TheBeepRisesAndQuickensTowardTheSpotAndSlowsBeyondTheEntryDistance)
{
    TestWorld world;
    const Ref<cameraPerspectiveSystem> zone = world.build<cameraPerspectiveSystem>(R"(
        name: Zone
        components:
          AudioSource: {}
          cameraPerspectiveSystem:
            positionToStay: Spot
            positionToLook: Spot
            layerForUsers: [Default]
            useProximitySound: true
        children:
          Spot: {position: [0, 0, 0]}
    )");
    const Ref<SceneObject> player = world.build("{name: Player, position: [4, 0, 0], components: {BoxCollider: {}}}");
    zone->bipAudioSource = zone->getComponent<AudioSource>();
    world.step();
    // Entering at x = 4 records that distance, and the beeps below are scaled by it.
    zone->checkTriggerInfo(player->getComponent<Collider>(), true);
    ASSERT_TRUE(zone->playerInside);
    EXPECT_FLOAT_EQ(zone->triggerDistance, 4);

    struct Case {
        const char* what;
        float x;
        float pitch;
        float pause;  // Seconds until the next beep.
    };
    // With r as the distance divided by 4, the rows fit a pause of r and a pitch of 3 - 2r. At 2,
    // r is 0.5, giving 0.5 s and pitch 2; at 8, r is 2 and the pitch would be -1, but it is held
    // at 0.1.
    const Case cases[] = {
        {"at the entry distance", 4, 1, 1},
        {"half way", 2, 2, 0.5f},
        {"on the spot", 0, 3, 0},
        {"half as far again: the pitch reaches 0, which becomes 0.1", 6, 0.1f, 1.5f},
        {"twice as far", 8, 0.1f, 2},
    };
    for (const Case& beep : cases) {
        player->transform()->setPosition({beep.x, 0, 0});
        // Puts the last beep at least 10 s back, longer than any pause in the table, so the update
        // beeps in each case.
        zone->lastTimePlayed = -10;
        zone->updateSystem();
        EXPECT_FLOAT_EQ(zone->bipAudioSource->pitch(), beep.pitch) << beep.what;
        EXPECT_FLOAT_EQ(zone->soundRate, beep.pause) << beep.what;
        EXPECT_FLOAT_EQ(zone->lastTimePlayed, Time::now()) << beep.what;
    }

    // Within the pause nothing beeps; on the spot every physics step does.
    player->transform()->setPosition({4, 0, 0});
    zone->lastTimePlayed = -10;
    zone->updateSystem();
    const float played = zone->lastTimePlayed;
    world.step(5);
    EXPECT_FLOAT_EQ(zone->lastTimePlayed, played);

    player->transform()->setPosition({0, 0, 0});
    // The last beep left a pause of 1 s. Running for 1.1 s outlasts it, so the zone has beeped at
    // the spot, where the pause is 0, before the loop starts.
    world.run(1.1s);
    // Every physics step beeps: each is at a later time than the last beep.
    for (int i = 0; i < 3; ++i) {
        const float before = zone->lastTimePlayed;
        world.step(2);
        EXPECT_GT(zone->lastTimePlayed, before) << i;
    }
    EXPECT_FLOAT_EQ(zone->bipAudioSource->pitch(), 3);

    zone->checkTriggerInfo(player->getComponent<Collider>(), false);
    EXPECT_FALSE(zone->playerInside);
    const float left = zone->lastTimePlayed;
    // The pause is still 0 here, so only the player's leaving can keep the zone silent.
    world.step(3);
    EXPECT_FLOAT_EQ(zone->lastTimePlayed, left) << "no beep once the player has left";
}

}
