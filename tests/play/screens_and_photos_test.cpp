// Screens and photos, at the north end of the lane between Fields 5 and 6: the screen effects by the keypad and by
// their pads, photo mode from the pause menu, the hut that the camera sees through, walked into by the keys, a gamepad
// and a finger, and a second player who joins on the second gamepad and splits the screen by walking away.
#include "camera/effects/dynamicSplitScreenSystem.h"
#include "camera/effects/screen/cameraEffectSystem.h"
#include "camera/effects/setTransparentSurfaces.h"
#include "camera/photos/photoModeSystem.h"
#include "camera/rig/playerCamera.h"
#include "platform/storage/Files.h"
#include "support/PauseMenuPlay.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Plays the Screen Corner by keyboard, gamepad and touch: screen effects, photo mode, a hut whose
// wall and roof fade, and a split screen for two players. Each test places the player at a point
// in the corner's frame, sends input through the test user, and runs the world until the system
// concerned reports the new state. The phone fixture reuses the same scene and helpers with touch
// controls. Input that is held must be released by the test, so results of waits are often kept
// and asserted only after the release.
constexpr const char* corner = "Screen Corner";
constexpr float north = 0;

class ScreenCorner : public testing::Test, public PlaySession {
protected:
    explicit ScreenCorner(bool phone = false) : PlaySession(60, phone)
    {
        // The search includes inactive objects, so the effects are found even while their object
        // is switched off.
        effects = findObject("Player 1")->getComponentInChildren<cameraEffectSystem>(Inactive::include);
        photo = findObject("Player 1")->getComponentInChildren<photoModeSystem>();
    }

    std::string currentEffect() const
    {
        // An empty name stands for no effect, whatever index is still remembered from the last
        // one.
        if (!effects->cameraEffectActive) return "";
        return effects->cameraEffectInfoList[effects->currentCameraEffectIndex]->Name;
    }

    /// Holds the key until the player is past the point's z in the corner's frame, or gives up.
    bool walkNorthTo(float z, TestWorld::Seconds longest = 6s)
    {
        user.keyDown(KeyCode::W);
        // The result is kept until the key is up, so the player also stops when the time runs out.
        // The short run after it lets him come to rest.
        const bool there = world.runUntil([&] { return position().z > z; }, longest);
        user.keyUp(KeyCode::W);
        world.run(0.3s);
        return there;
    }

    /// The least opaque of the hut's south wall and its roof, which stand between the camera and the player inside.
    static float hutOpacity()
    {
        const auto opacity = [](std::string_view part) {
            // Reads the alpha of the first material, where 1 is opaque and 0 is invisible.
            return findObject(part)->getComponent<Renderer>()->materials()[0]->color().a;
        };
        // The lower of the two: a result of 1 means that neither has faded, and one below 0.5 that
        // at least one has. With the wall at 0.3 and the roof at 1, it is 0.3.
        return Math::min(opacity("See Through Hut/Hut South Wall East"), opacity("See Through Hut/Hut Roof"));
    }

    Ref<cameraEffectSystem> effects;
    Ref<photoModeSystem> photo;
};

TEST_F(ScreenCorner, TheKeypadStepsThroughTheScreenEffectsAndTurnsThemOff)
{
    goTo(corner, {-7.5f, 0, 1}, north);
    EXPECT_EQ(currentEffect(), "");

    // From the first, the next is the second.
    const std::pair<KeyCode, const char*> presses[] = {
        {KeyCode::Keypad6, "Mosaic"}, {KeyCode::Keypad6, "Dusk"}, {KeyCode::Keypad6, "Pixels"},
        {KeyCode::Keypad4, "Dusk"},   {KeyCode::Keypad5, ""},     {KeyCode::Keypad5, "Dusk"},
        {KeyCode::Keypad4, "Mosaic"},
    };
    // The steps go round: from Pixels, one back is Dusk again. Keypad 5 switches off without
    // losing the place, so pressing it again brings back Dusk, and one step back from there is
    // Mosaic.
    for (const auto& [key, expected] : presses) {
        user.press(key);
        world.run(0.3s);
        EXPECT_EQ(currentEffect(), expected);
        // With the effect off there is no name to give the file, so no picture is taken.
        if (std::string(expected) != "") TestUser::screenshot(std::string("screen_effect_") + expected + ".png");
    }
    // Mosaic is still on after the last press. Switching it off must also disable the component,
    // not only clear its flag.
    EXPECT_TRUE(effects->enabled());
    user.press(KeyCode::Keypad5);
    world.run(0.3s);
    EXPECT_FALSE(effects->enabled());
}

