#include "support/testing.h"

#include "platform/navigation/navigation.h"
#include "platform/ui/internal/TextLayout.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextMesh.h"

#include <regex>

namespace Torvane {
namespace {

constexpr int lotCount = 12;

/// The Fields' centres, as (x, z), in the order of their numbers.
constexpr std::array<Vec2, 6> fieldCentres{{{-30, 215}, {30, 215}, {-30, 255}, {30, 255}, {-30, 295}, {30, 295}}};
constexpr float fieldHalf = 15;
constexpr float northWall = 320;

TEST(TrainingGround, LeavesItsLotsLevelEmptyAndOpenToTheStreet)
{
    TestWorld world;
    auto town = world.spawn("town");

    for (int number = 1; number <= lotCount; ++number) {
        SCOPED_TRACE(number);
        auto lot = town->transform()->find("Lots/Lot " + std::to_string(number));
        ASSERT_TRUE(lot);

        RaycastHit ground;
        ASSERT_TRUE(Physics::raycast(lot->position() + Vec3::up, Vec3::down, ground));
        EXPECT_NEAR(ground.point.y, 0, 1e-4);
        EXPECT_TRUE(Physics::overlapBox(lot->position() + Vec3{0, 5.1f, 0}, {11.9f, 5, 11.9f}).empty());

        const Vec3 gateway = lot->position() + lot->right() * 4 + Vec3::up;
        EXPECT_FALSE(Physics::raycast(gateway, -lot->forward(), 24));
    }
}

TEST(TrainingGround, IsClosedOnEverySideWithGroundUpToTheEdge)
{
    TestWorld world;
    world.spawn("town");

    const Vec3 aboveTheRoofs{0, 60, 0};
    for (float heading = 0; heading < 360; heading += 5) {
        SCOPED_TRACE(heading);
        const Vec3 outwards = Quat::euler(0, heading, 0) * Vec3::forward;
        RaycastHit edge;
        ASSERT_TRUE(Physics::raycast(aboveTheRoofs, outwards, edge, northWall + 10, LayerMask::all()));
        EXPECT_TRUE(Physics::raycast(edge.point - outwards * 0.1f, Vec3::down, 61));
    }
}

// The six fields stand where the stations expect them, unrotated, level and empty; each is fenced with a gap towards
// the lane, where its blank signboard waits for its station's name.
TEST(TrainingGround, TheFieldsLieLevelEmptyAndOpenOnTheLaneAtTheirCentres)
{
    TestWorld world;
    auto town = world.spawn("town");
    const Ref<Transform> fields = town->transform()->find("Fields");
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->childCount(), fieldCentres.size());

