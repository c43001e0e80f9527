// The puzzle garden behind Lot 6, played by keyboard and mouse, by gamepad and by finger.
#include "devices/cameras/securityCamera.h"
#include "devices/cameras/securityCameraControl.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/puzzles/pianoSystem.h"
#include "devices/puzzles/placeObjectSystem.h"
#include "devices/puzzles/pressObjectsInOrderSystem.h"
#include "devices/puzzles/puzzleSystem.h"
#include "devices/radio/radioSystem.h"
#include "devices/radio/songsManager.h"
#include "platform/app/AllocationCounter.h"
#include "platform/input/Screen.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/ui/CanvasGroup.h"
#include "play/campaign/crowding.h"
#include "support/HeldTouchButtons.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr float facingTheDevices = -90;  // The devices face the lot, +x.

// The component may sit on a child that is switched off, so the search takes inactive children
// too. The object itself must exist under that name, since the result of findObject is used at
// once.
template <class T> Ref<T> part(std::string_view name)
{
    return findObject(name)->getComponentInChildren<T>(Inactive::include);
}

class PuzzleGarden : public PlaySession {
protected:
    explicit PuzzleGarden(bool phone = false) : PlaySession(60, phone) {}

    /// Stands before a device of the garden, at its distance across from it, and lets the prompt find it.
    void standBefore(std::string_view device, float distance = 1.2f)
    {
        const auto station = findObject("Puzzles")->transform();
        // The device's place is turned into the local frame of "Puzzles", the same object goTo is
        // given below. The offset across from the device is then a plain addition to x: a device
        // at local (2, 1, -3) with the default distance puts the player at (3.2, 0, -3). Its
        // height is dropped, so the player is placed at 0 however high the device hangs.
        const Vec3 at = station->inverseTransformPoint(findObject(device)->transform()->position());
        goTo("Puzzles", {at.x + distance, 0, at.z}, facingTheDevices);
        world.run(0.5s);
    }

