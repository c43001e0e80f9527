#pragma once
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

/// The pause menu's ways that play tests share: a gamepad's selection moved by the stick, and saving to the first
/// slot, quitting and loading it again by clicks.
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

    /// From the pause menu open, into the first slot, and back to the pause menu.
    void saveInFirstSlot()
    {
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1");
        click("Save Menu/Footer/Save");
        click("Save Menu/Footer/Back");
    }

    /// A new launch in the scene, and the first slot loaded through the loading screen.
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
        ASSERT_TRUE(world.runUntil([] {
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        user.press(KeyCode::Space);
        ASSERT_TRUE(world.runUntil([&] { return Scenes::activeName() == scene; }));
        world.run(1s);
    }
};

}
