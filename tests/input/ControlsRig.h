/*
 * Puts the controls scene into a test world, finds its action map and player there, and counts how
 * often the player's "Jump" bindings fire. A test sends input through user, lets world run, and
 * then reads the counters, the map or the player; restart() finds them all anew in the restarted
 * world.
 */
#pragma once
#include "core/startup/gameManager.h"
#include "input/player/playerInputManager.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

/// The shipped set-up and player on a floor, ready for input.
class ControlsRig {
public:
    enum class Device { desktop, phone };

    explicit ControlsRig(Device device = Device::desktop) : device_(device) { start(); }

    /// Quits and starts again.
    void restart()
    {
        world.restart();
        start();
    }

    inputManager::Axes& jump() const { return *map->multiAxesList.first()->axes.findByName("Jump"); }

    void plugInGamepad()
    {
        user.plugInGamepad();
        world.run(0.6s);
    }

    TestWorld world;
    TestUser user{world};
    Ref<inputManager> map;
    Ref<playerInputManager> player;
    int jumpPresses = 0;  ///< How often the bindings of "Jump" have fired since the start.
    int jumpReleases = 0;

private:
    void countJumps(inputManager::buttonType type, int& counter) const
    {
        const auto binding = player->multiAxesList.first()->axes.find(
            [&](const auto& entry) { return entry->Name == "Jump" && entry->buttonPressType == type; });
        counter = 0;
        // The listener writes to the counter by reference, so the rig has to stay in place while
        // the scene lives.
        binding->buttonEvent.addListener(nullptr, [&counter] { ++counter; });
    }

    void start()
    {
        // Chosen before the scene is spawned, so the scene starts on a phone.
        if (device_ == Device::phone) TestUser::usePhone();
        const Ref<SceneObject> scene = world.spawn("input/controls_scene");
        map = scene->getComponentInChildren<inputManager>();
        player = scene->getComponentInChildren<playerInputManager>();
        countJumps(inputManager::buttonType::getKeyDown, jumpPresses);
        countJumps(inputManager::buttonType::getKeyUp, jumpReleases);
        world.run(0.6s);
    }

    Device device_;
};

}