    /// Where a point of the world shows on the screen, through the camera in use.
    static Vec2 onScreen(Vec3 point)
    {
        // The depth in z is dropped. The answer holds only for the camera and its pose at this
        // moment, which is why the tests let the camera settle after a device is taken before they
        // aim at anything.
        const Vec3 screen = Camera::main()->worldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    static Vec2 onScreen(Ref<SceneObject> object) { return onScreen(object->transform()->position()); }

    /// Drags a piece of the shape puzzle onto its place with the mouse.
    void dragPiece(Ref<placeObjectSystem> place)
    {
        // Both ends are worked out before the drag begins, so the view must be still by then and
        // stay still until the piece is let go.
        user.drag(onScreen(place->objectToPlace), onScreen(place->object()), 30);
        world.run(0.3s);
    }

    /// The centre of a widget of a world canvas, such as a piano key's pad, on the screen.
    static Vec2 widgetOnScreen(Ref<SceneObject> widget)
    {
        return widget->getComponent<RectTransform>()->screenCenter();
    }

    Ref<SceneObject> pianoPad(std::string_view note) const
    {
        // The pad's object bears the name of its note, so the tests can spell the tune as a list
        // of names. The path starts at the object that holds the pianoSystem.
        return piano->transform()->find("Key Pads Mount/Key Pads")->find(note)->object();
    }

    Ref<SceneObject> radioWidget(std::string_view path) const
    {
        return radio->transform()->find("Panel/Frame")->find(path)->object();
    }

    void clickWidget(Ref<SceneObject> widget)
    {
        user.clickAt(widgetOnScreen(widget));
        // The click gets two frames to be handled, so callers can check its effect on the very
        // next line.
        world.step(2);
    }

    // The order is fixed: index 0 is the place of the square piece, and the tests that hold a
    // single piece rely on that.
    List<Ref<placeObjectSystem>> places() const
    {
        List<Ref<placeObjectSystem>> found;
        for (const char* name : {"Square", "Round", "Long"})
            found.add(shapes->transform()->find("Places")->find(name)->object()->getComponent<placeObjectSystem>());
        return found;
    }

    // These fields are set after the PlaySession base is built, so the player and the scene are
    // there to be searched. The tests read the state of the devices through them, while nearly
    // everything they do goes through the user's input.
    Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    Ref<puzzleSystem> shapes = part<puzzleSystem>("Puzzles/Shape Puzzle");
    Ref<pianoSystem> piano = part<pianoSystem>("Puzzles/Piano");
    Ref<pressObjectsInOrderSystem> tune = part<pressObjectsInOrderSystem>("Puzzles/Piano");
    Ref<radioSystem> radio = part<radioSystem>("Puzzles/Radio");
    Ref<securityCamera> camera = part<securityCamera>("Puzzles/Security Camera");
    // Desk and camera are separate objects. The tests work the lever and the buttons on the desk,
    // and read the angle and the field of view from the camera to see that they arrived.
    Ref<securityCameraControl> desk = part<securityCameraControl>("Puzzles/Camera Desk");
};

// The test framework builds a new fixture for each test, so every test starts with a session of
// its own and no puzzle solved by another. PuzzleGarden stays apart from testing::Test, and each
// fixture joins the two.
class PlayPuzzles : public testing::Test, public PuzzleGarden {};

class PhonePuzzles : public testing::Test, public PuzzleGarden {
protected:
    PhonePuzzles() : PuzzleGarden(true) {}
};

TEST_F(PlayPuzzles, TheMouseDragsEachShapeIntoItsRecessAndSolvesThePuzzle)
{
    ASSERT_TRUE(shapes);
    goTo("Puzzles", {4, 0, -13}, -25);
    world.run(1.5s);
    TestUser::screenshot("puzzle_garden.png");
    standBefore("Puzzles/Shape Puzzle");
    // The use key acts on whatever device the prompt has found, so this makes sure it is the
    // puzzle before E is pressed.
    ASSERT_TRUE(devices->objectToUse == shapes->object());
    user.press(KeyCode::E);
    // The wait ends as soon as the flag is set and fails after two seconds. It is an ASSERT
    // because the drags below mean nothing unless the puzzle is in use.
    ASSERT_TRUE(world.runUntil([&] { return shapes->usingPuzzle; }, 2s));
    world.run(1.5s);  // The camera reaches the board.
    TestUser::screenshot("shape_puzzle.png");
    // The keys for the pieces read whole, clear of the grenades' counter, which once covered "a piece".
    const Ref<SceneObject> keys = findObject("Action Screens/Screens/Use Puzzle System/Keyboard");
    const Ref<SceneObject> grenades = findObject("Player HUD/Grenades");
    // Both must be showing, or the overlap test below would pass on something the player can't
    // see.
    ASSERT_TRUE(keys && keys->activeInHierarchy() && grenades && grenades->activeInHierarchy());
    EXPECT_FALSE(campaign::boxOf(keys).overlaps(campaign::boxOf(grenades)));

    List<Ref<placeObjectSystem>> places;
    for (const char* name : {"Square", "Round", "Long"})
        places.add(findObject("Puzzles/Shape Puzzle/Places")
                       ->transform()
                       ->find(name)
                       ->object()
                       ->getComponent<placeObjectSystem>());
    for (const Ref<placeObjectSystem>& place : places) {
        dragPiece(place);
        EXPECT_TRUE(world.runUntil([&] { return place->objectPlaced; }, 2s)) << place->object()->name();
        world.run(1s);
    }
    TestUser::screenshot("shape_puzzle_solved.png");
    EXPECT_TRUE(shapes->puzzleSolved);
    // No key is pressed here: once solved, the puzzle has to let the player go by itself.
    EXPECT_TRUE(world.runUntil([&] { return !shapes->usingPuzzle; }, 3s));
    EXPECT_TRUE(findObject("Puzzles/Shape Puzzle Solved")->activeSelf());
}

TEST_F(PlayPuzzles, TheKeypadAndTheWheelPushAHeldPieceAndBackslashPutsThePiecesBack)
{
    standBefore("Puzzles/Shape Puzzle");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return shapes->usingPuzzle; }, 2s));
    world.run(1.5s);
    const auto cube = places()[0]->objectToPlace->transform();
    // The first entry of the list must be the same piece as places()[0], because the last check of
    // this test compares the cube with this position.
    const Vec3 start = shapes->grabableObjectsInfoList[0]->originalPosition;
    const Vec2 at = onScreen(cube->object());
    user.moveMouseTo(at);
    user.keyDown(KeyCode::Mouse0);
    // A nudge of one pixel keeps the pointer on the piece while giving the held button some
    // movement.
    user.moveMouseTo(at + Vec2(0, 1));
    world.step(5);
    ASSERT_TRUE(shapes->currentGrabbedObject == cube->object());

    // This returns the change in distance and not the distance itself, so each push is judged from
    // where the last one left the piece. Going from 2.0 to 2.3 gives 0.3, which passes the limit
    // of 0.2 for the plus key. The minus key must give a negative number.
    const auto pushedBy = [&](const std::function<void()>& push) {
        const float before = shapes->currentDistanceGrabbedObject;
        push();
        return shapes->currentDistanceGrabbedObject - before;
    };
    EXPECT_GT(pushedBy([&] { user.hold(KeyCode::KeypadPlus, 0.5s); }), 0.2f);
    EXPECT_LT(pushedBy([&] { user.hold(KeyCode::KeypadMinus, 0.5s); }), -0.2f);
    // The wait is inside the push, so movement that follows the turn of the wheel over the next
    // frames is counted as well.
    EXPECT_GT(pushedBy([&] {
                  user.scroll(1);
                  world.run(0.3s);
              }),
              0.03f);
    user.keyUp(KeyCode::Mouse0);
    world.step(2);
    // The release must have been noticed before Backslash is pressed, since putting every piece
    // back depends on nothing being held.
    EXPECT_FALSE(shapes->touching);

    world.run(0.5s);
    user.press(KeyCode::Backslash);  // Nothing held: every piece goes back.
    world.step(2);
    EXPECT_LT(Vec3::distance(cube->position(), start), 0.01f);
}