TEST_F(ScreenCorner, AGamepadWalksOntoTheEffectPads)
{
    user.plugInGamepad();
    goTo(corner, {-4.5f, 0, 1}, north);
    user.moveLeftStick({0, 1});
    // The stick stays pushed until the pad answers, and is centred at once so that the player does
    // not walk on.
    ASSERT_TRUE(world.runUntil([&] { return currentEffect() == "Mosaic"; }, 4s)) << "the next effect's pad";
    user.moveLeftStick({0, 0});
    world.run(0.5s);

    // Mosaic is still on from the first pad. That is what makes the next wait meaningful, since
    // with no effect on it would pass at once.
    goTo(corner, {-7.5f, 0, 1}, north);
    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil([&] { return currentEffect().empty(); }, 4s)) << "the switch's pad";
    user.moveLeftStick({0, 0});
}

TEST_F(ScreenCorner, PhotoModeFliesTheCameraFromThePauseMenuAndBringsItHome)
{
    goTo(corner, {-7.5f, 0, 1}, north);
    ASSERT_TRUE(photo);
    const Ref<Transform> camera = photo->mainCameraTransform;
    ASSERT_TRUE(camera);
    // Kept before photo mode moves the camera under its own pivot, to check at the end that the
    // camera is back under the same parent.
    const Ref<Transform> home = camera->parent();
    int photos = 0;
    // Counts the event, so that a press which took two photos would show as well as one which took
    // none.
    photo->eventOnTakePhoto.addListener(nullptr, [&] { ++photos; });

    PauseMenuPlay menu{world, user};
    user.press(KeyCode::Escape);
    world.run(0.5s);
    ASSERT_TRUE(findObject("Game Buttons/Photo Mode")) << "the pause menu's button";
    menu.click("Game Buttons/Photo Mode");
    world.run(0.5s);
    ASSERT_TRUE(photo->photoModeActive);
    EXPECT_EQ(camera->parent(), photo->pivotTransform);
    // The HUD is inactive outside photo mode, so it is looked up with inactive objects included,
    // here and after leaving.
    EXPECT_TRUE(findObject("Photo Mode HUD", Inactive::include)->activeInHierarchy());
    EXPECT_TRUE(findObject("Photo Mode HUD", Inactive::include)->activeSelf());

    // W flies it forward and Space lifts it, while the player stands.
    const Vec3 start = camera->position();
    // W is also the key that walks, so the player's own place is kept to show that the key now
    // moves the camera alone.
    const Vec3 standing = player->playerTransform->position();
    user.keyDown(KeyCode::W);
    user.keyDown(KeyCode::Space);
    world.run(1s);
    user.keyUp(KeyCode::W);
    user.keyUp(KeyCode::Space);
    world.run(0.2s);
    EXPECT_GT(Vec3::distance(camera->position(), start), 3);
    EXPECT_GT(camera->position().y, start.y + 2);
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), standing), 0.2f);
    TestUser::screenshot("photo_mode_flying.png");

    // Counts the picture files on disk. The count is compared with the one before, as the folder
    // may already hold some.
    const auto saved = [&] { return Files::list(world.dataFolder() + "/Captures", ".png").size(); };
    const size_t photosBefore = saved();
    user.press(KeyCode::Mouse0);
    world.step(2);
    EXPECT_EQ(photos, 1);
    EXPECT_EQ(saved(), photosBefore + 1) << "the photo is kept among the photos";

    user.press(KeyCode::Escape);
    // The mode's flag can drop while the camera is still on its way back, so both are waited for
    // before the parent is compared.
    ASSERT_TRUE(world.runUntil([&] { return !photo->photoModeActive && !photo->resetingCamera; }, 5s));
    world.run(0.5s);
    EXPECT_EQ(camera->parent(), home);
    EXPECT_FALSE(findObject("Photo Mode HUD", Inactive::include)->activeInHierarchy());
    EXPECT_FALSE(world.logged("Paused"));

    // Walking works again.
    const Vec3 before = player->playerTransform->position();
    user.keyDown(KeyCode::W);
    world.run(1s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(Vec3::distance(player->playerTransform->position(), before), 1);
}

