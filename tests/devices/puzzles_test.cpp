/*
 * Drives the shape puzzle and its places, the press-in-order system and the piano through public
 * calls, moved pieces and simulated mouse input. Shape tests spawn the ready-made grab_puzzle and
 * look up its parts by name, while the other two systems are built from inline descriptions. A
 * place that takes its piece reports to the puzzle, whose count decides when it is solved; several
 * tests raise that count by hand to leave out the physics. The order system and the piano react to
 * presses only after being put in use, so tests call them before and after that switch.
 */
#include "devices/puzzles/pianoSystem.h"
#include "devices/puzzles/placeObjectSystem.h"
#include "devices/puzzles/pressObjectsInOrderSystem.h"
#include "devices/puzzles/puzzleSystem.h"
#include "support/EventCount.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Places and pieces sit under two separate children of the puzzle, so a name has to be looked up
// in the right group.
Ref<placeObjectSystem> placeOf(Ref<puzzleSystem> puzzle, std::string_view name)
{
    return puzzle->transform()->find("Places")->find(name)->object()->getComponent<placeObjectSystem>();
}

Ref<Transform> pieceOf(Ref<puzzleSystem> puzzle, std::string_view name)
{
    return puzzle->transform()->find("Pieces")->find(name);
}

TEST(ShapePuzzle, TheThirdPlacementSolvesItAndAFourthDoesNotSolveItAgain)
{
    TestWorld world;
    const auto puzzle = world.spawn<puzzleSystem>("puzzles/grab_puzzle");
    EventCount solved(puzzle->puzzleSolvedEvent);
    world.step();

    // The count is raised directly and no piece is moved, so this covers only the counting: two
    // placements are not enough, the third solves the puzzle.
    puzzle->increaseNumberObjectsPlaced();
    puzzle->increaseNumberObjectsPlaced();
    EXPECT_FALSE(puzzle->puzzleSolved);
    puzzle->increaseNumberObjectsPlaced();
    EXPECT_TRUE(puzzle->puzzleSolved);
    // The count may go past the number needed, but the solved event must not fire a second time.
    puzzle->increaseNumberObjectsPlaced();
    EXPECT_EQ(solved(), 1);
}

TEST(ShapePuzzle, StoppingAnUnsolvedPuzzlePutsThePiecesBackAndStoppingASolvedOneLeavesThem)
{
    TestWorld world;
    const auto puzzle = world.spawn<puzzleSystem>("puzzles/grab_puzzle");
    EventCount resets(puzzle->resetPuzzleEvent);
    world.step();
    const auto cube = pieceOf(puzzle, "Red Cube");
    const Vec3 start = cube->position();

    // The call toggles: the first one starts use and the next one stops it. Both act at once, as
    // no frame passes before the checks.
    puzzle->startOrStopPuzzle();
    cube->setPosition(start + Vec3(0.2f, 0, 0));
    puzzle->increaseNumberObjectsPlaced();
    puzzle->startOrStopPuzzle();
    EXPECT_FALSE(puzzle->usingPuzzle);
    EXPECT_TRUE(isNear(cube->position(), start));
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 0);
    EXPECT_EQ(resets(), 1);

    puzzle->startOrStopPuzzle();
    cube->setPosition(start + Vec3(0.2f, 0, 0));
    // Solved while in use, so the stop that follows must leave the cube 0.2 from its start, where
    // the same stop on the unsolved puzzle put it back.
    puzzle->solvePuzzle();
    puzzle->startOrStopPuzzle();
    EXPECT_TRUE(isNear(cube->position(), start + Vec3(0.2f, 0, 0)));
}

TEST(ShapePuzzle, WithoutStartPosesAResetMovesNothingButStillClearsTheCountAndFiresItsEvent)
{
    TestWorld world;
    const auto puzzle = world.spawn<puzzleSystem>("puzzles/grab_puzzle");
    // Switched off before the first step, so the puzzle has no start poses to return to when the
    // reset comes.
    puzzle->resetObjectsWhenStopUse = false;
    EventCount resets(puzzle->resetPuzzleEvent);
    world.step();
    const auto cube = pieceOf(puzzle, "Red Cube");
    const Vec3 moved = cube->position() + Vec3(0.2f, 0, 0);
    cube->setPosition(moved);
    puzzle->increaseNumberObjectsPlaced();

    puzzle->resetObjects();
    EXPECT_TRUE(isNear(cube->position(), moved));
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 0);
    EXPECT_EQ(resets(), 1);
}