TEST_F(PlayPuzzles, ThePianoPlaysItsTuneAndTakesItBackByClicksAfterAWrongKey)
{
    standBefore("Puzzles/Piano");
    user.press(KeyCode::E);
    // Both parts have to be ready: the piano that holds the player and the system that checks the
    // order of the keys. A key struck before the second is on could be lost to the tune.
    ASSERT_TRUE(world.runUntil([&] { return piano->usingPiano && tune->usingPressedObjectSystem; }, 2s));
    world.run(3.5s);  // The camera reaches the keys, and the tune to copy is played.
    TestUser::screenshot("piano.png");

    clickWidget(pianoPad("C4"));
    clickWidget(pianoPad("D4"));  // Wrong: the tune starts again.
    // C4 is the right first note and would leave the index at 1, so 0 shows that D4 threw that
    // progress away. C4, E4 and G4 then bring it to 3, and C5 completes the tune.
    EXPECT_EQ(tune->correctPressedIndex, 0);
    for (const char* note : {"C4", "E4", "G4"}) clickWidget(pianoPad(note));
    EXPECT_EQ(tune->correctPressedIndex, 3);
    // The rotation is read two frames after the click on G4, while the key is still away from its
    // rest. A longer wait here could find it back up.
    EXPECT_FALSE(piano->keyInfoList[4]->keyTransform->localRotation() == Quat::identity);  // G4 dips.
    clickWidget(pianoPad("C5"));
    EXPECT_TRUE(tune->allPositionsPressed);
    EXPECT_TRUE(findObject("Puzzles/Piano Solved")->activeSelf());
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return !piano->usingPiano; }, 2s));
}

TEST_F(PlayPuzzles, AMouseHeldAcrossThePianosKeysStrikesEachKeyItMeets)
{
    standBefore("Puzzles/Piano");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return piano->usingPiano; }, 2s));
    world.run(3.5s);
    clickWidget(pianoPad("C4"));
    user.drag(widgetOnScreen(pianoPad("D4")), widgetOnScreen(pianoPad("E4")), 20);
    world.step(2);
    // C4 has set the index to 1. If the slide struck only E4, the second note of the tune, the
    // index would be 2. It is 0 because D4 was struck first and reset the tune, and E4 can't begin
    // it.
    EXPECT_EQ(tune->correctPressedIndex, 0);  // The slide met D4 on the way.
}

