#include "camera/photos/cameraPerspectiveSystem.h"
#include "support/testing.h"

namespace Torvane {

namespace {

struct Puzzle {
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

    Puzzle() { world.step(); }

    /// A photo from the spot's side, the lens turned `degrees` away from the board.
    bool photo(float playerX, float degrees)
    {
        player->setPosition({playerX, 0, 0});
        lens->transform()->setPosition({playerX, 1.6f, 0});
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
    const Case cases[] = {
        {"too far from the spot", 1.5f, 0, false},
        {"turned past the angle limit", 0, 10.5f, false},
        {"turned just within the angle limit", 0.5f, 9.5f, true},
        {"on the spot, facing the board", 0.5f, 0, true},
    };
    for (const Case& photo : cases) {
        Puzzle puzzle;
        EXPECT_EQ(puzzle.photo(photo.playerX, photo.degrees), photo.solved) << photo.what;
        EXPECT_EQ(findObject("Zone/Reward", Inactive::include)->activeSelf(), photo.solved) << photo.what;
    }
}

TEST(PerspectivePuzzle, ABoardOutOfThePictureFailsAndASecondRightPhotoChangesNothing)
{
    Puzzle puzzle;
    puzzle.zone->maxAngle = 181;
    EXPECT_FALSE(puzzle.photo(0, 80)) << "the board is beside the picture";
    EXPECT_FALSE(puzzle.photo(0, 180)) << "the board is behind the lens";

    puzzle.zone->maxAngle = 10;
    ASSERT_TRUE(puzzle.photo(0, 0));
    const Ref<SceneObject> reward = findObject("Zone/Reward", Inactive::include);
    reward->setActive(false);
    puzzle.photo(0, 0);
    EXPECT_FALSE(reward->activeSelf());
}

}