TEST(ShapePuzzle, APieceDroppedOffTheTableComesBackToWhereItStarted)
{
    TestWorld world;
    const auto puzzle = world.spawn<puzzleSystem>("puzzles/grab_puzzle");
    world.run(0.5s);  // The pieces settle on the table.
    const auto drum = pieceOf(puzzle, "Blue Drum");
    // The start is read from the puzzle's own record and not from the drum, which may have shifted
    // slightly while settling.
    const Vec3 start = puzzle->grabableObjectsInfoList[1]->originalPosition;

    drum->setPosition(drum->position() + Vec3(1.5f, 0, 0));  // Over the edge: it falls out of the play area.
    ASSERT_TRUE(world.runUntil([&] { return isNear(drum->position(), start); }, 3s));
    // The return is caught in the frame in which it happens. Half a second more shows that the
    // drum stays on the table, with 0.05 allowed for settling again.
    world.run(0.5s);
    EXPECT_LT(Vec3::distance(drum->position(), start), 0.05f);
}

TEST(ShapePuzzle, AMouseWheelStepPushesTheHeldPieceForATenthOfASecond)
{
    TestWorld world;
    TestUser user(world);
    const auto puzzle = world.spawn<puzzleSystem>("puzzles/grab_puzzle");
    const auto view = world.build(R"(
        name: View
        components: {Camera: {}}
    )");
    // A tenth of a second at a speed of 2 moves the held piece by 0.2, the difference expected
    // below.
    puzzle->changeHoldDistanceSpeed = 2;
    puzzle->rotateAroundPointEnabled = false;
    world.run(0.5s);
    const auto cube = pieceOf(puzzle, "Red Cube");
    // The camera stands about 0.85 from the cube, looking down at it at 45 degrees.
    view->transform()->setPosition(cube->position() + Vec3(0, 0.6f, 0.6f));
    view->transform()->setRotation(Quat::lookRotation(cube->position() - view->transform()->position()));
    // Use and camera are set by hand, so the puzzle takes its view from this camera and no player
    // is needed.
    puzzle->usingPuzzle = true;
    puzzle->mainCamera = view->getComponent<Camera>();
    puzzle->mainCameraTransform = view->transform();

    // The pointer is put where the cube appears on screen, so pressing the button grabs the cube
    // and nothing else.
    const Vec3 screen = puzzle->mainCamera->worldToScreenPoint(cube->position());
    user.moveMouseTo({screen.x, screen.y});
    user.keyDown(KeyCode::Mouse0);
    world.step(2);
    ASSERT_TRUE(puzzle->currentGrabbedObject == cube->object());
    const float depth = puzzle->currentDistanceGrabbedObject;

    puzzle->inputSetObjectHolDistanceByMouseWheel(true);
    // Running much longer than the push lasts shows that it ends by itself: at this speed an
    // endless push would have moved the piece by 1.
    world.run(0.5s);
    EXPECT_NEAR(puzzle->currentDistanceGrabbedObject - depth, 0.2f, 0.04f);
    EXPECT_FALSE(puzzle->increaseHoldObjectDistance);

    user.keyUp(KeyCode::Mouse0);
    world.step(2);
    EXPECT_FALSE(puzzle->touching);
    EXPECT_FALSE(puzzle->currentGrabbedObject);
}

TEST(PuzzlePlace, ThatNeedsAnEarlierPlacementTakesThePieceInsideInTheFrameAfterItsCountIsReached)
{
    TestWorld world;
    const auto puzzle = world.spawn<puzzleSystem>("puzzles/grab_puzzle");
    const auto square = placeOf(puzzle, "Square");
    // The place now waits until one other placement has been counted, even when its piece is
    // already inside.
    square->needsOtherObjectPlacedBefore = true;
    square->numberOfObjectsToPlaceBefore = 1;
    world.run(0.3s);
    const auto cube = pieceOf(puzzle, "Red Cube");
    // Kinematic, so gravity does not pull the piece out of the trigger during the wait. It is set
    // 0.03 off centre, so the last position check proves that the place moved it.
    cube->getComponent<Rigidbody>()->setKinematic(true);
    cube->setPosition(square->transform()->position() + Vec3(0.03f, 0, 0));
    world.run(0.3s);
    EXPECT_TRUE(square->objectInsideTrigger);
    EXPECT_FALSE(square->objectPlaced);

    // The piece is inside already and won't enter the trigger again. The place has to notice by
    // itself, in the next frame, that its count has been reached.
    square->increaseNumberObjectsPlaced();
    world.step();
    EXPECT_TRUE(square->objectPlaced);
    world.run(1s);
    EXPECT_TRUE(isNear(cube->position(), square->transform()->position()));
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 1);
}

