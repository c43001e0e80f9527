// What a new player reads on the HUD around the fight: each prompt, line and bar where it can be read, clear of the
// body, the status bars and the menus.
#include "abilities/stamina/staminaSystem.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/scene/HiddenUnderPanels.h"
#include "input/touch/touchButtonListener.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/text/TextMesh.h"
#include "play/campaign/crowding.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "save/slots/saveGameSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {
namespace {

/// The player's figure from the feet to the top of the head, and from shoulder to shoulder, as the view sees it.
Box figureOnScreen()
{
    const Ref<Camera> camera = Camera::main();
    const Vec3 feet = playerBody()->position();
    const Vec3 side = camera->transform()->right() * 0.35f;
    Box figure{"the player", Vec2(1e6f, 1e6f), Vec2(-1e6f, -1e6f)};
    for (const Vec3 point :
         {feet, feet + Vec3(0, 1.85f, 0), feet + Vec3(0, 1.4f, 0) + side, feet + Vec3(0, 1.4f, 0) - side}) {
        const Vec3 on = camera->worldToScreenPoint(point);
        figure.min = Vec2(std::min(figure.min.x, on.x), std::min(figure.min.y, on.y));
        figure.max = Vec2(std::max(figure.max.x, on.x), std::max(figure.max.y, on.y));
    }
    return figure;
}

/// On a phone the use prompt stands at its own place, just left of the Use button that the thumb presses.
void expectBesideTheUseButton(const Box& prompt)
{
    const Box use = boxOf(findObject("Touch Buttons/General/Use"));
    EXPECT_LT(prompt.max.x, use.min.x) << "the prompt is not beside the Use button";
    EXPECT_LT(use.min.x - prompt.max.x, 40 * Screen::size().y / 720) << "the prompt is not beside the Use button";
}

// The rifle by the bank's bus stop lies at the feet of the player who comes to take it: its prompt, a metre over it,
// lay on his chest. It stands over his head, or on a phone beside the Use button, and the line that says it was taken
// lies clear of the status bars, the experience bar among them, and does not show through the inventory: on a
// desktop's screen and a phone's.
TEST(ReadableHud, ARiflesPromptStandsOverThePlayersHeadAndItsLineGoesUnderTheInventory)
{
    struct Device {
        bool phone;
        int width, height;
    };
    for (const Device device : {Device{false, 1280, 720}, Device{true, 2400, 1080}}) {
        SCOPED_TRACE(device.phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        if (device.phone) TestUser::usePhone();
        Screen::setResolution(device.width, device.height, false);
        const auto picture = [&](const char* moment) {
            if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
                TestUser::screenshot(
                    fmt::format("{}/rifle_{}_{}.png", folder, device.phone ? "phone" : "desktop", moment));
        };
        const Ref<GamePlayManager> game = startLevelInPlay(world, user, 6, device.phone);
        game->playercontroller->getComponent<health>()->setInvincibleStateDuration(100);
        constexpr Vec3 rifle(-25.5f, 0, -34.5f);
        // The hands of the campaign's routes, which on a phone walk by the stick and look by the pad.
        Steps steps(world, user);
        steps.walkTo(rifle + Vec3(0, 0, 0.9f), 0.4f);
        steps.lookAt(rifle, 3);
        world.run(0.5s);

        picture("prompt");
        const Ref<SceneObject> prompt = findObject("Dynamic Elements/Use Prompt");
        ASSERT_TRUE(prompt && prompt->activeInHierarchy()) << "no prompt at the rifle";
        const Vec3 head = Camera::main()->worldToScreenPoint(playerBody()->position() + Vec3(0, 1.8f, 0));
        if (device.phone) {
            EXPECT_FALSE(boxOf(prompt).overlaps(figureOnScreen())) << "the prompt lies on the player";
            expectBesideTheUseButton(boxOf(prompt));
        } else {
            EXPECT_GT(boxOf(prompt).min.y, head.y) << "the prompt lies on the player";
        }

        pressKey(user, KeyCode::E);
        world.run(0.3s);
        picture("taken");
        const Ref<HiddenUnderPanels> lines = findObject("Messages/Pickup Lines")->getComponent<HiddenUnderPanels>();
        const Box bars = boxOf(findObject("Player HUD/Status Bars"));
        /// The lines shown, each of which lies clear of what is given.
        const auto shownLines = [&](const Box& clearOf) {
            int shown = 0;
            for (const Ref<Transform>& line : lines->transform()->children()) {
                if (!line->object()->activeSelf() || lines->isHidden(line)) continue;
                EXPECT_FALSE(boxOf(line->object()).overlaps(clearOf)) << "a line lies over " << clearOf.name;
                ++shown;
            }
            return shown;
        };
        ASSERT_EQ(shownLines(bars), 1) << "nothing says the rifle was taken";
        if (device.phone)
            user.click("Touch Buttons/General/Inventory");
        else
            user.press(KeyCode::I);
        world.run(0.5s);
        const Ref<SceneObject> inventory = findObject("Player Menus/Inventory Menu");
        ASSERT_TRUE(inventory);
        picture("inventory");
        // On a desktop's screen the inventory covers the line's place, and hides it; a phone's wide screen leaves
        // it beside the inventory, clear of it.
        EXPECT_EQ(shownLines(boxOf(inventory)), device.phone ? 1 : 0);
    }
}

// The car stands beside the player as the level starts, its door within reach: "Use" gets in at once, on the keys and
// by the phone's hand button alike, and its prompt says so.
TEST(ReadableHud, AtTheCarLevelsStartUseGetsInAtOnce)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevelInPlay(world, user, 2, phone);
        EXPECT_TRUE(findObject("Dynamic Elements/Use Prompt")->activeInHierarchy());
        pressKey(user, KeyCode::E);
        EXPECT_TRUE(world.runUntil([&] { return game->lh->vhm->isVehicleBeingDriven(); }, 4s)) << "not in the car";
    }
}