TEST_F(ScreenCorner, AGamepadEntersPhotoModeFromThePauseMenuFliesAndLeaves)
{
    user.plugInGamepad();
    goTo(corner, {-8, 0, 6}, north);
    world.run(0.6s);
    int photos = 0;
    photo->eventOnTakePhoto.addListener(nullptr, [&] { ++photos; });

    PauseMenuPlay menu{world, user};
    user.press(GamepadButton::Start);
    world.run(0.5s);
    // Moves the selection downwards to the button. A presses whatever is selected, so the
    // selection is checked before it is pressed.
    menu.moveTo("Game Buttons/Photo Mode", {0, -1});
    ASSERT_EQ(Widgets::selected(), findObject("Game Buttons/Photo Mode"));
    user.press(GamepadButton::A);
    world.run(0.5s);
    ASSERT_TRUE(photo->photoModeActive);

    // Measures the transform that photo mode moves, not the camera itself.
    const Vec3 start = photo->mainTransform->position();
    user.moveLeftStick({0, 1});
    user.buttonDown(GamepadButton::A);
    world.run(1s);
    user.buttonUp(GamepadButton::A);
    user.moveLeftStick({0, 0});
    EXPECT_GT(Vec3::distance(photo->mainTransform->position(), start), 3);

    // The trigger is an axis and not a button: it is pulled fully for three frames and let go, and
    // the whole pull must count as one photo.
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.step(3);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    world.step(3);
    EXPECT_EQ(photos, 1);

    user.press(GamepadButton::Start);
    ASSERT_TRUE(world.runUntil([&] { return !photo->photoModeActive && !photo->resetingCamera; }, 5s));
    world.run(0.5s);
    // Compared with the parent that photo mode itself remembered on entering.
    EXPECT_EQ(photo->mainCameraTransform->parent(), photo->previousMainCameraParent);
}

TEST_F(ScreenCorner, TheHutsWallAndRoofFadeWhileTheCameraLooksThroughThem)
{
    goTo(corner, {-8, 0, 6}, north);
    const Ref<Renderer> wall = findObject("See Through Hut/Hut South Wall East")->getComponent<Renderer>();
    const Ref<Renderer> roof = findObject("See Through Hut/Hut Roof")->getComponent<Renderer>();
    EXPECT_FLOAT_EQ(wall->materials()[0]->color().a, 1);

    // Inside, beyond the south wall, with the doorway behind the player.
    ASSERT_TRUE(walkNorthTo(10.5f)) << "in at the doorway";
    // Aside, out of the doorway's line: the camera behind stands outside the south wall.
    user.keyDown(KeyCode::D);
    const bool aside = world.runUntil([&] { return position().x > -6.3f; }, 4s);
    user.keyUp(KeyCode::D);
    ASSERT_TRUE(aside);
    world.run(0.6s);
    TestUser::screenshot("see_through_hut.png");
    const auto check = player->getComponent<setTransparentSurfaces>();
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->checkSurfaceActive);
    EXPECT_TRUE(check->setTransparentSurfacesManager);
    // The lower alpha of the two, so it is enough that either surface has faded.
    const float seen = Math::min(wall->materials()[0]->color().a, roof->materials()[0]->color().a);
    EXPECT_LT(seen, 0.5f) << "the wall between the camera and the player";

    // Out of the hut again: both must return to full opacity, not only to nearly opaque.
    goTo(corner, {-8, 0, 1}, north);
    world.run(1s);
    EXPECT_FLOAT_EQ(wall->materials()[0]->color().a, 1);
    EXPECT_FLOAT_EQ(roof->materials()[0]->color().a, 1);
}

// The same by the gamepad's stick: in at the doorway and aside, and the wall fades.
TEST_F(ScreenCorner, AGamepadWalksIntoTheHutAndTheCameraSeesThroughItsWall)
{
    user.plugInGamepad();
    goTo(corner, {-8, 0, 6}, north);
    world.run(0.5s);
    EXPECT_FLOAT_EQ(hutOpacity(), 1);
    user.moveLeftStick({0, 1});
    const bool in = world.runUntil([&] { return position().z > 10.5f; }, 6s);
    // The stick goes from north straight to east without being centred, so the player turns
    // without stopping.
    user.moveLeftStick({1, 0});
    // When the first walk fails, the second wait is skipped. The position printed below then shows
    // where he stuck.
    const bool aside = in && world.runUntil([&] { return position().x > -6.3f; }, 4s);
    user.moveLeftStick({0, 0});
    ASSERT_TRUE(in && aside) << toText(position());
    world.run(0.6s);
    TestUser::screenshot("see_through_hut_gamepad.png");
    EXPECT_LT(hutOpacity(), 0.5f);
}