TEST_F(PlayPuzzles, TheRadioPlaysItsSongsFromItsPanelByMouse)
{
    standBefore("Puzzles/Radio");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return radio->radioActive; }, 2s));
    world.run(0.5s);
    // The radio can be active before its songs are loaded, so this is a wait of its own. At least
    // two songs are needed, since Next is expected to move from index 0 to index 1.
    ASSERT_TRUE(world.runUntil([&] { return radio->songsLoaded; }, 2s));
    ASSERT_GE(radio->audioElements->size(), 2);

    clickWidget(radioWidget("Buttons/Play"));
    EXPECT_TRUE(radio->playingSong);
    EXPECT_EQ(radio->currentSongNameText->text(), "radio_song_morning");
    EXPECT_TRUE(radioWidget("Buttons/Pause")->activeSelf());
    world.run(1s);
    TestUser::screenshot("radio.png");
    EXPECT_GT(radio->songLenghtSlider->value(), 0);

    clickWidget(radioWidget("Buttons/Next"));
    EXPECT_EQ(radio->currentIndex, 1);
    EXPECT_EQ(radio->currentSongNameText->text(), "radio_song_evening");
    clickWidget(radioWidget("Buttons/Pause"));
    EXPECT_TRUE(radio->songPaused);
    const auto list = radioWidget("Songs/Viewport/Content");
    clickWidget(list->transform()->find("Song List Element (radio_song_morning)")->object());
    // The song is picked while another is paused. Picking must change the index from 1 back to 0
    // and also start the music, with Pause shown again in place of Play.
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_TRUE(radio->playingSong);
    EXPECT_TRUE(radioWidget("Buttons/Pause")->activeSelf());
    EXPECT_FALSE(radioWidget("Buttons/Play")->activeSelf());
    world.step(2);
    TestUser::screenshot("radio_song_picked.png");

    clickWidget(radioWidget("Close"));
    EXPECT_TRUE(world.runUntil([&] { return !radio->getComponent<electronicDevice>()->usingDevice; }, 2s));
    // This asks for activeInHierarchy because the buttons may be hidden by a parent, which leaves
    // their own flag unchanged.
    EXPECT_FALSE(radioWidget("Buttons")->activeInHierarchy());
    EXPECT_TRUE(radio->playingSong);  // The music plays on.
}

TEST_F(PlayPuzzles, TheDesksLeverTurnsTheCameraAndItsButtonsZoomIt)
{
    standBefore("Puzzles/Camera Desk");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return desk->controlEnabled; }, 2s));
    world.run(1.5s);
    // The camera renders only while its desk is in use: it is on here and must be off again once
    // the player steps back.
    EXPECT_TRUE(camera->cam->enabled());
    const auto top = desk->transform()->find("Top");
    // The aim is 0.12 above the lever's own position, to take hold of it higher up. The lever is
    // found under "Top", as the zoom button is later.
    const Vec2 lever = onScreen(top->find("Lever Socket/Axis X/Axis Z/Lever")->position() + Vec3(0, 0.12f, 0));
    user.moveMouseTo(lever);
    user.keyDown(KeyCode::Mouse0);
    // Thirty moves of 3 pixels leave the pointer 90 pixels to the right of where it took hold,
    // with the button still down.
    for (int frame = 1; frame <= 30; frame++) user.moveMouseTo(lever + Vec2(3.0f * frame, 0));
    world.run(0.5s);
    EXPECT_TRUE(desk->touching);
    EXPECT_GT(camera->lookAngle.x, 20);  // Panned to the right.
    TestUser::screenshot("camera_desk.png");
    user.keyUp(KeyCode::Mouse0);
    world.step(2);
    // The angle is taken two frames after the release, once the lever has been let go. Taken
    // sooner, a last bit of turning could break the exact comparison below.
    const float panned = camera->lookAngle.x;
    world.run(0.5s);
    EXPECT_FLOAT_EQ(camera->lookAngle.x, panned);  // Let go, the camera stays where it was turned.

    const float wide = camera->cam->fieldOfView;
    user.moveMouseTo(onScreen(top->find("Zoom In")->position()));
    user.keyDown(KeyCode::Mouse0);
    world.run(1s);
    user.keyUp(KeyCode::Mouse0);
    world.step(2);
    EXPECT_LT(camera->cam->fieldOfView, wide - 10);
    TestUser::screenshot("camera_desk_zoomed.png");

    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !desk->controlEnabled; }, 2s));
    EXPECT_FALSE(camera->cam->enabled());
    // Stepping back undoes the zoom, so the field of view must equal the value noted before the
    // button was held.
    EXPECT_FLOAT_EQ(camera->cam->fieldOfView, wide);
}