// At the driving course's start the player stands at the car's door, and the prompt to get in stands over the car's
// roof, above his head and clear of his figure, whether he plays by the keys or a gamepad, and on a phone beside the
// Use button, clear of him too. At a head's height it lay beside his head, the "[Y] Get In" box over him as the view
// saw him against the car.
TEST(ReadableHud, AtTheCarLevelsStartThePromptToGetInStandsClearOfThePlayer)
{
    for (const char* device : {"keys", "gamepad", "phone"}) {
        SCOPED_TRACE(device);
        const std::string_view input = device;
        TestWorld world;
        TestUser user(world);
        if (input == "gamepad") user.plugInGamepad();
        const Ref<GamePlayManager> game = startLevelInPlay(world, user, 2, input == "phone");
        if (input == "gamepad") user.press(GamepadButton::X);
        world.run(0.5s);
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/car_prompt_{}.png", folder, device));

        const Ref<SceneObject> prompt = findObject("Dynamic Elements/Use Prompt");
        ASSERT_TRUE(prompt && prompt->activeInHierarchy()) << "no prompt at the door";
        if (input != "phone")
            EXPECT_EQ(findObject("Use Prompt/Use Key")->getComponent<Text>()->text(), input == "keys" ? "[E]" : "[Y]");
        const Box figure = figureOnScreen();
        const Box box = boxOf(prompt);
        EXPECT_FALSE(box.overlaps(figure)) << "the prompt lies over the player";
        if (input == "phone")
            expectBesideTheUseButton(box);
        else
            EXPECT_GT(box.min.y, figure.max.y) << "the prompt is not over the player's head";
        EXPECT_LT(box.max.y, Screen::size().y) << "the prompt leaves the screen";
        if (input == "gamepad")
            user.press(GamepadButton::Y);
        else
            pressKey(user, KeyCode::E);
        EXPECT_TRUE(world.runUntil([&] { return game->lh->vhm->isVehicleBeingDriven(); }, 4s)) << "not in the car";
    }
}

// The shooting range's help is written on its backstop, 18 m from the firing line: in letters 0.36 m high it read
// as a smudge of ten pixels from there. Each device's lines stand tall enough on the screen to be read.
TEST(ReadableHud, TheShootingRangesHelpReadsFromTheFiringLine)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        PlaySession play(60, phone);
        play.goTo(7, {0, 0, -9});
        play.world.run(1s);
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/range_help_{}.png", folder, phone ? "phone" : "desktop"));
        const Ref<Camera> camera = Camera::main();
        int lines = 0;
        for (const char* caption : {"Lot 7/Caption", "Lot 7/Attachments Caption"})
            for (const Ref<TextMesh>& text : findObject(caption)->getComponentsInChildren<TextMesh>()) {
                if (!text->object()->activeInHierarchy() || !text->isReadableFrom(camera->transform()->position()))
                    continue;
                const float high = text->characterSize() * text->transform()->worldScale().y;
                const Vec3 middle = text->transform()->position();
                const float pixels = camera->worldToScreenPoint(middle + Vec3::up * (high / 2)).y -
                                     camera->worldToScreenPoint(middle - Vec3::up * (high / 2)).y;
                EXPECT_GE(pixels, 18) << text->text();
                ++lines;
            }
        EXPECT_EQ(lines, 2) << "one text of each caption faces the firing line";
    }
}