TEST_F(ScreenCorner, ASecondPlayerJoinsOnTheSecondGamepadAndTheScreenSplitsAsTheyPart)
{
    // The stick calls without a number drive the first player; those ending in 2 go to the second
    // gamepad.
    user.plugInGamepad(1);
    user.plugInGamepad(2, "Second Gamepad");
    goTo(corner, {7.5f, 0, 0.5f}, north);
    user.moveLeftStick({0, 1});
    // Player 2's character does not exist until the first player walks onto the joining spot, so
    // the wait is for the object itself.
    ASSERT_TRUE(world.runUntil([&] { return findObject("Player 2/Character") != nullptr; }, 4s));
    user.moveLeftStick({0, 0});
    world.run(1.5s);

    const auto split = findObject("Screen Corner/Split Screen")->getComponent<dynamicSplitScreenSystem>();
    const Ref<Transform> second = findObject("Player 2/Character")->transform();
    ASSERT_EQ(split->player2, second);
    // Close together, the two still share one picture.
    EXPECT_FALSE(split->maxDistanceReached);
    TestUser::screenshot("split_screen_joined.png");

    // The second gamepad walks the second player off north-east: only he moves.
    const Vec3 first = player->playerTransform->position();
    // A full push, since 0.6 squared and 0.8 squared add up to 1. The opposite push later brings
    // him back along the same line.
    user.moveLeftStick({0.6f, 0.8f}, 2);
    ASSERT_TRUE(world.runUntil([&] { return split->maxDistanceReached; }, 8s));
    world.run(0.5s);
    // A little room is left for settling; walking with the other would have carried the first
    // player much farther.
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), first), 0.5f);
    EXPECT_TRUE(split->splitter->activeSelf());
    EXPECT_TRUE(split->camera2->enabled());
    TestUser::screenshot("split_screen_parted.png");

    user.moveLeftStick({-0.6f, -0.8f}, 2);
    // The stick is held until they are near enough again, and then centred, so the second player
    // does not walk on past the first.
    ASSERT_TRUE(world.runUntil([&] { return !split->maxDistanceReached; }, 8s));
    user.moveLeftStick({0, 0}, 2);
    world.run(0.3s);
    EXPECT_FALSE(split->splitter->activeSelf());
    EXPECT_FALSE(split->camera2->enabled());
}

class PhoneScreenCorner : public ScreenCorner {
protected:
    PhoneScreenCorner() : ScreenCorner(true) {}

    void tap(std::string_view button)
    {
        // Finger 1, so that finger 0 stays free for the movement stick. It is held for a moment
        // before it is lifted.
        user.fingerDown(1, TestUser::centreOf(button));
        world.run(0.1s);
        user.fingerUp(1);
        world.run(0.2s);
    }
};

TEST_F(PhoneScreenCorner, AFingerWalksOntoAnEffectPadAndTakesAPhotoInPhotoMode)
{
    goTo(corner, {-10.5f, 0, 1}, north);
    // Given as a share of the screen, so that it suits any size: on 1280 by 720 it is the point
    // 192, 216.
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    user.fingerDown(0, thumb);
    // The finger slides 8 pixels a frame, to 80 after ten frames, and stays there, which keeps the
    // stick pushed while the world runs on.
    for (int frame = 1; frame <= 10; ++frame) {
        user.fingerMove(0, thumb + Vec2{0, 8.f * frame});
        world.step();
    }
    // One step back from the first effect goes round to the last, Dusk.
    const bool stepped = world.runUntil([&] { return currentEffect() == "Dusk"; }, 4s);
    user.fingerUp(0);
    world.step();
    ASSERT_TRUE(stepped) << "the previous effect's pad";

    int photos = 0;
    photo->eventOnTakePhoto.addListener(nullptr, [&] { ++photos; });
    tap("Touch Buttons/General/Pause");
    tap("Game Buttons/Photo Mode");
    ASSERT_TRUE(photo->photoModeActive);
    EXPECT_TRUE(findObject("Touch Buttons/Photo Mode")->activeInHierarchy());
    tap("Touch Buttons/Photo Mode/Take Photo");
    EXPECT_EQ(photos, 1);
    TestUser::screenshot("photo_mode_phone.png");
    tap("Touch Buttons/Photo Mode/Leave Photo Mode");
    ASSERT_TRUE(world.runUntil([&] { return !photo->photoModeActive && !photo->resetingCamera; }, 5s));
    world.run(0.5s);
    // The buttons of play, replaced by photo mode's own, are back.
    EXPECT_TRUE(findObject("Touch Buttons/General")->activeInHierarchy());
}

