#pragma once
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "support/testing.h"

namespace Torvane {

/// A player standing on the city's ground, his action player ready for the actions offered to him.
class PlayerActions : public testing::Test {
protected:
    PlayerActions()
    {
        world.spawn("setup/scene_setup");
        world.spawn("city/ground");
        actions = world.spawn<playerActionSystem>("player/player");
        controller = actions->mainPlayerController;
        world.run(0.5s);
    }

    /// Starts when offered, lasts half a second and removes itself.
    Ref<actionSystem> makeAction(const std::string& name)
    {
        const auto action = world.spawn<actionSystem>("actions/custom");
        stepOf(action).Name = name;
        stepOf(action).animationDuration = 0.5f;
        return action;
    }

    static actionSystem::actionInfo& stepOf(Ref<actionSystem> action) { return *action->actionInfoList.first(); }

    TestWorld world;
    Ref<playerActionSystem> actions;
    Ref<playerController> controller;
};

}