TEST_F(PlayPuzzles, TheMovementKeysTurnTheCameraFromItsDesk)
{
    standBefore("Puzzles/Camera Desk");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return desk->controlEnabled; }, 2s));
    world.run(1.5s);
    user.hold(KeyCode::A, 0.5s);
    // The signs agree with the lever: left is negative x, as a pull to the right is positive, and
    // up is positive y.
    EXPECT_LT(camera->lookAngle.x, -10);
    user.hold(KeyCode::W, 0.5s);
    EXPECT_GT(camera->lookAngle.y, 10);
}

TEST_F(PlayPuzzles, ASteadyFrameWithAPieceHeldOrASongPlayingAllocatesNothing)
{
    const auto countFrames = [&](int frames, const std::function<void(int)>& each) {
        std::int64_t allocated = 0;
        for (int frame = 0; frame < frames; frame++) {
            each(frame);
            // The counter is made after the input is sent, so it sees only what the frame itself
            // allocates and not the cost of the simulated user. Each frame has a new counter, and
            // the counts are added up.
            const AllocationCounter counter;
            world.step();
            allocated += counter.count();
        }
        return allocated;
    };

    standBefore("Puzzles/Shape Puzzle");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return shapes->usingPuzzle; }, 2s));
    world.run(1.5s);
    const Vec2 from = onScreen(places()[0]->objectToPlace);
    user.moveMouseTo(from);
    user.keyDown(KeyCode::Mouse0);
    world.step(30);
    ASSERT_TRUE(shapes->currentGrabbedObject);
    // The offset runs from -10 to 9 pixels and then jumps back: frame 0 gives -10, frame 19 gives
    // 9, frame 20 gives -10 again. It is taken from a fixed point, so the piece keeps moving
    // without drifting away.
    const auto wiggle = [&](int frame) { user.moveMouseTo(from + Vec2(frame % 20 - 10.0f, 0)); };
    countFrames(60, wiggle);  // Whatever the piece's first touches of the board set up.
    EXPECT_EQ(countFrames(120, wiggle), 0);
    user.keyUp(KeyCode::Mouse0);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !shapes->usingPuzzle; }, 2s));

    world.run(1s);
    standBefore("Puzzles/Radio");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return radio->songsLoaded; }, 2s));
    radio->playCurrentSong();
    world.run(0.5s);
    countFrames(30, [](int) {});
    EXPECT_EQ(countFrames(120, [](int) {}), 0);
    // If the song had stopped, frames without allocations would prove nothing about playing one.
    EXPECT_TRUE(radio->playingSong);
}

class PlayByGamepad : public PlayPuzzles {
protected:
    void SetUp() override
    {
        // The gamepad is plugged in after the fixture is built and before the test body runs, with
        // time for the game to take notice of it.
        user.plugInGamepad();
        world.run(0.6s);
    }
};