// Photo mode's buttons on a phone are named as its hint names them, each word whole under its button in either
// language: "Leave Photo Mode" and "Photo Camera Up" ran over two lines at the smallest size, over the screen's corner.
TEST_F(PhoneScreenCorner, PhotoModesButtonsAreLabelledInAWordThatFitsUnderThem)
{
    struct Labels {
        // Also the name of the language's button in the menu and part of the picture's file name.
        const char* language;
        const char* up;
        const char* down;
        const char* leave;
    };
    // Each round leaves photo mode at its end, since the next one starts from the Pause button of
    // play.
    for (const Labels& labels :
         {Labels{"English", "Up", "Down", "Back"}, Labels{"Spanish", "Subir", "Bajar", "Volver"}}) {
        SCOPED_TRACE(labels.language);
        tap("Touch Buttons/General/Pause");
        tap("Settings Buttons/Language");
        tap(std::string("Language Menu/Body/") + labels.language);
        tap("Language Menu/Footer/Back");
        tap("Game Buttons/Photo Mode");
        ASSERT_TRUE(photo->photoModeActive);
        for (const char* button : {"Take Photo", "Photo Camera Up", "Photo Camera Down", "Leave Photo Mode"}) {
            const Ref<Text> label =
                findObject(fmt::format("Touch Buttons/Photo Mode/{}/Label", button))->getComponent<Text>();
            const Vec2 box = label->getComponent<RectTransform>()->size();
            // The text's natural width must not exceed its box. The height may be up to half as
            // much again: in a box 20 high, 29 passes, while two lines of 20 would not.
            EXPECT_LE(label->preferredSize().x, box.x) << button << ": " << label->text();
            EXPECT_LT(label->preferredSize().y, box.y * 1.5f) << "on one line: " << button << ": " << label->text();
        }
        const auto labelOf = [](std::string_view button) {
            return findObject(fmt::format("Touch Buttons/Photo Mode/{}/Label", button))->getComponent<Text>()->text();
        };
        EXPECT_EQ(labelOf("Photo Camera Up"), labels.up);
        EXPECT_EQ(labelOf("Photo Camera Down"), labels.down);
        EXPECT_EQ(labelOf("Leave Photo Mode"), labels.leave);
        TestUser::screenshot(fmt::format("photo_mode_phone_{}.png", labels.language));
        tap("Touch Buttons/Photo Mode/Leave Photo Mode");
        ASSERT_TRUE(world.runUntil([&] { return !photo->photoModeActive && !photo->resetingCamera; }, 5s));
        world.run(0.5s);
    }
}

// By a finger on the movement stick: in at the doorway and aside, and the wall fades.
TEST_F(PhoneScreenCorner, AFingerWalksIntoTheHutAndTheCameraSeesThroughItsWall)
{
    goTo(corner, {-8, 0, 6}, north);
    world.run(0.5s);
    EXPECT_FLOAT_EQ(hutOpacity(), 1);
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    // Slides the finger from the stick's centre by 80 pixels in ten frames and leaves it down. The
    // caller lifts it when the walk is done.
    const auto push = [&](Vec2 towards) {
        user.fingerDown(0, thumb);
        for (int frame = 1; frame <= 10; ++frame) {
            user.fingerMove(0, thumb + towards * (8.f * frame));
            world.step();
        }
    };
    push({0, 1});
    const bool in = world.runUntil([&] { return position().z > 10.5f; }, 6s);
    // Lifted before the second push, so that the next slide starts from the centre again and
    // points purely aside.
    user.fingerUp(0);
    world.step();
    push({1, 0});
    const bool aside = in && world.runUntil([&] { return position().x > -6.3f; }, 4s);
    user.fingerUp(0);
    ASSERT_TRUE(in && aside) << toText(position());
    world.run(0.6s);
    TestUser::screenshot("see_through_hut_touch.png");
    EXPECT_LT(hutOpacity(), 0.5f);
}

}
}