// The energy's bar stands beside the status column, clear of its rows whether the stamina's bar shows or not, and of
// the compass; in the car it goes with the column. It once stood under the column, where the level's row came down
// over it as the stamina's bar showed, and it stayed alone on the screen in the car.
TEST(ReadableHud, TheEnergyBarStaysClearOfTheStatusColumnAndGoesWithItInTheCar)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevelInPlay(world, user, 2, false);
    const Ref<SceneObject> column = findObject("Player HUD/Status Bars");
    const Ref<SceneObject> energy = findObject("Secondary HUD/Energy Bar", Inactive::include);
    ASSERT_TRUE(column && energy);
    const auto staysClear = [&] {
        ASSERT_TRUE(energy->activeInHierarchy()) << "the energy's bar is not shown";
        std::vector<Box> others = {boxOf(findObject("Compass"))};
        for (const Ref<Graphic>& widget : column->getComponentsInChildren<Graphic>())
            others.push_back(boxOf(widget->object()));
        for (const Ref<Graphic>& own : energy->getComponentsInChildren<Graphic>())
            for (const Box& other : others)
                EXPECT_FALSE(boxOf(own->object()).overlaps(other)) << own->object()->name() << " meets " << other.name;
    };
    {
        SCOPED_TRACE("on foot");
        staysClear();
    }
    const Ref<SceneObject> stamina = findObject("Status Bars/Stamina Bar", Inactive::include);
    ASSERT_TRUE(stamina);
    game->playercontroller->getComponent<staminaSystem>()->useStaminaAmountExternally(40);
    world.run(0.3s);
    ASSERT_TRUE(stamina->activeInHierarchy()) << "the stamina's bar is not shown";
    {
        SCOPED_TRACE("with the stamina's bar");
        staysClear();
    }

    pressKey(user, KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return game->lh->vhm->isVehicleBeingDriven(); }, 4s));
    world.run(1s);
    EXPECT_FALSE(column->activeInHierarchy());
    EXPECT_FALSE(energy->activeInHierarchy()) << "the energy's bar stays on the screen in the car";
}

/// How far apart two opaque colours lie for the eye, from 1 (the same) to 21 (black on white).
float contrast(Color a, Color b)
{
    const auto luminance = [](Color c) {
        const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float lighter = std::max(luminance(a), luminance(b)), darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

// The save menu opened from the pause menu with no game saved yet: each empty slot's "Save -" and "Chapter -" read
// against the slot, and the footer's buttons, which no chosen slot allows yet, still read against their grey. The
// empty slots read dark grey on dark grey.
TEST(ReadableHud, TheEmptySaveSlotsAndTheSaveMenusButtonsReadAgainstTheirGround)
{
    TestWorld world;
    TestUser user(world);
    world.loadScene("Training Ground");
    world.run(1.5s);
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Save And Load");
    world.run(0.5s);
    const Ref<SceneObject> menu = findObject("Pause Screens/Save Menu");
    ASSERT_TRUE(menu);

    int slots = 0;
    for (const Ref<saveGameSlot>& slot : menu->getComponentsInChildren<saveGameSlot>()) {
        const Color ground = slot->getComponent<Graphic>()->color();
        for (const Ref<Text>& label : {slot->buttonInfo.saveNumber, slot->buttonInfo.chapterName}) {
            SCOPED_TRACE(label->text());
            EXPECT_GE(contrast(label->color(), ground), 4.5f);
        }
        EXPECT_EQ(slot->buttonInfo.saveNumber->text(), "Save -");
        ++slots;
    }
    EXPECT_GE(slots, 3);
    for (const char* name : {"Save", "Load", "Delete"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> button = menu->transform()->find(std::string("Footer/") + name)->object();
        const Ref<Text> label = button->getComponentInChildren<Text>();
        // Bold letters this large read from 3 to 1.
        EXPECT_GE(contrast(label->color(), button->getComponent<Graphic>()->color()), 3.0f);
    }
}

// The names of the status column and the energy's bar are read over whatever lies behind them: a white wall, a sign or
// the sky. Each stands on a dark plate that sets it off even over white, within the plate along the whole of its
// words; the level's "LV 1" once had a fainter shadow than "Shield" beside it, and all three faded over bright walls.
TEST(ReadableHud, TheStatusNamesReadOnTheirPlatesOverWhite)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        if (phone) Screen::setResolution(2400, 1080, false);
        startLevelInPlay(world, user, 2, phone);
        for (const char* name :
             {"Status Bars/Shield Row/Label", "Status Bars/Level Row/Level Text", "Secondary HUD/Energy Bar/Label"}) {
            SCOPED_TRACE(name);
            const Ref<SceneObject> label = findObject(name);
            ASSERT_TRUE(label && label->activeInHierarchy());
            const Ref<Transform> plateAt = label->transform()->parent()->find("Plate");
            ASSERT_TRUE(plateAt) << "no plate under it";
            const Ref<SceneObject> plate = plateAt->object();
            ASSERT_TRUE(plate->activeInHierarchy());
            ASSERT_LT(plate->transform()->siblingIndex(), label->transform()->siblingIndex()) << "drawn over its name";

            const Ref<Text> text = label->getComponent<Text>();
            const Color ground = plate->getComponent<Graphic>()->color();
            const Color overWhite(ground.r * ground.a + (1 - ground.a), ground.g * ground.a + (1 - ground.a),
                                  ground.b * ground.a + (1 - ground.a), 1);
            EXPECT_GE(contrast(text->color(), overWhite), 4.5f);
            EXPECT_EQ(text->shadowColor, *Color::fromHex("#000000b0"));

            const Box words = boxOf(label), under = boxOf(plate);
            const float pixelsPerUnit = (words.max.x - words.min.x) / label->getComponent<RectTransform>()->size().x;
            const float middle = (words.min.y + words.max.y) / 2;
            EXPECT_LE(under.min.x, words.min.x);
            EXPECT_GE(under.max.x, words.min.x + text->preferredSize().x * pixelsPerUnit);
            EXPECT_LT(under.min.y, middle);
            EXPECT_GT(under.max.y, middle);
        }
    }
}

// On a phone a target's name and bar go while they meet a touch button, as they go under the panels at the screen's
// border: on the shooting range, with the pistol drawn, the far dummy's name lay over Rotate and Grab.
TEST(ReadableHud, OnAPhoneATargetsBarGoesWhileItMeetsATouchButton)
{
    PlaySession session(60, true);
    session.goTo(7, {-5, 0, -8});
    session.world.run(1s);
    session.user.click("Touch Buttons/Weapons/Draw Weapon");
    session.world.run(2s);
    std::vector<Box> buttons;
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>())
        if (button->object()->activeInHierarchy()) buttons.push_back(boxOf(button->object()));
    const std::vector<TargetLabel> labels = shownTargetLabels(session.player->object());
    EXPECT_FALSE(labels.empty()) << "no dummy's bar is shown";
    for (const TargetLabel& label : labels)
        for (const Box& button : buttons) {
            EXPECT_FALSE(label.bar.overlaps(button)) << label.target << "'s bar over " << button.name;
            EXPECT_FALSE(label.name.overlaps(button)) << label.target << " over " << button.name;
        }
    TestUser::screenshot("range_bars_phone.png");
}