TEST_F(PlayByGamepad, TheCursorDragsTheShapesAndTheSticksTurnTheViewAndTheCamera)
{
    standBefore("Puzzles/Shape Puzzle");
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return shapes->usingPuzzle; }, 2s));
    world.run(1.5s);

    user.moveLeftStick({1, 0});  // The view turns round the board.
    world.run(0.3s);
    user.moveLeftStick({0, 0});
    EXPECT_LT(shapes->lookAngle.x, -5);
    // The opposite push lasts just as long, so it cancels the first turn. The cursor can then
    // reach pieces and recesses in the same view the mouse has.
    user.moveLeftStick({-1, 0});  // And back, to see the board square on.
    world.run(0.3s);
    user.moveLeftStick({0, 0});
    world.step(2);

    for (const Ref<placeObjectSystem>& place : places()) {
        steerCursorTo(onScreen(place->objectToPlace));
        user.buttonDown(GamepadButton::A);
        world.step(2);
        // The recess is located only now, with the piece already held, so the target fits the view
        // at that moment. A is released only when the cursor has arrived.
        steerCursorTo(onScreen(place->object()));
        user.buttonUp(GamepadButton::A);
        EXPECT_TRUE(world.runUntil([&] { return place->objectPlaced; }, 2s)) << place->object()->name();
        world.run(1s);
    }
    EXPECT_TRUE(shapes->puzzleSolved);
    ASSERT_TRUE(world.runUntil([&] { return !shapes->usingPuzzle; }, 3s));

    world.run(1s);
    standBefore("Puzzles/Camera Desk");
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return desk->controlEnabled; }, 2s));
    world.run(1.5s);
    user.moveLeftStick({-1, 0});
    world.run(0.5s);
    user.moveLeftStick({0, 0});
    EXPECT_LT(camera->lookAngle.x, -10);
    user.press(GamepadButton::Y);
    EXPECT_TRUE(world.runUntil([&] { return !desk->controlEnabled; }, 2s));
}

TEST_F(PlayByGamepad, TheCursorPlaysThePianoAndTheRadio)
{
    standBefore("Puzzles/Piano");
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return piano->usingPiano; }, 2s));
    world.run(3.5s);
    for (const char* note : {"C4", "E4", "G4", "C5"}) {
        steerCursorTo(widgetOnScreen(pianoPad(note)));
        user.press(GamepadButton::A);
        world.step(2);
    }
    EXPECT_TRUE(tune->allPositionsPressed);
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return !piano->usingPiano; }, 2s));

    world.run(1s);
    standBefore("Puzzles/Radio");
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return radio->songsLoaded; }, 2s));
    world.run(0.5s);
    steerCursorTo(widgetOnScreen(radioWidget("Buttons/Play")));
    user.press(GamepadButton::A);
    world.step(2);
    EXPECT_TRUE(radio->playingSong);
    user.press(GamepadButton::Y);
    EXPECT_TRUE(world.runUntil([&] { return !radio->getComponent<electronicDevice>()->usingDevice; }, 2s));
}