TEST(PuzzlePlace, WithNoSpeedOrNoWayToGoThePieceArrivesAtOnce)
{
    for (const bool alreadyThere : {false, true}) {
        TestWorld world;
        const auto puzzle = world.spawn<puzzleSystem>("puzzles/grab_puzzle");
        const auto round = placeOf(puzzle, "Round");
        // Two ways to have no travel time: a speed of 0 with 0.05 to go, or a speed of 1 with
        // nothing to go. A division by the speed or by the distance would give no usable number,
        // hence the check for a finite position.
        round->placeObjectPositionSpeed = alreadyThere ? 1 : 0;
        world.step();
        const auto drum = pieceOf(puzzle, "Blue Drum");
        drum->getComponent<Rigidbody>()->setKinematic(true);
        drum->setPosition(round->transform()->position() + (alreadyThere ? Vec3::zero : Vec3(0.05f, 0, 0)));
        world.run(0.2s);
        EXPECT_TRUE(round->objectPlaced) << alreadyThere;
        EXPECT_TRUE(isNear(drum->position(), round->transform()->position())) << alreadyThere;
        EXPECT_TRUE(Math::isFinite(drum->position().x)) << alreadyThere;
        EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 1) << alreadyThere;
    }
}

// Three positions to be pressed in the order A, B, C. Each has its own event, so a test can tell
// single presses from the completed order.
constexpr std::string_view threePositions = R"(
    name: Order
    components:
      pressObjectsInOrderSystem:
        positionInfoList: [{positionName: A, usePositionEvent: true}, {positionName: B, usePositionEvent: true},
                           {positionName: C, usePositionEvent: true}]
        useIncorrectOrderSound: true
        incorrectOrderSound: sounds/code_wrong.wav
)";

TEST(PressObjectsInOrder, FiresEachPositionsEventThenTheWholeOrderOnceAndAWrongPressStartsAgain)
{
    struct Case {
        std::vector<std::string> presses;
        int expectedIndex;
        bool complete;
    };
    // A wrong press sets the index back to 0 and does not count as the start of a new attempt: in
    // A, A the second A leaves it at 0, not 1.
    const Case cases[] = {
        {{"A", "B", "C"}, 3, true},
        {{"A", "C"}, 0, false},
        {{"A", "A"}, 0, false},
        {{"A", "B", "C", "A", "B"}, 3, true},  // Once complete, presses are ignored.
    };
    for (const Case& each : cases) {
        TestWorld world;
        const auto order = world.build<pressObjectsInOrderSystem>(threePositions);
        EventCount firstEvent(order->positionInfoList[0]->positionEvent);
        EventCount done(order->allPositionsPressedEvent);
        world.step();
        order->checkPressedPosition("A");  // Not in use: ignored.
        EXPECT_EQ(order->correctPressedIndex, 0);

        // Presses count only from here on. The A sent before it left the index at 0 and fired
        // nothing.
        order->startOrStopPressedObjectSystem();
        for (const std::string& name : each.presses) order->checkPressedPosition(name);
        EXPECT_EQ(order->correctPressedIndex, each.expectedIndex) << each.presses.size();
        EXPECT_EQ(order->allPositionsPressed, each.complete);
        EXPECT_EQ(done(), each.complete ? 1 : 0);
        // A is right only as the first press. Its repeat is a wrong press in one case and comes
        // after completion in another, so its event fires once in all of them.
        EXPECT_EQ(firstEvent(), 1);
        // Starting again also clears the pressed mark of the positions that had been right.
        if (!each.complete) EXPECT_FALSE(order->positionInfoList[0]->positionActive);
    }
}

