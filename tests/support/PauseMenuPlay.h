#pragma once
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

/// The pause menu's ways that play tests share: a gamepad's selection moved by the stick, the menu opened, and saving
/// to the first slot, quitting and loading it again by clicks or by the gamepad.
struct PauseMenuPlay {
    TestWorld& world;
    TestUser& user;

    void click(std::string_view widget)
    {
        user.click(widget);
        world.step(2);
    }

    /// Moves the gamepad's selection with the stick until it reaches the widget.
    void moveTo(std::string_view widget, Vec2 direction)
    {
        for (int moves = 0; moves < 12 && Widgets::selected() != findObject(widget); ++moves) {
            user.moveLeftStick(direction);
            user.moveLeftStick({0, 0});
        }
    }

    void pressPad(GamepadButton button)
    {
        user.press(button);
        world.step(4);
    }

    /// The pause menu, by the Escape key or on a phone its button.
    void pause(bool phone)
    {
        world.run(0.3s);
        if (phone)
            click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.step(2);
    }

    /// From play, into the first slot by the gamepad alone; the gamepad is unplugged after, since the loading after
    /// a quit is by the keyboard and the mouse.
    void saveInFirstSlotByGamepad()
    {
        pressPad(GamepadButton::Start);
        moveTo("Game Buttons/Save And Load", {0, -1});
        pressPad(GamepadButton::A);
        moveTo("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1", {0, 1});
        pressPad(GamepadButton::A);
        moveTo("Save Menu/Footer/Save", {0, -1});
        moveTo("Save Menu/Footer/Save", {-1, 0});
        pressPad(GamepadButton::A);
        user.unplugGamepad();
    }

    /// From the pause menu open, into the first slot, and back to the pause menu.
    void saveInFirstSlot()
    {
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1");
        click("Save Menu/Footer/Save");
        click("Save Menu/Footer/Back");
    }

    /// The loading screen has the scene ready and waits for a press, in either language.
    static bool loadedAndWaiting()
    {
        const auto status = findObject("Status");
        const std::string text = status ? status->getComponent<Text>()->text() : "";
        return text == "Click anywhere to start." || text == "Pulsa en cualquier lugar para empezar.";
    }

    /// A new launch in the scene, and the first slot loaded through the loading screen, in either language.
    void quitAndLoadFirstSlot(std::string_view scene, bool phone)
    {
        world.restart();
        if (phone) TestUser::usePhone();
        world.loadScene(scene);
        world.run(0.6s);
        if (phone)
            click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.step(2);
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1");
        click("Save Menu/Footer/Load");
        ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        ASSERT_TRUE(world.runUntil(loadedAndWaiting));
        user.press(KeyCode::Space);
        ASSERT_TRUE(world.runUntil([&] { return Scenes::activeName() == scene; }));
        world.run(1s);
    }
};

}