TEST_F(PhonePuzzles, FingersSolveTheShapesPlayThePianoAndTurnTheCamera)
{
    // No frame follows the release here, because each use is followed by a wait that steps the
    // world. The tap below is followed directly by checks, so it steps two frames itself.
    const auto tapUse = [&] {
        user.fingerDown(1, TestUser::centreOf("General/Use"));
        world.step();
        user.fingerUp(1);
    };
    const auto tap = [&](Vec2 at) {
        user.fingerDown(1, at);
        world.step();
        user.fingerUp(1);
        world.step(2);
    };

    standBefore("Puzzles/Shape Puzzle");
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return shapes->usingPuzzle; }, 2s));
    world.run(1.5s);
    TestUser::screenshot("shape_puzzle_phone.png");
    // Of the buttons of play only Rotate, which turns a piece, stays: Jump or Grab would do nothing here.
    const auto onFoot = findObject("Touch Buttons/On Foot", Inactive::include)->transform();
    for (const Ref<Transform>& button : onFoot->children())
        EXPECT_EQ(heldTouchButtons::seen(button->object()),
                  button->object()->name() == "Rotate Object" && button->object()->activeInHierarchy())
            << button->object()->name();
    for (const Ref<placeObjectSystem>& place : places()) {
        user.drag(onScreen(place->objectToPlace), onScreen(place->object()), 30);
        EXPECT_TRUE(world.runUntil([&] { return place->objectPlaced; }, 2s)) << place->object()->name();
        world.run(1s);
    }
    EXPECT_TRUE(shapes->puzzleSolved);
    ASSERT_TRUE(world.runUntil([&] { return !shapes->usingPuzzle; }, 3s));

    world.run(1s);
    standBefore("Puzzles/Piano");
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return piano->usingPiano; }, 2s));
    world.run(3.5s);
    for (const char* note : {"C4", "E4", "G4", "C5"}) tap(widgetOnScreen(pianoPad(note)));
    TestUser::screenshot("piano_phone.png");
    EXPECT_TRUE(tune->allPositionsPressed);
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return !piano->usingPiano; }, 2s));

    world.run(1s);
    standBefore("Puzzles/Radio");
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return radio->songsLoaded; }, 2s));
    world.run(0.5s);
    tap(widgetOnScreen(radioWidget("Buttons/Play")));
    EXPECT_TRUE(radio->playingSong);
    tap(widgetOnScreen(radioWidget("Close")));
    ASSERT_TRUE(world.runUntil([&] { return !radio->getComponent<electronicDevice>()->usingDevice; }, 2s));

    world.run(1s);
    standBefore("Puzzles/Camera Desk");
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return desk->controlEnabled; }, 2s));
    world.run(1.5s);
    const auto top = desk->transform()->find("Top");
    const Vec2 lever = onScreen(top->find("Lever Socket/Axis X/Axis Z/Lever")->position() + Vec3(0, 0.12f, 0));
    user.fingerDown(1, lever);
    world.step();
    // The world steps after every move, so the finger is seen travelling up 90 pixels and not
    // jumping there in one frame.
    for (int frame = 1; frame <= 30; frame++) {
        user.fingerMove(1, lever + Vec2(0, 3.0f * frame));
        world.step();
    }
    user.fingerUp(1);
    world.step(2);
    EXPECT_GT(camera->lookAngle.y, 10);  // Tilted.
    user.fingerDown(1, onScreen(top->find("Zoom Out")->position()));
    world.run(0.5s);
    user.fingerUp(1);
    world.step(2);
    // The camera has only been tilted so far, so its original field of view is the right measure
    // for zooming out.
    EXPECT_GT(camera->cam->fieldOfView, camera->originalFov);
    TestUser::screenshot("camera_desk_phone.png");

    // The grenade counter lay over the zoom buttons: it fades out while the desk is used, and comes back after.
    const auto counter = findObject("Player HUD/Grenades")->getComponent<CanvasGroup>();
    EXPECT_EQ(counter->alpha(), 0);
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return !desk->controlEnabled; }, 2s));
    // No time is given after the desk lets go, so the counter must be fully back by the frame in
    // which the control ends.
    EXPECT_EQ(counter->alpha(), 1);
}

// On a phone the buttons of play did nothing while the piano held the player: while it is played only the general
// buttons stay, Use to step back and Pause among them, on a phone's screen and on a long one, its keys still take a
// finger, and every button of play comes back as Use steps back.
class PhonePuzzlesOfSize : public PhonePuzzles, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PhonePuzzlesOfSize, ThePianoLeavesOnlyTheGeneralButtonsWhilePlayed)
{
    using namespace heldTouchButtons;
    const auto tapAt = [&](Vec2 at) {
        user.fingerDown(1, at);
        world.step();
        user.fingerUp(1);
        world.step(2);
    };
    // The resolution is set before anything is located, because the places of buttons and keys on
    // the screen depend on it.
    Screen::setResolution(GetParam().first, GetParam().second, false);
    world.run(0.5s);
    standBefore("Puzzles/Piano");
    // Checking the buttons before the piano is touched gives the later checks their meaning: they
    // were there, they went, and they came back.
    expectButtonsOfPlay("walking up");
    tapAt(TestUser::centreOf("General/Use"));
    ASSERT_TRUE(world.runUntil([&] { return piano->usingPiano; }, 2s));
    world.run(3.5s);
    TestUser::screenshot(fmt::format("piano_held_phone_{}.png", GetParam().first));
    expectOnlyGeneralButtons("the piano");
    for (const char* note : {"C4", "E4", "G4", "C5"}) tapAt(widgetOnScreen(pianoPad(note)));
    EXPECT_TRUE(tune->allPositionsPressed);

    tapAt(TestUser::centreOf("General/Use"));
    ASSERT_TRUE(world.runUntil([&] { return !piano->usingPiano; }, 2s));
    world.run(1s);
    expectButtonsOfPlay("the piano");
    EXPECT_TRUE(shown("Touch Sticks/Movement Stick"));
}