    for (int number = 1; number <= int(fieldCentres.size()); ++number) {
        SCOPED_TRACE(number);
        const Vec2 centre = fieldCentres[number - 1];
        const Ref<Transform> field = fields->find("Field " + std::to_string(number));
        ASSERT_TRUE(field);
        EXPECT_TRUE(isNear(field->position(), {centre.x, 0, centre.y}, 1e-4f)) << toText(field->position());
        EXPECT_TRUE(isNear(field->rotation(), Quat{}));

        for (const Vec3 corner : {Vec3{-14.9f, 1, -14.9f}, Vec3{14.9f, 1, 14.9f}, Vec3{0, 1, 0}}) {
            RaycastHit ground;
            ASSERT_TRUE(Physics::raycast(field->transformPoint(corner), Vec3::down, ground));
            EXPECT_NEAR(ground.point.y, 0, 1e-4);
        }
        EXPECT_TRUE(Physics::overlapBox(field->position() + Vec3{0, 5.1f, 0}, {14.9f, 5, 14.9f}).empty());

        // From the middle, a walker leaves towards the lane and is stopped by the fence on every other side.
        const Vec3 towardsTheLane = centre.x < 0 ? Vec3::right : Vec3::left;
        const Vec3 middle = field->position() + Vec3{0, 0.6f, 0};
        EXPECT_FALSE(Physics::raycast(middle, towardsTheLane, Math::abs(centre.x)));
        for (const Vec3 side : {-towardsTheLane, Vec3::forward, Vec3::back})
            for (const float along : {-12.0f, 0.0f, 12.0f}) {
                const Vec3 across = Vec3::cross(Vec3::up, side) * along;
                RaycastHit fence;
                EXPECT_TRUE(Physics::raycast(middle + across, side, fence, fieldHalf + 1)) << toText(side);
            }

        const Ref<Transform> sign = field->find("Sign");
        ASSERT_TRUE(sign);
        EXPECT_GT(Math::abs(sign->position().x), 3) << "the sign stands off the lane";
        EXPECT_GT(Math::abs(field->inverseTransformPoint(sign->position()).x), fieldHalf) << "and outside the field";
        for (const Ref<TextMesh>& text : sign->object()->getComponentsInChildren<TextMesh>())
            EXPECT_EQ(text->text(), "");
    }
}

// A way leads from the town hall square, by its signboard, through the town hall and up the lane, and an AI walks it to
// every field.
TEST(TrainingGround, AWayLeadsFromTheSquareThroughTheTownHallUpTheLaneToEveryField)
{
    TestWorld world;
    auto town = world.spawn("town");
    const Ref<Transform> sign = town->transform()->find("Props/Fields Sign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->find("Front Text")->object()->getComponent<TextMesh>()->text(), "The Fields");

    // Nothing stands on the lane from the town hall's front to its end, at a walker's knees or head.
    for (const float height : {0.5f, 1.7f})
        for (const float x : {-2.5f, 0.0f, 2.5f}) {
            SCOPED_TRACE(toText(Vec3{x, height, 0}));
            EXPECT_FALSE(Physics::raycast({x, height, 164}, Vec3::forward, 315 - 164));
        }

    NavPath path;
    for (const Vec2 centre : fieldCentres) {
        SCOPED_TRACE(toText(centre));
        ASSERT_TRUE(NavMesh::calculatePath(Vec3::zero, {centre.x, 0, centre.y}, path));
        EXPECT_EQ(path.status, NavPathStatus::complete);
        EXPECT_LT(Vec2::distance({path.corners.last().x, path.corners.last().z}, centre), 0.5f);
    }
}

// The save point's caption faces the street, and a player back from the Quiet Yard comes through the yard's gate behind
// it: from either side one of its texts faces him, and none that he would read backwards is drawn.
TEST(TrainingGround, TheSavePointsCaptionReadsForwardsFromTheStreetAndFromTheYardGate)
{
    TestWorld world;
    world.loadScene("Training Ground");
    world.run(0.1s);
    const Ref<Transform> lot = findObject("Lot 10")->transform();
    const Ref<Transform> arrival = findObject("Lot 10/Yard Gate/Arrival")->transform();
    const Ref<Transform> caption = findObject("Lot 10/Save Point/Caption")->transform();

    const Vec3 fromTheGate = arrival->position() - arrival->forward() * 3 + Vec3(0, 1.7f, 0);
    const Vec3 fromTheStreet = lot->transformPoint({-7, 1.7f, -12});
    for (const Vec3 eye : {fromTheGate, fromTheStreet}) {
        SCOPED_TRACE(toText(eye));
        ASSERT_LT(Vec3::distance(caption->position(), eye), 20);
        std::vector<std::string> read;
        for (const Ref<TextMesh>& text : caption->object()->getComponentsInChildren<TextMesh>())
            if (text->isReadableFrom(eye)) read.push_back(text->text());
        EXPECT_THAT(read, testing::ElementsAre("Save point"));
    }
}

// The stations' captions and signs that name what to press speak to the device: a phone, which has neither keys nor a
// mouse, reads the names of its on-screen buttons, and a desktop keeps its keys.
TEST(TrainingGround, CaptionsNameTheKeysOnADesktopAndTheTouchButtonsOnAPhone)
{
    // "A" is left out: it begins sentences too. "Point and Click", the station's name, names no button.
    const std::regex key(R"(\b([B-Z]|[Cc]lick to|Tab|Space|Esc|Shift|\d-\d|mouse|(left|right) button)\b)");
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        if (phone) TestUser::usePhone();
        world.loadScene("Training Ground");
        world.run(0.1s);

        std::vector<std::string> namingKeys;
        int namingTouchButtons = 0;
        for (const Ref<TextMesh>& caption : findAllInScene<TextMesh>()) {
            if (std::regex_search(caption->text(), key)) namingKeys.push_back(caption->text());
            for (const char* button : {"Punch", "Draw Weapon", "Weapon Wheel", "Release Gravity", "Tap"})
                if (caption->text().find(button) != std::string::npos) ++namingTouchButtons;
        }
        if (phone) {
            EXPECT_THAT(namingKeys, testing::IsEmpty());
            EXPECT_GE(namingTouchButtons, 5);
        } else {
            // The close combat, point and click, shooting range (two) and gravity captions, front and back of the sign.
            EXPECT_GE(namingKeys.size(), 6u);
            EXPECT_EQ(namingTouchButtons, 0);
        }
    }
}

// Played with a gamepad, the same captions and signs name its buttons, from its first press on, and no key or mouse
// button; a key pressed again brings the keys back. X and Y are a gamepad's buttons as well as keys, and so is the
// D-pad.
TEST(TrainingGround, CaptionsNameAGamepadsButtonsWhileItIsPlayed)
{
    // A gamepad's face buttons are A, B, X and Y, so a lone B names a key only on a keyboard's caption.
    const std::regex key(R"(\b([C-WZ](?!-pad)|[Cc]lick to|Tab|Space|Esc|Shift|\d-\d|mouse|(left|right) button)\b)");
    const std::regex gamepadButton(R"(\b(trigger|bumper|D-pad|stick)\b)");
    TestWorld world;
    TestUser user(world);
    world.loadScene("Training Ground");
    user.plugInGamepad();
    world.run(1s);
    const auto shownNaming = [](const std::regex& names) {
        std::vector<std::string> naming;
        for (const Ref<TextMesh>& caption : findAllInScene<TextMesh>())
            if (caption->object()->activeInHierarchy() && std::regex_search(caption->text(), names))
                naming.push_back(caption->text());
        return naming;
    };
    ASSERT_FALSE(shownNaming(key).empty());

    user.press(GamepadButton::A);
    world.step(2);
    EXPECT_THAT(shownNaming(key), testing::IsEmpty());
    // The close combat, point and click, shooting range (two) and gravity captions, front and back of the sign.
    EXPECT_GE(shownNaming(gamepadButton).size(), 6u);

    user.press(KeyCode::E);
    world.step(2);
    EXPECT_GE(shownNaming(key).size(), 6u);
    EXPECT_THAT(shownNaming(gamepadButton), testing::IsEmpty());
}

// In point and click a gamepad's stick moves the cursor and A clicks with it, by the mouse's left button: the click
// walks the player there, and the caption and the weapons bar go on naming the gamepad's buttons, not the keys. (The
// stick drives the cursor only a second of real time after the mouse last moved, which a test does not wait for.)
TEST(TrainingGround, APointAndClickWalkByAGamepadLeavesItsButtonsNamed)
{
    TestWorld world;
    TestUser user(world);
    world.loadScene("Training Ground");
    user.plugInGamepad();
    world.run(1s);
    const Ref<Transform> player = findObject("Player 1/Character")->transform();
    // Down the street to the point and click lot, and in at its gate, where the view looks down from above.
    user.moveLeftStick({0, -1});
    world.run(23s);
    user.moveLeftStick({1, 0});
    world.run(6s);
    user.moveLeftStick(Vec2::zero);
    world.run(1.5s);
    const Ref<SceneObject> caption = findObject("Lot 11/Click Zone/Caption");
    ASSERT_TRUE(caption);
    ASSERT_LT(Vec3::distance(player->position(), caption->transform()->position()), 12);
    const Ref<SceneObject> firstSlotKey =
        findObject("Quick Access Slots", Inactive::include)->transform()->child(1)->find("Key")->object();

    // The cursor starts at the screen's middle, a step from the player.
    const Vec3 before = player->position();
    user.press(GamepadButton::A);
    world.run(2s);
    EXPECT_GT(Vec3::distance(player->position(), before), 0.1f) << "the click walked him nowhere";
    EXPECT_TRUE(findObject("Lot 11/Click Zone/Caption/Gamepad"));
    EXPECT_FALSE(findObject("Lot 11/Click Zone/Caption/Desktop"));
    EXPECT_FALSE(firstSlotKey->activeInHierarchy());
}

// The shooting range's captions are written on its backstop, and the gravity lot's on its sign: for the desktop's
// keys, a gamepad and a phone they lie within them in either language. A longer line stood out in the air past the
// backstop's ends.
TEST(TrainingGround, EveryDevicesCaptionsFitOnTheirBackstopAndSign)
{
    enum class Device { desktop, gamepad, phone };
    struct Shown {
        Device device;
        const char* name;  ///< The children of the captions and the sign that the device shows.
        const char* sign;
    };
    for (const Shown shown :
         {Shown{Device::desktop, "Desktop", "Front Text"}, Shown{Device::gamepad, "Gamepad", "Gamepad Front Text"},
          Shown{Device::phone, "Phone", "Phone Front Text"}})
        for (const bool spanish : {false, true}) {
            SCOPED_TRACE(std::string(shown.name) + (spanish ? ", Spanish" : ", English"));
            TestWorld world;
            TestUser user(world);
            if (shown.device == Device::phone) TestUser::usePhone();
            world.loadScene("Training Ground");
            world.run(1s);
            if (spanish) {
                if (shown.device == Device::phone)
                    user.click("General/Pause");
                else
                    user.press(KeyCode::Escape);
                world.run(0.5s);
                user.click("Settings Buttons/Language");
                user.click("Language Menu/Body/Spanish");
                user.click("Language Menu/Footer/Back");
                user.click("Game Buttons/Resume");
                world.run(0.5s);
            }
            if (shown.device == Device::gamepad) {
                user.plugInGamepad();
                world.run(0.6s);
                user.press(GamepadButton::A);
            }
            world.step(2);
            const std::string captions[] = {std::string("Lot 7/Caption/") + shown.name,
                                            std::string("Lot 7/Attachments Caption/") + shown.name};
            for (const std::string& name : captions) ASSERT_TRUE(findObject(name)) << name;

            // Each caption stands centred on its board: it fits when half of it lies within half of the board.
            const Ref<Transform> backstop = findObject("Lot 7/Backstop")->transform();
            TextLayout layout;
            const auto halfWidthOf = [&](const Ref<TextMesh>& caption) {
                layout.update(caption->text(), {.typeface = &Font::typefaceOf(caption->font, caption->bold),
                                                .fontSize = caption->characterSize()});
                return layout.width() * Math::abs(caption->transform()->worldScale().x) / 2;
            };
            for (const std::string& name : captions)
                for (const Ref<TextMesh>& caption : findObject(name)->getComponentsInChildren<TextMesh>()) {
                    const float off = Math::abs(backstop->inverseTransformPoint(caption->transform()->position()).x) *
                                      backstop->worldScale().x;
                    EXPECT_LT(off + halfWidthOf(caption), backstop->worldScale().x / 2 - 0.1f) << caption->text();
                }
            // And the gravity lot's sign, whose board is 4.6 m wide.
            const Ref<TextMesh> text =
                findObject(std::string("Lot 5/Instructions/") + shown.sign)->getComponent<TextMesh>();
            EXPECT_LT(halfWidthOf(text), 2.3f - 0.1f) << text->text();
        }
}
}
}