TEST(PressObjectsInOrder, AReleaseInAFrameWithoutAPhysicsStepEndsTheSlide)
{
    TestWorld world;
    TestUser user(world);
    const auto root = world.build(R"(
        name: Pads
        children:
          View: {position: [0, 0, -3], components: {Camera: {}}}
          Order:
            components:
              pressObjectsInOrderSystem:
                positionInfoList: [{positionName: A}, {positionName: B}]
                pressObjectsLayer: [Default]
                pressObjectsWhileMousePressed: true
          A:
            position: [-0.6, 0, 0]
            components:
              BoxCollider: {size: 0.5}
              PointerEventTrigger: {eventOnPointerDown: [{../Order:pressObjectsInOrderSystem.checkPressedPosition: A}]}
          B:
            position: [0.6, 0, 0]
            components:
              BoxCollider: {size: 0.5}
              PointerEventTrigger: {eventOnPointerDown: [{../Order:pressObjectsInOrderSystem.checkPressedPosition: B}]}
    )");
    const auto order = root->getComponentInChildren<pressObjectsInOrderSystem>();
    const auto view = root->transform()->find("View")->object()->getComponent<Camera>();
    // Gives the screen point over a pad's centre, so pointer moves follow the scene's layout and
    // not fixed pixels.
    const auto screenOf = [&](std::string_view pad) {
        const Vec3 point = view->worldToScreenPoint(root->transform()->find(pad)->position());
        return Vec2(point.x, point.y);
    };
    world.step();
    order->setUsingPressedObjectSystemState(true);
    // The camera is handed over and marked as located, so the system uses the one in this scene.
    order->mainCamera = view;
    order->mainCameraLocated = true;

    user.moveMouseTo(screenOf("A"));
    world.step();
    user.keyDown(KeyCode::Mouse0);
    world.run(0.1s);
    // The press has to be seen first, or the missing touch at the end would say nothing about the
    // release.
    ASSERT_TRUE(order->touching);
    world.setTimeScale(0);  // No physics step sees the release.
    user.keyUp(KeyCode::Mouse0);
    world.step();
    world.setTimeScale(1);
    // Time runs again and the pointer crosses B with the button up. Had the slide lasted, B would
    // have followed A in the right order and the index would be 2.
    user.moveMouseTo(screenOf("B"));
    world.run(0.1s);
    EXPECT_FALSE(order->touching);
    EXPECT_EQ(order->correctPressedIndex, 0);  // B, passed over by a free pointer, was not pressed.
}

constexpr std::string_view twoKeyPiano = R"(
    name: Piano
    components:
      AudioSource: {}
      pianoSystem:
        playRate: 0.3
        songLineLength: 2
        songLineDelay: 0.5
        useEventWhenAutoPlaySongEnds: true
        keyInfoList:
          - {keyName: A, keySound: sounds/piano_c4.wav, keyTransform: Key A}
          - {keyName: B, keySound: sounds/piano_d4.wav, keyTransform: Key B}
          - {keyName: B, keySound: sounds/piano_d4.wav, keyTransform: Key B Twin}
    children:
      Key A: {}
      Key B: {}
      Key B Twin: {}
)";

TEST(Piano, ASongWaitsItsRateAfterEachNoteAndItsLineDelayAfterEachFullLine)
{
    TestWorld world;
    const auto piano = world.build<pianoSystem>(twoKeyPiano);
    EventCount ended(piano->eventWhenAutoPlaySongEnds);
    world.step();

    // A at 1 s, B at 1.3 s, then the line's pause, C at 2.1 s, and the end at 2.4 s.
    piano->playSong("A B\nC");
    // B fills the line, so 0.3 + 0.5 s pass before C. C matches no key but still takes its 0.3 s,
    // which puts the end at 2.4 s, between the two checks at 2.3 s and 2.5 s.
    world.run(2.3s);
    EXPECT_EQ(ended(), 0);
    world.run(0.2s);
    EXPECT_EQ(ended(), 1);
}

TEST(Piano, TwoKeysOfOneNameBothDipAndANoteOutOfUseMovesNothing)
{
    TestWorld world;
    const auto piano = world.build<pianoSystem>(twoKeyPiano);
    world.step();
    const auto keyB = piano->keyInfoList[1]->keyTransform;
    const auto twin = piano->keyInfoList[2]->keyTransform;

    piano->checkPressedKey("B");
    // The same three frames are used before and after the piano is put in use, so the only
    // difference between the two presses is that switch.
    world.step(3);
    EXPECT_TRUE(keyB->localRotation() == Quat::identity);  // Not in use.

    piano->setUsingPianoState(true);
    piano->checkPressedKey("B");
    world.step(3);
    EXPECT_FALSE(keyB->localRotation() == Quat::identity);
    // The press does not stop at the first key that matches: the twin dips too, while key A stays
    // at rest.
    EXPECT_FALSE(twin->localRotation() == Quat::identity);
    EXPECT_TRUE(piano->keyInfoList[0]->keyTransform->localRotation() == Quat::identity);
    EXPECT_TRUE(world.runUntil([&] { return keyB->localRotation() == Quat::identity; }, 3s));  // It comes back up.
}

TEST(Piano, AKeyWithNoSpeedDipsAndReturnsAtOnce)
{
    TestWorld world;
    const auto piano = world.build<pianoSystem>(twoKeyPiano);
    // With a speed of 0 there is no pace to turn by. The key must be back at rest within 0.2 s,
    // where the test above allows 3 s at the default speed.
    piano->keyRotationSpeed = 0;
    world.step();
    piano->setUsingPianoState(true);
    piano->checkPressedKey("A");
    EXPECT_TRUE(
        world.runUntil([&] { return piano->keyInfoList[0]->keyTransform->localRotation() == Quat::identity; }, 0.2s));
}

}
}