/// Where a box collider's object lies on the screen, through the camera in use.
Rect screenRectOfBox(Ref<SceneObject> object)
{
    const Ref<BoxCollider> box = object->getComponent<BoxCollider>();
    const Ref<Transform> frame = object->transform();
    // Starting from infinities lets the first corner set both limits, whatever its coordinates.
    Vec2 low{Math::infinity, Math::infinity}, high{-Math::infinity, -Math::infinity};
    for (int corner = 0; corner < 8; corner++) {
        // The three bits of the number choose the side on x, y and z. Corner 5 is binary 101, so
        // it takes +0.5 on x, -0.5 on y and +0.5 on z of the box's size.
        const Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        const Vec3 at =
            Camera::main()->worldToScreenPoint(frame->transformPoint(box->center() + Vec3::scale(box->size(), sign)));
        low = Vec2::min(low, at.xy());
        high = Vec2::max(high, at.xy());
    }
    // The rectangle encloses all eight projected corners, so for a box seen at an angle it is
    // larger than the outline. The overlap test is therefore strict: it can fail on a near miss,
    // but a pass means the box is clear.
    return Rect::fromMinMax(low, high);
}

/// Where a widget of the HUD or the touch controls lies on the screen.
Rect screenRectOfWidget(Ref<SceneObject> widget)
{
    Vec2 low{Math::infinity, Math::infinity}, high{-Math::infinity, -Math::infinity};
    // The corners are used as screen pixels without passing through a camera. That suits widgets
    // drawn straight onto the screen, but not those of a world canvas such as the piano's pads.
    for (const Vec3& corner : widget->getComponent<RectTransform>()->worldCorners()) {
        low = Vec2::min(low, corner.xy());
        high = Vec2::max(high, corner.xy());
    }
    return Rect::fromMinMax(low, high);
}

// The Use button lay over the red piece's recess and the grenade counter over the red piece: every piece and recess
// of the shape puzzle now lies clear of the buttons and the HUD shown, which are not to be dragged across.
TEST_P(PhonePuzzlesOfSize, TheShapePuzzlesPiecesAndRecessesLieClearOfTheButtonsAndTheHud)
{
    Screen::setResolution(GetParam().first, GetParam().second, false);
    world.run(0.5s);
    standBefore("Puzzles/Shape Puzzle");
    user.fingerDown(1, TestUser::centreOf("General/Use"));
    world.step();
    user.fingerUp(1);
    ASSERT_TRUE(world.runUntil([&] { return shapes->usingPuzzle; }, 2s));
    world.run(1.5s);
    TestUser::screenshot(fmt::format("shape_puzzle_phone_{}.png", GetParam().first));

    // The buttons and panels shown, and each slot of the quick access bar, whose own rectangle is wider.
    std::vector<Ref<SceneObject>> shown;
    for (const char* path : {"Touch Buttons/General/Use", "Touch Buttons/On Foot/Rotate Object",
                             "Touch Buttons/General/Map", "Player HUD/Grenades", "Map/Map Window"})
        if (const auto widget = findObject(path); widget && heldTouchButtons::seen(widget)) shown.push_back(widget);
    for (const Ref<Transform>& slot : findObject("Quick Access Bar/Quick Access Slots")->transform()->children())
        if (heldTouchButtons::seen(slot->object())) shown.push_back(slot->object());
    // Widgets that aren't seen are left out above, so without this limit an empty list would pass.
    // Five paths are named, so six widgets mean that at least one slot of the quick access bar was
    // counted.
    ASSERT_GE(shown.size(), 6u);
    // Nothing has been dragged yet, so the pieces are checked where they lie at the start, along
    // with the recesses they belong in.
    for (const Ref<placeObjectSystem>& place : places())
        for (const Ref<SceneObject>& part : {place->object(), place->objectToPlace})
            for (const Ref<SceneObject>& widget : shown)
                EXPECT_FALSE(screenRectOfBox(part).overlaps(screenRectOfWidget(widget)))
                    << part->name() << " under " << widget->path() << " " << toText(screenRectOfBox(part).min())
                    << toText(screenRectOfBox(part).max());
}

// Each test of this suite runs once for each size, and the name made from the pair, such as
// 1280x720, tells which one failed.
INSTANTIATE_TEST_SUITE_P(, PhonePuzzlesOfSize, testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}
}