// At the driving course's start and then at the wheel of its car, on a desktop's screen and a phone's, every bar that
// shows has its name on its line, left of it: the shield's, the experience's level and the powers' energy on foot, and
// the car's health, boost and fuel at the wheel, with its speed named beside it. A thin blue bar, a purple one and
// "0 / 120" said nothing of what they were.
TEST(ReadableHud, EveryBarOnTheScreenHasItsNameBesideIt)
{
    const auto eachNamed = [](std::initializer_list<const char*> bars) {
        std::vector<Box> names;
        for (const Ref<Text>& text : findAllInScene<Text>())
            if (!text->text().empty() && text->enabled()) names.push_back(boxOf(text->object()));
        for (const char* path : bars) {
            SCOPED_TRACE(path);
            const Ref<SceneObject> bar = findObject(path);
            ASSERT_TRUE(bar && bar->activeInHierarchy());
            const Box box = boxOf(bar);
            const float middle = (box.min.y + box.max.y) / 2;
            EXPECT_TRUE(std::ranges::any_of(names, [&](const Box& name) {
                return name.max.x <= box.min.x + 2 && name.max.x > box.min.x - 140 && name.min.y < middle &&
                       middle < name.max.y;
            })) << "nothing names it on its line";
        }
    };
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        if (phone) Screen::setResolution(2400, 1080, false);
        const Ref<GamePlayManager> game = startLevelInPlay(world, user, 2, phone);
        eachNamed(
            {"Status Bars/Shield Row/Shield Bar", "Status Bars/Level Row/Experience Bar", "Secondary HUD/Energy Bar"});
        pressKey(user, KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return game->lh->vhm->isVehicleBeingDriven(); }, 4s));
        world.run(1s);
        eachNamed({"Vehicle Health Row/Vehicle Health", "Vehicle Boost Row/Vehicle Boost",
                   "Vehicle Fuel Row/Vehicle Fuel", "Vehicle Speed Row/Vehicle Speed"});
        // Each name keeps to its own line, clear of the next one's.
        std::vector<Box> rowNames;
        for (const char* row : {"Vehicle Speed Row", "Vehicle Health Row", "Vehicle Boost Row", "Vehicle Fuel Row"})
            rowNames.push_back(boxOf(findObject(fmt::format("Vehicle Panel/{}/Label", row))));
        for (size_t below = 1; below < rowNames.size(); ++below)
            EXPECT_FALSE(rowNames[below].overlaps(rowNames[below - 1]))
                << rowNames[below].name << " runs into the name over it";
    }
}

}
}
